/*
 * Two chart widgets drawn with QPainter from their own copy of the journal statistics:
 * HexagramChart lays 64 slots side by side with a primary and a developing bar in each, and maps a
 * mouse x back to a slot for its tooltip and its click signal; LineValueChart sets the observed
 * share of each line value 6 to 9 beside the expected one. Both share the legend, grid and
 * grid-step helpers, so their axes are scaled the same way. setStatistics repaints only when the
 * new statistics differ.
 */
#include "journal/journalcharts.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QColor PrimaryColour(62, 88, 150);
const QColor DevelopingColour(214, 150, 52);
const QColor ExpectedColour(110, 110, 110);

// A step between grid lines of 1, 2 or 5 times a power of ten, giving at most about five lines.
double gridStep(double maximum)
{
    if (maximum <= 0)
        return 1;
    const double rough = maximum / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

void drawLegendItem(QPainter &p, QPoint at, const QBrush &brush, const QString &text)
{
    // A square swatch whose bottom sits on the text baseline at `at`, filled first and then
    // outlined with a cosmetic pen; the label follows 4 pixels to its right.
    const int box = p.fontMetrics().ascent() - 2;
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRect(QRect(at.x(), at.y() - box, box, box));
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(at.x(), at.y() - box, box, box));
    p.drawText(at.x() + box + 4, at.y(), text);
}

QString percent(double share)
{
    // Locale-formatted with one decimal, as the value over each line-value bar.
    return QLocale().toString(100 * share, 'f', 1) + QStringLiteral(" %");
}

// Horizontal grid lines with their values along the left edge, from 0 to `top`.
void drawGrid(QPainter &p, const QRect &plot, double top, double step, const std::function<QString(double)> &label)
{
    // Half a step of slack keeps the top line despite rounding in the repeated additions; top 40
    // with step 10 draws 0, 10, 20, 30 and 40.
    for (double value = 0; value <= top + step / 2; value += step) {
        const int y = plot.bottom() - static_cast<int>(std::lround(value / top * plot.height()));
        // The zero line is drawn darker as the baseline.
        p.setPen(QPen(QColor(0, 0, 0, value == 0 ? 160 : 40), 0));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(QPen(Qt::black, 0));
        // The labels sit right-aligned in the margin left of the plot, 6 pixels clear of it.
        p.drawText(QRect(0, y - 10, plot.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter, label(value));
    }
}

} // namespace

QString lineValueName(int value)
{
    switch (value) {
    case 6: return QStringLiteral("6 – starý jin");
    case 7: return QStringLiteral("7 – mladý jang");
    case 8: return QStringLiteral("8 – mladý jin");
    case 9: return QStringLiteral("9 – starý jang");
    }
    // Any other value is shown as its bare number.
    return QString::number(value);
}

HexagramChart::HexagramChart(QWidget *parent) : QWidget(parent)
{
    // Without tracking, mouseMoveEvent would come only while a button is held, and the tooltip
    // would not follow the pointer.
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void HexagramChart::setStatistics(const JournalStatistics &statistics)
{
    // Equal statistics skip the repaint.
    if (statistics == m_statistics)
        return;
    m_statistics = statistics;
    update();
}

QSize HexagramChart::sizeHint() const
{
    return {900, 260};
}

QSize HexagramChart::minimumSizeHint() const
{
    // About six pixels per hexagram slot plus the side margins.
    return {64 * 6 + 60, 120};
}

QRect HexagramChart::plotArea() const
{
    const int line = fontMetrics().height();
    // The left margin holds the grid labels, the top a line for the legend, the bottom a line for
    // the hexagram numbers.
    return rect().adjusted(44, line + 14, -10, -(line + 8));
}

HexagramNumber HexagramChart::hexagramAt(int x) const
{
    // The same area paintEvent draws in, so a pointed x lands on the slot drawn there.
    const QRect plot = plotArea();
    if (x < plot.left() || x > plot.right())
        return 0;
    // With a width of 640 each slot is 10 pixels; x at left + 25 gives 2.5, truncated to 2, so
    // hexagram 3. The clamp keeps the result within 1..64.
    return std::clamp(static_cast<int>((x - plot.left()) * 64.0 / plot.width()) + 1, 1, 64);
}

void HexagramChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect plot = plotArea();
    const int line = fontMetrics().height();
    drawLegendItem(p, QPoint(plot.left(), line), PrimaryColour, QStringLiteral("jako prvotní hexagram"));
    drawLegendItem(p, QPoint(plot.left() + 200, line), DevelopingColour, QStringLiteral("jako vývojový hexagram"));
    // With no consultations only the legend and this message are drawn, and no grid.
    if (m_statistics.consultations == 0) {
        p.drawText(plot, Qt::AlignCenter, QStringLiteral("Žádné konzultace"));
        return;
    }

    const int highest = std::max(*std::max_element(m_statistics.primary.begin(), m_statistics.primary.end()),
                                 *std::max_element(m_statistics.developing.begin(), m_statistics.developing.end()));
    // The counts are whole numbers, so the step is never under 1; gridStep alone would give 0.2
    // for a maximum of 1.
    const double step = std::max(1.0, gridStep(highest));
    // The axis top is the highest count rounded up to a whole step: 37 with step 10 gives 40.
    const double top = std::ceil(highest / step) * step;
    drawGrid(p, plot, top, step, [](double value) { return QString::number(static_cast<int>(value)); });

    const double group = plot.width() / 64.0;
    // Every number is labelled only when a slot is wider than "64"; otherwise 1 and every fourth.
    const int labelEvery = group >= p.fontMetrics().horizontalAdvance(QStringLiteral("64")) + 2 ? 1 : 4;
    p.setPen(Qt::NoPen);
    for (int n = 1; n <= 64; ++n) {
        const double x = plot.left() + (n - 1) * group;
        const auto bar = [&](double from, int count, const QColor &colour) {
            if (count == 0)
                return;
            const int height = static_cast<int>(std::lround(count / top * plot.height()));
            p.setBrush(colour);
            // Primary bars span 0.1 to 0.5 of the slot and developing bars 0.5 to 0.9; the +1 sets
            // the bar's bottom edge on the baseline. Zero counts draw nothing.
            p.drawRect(QRectF(x + from * group, plot.bottom() + 1 - height, group * 0.4, height));
        };
        bar(0.1, m_statistics.primary[n - 1], PrimaryColour);
        bar(0.5, m_statistics.developing[n - 1], DevelopingColour);
    }
    p.setPen(QPen(Qt::black, 0));
    for (int n = 1; n <= 64; ++n) {
        if (labelEvery > 1 && n != 1 && n % labelEvery != 0)
            continue;
        const double x = plot.left() + (n - 1) * group;
        // The box reaches 10 pixels past the slot on each side, so centred numbers are not clipped
        // when slots are narrow.
        p.drawText(QRectF(x - 10, plot.bottom() + 3, group + 20, line), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
}

void HexagramChart::mouseMoveEvent(QMouseEvent *event)
{
    const HexagramNumber n = hexagramAt(event->position().toPoint().x());
    // Outside the plot, or with no data, any tooltip shown is hidden.
    if (n == 0 || m_statistics.consultations == 0) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPosition().toPoint(),
                       QStringLiteral("%1\njako prvotní: %2×\njako vývojový: %3×")
                           .arg(hexagramLabel(n))
                           .arg(m_statistics.primary[n - 1])
                           .arg(m_statistics.developing[n - 1]),
                       this);
}

void HexagramChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A release outside the plot gives 0 and emits nothing.
    if (const HexagramNumber n = hexagramAt(event->position().toPoint().x()))
        emit hexagramClicked(n);
}

