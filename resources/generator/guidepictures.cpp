#include "guidepictures.h"

#include "coins.h"
#include "cursorpictures.h"
#include "fonts.h"
#include "icons.h"
#include "paper.h"
#include "wood.h"

#include "model/figure.h"
#include "mainwindow/linedrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr QRgb kKeyColour = 0xFF0000FF;

// The guide shows the paper half as large again as on the table, so the marks are easy to see.
constexpr QSize kGuidePaperSize(158, 242);
// The figure of the examples, bottom line first: every kind of line once, both marks.
constexpr std::array<int, 6> kExampleFigure{7, 8, 9, 6, 7, 8};

const QColor kLabelInk(255, 248, 230);
const QColor kLabelShadow(0, 0, 0, 160);

int cut(double v) { return static_cast<int>(v); }  // toward zero, as the main window measures

// The walnut table: dark enough for light writing on it.
const QImage &tableWood()
{
    static const QImage wood = makeTableWood(Wood::Walnut, WoodCut::Tile, {800, 632}, 1).convertToFormat(QImage::Format_RGB32);
    return wood;
}

QImage tablePiece(QSize size, QPoint from)
{
    return tableWood().copy(QRect(from, size));
}

// Light writing on the table, with a shadow like the program's own captions.
void writeOnTable(QPainter &painter, const QRect &box, const QString &text, int pixelSize, int flags)
{
    painter.setFont(uiFont(pixelSize, true));
    painter.setPen(kLabelShadow);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(kLabelInk);
    painter.drawText(box, flags, text);
}

// One frame of a coin strip with the blue key made transparent, as the coin lies on the table.
QImage coinFrame(const QImage &strip, int frame)
{
    QImage coin = strip.copy(frame * kCoinFrameWidth, 0, kCoinFrameWidth, kCoinFrameHeight)
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < coin.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(coin.scanLine(y));
        for (int x = 0; x < coin.width(); ++x) {
            if (line[x] == kKeyColour)
                line[x] = 0;
        }
    }
    return coin;
}

Figure figureOf(const std::array<int, 6> &digits)
{
    Figure figure;
    for (int pos = 1; pos <= 6; ++pos)
        figure.set(pos, lineFromDigit(digits[pos - 1]));
    return figure;
}

// The golden paper of the guide with a figure drawn by the main window's own line drawing.
QImage paperWithFigure(const Figure &figure)
{
    QImage paper = makePaper(PaperTint::Golden, kGuidePaperSize, 501, 1).convertToFormat(QImage::Format_ARGB32);
    LineDrawing how;
    how.paperHeight = paper.height();
    for (int pos = 1; pos <= 6; ++pos)
        drawLine(paper, figure.at(pos), pos, how);
    return paper;
}

// A trigram in the middle of the circle picture, where and as the main window draws a choice.
void drawChosenTrigram(QImage &circle, Trigram trigram, bool upper)
{
    const double w3 = circle.width();
    const double h3 = circle.height();
    const int base = upper ? cut(0.49181 * h3) : cut(0.58689 * h3);
    const int offsets[3] = {0, cut(0.02623 * h3), cut(0.05246 * h3)};
    const int left = cut(0.46377 * w3);
    const int right = cut(0.53624 * w3);
    QPainter painter(&circle);
    painter.setPen(QPen(Qt::black, cut(0.01968 * h3), Qt::SolidLine, Qt::FlatCap));
    for (int line = 1; line <= 3; ++line) {
        const int y = base - offsets[line - 1];
        if (trigramLineIsYang(trigram, line)) {
            painter.drawLine(left, y, right, y);
        } else {
            painter.drawLine(left, y, cut(0.48696 * w3), y);
            painter.drawLine(cut(0.51305 * w3), y, right, y);
        }
    }
}

// A text button of the panel: bold, word-wrapped, with the soft shadow that keeps it readable.
void panelCaption(QPainter &painter, const QRect &button, const QString &text, const QColor &colour)
{
    constexpr int padding = 3;
    const QRect area = button.adjusted(padding, padding, -padding, -padding);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setFont(uiFont(12, true));
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(area.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(area, flags, text);
}

void drawCentred(QPainter &painter, const QRect &box, const QImage &picture)
{
    QRect target(QPoint(), picture.size());
    target.moveCenter(box.center());
    painter.drawImage(target.topLeft(), picture);
}

} // namespace

