#include "trigramcircle.h"

#include "colour.h"
#include "fonts.h"
#include "model/trigram.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

constexpr QSize kCircleSize(345, 305);
constexpr QPointF kCentre(172.5, 156.5); // middle of the area where the chosen trigrams appear

// Where the name stands relative to the trigram.
enum class NameSide { Above, Below, Left, Right };

struct Place {
    QRect clickArea;       // in picture pixels, as the main window lays it out
    NameSide nameSide;
    bool keepHigh;         // the window may lift this area by up to 15 px: keep the glyph at its top
};

// Places 1 to 8, clockwise from the top.
constexpr std::array<Place, 8> kPlaces{{
    {QRect(152, 72, 41, 33), NameSide::Above, true},
    {QRect(202, 82, 41, 41), NameSide::Right, false},
    {QRect(232, 134, 33, 41), NameSide::Right, false},
    {QRect(202, 185, 41, 49), NameSide::Right, false},
    {QRect(152, 224, 41, 33), NameSide::Below, true},
    {QRect(102, 185, 41, 49), NameSide::Left, false},
    {QRect(82, 134, 33, 41), NameSide::Left, false},
    {QRect(102, 82, 41, 41), NameSide::Left, false},
}};

constexpr std::array<Trigram, 8> kFuXi{Trigram::Heaven, Trigram::Wind, Trigram::Water, Trigram::Mountain,
                                       Trigram::Earth, Trigram::Thunder, Trigram::Fire, Trigram::Lake};
constexpr std::array<Trigram, 8> kKingWen{Trigram::Fire, Trigram::Earth, Trigram::Lake, Trigram::Heaven,
                                          Trigram::Water, Trigram::Mountain, Trigram::Thunder, Trigram::Wind};

// Trigram glyph: three bars 29 px long and 5 px thick, 8 px apart; a broken bar has a 7 px gap.
constexpr int kGlyphWidth = 29;
constexpr int kBarThickness = 5;
constexpr int kBarPitch = 8;
constexpr int kGlyphHeight = 2 * kBarPitch + kBarThickness;
constexpr int kYinGap = 7;

struct Inks {
    QColor glyph;
    QColor name;
    QColor rule;
};

Inks inksFor(PaperTint tint)
{
    if (tint == PaperTint::Golden)
        return {QColor(38, 26, 16), QColor(142, 34, 22), QColor(110, 72, 36, 150)};
    return {QColor(28, 30, 36), QColor(132, 30, 30), QColor(70, 76, 88, 150)};
}

QRect glyphRect(const Place &place)
{
    const QRect area = place.clickArea;
    const int left = area.left() + (area.width() - kGlyphWidth + 1) / 2;
    const int top = place.keepHigh ? area.top() + 1 : area.top() + (area.height() - kGlyphHeight + 1) / 2;
    return {left, top, kGlyphWidth, kGlyphHeight};
}

void drawGlyph(QPainter &painter, const QRect &rect, Trigram trigram, const QColor &ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int line = 1; line <= 3; ++line) {
        const int top = rect.bottom() + 1 - kBarThickness - (line - 1) * kBarPitch;
        const QRectF bar(rect.left(), top, rect.width(), kBarThickness);
        if (trigramLineIsYang(trigram, line)) {
            painter.drawRoundedRect(bar, 1.2, 1.2);
        } else {
            const double half = (rect.width() - kYinGap) / 2.0;
            painter.drawRoundedRect(QRectF(bar.left(), bar.top(), half, bar.height()), 1.2, 1.2);
            painter.drawRoundedRect(QRectF(bar.right() - half, bar.top(), half, bar.height()), 1.2, 1.2);
        }
    }
}

void drawName(QPainter &painter, const QRect &glyph, NameSide side, const QString &name)
{
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(name);
    const int height = metrics.height();
    constexpr int gap = 5;
    QRect box;
    switch (side) {
    case NameSide::Above:
        box = QRect(glyph.center().x() - width / 2 - 2, glyph.top() - gap + 1 - height, width + 4, height);
        break;
    case NameSide::Below:
        box = QRect(glyph.center().x() - width / 2 - 2, glyph.bottom() + gap - 1, width + 4, height);
        break;
    case NameSide::Left:
        box = QRect(glyph.left() - gap - width - 2, glyph.center().y() - height / 2 + 1, width + 2, height);
        break;
    case NameSide::Right:
        box = QRect(glyph.right() + gap + 1, glyph.center().y() - height / 2 + 1, width + 2, height);
        break;
    }
    painter.drawText(box, Qt::AlignCenter, name);
}

// The double ring around the empty middle, with a short tick towards every trigram.
void drawRing(QPainter &painter, const QColor &ink)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.6));
    painter.drawEllipse(kCentre, 45.0, 45.0);
    painter.setPen(QPen(ink, 0.8));
    painter.drawEllipse(kCentre, 41.0, 41.0);
    for (const Place &place : kPlaces) {
        const QPointF towards = QRectF(glyphRect(place)).center() - kCentre;
        const double length = std::hypot(towards.x(), towards.y());
        const QPointF unit = towards / length;
        painter.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kCentre + unit * 47.5, kCentre + unit * 52.0);
    }
}

void drawTitle(QPainter &painter, const QString &title, const Inks &inks)
{
    painter.setFont(serifFont(15, true));
    painter.setPen(inks.glyph);
    painter.drawText(QRect(0, 3, kCircleSize.width(), 24), Qt::AlignCenter, title);

    // A rule under the band with a small diamond in the middle.
    const double y = 30.5;
    const double middle = kCircleSize.width() / 2.0;
    painter.setPen(QPen(inks.rule, 1.0));
    painter.drawLine(QPointF(24, y), QPointF(middle - 9, y));
    painter.drawLine(QPointF(middle + 9, y), QPointF(kCircleSize.width() - 24, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inks.rule);
    QPainterPath diamond;
    diamond.moveTo(middle - 5, y);
    diamond.lineTo(middle, y - 3.5);
    diamond.lineTo(middle + 5, y);
    diamond.lineTo(middle, y + 3.5);
    diamond.closeSubpath();
    painter.drawPath(diamond);
}

} // namespace

QImage makeTrigramCircle(Arrangement arrangement, PaperTint tint)
{
    const std::uint32_t seed = 700 + (arrangement == Arrangement::FuXi ? 0 : 10) + (tint == PaperTint::Golden ? 0 : 1);
    QImage image = makePaper(tint, kCircleSize, seed);
    const Inks inks = inksFor(tint);
    const auto &trigrams = arrangement == Arrangement::FuXi ? kFuXi : kKingWen;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A thin border that runs just outside the buttons along the bottom edge.
    painter.setPen(QPen(inks.rule, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1.5, 1.5, kCircleSize.width() - 3.0, kCircleSize.height() - 3.0));

    drawTitle(painter, arrangement == Arrangement::FuXi ? QStringLiteral("Uspořádání Fu Si")
                                                        : QStringLiteral("Uspořádání Wen"),
              inks);
    drawRing(painter, inks.rule);

    painter.setFont(serifFont(12));
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const QRect glyph = glyphRect(kPlaces[i]);
        drawGlyph(painter, glyph, trigrams[i], inks.glyph);
        painter.setPen(inks.name);
        drawName(painter, glyph, kPlaces[i].nameSide, trigramName(trigrams[i]));
    }
    return image;
}
