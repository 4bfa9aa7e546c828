#include "wood.h"

#include "colour.h"
#include "noise.h"
#include "random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct WoodStyle {
    std::uint32_t seed;
    Rgb earlywood;           // the light, soft part of a growth ring
    Rgb latewood;            // the dense, dark part
    Rgb streak;              // pores and the darkest fibres
    Rgb figure;              // colour of the broad cloudy patches
    double ringSpacing;      // average pixels between rings
    double ringContrast;
    double boardHeight;      // average board width across the grain, in pixels
    double cutDepth;         // rings between the cut and the heart of the log
    double taper;            // rings the cut rises through along one arch figure
    int archFigures;         // arch figures along one picture width (whole, so the grain tiles)
    double wander;           // rings of irregular change of the cut depth
    double warp;             // waviness of the rings, in pixels
    double poreAmount;       // open pores in the earlywood (oak)
    double fibreAmount;
    double figureAmount;
    double streakAmount;     // long dark streaks along the grain (rosewood, walnut)
    double boardTint;        // how much the boards differ in colour
};

WoodStyle styleOf(Wood wood)
{
    switch (wood) {
    case Wood::LightOak:
        return {.seed = 101, .earlywood = rgb(216, 178, 124), .latewood = rgb(164, 116, 64),
                .streak = rgb(110, 72, 36), .figure = rgb(198, 152, 98), .ringSpacing = 9.0,
                .ringContrast = 0.9, .boardHeight = 172.0, .cutDepth = 2.5, .taper = 5.0,
                .archFigures = 1, .wander = 0.8, .warp = 3.0, .poreAmount = 0.35,
                .fibreAmount = 0.10, .figureAmount = 0.20, .streakAmount = 0.0, .boardTint = 0.07};
    case Wood::Walnut:
        return {.seed = 202, .earlywood = rgb(132, 92, 62), .latewood = rgb(84, 56, 38),
                .streak = rgb(44, 30, 24), .figure = rgb(104, 78, 70), .ringSpacing = 7.0,
                .ringContrast = 0.7, .boardHeight = 158.0, .cutDepth = 4.0, .taper = 4.0,
                .archFigures = 1, .wander = 1.0, .warp = 7.0, .poreAmount = 0.20,
                .fibreAmount = 0.12, .figureAmount = 0.55, .streakAmount = 0.35, .boardTint = 0.09};
    case Wood::Cherry:
        return {.seed = 303, .earlywood = rgb(184, 114, 78), .latewood = rgb(140, 78, 50),
                .streak = rgb(100, 50, 32), .figure = rgb(160, 90, 62), .ringSpacing = 5.0,
                .ringContrast = 0.75, .boardHeight = 184.0, .cutDepth = 6.0, .taper = 4.0,
                .archFigures = 1, .wander = 0.8, .warp = 2.0, .poreAmount = 0.06,
                .fibreAmount = 0.08, .figureAmount = 0.35, .streakAmount = 0.0, .boardTint = 0.06};
    case Wood::Rosewood:
        return {.seed = 404, .earlywood = rgb(98, 54, 42), .latewood = rgb(52, 28, 26),
                .streak = rgb(20, 12, 12), .figure = rgb(126, 70, 46), .ringSpacing = 4.0,
                .ringContrast = 0.9, .boardHeight = 125.0, .cutDepth = 8.0, .taper = 3.0,
                .archFigures = 2, .wander = 1.0, .warp = 8.0, .poreAmount = 0.25,
                .fibreAmount = 0.14, .figureAmount = 0.40, .streakAmount = 0.8, .boardTint = 0.05};
    }
    return styleOf(Wood::LightOak);
}

struct Board {
    int top;
    int height;
    double heartY;       // where the log's centre line lies, relative to the board's top
    double ringSpacing;
    double ringPhase;
    double figurePhase;  // where along the board the arch figures stand
    double tint;
    std::uint32_t seed;
};

// Boards of slightly different widths that fill the height exactly.
std::vector<Board> layBoards(const WoodStyle &style, int height, Random &random)
{
    const int count = std::max(1, static_cast<int>(std::lround(height / style.boardHeight)));
    std::vector<double> weights;
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        weights.push_back(random.uniform(0.8, 1.2));
        total += weights.back();
    }
    std::vector<Board> boards;
    int top = 0;
    for (int i = 0; i < count; ++i) {
        const int bottom = i + 1 == count ? height
                                          : static_cast<int>(std::lround(top + height * weights[i] / total));
        Board board;
        board.top = top;
        board.height = bottom - top;
        // A board cut across the heart shows closed figures; most are cut beside it and show
        // half arches and long lines.
        if (i % 3 == 1)
            board.heartY = board.height * random.uniform(0.35, 0.65);
        else if (i % 3 == 0)
            board.heartY = board.height * random.uniform(-0.4, -0.05);
        else
            board.heartY = board.height * random.uniform(1.05, 1.4);
        board.ringSpacing = style.ringSpacing * random.uniform(0.8, 1.25);
        board.ringPhase = random.uniform();
        board.figurePhase = random.uniform();
        board.tint = 1.0 + style.boardTint * random.uniform(-1.0, 1.0);
        board.seed = static_cast<std::uint32_t>(random.next());
        boards.push_back(board);
        top = bottom;
    }
    return boards;
}

// A smooth periodic wave in [-1, 1] that climbs more slowly than it falls, with exactly one
// crest and one trough per period (more would close the rings into eyes).
double skewedWave(double phase)
{
    const double a = 2.0 * std::numbers::pi * phase;
    return (std::sin(a) + 0.25 * std::sin(2.0 * a)) / 1.17;
}