QImage makeGuideCoins(ThrowKind kind)
{
    const bool computer = kind == ThrowKind::ByComputer;
    const QImage strip = computer ? makeCoinStrip(Metal::Silver, CoinFace::Inscribed, CoinFace::Plain, 12, 1)
                                  : makeCoinStrip(Metal::Silver, CoinFace::MarkedOne, CoinFace::Ornamented, 7, 1);
    // Frame 0 and frame 6 are the two faces; by computer they count 2 and 3, by hand 3 and 2.
    const struct {
        int frame;
        QString value;
    } faces[2] = {
        {0, computer ? QStringLiteral("2") : QStringLiteral("3")},
        {6, computer ? QStringLiteral("3") : QStringLiteral("2")},
    };

    constexpr int cellWidth = 150;
    constexpr QSize coinSize(98, 101);  // one and a half times the coin on the table
    QImage picture = tablePiece({2 * cellWidth, 168}, computer ? QPoint(40, 60) : QPoint(420, 300));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < 2; ++i) {
        const QImage coin = coinFrame(strip, faces[i].frame)
                                .scaled(coinSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int left = i * cellWidth + (cellWidth - coinSize.width()) / 2;
        painter.drawImage(left, 18, coin);
        writeOnTable(painter, QRect(i * cellWidth, 124, cellWidth, 36), faces[i].value, 28, Qt::AlignCenter);
    }
    return picture;
}

