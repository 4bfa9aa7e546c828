/*
 * Sends one document to the printer a page per timer tick. start() opens the printer job, places
 * every line on pages once and starts the zero-interval timer. Each timeout prints one page in
 * printNextPage(), and finish() stops the timer, ends the job and emits the outcome. m_running
 * guards each step, so a late timeout, abort() or the destructor after the end does nothing.
 */
#include "documents/printjob.h"

#include "platform/printer.h"

#include <QFont>

PrintJob::PrintJob(Printer &printer, QObject *parent)
    : QObject(parent), m_printer(printer)
{
    // Zero interval: the next page as soon as the events waiting have been handled.
    m_pageTimer.setInterval(0);
    connect(&m_pageTimer, &QTimer::timeout, this, &PrintJob::printNextPage);
}

PrintJob::~PrintJob()
{
    if (m_running) {
        m_pageTimer.stop();
        // Like finish(true), but no finished() signal goes out from a dying object.
        m_printer.abortJob();
        m_printer.endJob();
    }
}

bool PrintJob::start(const QStringList &lines, const MarginDots &margins, int pageHeight, const QFont &font)
{
    if (m_running || !m_printer.beginJob(font))
        return false;
    m_pages = placeLinesOnPages(lines, margins, m_printer.lineHeight(), pageHeight);
    m_nextPage = 0;
    m_running = true;
    m_pageTimer.start();
    return true;
}

bool PrintJob::abort()
{
    if (!m_running)
        return false;
    finish(true);
    return true;
}

void PrintJob::printNextPage()
{
    if (!m_running)
        return;
    // The job begins on its first page; every later page is started here.
    if (m_nextPage > 0)
        m_printer.newPage();
    for (const PlacedLine &line : std::as_const(m_pages[m_nextPage]))
        m_printer.drawText(line.topLeft, line.text);
    // Incrementing first ends the job right after the last page: with 3 pages the third call makes
    // m_nextPage 3 and finishes.
    if (++m_nextPage == m_pages.size())
        finish(false);
}

void PrintJob::finish(bool aborted)
{
    m_pageTimer.stop();
    if (aborted)
        m_printer.abortJob();
    const bool delivered = m_printer.endJob();
    m_running = false;
    m_pages.clear();
    // An aborted job reports Aborted whatever endJob() returned.
    emit finished(aborted ? Outcome::Aborted : delivered ? Outcome::Printed : Outcome::Failed);
}
