#pragma once

#include <array>

class Clock;
class Prompts;
class QAction;
class QMenu;
class QString;
class QTextEdit;
struct ConsultationState;

// What the document windows need of the main window: its editor, its caption, the "Okno" menu,
// the consultation state and the few controls a shown document locks or unlocks. The main window
// implements it; tests use a small fake.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual QTextEdit *editor() = 0;                  // RichEdit2
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual QMenu *windowMenu() = 0;                  // "&Okno"
    virtual std::array<QAction *, 9> windowEntries() = 0; // Okno1..Okno9, one radio group
    virtual ConsultationState &consultation() = 0;

    // The hexagram panel: clear the line selection (and disable "Z čar"), redraw its picture
    // from the primary figure, show or hide it.
    virtual void clearPanelSelection() = 0;
    virtual void redrawPanel() = 0;
    virtual void setPanelVisible(bool visible) = 0;

    virtual void setCoinButtonsEnabled(bool enabled) = 0;   // Button1..3
    virtual void setThrowModeMenuEnabled(bool enabled) = 0; // "&Házení mincí"
    virtual void setLinePaperMenuEnabled(bool enabled) = 0; // "Pro vykreslování čar"

    // The "&Nový" command: a new consultation in a new document.
    virtual void startNewConsultation() = 0;
    // "Číslo hexagramu": documents are saved with their marker line.
    virtual bool saveMarkerChecked() const = 0;

    virtual Prompts &prompts() = 0;
    virtual const Clock &clock() const = 0;
    // Where the open and save dialogs start: "Data" under the installation directory.
    virtual QString documentsFolder() const = 0;
};
