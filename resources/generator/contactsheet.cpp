/*
 * Builds one overview image from many pictures. Each picture expands into labelled tiles: scale 1,
 * scale 2 or a middle cut-out, an enlargement for small pictures, and key-free copies for
 * blue-keyed strips. A first pass flows the tiles into rows across a fixed-width sheet. The
 * sheet's height comes from that pass, so placing must finish before the image is created. Each
 * tile is then drawn under its label over a grey checkerboard, so transparent parts show.
 */
#include "contactsheet.h"

#include "fonts.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSheetWidth = 1944;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 16;
// Opaque pure blue in ARGB, the key colour the strips use for transparency.
constexpr QRgb kKeyColour = 0xFF0000FF;

bool isKeyed(const QImage &image)
{
    // Only the bottom-left pixel is tested; a picture counts as keyed when that corner is exactly
    // opaque pure blue.
    return image.pixel(0, image.height() - 1) == kKeyColour;
}

QImage withoutKey(const QImage &image)
{
    // Converting to ARGB32 makes each scanline an array of QRgb, so a keyed pixel can be set to 0,
    // which is fully transparent.
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == kKeyColour)
                line[x] = 0;
        }
    }
    return keyed;
}

struct Tile {
    QString label;
    QImage image;
};

std::vector<Tile> tilesFor(const NamedPicture &picture)
{
    std::vector<Tile> tiles{{picture.name, picture.image}};
    // Half the sheet, 972 pixels; a wider dense picture is cut down to this width.
    constexpr int widestDense = kSheetWidth / 2;
    if (picture.dense.width() <= widestDense) {
        tiles.push_back({picture.name + QStringLiteral("@2x"), picture.dense});
    } else {
        // A cut-out from the middle, at 1:1, is enough to judge the sharpness.
        const QRect cut(picture.dense.width() / 2 - widestDense / 2, std::max(0, picture.dense.height() / 2 - 240), widestDense,
                        std::min(480, picture.dense.height()));
        // Example: a 1600 × 1000 dense picture gives a cut from (314, 260), 972 wide and 480 tall.
        tiles.push_back({picture.name + QStringLiteral("@2x (middle, 1:1)"), picture.dense.copy(cut)});
    }
    const bool small = picture.image.width() <= 64 && picture.image.height() <= 64;
    if (small) {
        tiles.push_back({picture.name + QStringLiteral(" ×4"),
                         picture.image.scaled(picture.image.size() * 4, Qt::KeepAspectRatio,
                                              Qt::FastTransformation)});
    }
    if (isKeyed(picture.image)) {
        const QImage keyed = withoutKey(picture.image);
        tiles.push_back({picture.name + QStringLiteral(" keyed ×2"),
                         keyed.scaled(keyed.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation)});
        tiles.push_back({picture.name + QStringLiteral("@2x keyed"), withoutKey(picture.dense)});
    }
    return tiles;
}

void paintChecker(QPainter &painter, const QRect &rect)
{
    constexpr int cell = 8;
    painter.save();
    painter.setClipRect(rect);
    for (int y = rect.top(); y <= rect.bottom(); y += cell) {
        for (int x = rect.left(); x <= rect.right(); x += cell) {
            const bool dark = ((x - rect.left()) / cell + (y - rect.top()) / cell) % 2;
            painter.fillRect(x, y, cell, cell, dark ? QColor(150, 150, 150) : QColor(178, 178, 178));
        }
    }
    painter.restore();
}

} // namespace

QImage makeContactSheet(const std::vector<NamedPicture> &pictures)
{
    std::vector<Tile> tiles;
    for (const NamedPicture &picture : pictures) {
        for (Tile &tile : tilesFor(picture))
            tiles.push_back(std::move(tile));
    }

    // Lay the tiles out in rows, left to right.
    std::vector<QPoint> places;
    int x = kMargin;
    int y = kMargin;
    int rowHeight = 0;
    for (const Tile &tile : tiles) {
        const int width = std::max(tile.image.width(), 90);
        // A tile that would pass the right margin starts a new row, but never when it is already
        // first in its row, so a tile wider than the sheet stays alone and overhangs.
        if (x + width > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += width + kMargin;
        // The row height includes the 16-pixel label band above each image.
        rowHeight = std::max(rowHeight, tile.image.height() + kLabelHeight);
    }

    // y is the top of the last row, so adding that row's height and a margin gives the full sheet
    // height.
    QImage sheet(kSheetWidth, y + rowHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 100));
    QPainter painter(&sheet);
    painter.setFont(uiFont(11));
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const QPoint at = places[i];
        painter.drawText(at + QPoint(0, 12), tiles[i].label);
        const QRect area(at + QPoint(0, kLabelHeight), tiles[i].image.size());
        paintChecker(painter, area);
        painter.drawImage(area.topLeft(), tiles[i].image);
    }
    return sheet;
}
