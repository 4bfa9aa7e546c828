#include "platform/printer.h"

#include "platform/prompts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <utility>

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

QPrinter &QtPrinter::device()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        keepOnlyPrinterMargins();
    }
    return *m_printer;
}

// The program's page margins are measured from the edge of what the printer can print. Qt's
// page layout carries margins of its own (a few millimetres by default, and whatever its print
// and page set-up dialogs were given), which would be added to the program's; they are kept at
// the least the printer needs. The paper and its orientation chosen in the dialogs stay.
void QtPrinter::keepOnlyPrinterMargins()
{
    const QPageLayout layout = m_printer->pageLayout();
    m_printer->setPageMargins(layout.minimumMargins(), layout.units());
}

bool QtPrinter::choose(Prompts &prompts)
{
    const bool chosen = prompts.print(&device());
    keepOnlyPrinterMargins();
    return chosen;
}

void QtPrinter::setUp(Prompts &prompts)
{
    prompts.printerSetup(&device());
    keepOnlyPrinterMargins();
}

QSize QtPrinter::resolution()
{
    return {device().logicalDpiX(), device().logicalDpiY()};
}

QSize QtPrinter::pageSize()
{
    return device().pageRect(QPrinter::DevicePixel).size().toSize();
}

bool QtPrinter::beginJob(const QFont &font)
{
    if (!device().isValid())
        return false;
    m_inJob = true;
    m_aborted = false;
    m_font = font;
    m_pages = {QList<Line>()};
    return true;
}

int QtPrinter::lineHeight()
{
    // The internal leading is the room for accents within the font's height: what is left of the
    // height once the font's em on this printer is taken away.
    const QFontMetrics metrics(m_font, &device());
    const int em = m_font.pixelSize() > 0 ? m_font.pixelSize()
                                          : int(std::lround(m_font.pointSizeF() * device().logicalDpiY() / 72.0));
    return metrics.height() + std::max(0, metrics.height() - em);
}

void QtPrinter::drawText(QPoint topLeft, const QString &text)
{
    if (m_inJob)
        m_pages.last().append({topLeft, text});
}

void QtPrinter::newPage()
{
    if (m_inJob)
        m_pages.append(QList<Line>());
}

void QtPrinter::abortJob()
{
    m_aborted = true;
}

bool QtPrinter::endJob()
{
    if (!m_inJob)
        return true;
    m_inJob = false;
    const QList<QList<Line>> pages = std::exchange(m_pages, {});
    if (m_aborted)
        return true;

    QPainter painter;
    if (!painter.begin(&device()))
        return false;
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device().newPage())
            return false;
        for (const Line &line : pages[i])
            painter.drawText(line.topLeft + QPoint(0, ascent), line.text);
    }
    return painter.end();
}