// Light earlywood darkening slowly into latewood, then an abrupt return at the next ring.
double ringProfile(double ring)
{
    const double p = ring - std::floor(ring);
    return smoothstep(0.45, 0.9, p) * (1.0 - smoothstep(0.9, 1.0, p));
}

} // namespace

QImage makeTableWood(Wood wood, QSize size)
{
    const WoodStyle style = styleOf(wood);
    const int w = size.width();
    const int h = size.height();
    Random random(style.seed);
    const std::vector<Board> boards = layBoards(style, h, random);

    // Every noise repeats after exactly one picture width; across the grain it either repeats
    // after one height or is used inside one board only.
    const TileableFractalNoise warp(style.seed + 1, w, h, 5, 7, 4);
    const TileableFractalNoise fibres(style.seed + 2, w, h, std::max(1, w / 90), std::max(1, h / 2), 2);
    const TileableFractalNoise fineFibres(style.seed + 6, w, h, std::max(1, w / 25), std::max(1, h), 1);
    const TileableFractalNoise pores(style.seed + 3, w, h, std::max(1, w / 7), std::max(1, h), 1);
    const TileableFractalNoise figure(style.seed + 4, w, h, 4, 4, 4);
    const TileableFractalNoise streaks(style.seed + 7, w, h, 3, std::max(1, h / 6), 3);
    const TileableFractalNoise jitter(style.seed + 8, w, h, std::max(1, w / 14), std::max(1, h / 5), 2);
    const TileableFractalNoise sheen(style.seed + 5, w, h, 2, 2, 2);

    // Sub-pixel offsets for the ring pattern, which would alias where arches crowd together.
    constexpr double kSubX[4] = {-0.375, -0.125, 0.125, 0.375};
    constexpr double kSubY[2] = {-0.25, 0.25};

    QImage image(size, QImage::Format_RGB32);
    for (const Board &board : boards) {
        // The cut runs at a slowly changing distance from the log's heart, because the log
        // tapers. Where it rises, ring after ring is cut through and closes into the nested,
        // pointed arches of flat-sawn wood; where it stays deep, the grain runs straight.
        const TileableFractalNoise wandering(board.seed, w, 1, 3, 1, 3, 0.4);
        auto depthAt = [&](double x) {
            const double rings = style.cutDepth
                                 + style.taper * 0.5 * (1.0 + skewedWave(x * style.archFigures / w + board.figurePhase))
                                 + style.wander * wandering.at(x, 0.5);
            // Never quite through the heart: that would pinch the rings into an X.
            return std::sqrt(rings * rings + 2.0) * board.ringSpacing;
        };
        std::vector<double> depth(static_cast<std::size_t>(w) * 4);
        for (int x = 0; x < w; ++x) {
            for (int s = 0; s < 4; ++s)
                depth[static_cast<std::size_t>(x) * 4 + s] = depthAt(x + kSubX[s]);
        }
        // Good years and bad years: rings of uneven width and strength.
        const PeriodicNoise yearly(board.seed + 11, 1 << 12, 1);

        for (int by = 0; by < board.height; ++by) {
            const int y = board.top + by;
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const double dy = by - board.heartY + style.warp * warp.at(x, y) + 0.8 * jitter.at(x, y);
                const double centreDepth = depth[static_cast<std::size_t>(x) * 4 + 1];
                const double centreRadius = std::sqrt(dy * dy + centreDepth * centreDepth);
                const double irregularity = 0.45 * yearly.at(centreRadius / board.ringSpacing * 0.7, 0.5);
                double late = 0.0;
                for (int sx = 0; sx < 4; ++sx) {
                    const double d = depth[static_cast<std::size_t>(x) * 4 + sx];
                    for (double sy : kSubY) {
                        const double ring = std::sqrt((dy + sy) * (dy + sy) + d * d) / board.ringSpacing
                                            + irregularity + board.ringPhase;
                        const auto index = static_cast<std::int32_t>(std::floor(ring));
                        const double strength = 0.55 + 0.45 * (hashCoordinates(board.seed, index, 0) & 1023) / 1023.0;
                        late += ringProfile(ring) * strength;
                    }
                }
                late *= style.ringContrast / 8.0;

                // Fibres and pores follow the rings, so they bend with the arches.
                const double along = centreRadius * 1.3 + board.top * 3.0;
                const double fibre = fibres.at(x, along);
                const double fine = fineFibres.at(x, along);
                const double pore = smoothstep(0.45, 0.8, pores.at(x, along * 1.6)) * (1.0 - late);
                const double darkStreak = smoothstep(0.1, 0.6, streaks.at(x, along * 0.7));
                const double cloud = figure.at(x, y);

                Rgb c = mix(style.earlywood, style.latewood, clamp01(late + 0.2 * fibre + 0.25 * fine));
                c = mix(c, style.figure, clamp01(style.figureAmount * (0.5 + cloud)));
                c = c * (1.0 + style.fibreAmount * fibre);
                c = mix(c, style.streak, clamp01(style.poreAmount * pore + style.streakAmount * darkStreak));
                c = c * (board.tint * (1.0 + 0.05 * sheen.at(x, y)));

                // A glued joint: a dark hairline with a little bevel on either side.
                if (by == 0)
                    c = c * 0.55;
                else if (by == 1)
                    c = c * 0.86;
                else if (by == board.height - 1)
                    c = c * 1.06;

                line[x] = toQRgb(c);
            }
        }
    }
    return image;
}
