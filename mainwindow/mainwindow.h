#pragma once

#include "documents/documenthost.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/onfirstuse.h"
#include "model/consultationstate.h"
#include "settings/appsettings.h"

#include <QMainWindow>

#include <memory>

class AboutBox;
class Appearance;
class BookDisplay;
class Clock;
class ConsultationFlow;
class DocumentFiles;
class DocumentPrinting;
class DocumentWindows;
class EditCommands;
class FindInBook;
class FindInFiles;
class HexagramPanel;
class JournalWindow;
class NotesWindow;
class PasswordDialog;
class Printer;
class Prompts;
class QPlainTextEdit;
class QTextEdit;
class SoundPlayer;
class TableKeys;
class TiledPicture;
class TrigramCircle;
class WebLauncher;
struct MainMenu;
class SettingsStore;

// What the main window needs from outside; tests hand in fakes.
struct MainServices {
    Prompts *prompts = nullptr;
    Clock *clock = nullptr;
    SoundPlayer *sound = nullptr;
    WebLauncher *web = nullptr;  // none given: the desktop's own
    Printer *printer = nullptr;  // none given: the system's printers
};

// The wooden table seen from above: the trigram circle in the top left corner, three coins with
// their buttons below it, the paper the lines are drawn on, and the document editor filling the
// right half. The window owns the consultation state and the menu; it creates the parts that do
// the work (the consultation, the circle, the panel, the documents, the book windows), lays
// them out on the table and connects them. It holds none of their logic.
class MainWindow : public QMainWindow, public DocumentHost {
    Q_OBJECT

public:
    explicit MainWindow(const MainServices &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The parts, as tests reach them.
    ConsultationState &state() { return m_state; }
    MainMenu &menu() { return *m_menu; }
    Appearance &appearance() { return *m_appearance; }
    DocumentWindows &documents() { return *m_documents; }
    ConsultationFlow &flow() { return *m_flow; }
    TrigramCircle &circle() { return *m_circle; }
    HexagramPanel &panel() { return *m_panel; }
    BookDisplay &book() { return *m_book; }
    FindInBook &findInBook() { return m_findInBook.get(); }
    FindInFiles &findInFiles() { return m_findInFiles.get(); }
    JournalWindow &journal() { return m_journal.get(); }
    DocumentFiles &files() { return *m_files; }
    EditCommands &edits() { return *m_edits; }
    DocumentPrinting &printing() { return *m_printing; }
    NotesWindow &notes() { return m_notes.get(); }
    AboutBox &about() { return m_about.get(); }
    TableKeys &keys() { return *m_keys; }
    // A print job is spooling; it keeps the hidden memo until it ends.
    bool printJobRunning() const;
    const MainLayout &tableLayout() const { return m_layout; }

    // The choices of the menus and the editor, in the form the settings store keeps them.
    StoredChoices currentChoices() const;
    // Ticks the menu items and sets the editor as the choices say (start-up and restore).
    void applyChoices(const StoredChoices &choices);

    // Places everything on a table of the given client size. Runs once, when the maximised size
    // is known; resizing the window later moves nothing.
    void layoutTable(QSize clientSize);

    QString installDir() const { return m_installDir; }

    // What could not be read from the settings at start, shown in one message once the window is
    // on the screen (reportStartupProblems()).
    const QStringList &startupProblems() const { return m_startupProblems; }
    void reportStartupProblems();
    // The documents named on the command line, each opened as "&Otevřít..." opens one.
    void openFiles(const QStringList &paths);

    // DocumentHost
    QTextEdit *editor() override { return m_editor; }
    Prompts &prompts() override { return *m_services.prompts; }
    const Clock &clock() const override { return *m_services.clock; }
    QString documentsFolder() const override;

signals:
    // The window was activated for the first time: the splash can go.
    void firstActivation();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createTable();
    void createParts();
    void createSecondaryWindows(SettingsStore &settings);
    FindInBook *makeFindInBook();
    FindInFiles *makeFindInFiles();
    NotesWindow *makeNotes();
    JournalWindow *makeJournal();
    AboutBox *makeAbout();
    void placeSecondaryWindows(const WindowPlaces &places);
    void placeFindWindow(QWidget &window, QPoint place) const;
    WindowPlaces currentPlaces() const;
    void connectDocuments();
    void connectConsultation();
    void connectCircleAndBook();
    void connectNotes();
    void connectMenu();
    void connectKeys();
    void setUpFromSettings(const StoredChoices &choices);

    void applyEditorLook();
    void showNote(const Figure &figure, const QString &heading);
    StoredChoices readSettings(SettingsStore &settings);
    void saveSettings();
    void restoreDefaults();
    void updateSettingsMenu();
    void setThrowMode(bool byComputer);
    void setArrangement(bool fuXi);
    void escapePressed();

    MainServices m_services;
    std::unique_ptr<WebLauncher> m_desktopWeb;
    std::unique_ptr<Printer> m_systemPrinter;  // declared before the printing, which uses it
    ConsultationState m_state;

    TiledPicture *m_table = nullptr;       // Image1, the table wood
    QTextEdit *m_editor = nullptr;         // RichEdit2, the document editor
    QTextEdit *m_scratch = nullptr;        // RichEdit3, hidden: takes the document's font
    QPlainTextEdit *m_memo = nullptr;      // Memo1, hidden: printing and plain-text paste

    std::unique_ptr<DocumentWindows> m_documents;
    std::unique_ptr<MainMenu> m_menu;
    Appearance *m_appearance = nullptr;
    TrigramCircle *m_circle = nullptr;
    HexagramPanel *m_panel = nullptr;
    ConsultationFlow *m_flow = nullptr;
    EditCommands *m_edits = nullptr;
    TableKeys *m_keys = nullptr;

    PasswordDialog *m_passwordDialog = nullptr;
    std::unique_ptr<DocumentFiles> m_files;
    BookDisplay *m_book = nullptr;
    std::unique_ptr<DocumentPrinting> m_printing;
    OnFirstUse<FindInBook> m_findInBook;   // TForm9
    OnFirstUse<FindInFiles> m_findInFiles; // Form10
    OnFirstUse<NotesWindow> m_notes;
    OnFirstUse<JournalWindow> m_journal;
    OnFirstUse<AboutBox> m_about;
    // Where the windows above open: as stored, until they are made and placed.
    WindowPlaces m_places;

    MainLayout m_layout;
    QSize m_layoutSize;  // the client size the table was laid out for
    bool m_userSawLayout = false;
    QString m_installDir;
    QStringList m_startupProblems;
    QString m_documentsFolder;
};
