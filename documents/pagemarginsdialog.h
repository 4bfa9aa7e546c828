#pragma once

#include "documents/pagelayout.h"

#include <QDialog>
#include <QStringList>

#include <array>

class Printer;
class Prompts;
class QLabel;
class QPushButton;
class QSpinBox;
class SettingsStore;

// The stored margins SpE1 to SpE4: each value present is taken, each one missing (or the whole
// key) keeps its default. A value that cannot be read or lies outside the dialog's limits keeps its
// default and adds its message to errors, if given. Uses the key the caller holds open, if any.
PageMargins readPageMargins(SettingsStore &store, QStringList *errors);
// Writes the four margins, creating the key when missing, in one replacement of the file. When the
// file cannot be written, none is, and the one message names the first value, the file and the
// system's reason.
QStringList writePageMargins(SettingsStore &store, const PageMargins &margins);

// "Nastavení okrajů stránky": the page margins in millimetres and a small picture of the page
// they make. Made once, when first needed; its spin edits hold the margins printing uses, so
// "Tisk..." prints with the values shown, confirmed or not. OK stores them; every close, OK or
// not, sets the spin edits back to what is stored.
class PageMarginsDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int PreviewWidth = 167;

    PageMarginsDialog(Printer &printer, Prompts &prompts, QWidget *parent = nullptr);

    // The values the spin edits show now. Reads the stored margins first when nothing has given
    // them yet (see loadStoredMargins).
    PageMargins margins();
    void setMargins(const PageMargins &margins);

    // Sets the spin edits from the settings (defaults for what is missing) through the store the
    // start-up holds open, so that the settings file is read once at start, and returns the messages
    // of values that cannot be read instead of showing them. A dialog that is not given its margins
    // this way reads them itself when they are first needed, and shows those messages.
    QStringList loadStoredMargins(SettingsStore &store);
    // Redraws the page picture for the margins shown, on the printer's page.
    void drawPagePreview();

    void done(int result) override;

signals:
    // "Tisk...": print the current document with the margins shown.
    void printRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void acceptMargins();
    // Reads the settings file anew and shows what cannot be read.
    void reloadStoredMargins();
    void readStoredMarginsOnce();

    Printer &m_printer;
    Prompts &m_prompts;
    std::array<QSpinBox *, 4> m_spinEdits{};  // left, right, top, bottom
    QLabel *m_preview;
    bool m_storedMarginsRead = false;
};
