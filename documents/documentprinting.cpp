/*
 * Prints the current document by lending the hidden memo to a print job. printDocument lets the
 * user choose a printer, then sizes the memo to the printable width scaled to the screen and fills
 * it with the editor's text and font in black. It wraps that text by the memo's font metrics and
 * hands the lines to the job. The memo stays taken until the job's finished signal reaches
 * jobFinished, or until a start fails; releaseMemo then restores the memo's width and empties it.
 * The margins dialog is made only on first need and is given any margins read at start.
 */
#include "documents/documentprinting.h"

#include "documents/documenthost.h"
#include "documents/pagemarginsdialog.h"
#include "platform/printer.h"
#include "platform/prompts.h"

#include <QFontMetrics>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QString PrintingFailed = QStringLiteral("Tisk se nezdařil.");

} // namespace

DocumentPrinting::DocumentPrinting(DocumentHost &host, QPlainTextEdit &memo, Printer &printer, QWidget *dialogParent)
    : m_host(host)
    , m_memo(memo)
    , m_printer(printer)
    , m_dialogParent(dialogParent)
    , m_job(printer)
{
    connect(&m_job, &PrintJob::finished, this, &DocumentPrinting::jobFinished);
}

PageMarginsDialog &DocumentPrinting::marginsDialog()
{
    if (!m_dialog) {
        m_dialog = new PageMarginsDialog(m_printer, m_host.prompts(), m_dialogParent);
        connect(m_dialog, &PageMarginsDialog::printRequested, this, &DocumentPrinting::printDocument);
        // Without margins read at start, the dialog reads them itself when they are first needed.
        if (m_storedMargins)
            m_dialog->setMargins(*m_storedMargins);
    }
    return *m_dialog;
}

QStringList DocumentPrinting::loadStoredMargins(SettingsStore &store)
{
    if (m_dialog)
        return m_dialog->loadStoredMargins(store);
    QStringList errors;
    // The margins wait here until marginsDialog() makes the dialog and hands them over; once the
    // dialog exists, it reads the store itself.
    m_storedMargins = readPageMargins(store, &errors);
    return errors;
}

void DocumentPrinting::showMarginsDialog()
{
    marginsDialog().exec();
}

void DocumentPrinting::printDocument()
{
    // One job at a time: the memo and the printer belong to the running one.
    if (m_job.isRunning())
        return;
    if (!m_printer.choose(m_host.prompts()))
        return;

    // Measured after the print dialog, which may have chosen another printer.
    const QSize dpi = m_printer.resolution();
    const QSize page = m_printer.pageSize();
    const MarginDots margins = marginsToDots(marginsDialog().margins(), dpi);
    const int width = lineWidthOnScreen(page.width(), margins, m_memo.logicalDpiX(), dpi.width());

    // Remembered so that releaseMemo can give the memo its own width back, whether the job ends or
    // never starts.
    m_memoWidthBefore = m_memo.width();
    m_memo.resize(width, m_memo.height());
    m_memo.setFont(m_host.editor()->font());
    QPalette palette = m_memo.palette();
    palette.setColor(QPalette::Text, Qt::black);
    m_memo.setPalette(palette);
    m_memo.setPlainText(m_host.editor()->toPlainText());

    const QFontMetrics metrics = m_memo.fontMetrics();
    const QStringList lines = wrapText(m_memo.toPlainText(), width, [&metrics](QStringView text) {
        return metrics.horizontalAdvance(text.toString());
    });
    // A job that does not start gives the memo back at once and reports the failure, so
    // printingChanged(true) is emitted only for a job that is running.
    if (!m_job.start(lines, margins, page.height(), m_memo.font())) {
        releaseMemo();
        m_host.prompts().error(PrintingFailed);
        return;
    }
    emit printingChanged(true);
}

void DocumentPrinting::printerSetup()
{
    // The printer is not set up anew under a job that is still using it.
    if (!m_job.isRunning())
        m_printer.setUp(m_host.prompts());
}

void DocumentPrinting::jobFinished(PrintJob::Outcome outcome)
{
    releaseMemo();
    emit printingChanged(false);
    if (outcome == PrintJob::Outcome::Failed)
        m_host.prompts().error(PrintingFailed);
}

void DocumentPrinting::releaseMemo()
{
    m_memo.resize(m_memoWidthBefore, m_memo.height());
    m_memo.clear();
}
