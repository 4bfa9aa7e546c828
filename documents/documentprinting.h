#pragma once

#include "documents/pagelayout.h"
#include "documents/printjob.h"

#include <QObject>
#include <QStringList>

#include <optional>

class DocumentHost;
class PageMarginsDialog;
class Printer;
class QPlainTextEdit;
class QWidget;
class SettingsStore;

// Printing the current document: the text of the editor (never the hidden marker line), as plain
// text in the editor's font, in black, between the margins of the page-margins dialog.
//
// The text is broken into lines on the screen, in the hidden memo the main window lends for it:
// the memo takes the printable width scaled to the screen, the editor's font and its text, and
// keeps them while the job runs. The same font at the printer's resolution then fits those lines
// between the margins on paper.
class DocumentPrinting : public QObject {
    Q_OBJECT

public:
    // The page-margins dialog will be a child of dialogParent.
    DocumentPrinting(DocumentHost &host, QPlainTextEdit &memo, Printer &printer, QWidget *dialogParent);

    // The page-margins dialog, made when first needed (to be shown, or for the margins of a
    // print): most sessions never print.
    PageMarginsDialog &marginsDialog();
    // The stored margins, read through the store the start-up holds open; returns the messages of
    // the values that cannot be read (see PageMarginsDialog::loadStoredMargins).
    QStringList loadStoredMargins(SettingsStore &store);
    PrintJob &job() { return m_job; }

    void showMarginsDialog();  // "&Vzhled stránky..."
    void printDocument();      // "&Tisk...", and "Tisk..." of the margins dialog
    void printerSetup();       // "N&astavení tisku..."

    // A job is under way; the memo is taken until it ends.
    bool isPrinting() const { return m_job.isRunning(); }
    // Esc: throws the running job away; false when none was running.
    bool abortPrinting() { return m_job.abort(); }

signals:
    // A job took the memo (true) or gave it back (false).
    void printingChanged(bool printing);

private:
    void jobFinished(PrintJob::Outcome outcome);
    void releaseMemo();

    DocumentHost &m_host;
    QPlainTextEdit &m_memo;
    Printer &m_printer;
    QWidget *m_dialogParent;
    PageMarginsDialog *m_dialog = nullptr;
    std::optional<PageMargins> m_storedMargins;  // read at start, for the dialog when it is made
    PrintJob m_job;
    int m_memoWidthBefore = 0;
};