LineValueChart::LineValueChart(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void LineValueChart::setStatistics(const JournalStatistics &statistics)
{
    if (statistics == m_statistics)
        return;
    m_statistics = statistics;
    update();
}

QSize LineValueChart::sizeHint() const
{
    return {520, 240};
}

QSize LineValueChart::minimumSizeHint() const
{
    return {360, 130};
}

void LineValueChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int line = fontMetrics().height();
    // The bottom margin holds two text lines: the value's name and its count.
    const QRect plot = rect().adjusted(52, line + 14, -10, -(2 * line + 8));
    drawLegendItem(p, QPoint(plot.left(), line), PrimaryColour, QStringLiteral("hozeno"));
    drawLegendItem(p, QPoint(plot.left() + 110, line), QBrush(ExpectedColour, Qt::BDiagPattern),
                   QStringLiteral("očekávaný podíl při házení třemi mincemi"));

    const int lines = m_statistics.linesThrown();
    // The axis reaches at least 50 %, whatever the observed shares.
    double highest = 0.5;
    for (int i = 0; i < 4; ++i) {
        if (lines > 0)
            highest = std::max(highest, double(m_statistics.lineValues[i]) / lines);
    }
    const double step = gridStep(highest);
    // A highest share of 0.62 gives step 0.2 and top 0.8.
    const double top = std::ceil(highest / step) * step;
    drawGrid(p, plot, top, step, [](double share) { return QLocale().toString(100 * share, 'f', 0) + QStringLiteral(" %"); });

    // Four groups, one per value 6 to 9: the observed bar spans 0.16 to 0.48 of the group and the
    // expected bar 0.52 to 0.84.
    const double group = plot.width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        const double x = plot.left() + i * group;
        const double expected = JournalStatistics::expectedLineShare[i];
        const auto barRect = [&](double from, double share) {
            const int height = static_cast<int>(std::lround(share / top * plot.height()));
            return QRectF(x + from * group, plot.bottom() + 1 - height, group * 0.32, height);
        };
        if (lines > 0) {
            const double observed = double(m_statistics.lineValues[i]) / lines;
            const QRectF bar = barRect(0.16, observed);
            p.setPen(Qt::NoPen);
            p.setBrush(PrimaryColour);
            p.drawRect(bar);
            p.setPen(QPen(Qt::black, 0));
            // The percentage sits just above the bar, in a box widened by 20 pixels on each side.
            p.drawText(QRectF(bar.left() - 20, bar.top() - line - 2, bar.width() + 40, line), Qt::AlignHCenter | Qt::AlignBottom,
                       percent(observed));
        }
        // The expected bar is drawn even with no lines thrown.
        const QRectF bar = barRect(0.52, expected);
        p.setPen(QPen(ExpectedColour, 0));
        p.setBrush(QBrush(ExpectedColour, Qt::BDiagPattern));
        p.drawRect(bar);
        p.setPen(QPen(Qt::black, 0));
        p.drawText(QRectF(bar.left() - 20, bar.top() - line - 2, bar.width() + 40, line), Qt::AlignHCenter | Qt::AlignBottom,
                   percent(expected));

        const QRectF label(x, plot.bottom() + 4, group, line);
        // Index 0..3 maps to line values 6..9.
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, lineValueName(i + 6));
        p.drawText(label.translated(0, line), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("%1×").arg(m_statistics.lineValues[i]));
    }
}