QImage makeGuidePaper()
{
    QImage picture = tablePiece({330, 290}, QPoint(300, 120));
    const QImage paper = paperWithFigure(figureOf(kExampleFigure));
    const QPoint at((picture.width() - paper.width()) / 2, (picture.height() - paper.height()) / 2);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(at, paper);
    for (int pos = 1; pos <= 6; ++pos) {
        const int y = at.y() + lineY(pos, paper.height());
        const QRect place(0, y - 14, at.x() - 12, 28);
        const QRect value(at.x() + paper.width() + 12, y - 14, at.x() - 12, 28);
        writeOnTable(painter, place, QStringLiteral("%1.").arg(pos), 18, Qt::AlignRight | Qt::AlignVCenter);
        writeOnTable(painter, value, QString::number(kExampleFigure[pos - 1]), 20, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return picture;
}

QImage makeGuideDeveloping()
{
    const Figure primary = figureOf(kExampleFigure);
    const QImage before = paperWithFigure(primary);
    const QImage after = paperWithFigure(developingFigure(primary));

    constexpr int margin = 24;
    constexpr int gap = 96;
    QImage picture = tablePiece({2 * margin + 2 * kGuidePaperSize.width() + gap, kGuidePaperSize.height() + 2 * margin},
                                QPoint(60, 330));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(margin, margin, before);
    painter.drawImage(margin + kGuidePaperSize.width() + gap, margin, after);

    // An arrow from the primary to the developing figure.
    const double y = margin + kGuidePaperSize.height() / 2.0;
    const double from = margin + kGuidePaperSize.width() + 16;
    const double to = margin + kGuidePaperSize.width() + gap - 16;
    QPainterPath arrow;
    arrow.moveTo(from, y);
    arrow.lineTo(to - 14, y);
    QPainterPath head;
    head.moveTo(to, y);
    head.lineTo(to - 18, y - 11);
    head.lineTo(to - 18, y + 11);
    head.closeSubpath();
    for (const auto &[offset, colour] : {std::pair{QPointF(1.5, 1.5), kLabelShadow}, std::pair{QPointF(), kLabelInk}}) {
        painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arrow.translated(offset));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(head.translated(offset));
    }
    return picture;
}

QImage makeGuideCircle(Arrangement arrangement)
{
    return makeTrigramCircle(arrangement, PaperTint::Golden, 1);
}

QImage makeGuideComposedCircle()
{
    QImage circle = makeTrigramCircle(Arrangement::FuXi, PaperTint::Golden, 1).convertToFormat(QImage::Format_ARGB32);
    drawChosenTrigram(circle, Trigram::Heaven, false);
    drawChosenTrigram(circle, Trigram::Earth, true);

    // The four buttons stand on the bottom edge of the picture, 27 × 27, three at the left
    // 2 pixels apart and the notes at the right, as the main window places them.
    constexpr int side = 27;
    const int top = circle.height() - side - 3;
    QPainter painter(&circle);
    const ButtonSymbol left[3] = {ButtonSymbol::NuclearHexagram, ButtonSymbol::OppositeLines, ButtonSymbol::ReversedTrigrams};
    for (int i = 0; i < 3; ++i)
        painter.drawImage(3 + i * (side + 2), top, makeButtonPicture(left[i], {side, side}, 1));
    painter.drawImage(circle.width() - side - 3, top, makeButtonPicture(ButtonSymbol::Notes, {side, side}, 1));
    return circle;
}

QImage makeGuidePanel()
{
    // The figure of hexagram 11 with changing lines at places 1 and 4; place 1 is selected.
    const Figure primary = figureOf({9, 7, 7, 6, 8, 8});
    QImage paper = makePaper(PaperTint::SilverGrey, {105, 161}, 502, 1).convertToFormat(QImage::Format_ARGB32);
    LineDrawing how;
    how.paperHeight = paper.height();
    for (int pos = 1; pos <= 6; ++pos) {
        how.colour = pos == 1 ? Qt::red : Qt::black;
        drawLine(paper, primary.at(pos), pos, how);
    }

    // The panel's layout: the picture at (9, 25), the text buttons 16 px to its right, the notes
    // button under them, the three picture buttons in a row overlapping by a pixel.
    const QPoint pictureAt(9, 25);
    const int pictureRight = pictureAt.x() + paper.width();
    const QSize content(paper.width() + 89 + 2 * pictureAt.x() + 19, paper.height() + 2 * pictureAt.y());
    const QRect developing(pictureRight + 16, 32, 89, 41);
    const QRect fromLines(pictureRight + 16, 80, 89, 25);
    const QRect notes(developing.right() + 1 - 41, 111, 41, 33);

    const QFont captionFont = uiFont(12, true);
    const int header = std::max(18, QFontMetrics(captionFont).height() + 4);
    constexpr int border = 1;
    QImage picture(content.width() + 2 * border, content.height() + header + 2 * border, QImage::Format_RGB32);
    picture.fill(Qt::black);  // the panel's one-pixel frame

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The header: a dark bar with the caption and the collapse and close buttons.
    const QRect bar(border, border, content.width(), header);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, QColor(72, 78, 88));
    shade.setColorAt(1, QColor(46, 50, 58));
    painter.fillRect(bar, shade);
    painter.setFont(captionFont);
    painter.setPen(QColor(242, 240, 234));
    painter.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Doplňkový hexagram"));
    const int side = header - 4;
    painter.drawText(QRect(bar.right() - 2 * side - 3, bar.top() + 2, side, side), Qt::AlignCenter, QStringLiteral("-"));
    painter.drawText(QRect(bar.right() - side - 1, bar.top() + 2, side, side), Qt::AlignCenter, QStringLiteral("x"));

    // The content: woven cloth, the paper and the buttons.
    painter.translate(border, border + header);
    painter.fillRect(QRect(QPoint(), content), QBrush(makePanelBackground(1)));
    painter.drawImage(pictureAt, paper);
    panelCaption(painter, developing, QStringLiteral("Vývojový hexagram"), Qt::yellow);
    panelCaption(painter, fromLines, QStringLiteral("Z čar"), Qt::red);
    drawCentred(painter, notes, makeButtonPicture(ButtonSymbol::Notes, {41, 33}, 1));
    const ButtonSymbol derived[3] = {ButtonSymbol::NuclearHexagram, ButtonSymbol::OppositeLines, ButtonSymbol::ReversedTrigrams};
    for (int i = 0; i < 3; ++i)
        painter.drawImage(pictureRight + 7 + i * 32, 151, makeButtonPicture(derived[i], {33, 33}, 1));
    return picture;
}

QImage makeGuideIcon(GuideIcon icon)
{
    switch (icon) {
    case GuideIcon::Nuclear:
        return makeButtonPicture(ButtonSymbol::NuclearHexagram, {27, 27}, 1);
    case GuideIcon::Opposite:
        return makeButtonPicture(ButtonSymbol::OppositeLines, {27, 27}, 1);
    case GuideIcon::Reversed:
        return makeButtonPicture(ButtonSymbol::ReversedTrigrams, {27, 27}, 1);
    case GuideIcon::Notes:
        return makeButtonPicture(ButtonSymbol::Notes, {27, 27}, 1);
    case GuideIcon::Floppy:
        return makeFloppyDisk(1);
    case GuideIcon::Hand:
        return makeHandCursor(1);
    case GuideIcon::BlockedHand:
        return makeBlockedHandCursor(1);
    }
    return {};
}
