#include "wood.h"

#include "canvas.h"
#include "colour.h"
#include "noise.h"
#include "random.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

// The model: every board is sawn from its own log. Growth rings are cylinders around the log's
// pith; the board's face is a plane at a slowly changing distance from the pith, so the rings
// show as long lines where the cut lies deep and as nested arches where it rises towards the
// pith. Everything is computed in the coordinates of the scale-1 picture, so the dense picture
// shows the same wood with twice the detail. Every noise repeats after exactly one width and
// one height, which makes the picture tile without a seam.

namespace {

struct WoodStyle {
    std::uint32_t seed;
    Rgb earlywood;           // the light, soft part of a growth ring
    Rgb latewood;            // the dense, dark part
    Rgb streak;              // pores, mineral streaks and the darkest fibres
    Rgb deep;                // colour of the darker clouds in the wood
    Rgb warm;                // colour of the lighter clouds
    Rgb knot;                // heart of a knot
    double ringSpacing;      // average pixels between rings
    double ringContrast;
    double ringSoftness;     // 0: crisp latewood lines, 1: blurred ones
    double boardHeight;      // average board width across the grain
    double flatSawn;         // share of boards cut near the pith, which show arches
    double warp;             // long waves of the grain, in pixels
    double poreAmount;       // open pores in the earlywood (oak)
    double fibreAmount;
    double cloudAmount;      // broad darker and lighter clouds
    double streakAmount;     // long dark streaks along the grain (rosewood, walnut)
    double toneSpread;       // how much the boards differ in brightness
    double hueSpread;        // how much they differ in colour (towards `deep` or `warm`)
    double chatoyance;       // shimmering bands across the grain
    double knotsPerMegapixel;
};

WoodStyle styleOf(Wood wood)
{
    switch (wood) {
    case Wood::LightOak:
        return {.seed = 101, .earlywood = rgb(222, 186, 132), .latewood = rgb(168, 122, 70),
                .streak = rgb(104, 70, 38), .deep = rgb(184, 136, 84), .warm = rgb(230, 196, 140),
                .knot = rgb(96, 60, 30), .ringSpacing = 8.0, .ringContrast = 0.85, .ringSoftness = 0.2,
                .boardHeight = 150.0, .flatSawn = 0.6, .warp = 4.0, .poreAmount = 0.3, .fibreAmount = 0.09,
                .cloudAmount = 0.35, .streakAmount = 0.05, .toneSpread = 0.09, .hueSpread = 0.35,
                .chatoyance = 0.02, .knotsPerMegapixel = 1.6};
    case Wood::Walnut:
        return {.seed = 202, .earlywood = rgb(136, 96, 64), .latewood = rgb(86, 58, 40),
                .streak = rgb(46, 32, 26), .deep = rgb(92, 70, 64), .warm = rgb(150, 108, 70),
                .knot = rgb(40, 26, 18), .ringSpacing = 7.0, .ringContrast = 0.7, .ringSoftness = 0.45,
                .boardHeight = 140.0, .flatSawn = 0.65, .warp = 9.0, .poreAmount = 0.18, .fibreAmount = 0.11,
                .cloudAmount = 0.6, .streakAmount = 0.35, .toneSpread = 0.1, .hueSpread = 0.5,
                .chatoyance = 0.02, .knotsPerMegapixel = 1.2};
    case Wood::Cherry:
        // Cherry darkened by years of light: red-brown with a warm glow in the lighter clouds.
        return {.seed = 303, .earlywood = rgb(170, 100, 70), .latewood = rgb(122, 62, 42),
                .streak = rgb(80, 38, 26), .deep = rgb(104, 50, 36), .warm = rgb(184, 118, 84),
                .knot = rgb(64, 32, 20), .ringSpacing = 5.5, .ringContrast = 0.65, .ringSoftness = 0.6,
                .boardHeight = 160.0, .flatSawn = 0.6, .warp = 6.0, .poreAmount = 0.05, .fibreAmount = 0.07,
                .cloudAmount = 0.55, .streakAmount = 0.08, .toneSpread = 0.08, .hueSpread = 0.4,
                .chatoyance = 0.025, .knotsPerMegapixel = 0.9};
    case Wood::Rosewood:
        return {.seed = 404, .earlywood = rgb(106, 58, 42), .latewood = rgb(56, 30, 26),
                .streak = rgb(22, 12, 12), .deep = rgb(70, 34, 30), .warm = rgb(138, 78, 48),
                .knot = rgb(24, 12, 10), .ringSpacing = 4.5, .ringContrast = 0.85, .ringSoftness = 0.3,
                .boardHeight = 115.0, .flatSawn = 0.5, .warp = 10.0, .poreAmount = 0.22, .fibreAmount = 0.13,
                .cloudAmount = 0.5, .streakAmount = 0.75, .toneSpread = 0.12, .hueSpread = 0.45,
                .chatoyance = 0.03, .knotsPerMegapixel = 0.8};
    }
    return styleOf(Wood::LightOak);
}

struct Board {
    double top = 0.0;          // the joint along its top edge, before the joint's wobble
    double height = 0.0;
    double tone = 1.0;         // brightness
    double hue = 0.0;          // -1 towards the deep colour, +1 towards the warm one
    double spacing = 8.0;
    double pith = 0.0;         // the log's centre line, from the board's top edge
    double pithDrift = 0.0;    // how far the pith wanders across the board along one width
    double driftPhase = 0.0;
    double depth = 10.0;       // rings between the face and the pith where the cut lies deepest
    double rise = 0.0;         // rings the cut rises through towards the pith along an arch system
    int archSystems = 1;
    double archPhase = 0.0;
    double ringPhase = 0.0;
    std::uint32_t seed = 0;
};

// A knot: a branch cut across, with the grain flowing round it.
struct Knot {
    double x;
    double y;
    double radius;       // the visible knot
    double stretch;      // along the grain
    double swirl;        // how strongly the grain curls round it
    bool dead;           // a dark ring of bark round it
};

// A curl in the grain without a knot.
struct Curl {
    double x;
    double y;
    double reach;
    double angle;
};

// A slowly varying periodic field sampled on a grid and read back with bilinear interpolation:
// much cheaper than evaluating several octaves of noise at every pixel.
class GridField {
public:
    template<typename F>
    GridField(int width, int height, double step, F f)
        : m_columns(std::max(1, static_cast<int>(std::lround(width / step)))),
          m_rows(std::max(1, static_cast<int>(std::lround(height / step)))),
          m_values(static_cast<std::size_t>(m_columns) * m_rows)
    {
        m_stepX = static_cast<double>(width) / m_columns;
        m_stepY = static_cast<double>(height) / m_rows;
        m_inverseStepX = 1.0 / m_stepX;
        m_inverseStepY = 1.0 / m_stepY;
        for (int j = 0; j < m_rows; ++j) {
            for (int i = 0; i < m_columns; ++i)
                m_values[static_cast<std::size_t>(j) * m_columns + i] = f(i * m_stepX, j * m_stepY);
        }
    }

    double at(double x, double y) const
    {
        const double u = x * m_inverseStepX;
        const double v = y * m_inverseStepY;
        const double fu = std::floor(u);
        const double fv = std::floor(v);
        const int i0 = wrap(static_cast<int>(fu), m_columns);
        const int j0 = wrap(static_cast<int>(fv), m_rows);
        const int i1 = i0 + 1 == m_columns ? 0 : i0 + 1;
        const int j1 = j0 + 1 == m_rows ? 0 : j0 + 1;
        const double tu = u - fu;
        const double tv = v - fv;
        const auto value = [&](int i, int j) { return m_values[static_cast<std::size_t>(j) * m_columns + i]; };
        const double top = value(i0, j0) + (value(i1, j0) - value(i0, j0)) * tu;
        const double bottom = value(i0, j1) + (value(i1, j1) - value(i0, j1)) * tu;
        return top + (bottom - top) * tv;
    }

private:
    static int wrap(int v, int n)
    {
        if (v >= 0 && v < n)
            return v;
        const int r = v % n;
        return r < 0 ? r + n : r;
    }

    int m_columns;
    int m_rows;
    double m_stepX = 1.0;
    double m_stepY = 1.0;
    double m_inverseStepX = 1.0;
    double m_inverseStepY = 1.0;
    std::vector<double> m_values;
};

// d, moved by whole periods into [-period / 2, period / 2].
double wrapDistance(double d, double period)
{
    while (d > period / 2)
        d -= period;
    while (d < -period / 2)
        d += period;
    return d;
}

// A smooth periodic wave in about [-1, 1] that climbs slowly and falls fast, with one crest a
// period: the cut rises gradually along the log and drops back where the next arch system starts.
double skewedWave(double phase)
{
    const double a = 2.0 * std::numbers::pi * phase;
    return (std::sin(a) + 0.35 * std::sin(2.0 * a) + 0.1 * std::sin(3.0 * a)) / 1.3;
}

// Light earlywood darkening into latewood, then an abrupt return at the next ring. `softness`
// widens the latewood band.
double ringProfile(double ring, double softness)
{
    const double p = ring - std::floor(ring);
    return smoothstep(0.5 - 0.25 * softness, 0.9, p) * (1.0 - smoothstep(0.9 + 0.04 * softness, 1.0, p));
}

// The mean over one pixel, [t - half, t + half], of exp(-(t / width)^2).
double gaussianCoverage(double t, double width, double half)
{
    const double k = width * std::sqrt(std::numbers::pi) / (4.0 * half);
    return k * (std::erf((t + half) / width) - std::erf((t - half) / width));
}

// What a board looks like at one column of the picture: everything that depends on x alone.
struct BoardColumn {
    double seam;        // the joint at its top
    double depth;       // distance of the face from the pith
    double depthSlope;  // its change per pixel along the board
    double pith;        // where the pith lies, from the board's top edge
    double gap;         // how open the joint at its top is
};

class TableWood {
public:
    TableWood(Wood wood, WoodCut cut, QSize size)
        : m_style(styleOf(wood)),
          m_cut(cut),
          m_w(size.width()),
          m_h(size.height()),
          m_fibres(m_style.seed + 5, std::max(1, m_w / 70), 1 << 12),
          m_fineFibres(m_style.seed + 6, std::max(1, m_w / 18), 1 << 13),
          m_hairs(m_style.seed + 13, std::max(1, m_w / 12), 1 << 14),
          m_pores(m_style.seed + 7, std::max(1, m_w / 9), 1 << 13),
          m_streaks(m_style.seed + 8, std::max(1, m_w / 260), 1 << 11),
          m_yearly(m_style.seed + 9, 1 << 10, 1),
          m_seamWobble(m_style.seed + 10, std::max(1, m_w / 150), 64),
          m_seamGap(m_style.seed + 11, std::max(1, m_w / 40), 64)
    {
        Random random(m_style.seed + (cut == WoodCut::Large ? 1000 : 0));
        layBoards(random);
        if (cut == WoodCut::Large)
            placeKnots(random);

        const TileableFractalNoise warp(m_style.seed + 1, m_w, m_h, std::max(2, m_w / 320), std::max(2, m_h / 160), 3, 0.45);
        const TileableFractalNoise fineWarp(m_style.seed + 2, m_w, m_h, std::max(2, m_w / 60), std::max(2, m_h / 12), 2);
        const TileableFractalNoise clouds(m_style.seed + 3, m_w, m_h, std::max(2, m_w / 480), std::max(2, m_h / 70), 4, 0.5);
        const TileableFractalNoise mottle(m_style.seed + 4, m_w, m_h, std::max(2, m_w / 60), std::max(2, m_h / 16), 2);
        const TileableFractalNoise bands(m_style.seed + 12, m_w, m_h, std::max(2, m_w / 50), std::max(2, m_h / 50), 3);
        m_warp = std::make_unique<GridField>(m_w, m_h, 2.0, [&](double x, double y) {
            return m_style.warp * warp.at(x, y) + 1.2 * fineWarp.at(x, y);
        });
        m_clouds = std::make_unique<GridField>(m_w, m_h, 4.0, [&](double x, double y) { return clouds.at(x, y); });
        m_mottle = std::make_unique<GridField>(m_w, m_h, 2.0, [&](double x, double y) { return mottle.at(x, y); });
        m_bands = std::make_unique<GridField>(m_w, m_h, 1.0, [&](double x, double y) { return bands.at(x, y); });
    }

    QImage render(int scale) const;

private:
    void layBoards(Random &random);
    void placeKnots(Random &random);
    double seamAt(int index, double x) const;
    BoardColumn columnOf(int index, double x) const;
    Rgb colourAt(double x, double y, const Board &board, const BoardColumn &column, double below, double above,
                 int scale) const;
    double wrappedDx(double x, double cx) const { return wrapDistance(x - cx, m_w); }
    double wrappedDy(double y, double cy) const { return wrapDistance(y - cy, m_h); }

    WoodStyle m_style;
    WoodCut m_cut;
    int m_w;
    int m_h;
    std::vector<Board> m_boards;
    std::vector<Knot> m_knots;
    std::vector<Curl> m_curls;
    std::unique_ptr<GridField> m_warp;
    std::unique_ptr<GridField> m_clouds;
    std::unique_ptr<GridField> m_mottle;
    std::unique_ptr<GridField> m_bands;
    PeriodicNoise m_fibres;
    PeriodicNoise m_fineFibres;
    PeriodicNoise m_hairs;
    PeriodicNoise m_pores;
    PeriodicNoise m_streaks;
    PeriodicNoise m_yearly;
    PeriodicNoise m_seamWobble;
    PeriodicNoise m_seamGap;
};

void TableWood::layBoards(Random &random)
{
    // Boards of clearly different widths, from narrow strips to wide planks, filling the height.
    const int count = std::max(2, static_cast<int>(std::lround(m_h / m_style.boardHeight)));
    std::vector<double> weights;
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        weights.push_back(random.uniform(0.55, 1.5));
        total += weights.back();
    }
    double top = 0.0;
    double previousTone = 1.0;
    for (int i = 0; i < count; ++i) {
        Board b;
        // Joints lie along the middle of a pixel row, so they stay crisp in the scale-1 picture.
        b.top = top;
        const double end = i + 1 == count ? m_h : std::round(top + m_h * weights[static_cast<std::size_t>(i)] / total);
        b.height = end - top;
        top = end;
        // Neighbouring boards are picked to differ: a light one next to a darker one.
        double tone = 1.0 + m_style.toneSpread * random.uniform(-1.0, 1.0);
        if (std::abs(tone - previousTone) < 0.5 * m_style.toneSpread)
            tone = previousTone > 1.0 ? tone - 0.8 * m_style.toneSpread : tone + 0.8 * m_style.toneSpread;
        b.tone = previousTone = tone;
        b.hue = random.uniform(-1.0, 1.0);
        b.spacing = m_style.ringSpacing * random.uniform(0.7, 1.35);
        b.ringPhase = random.uniform();
        b.archPhase = random.uniform();
        b.driftPhase = random.uniform();
        b.seed = static_cast<std::uint32_t>(random.next());
        // A tile recurs over the table, so its boards are quieter: fewer and flatter arches.
        const bool tile = m_cut == WoodCut::Tile;
        const bool flat = random.uniform() < m_style.flatSawn * (tile ? 0.6 : 1.0);
        if (flat) {
            // Cut beside the pith: the pith lies near one edge or just beyond it, so the arches
            // are cut open by the edge and point along the board, never centred in it.
            const bool nearTop = random.uniform() < 0.5;
            b.pith = nearTop ? b.height * random.uniform(-0.45, 0.1) : b.height * random.uniform(0.9, 1.45);
            b.pithDrift = b.height * random.uniform(0.15, 0.4) * (tile ? 0.5 : 1.0);
            b.depth = random.uniform(1.5, 4.0) + (tile ? 2.0 : 0.0);
            b.rise = random.uniform(3.0, 6.0) * (tile ? 0.5 : 1.0);
            b.archSystems = m_cut == WoodCut::Large ? random.integer(1, 2) : 1;
        } else {
            // Cut far from the pith: long, gently waving lines.
            b.pith = random.uniform() < 0.5 ? -b.height * random.uniform(1.5, 3.0) : b.height * random.uniform(2.5, 4.0);
            b.pithDrift = b.height * random.uniform(0.04, 0.16);
            b.depth = random.uniform(8.0, 16.0);
            b.rise = random.uniform(0.5, 2.0);
            b.archSystems = 1;
        }
        m_boards.push_back(b);
    }
}

void TableWood::placeKnots(Random &random)
{
    const double megapixels = m_w * static_cast<double>(m_h) / 1.0e6;
    const int knots = std::max(1, static_cast<int>(std::lround(m_style.knotsPerMegapixel * megapixels)));
    for (int i = 0; i < knots; ++i) {
        // Knots sit in the wider boards, away from the joints and never in the middle of one.
        const Board &board = m_boards[static_cast<std::size_t>(random.integer(0, static_cast<int>(m_boards.size()) - 1))];
        const double side = random.uniform() < 0.5 ? random.uniform(0.2, 0.38) : random.uniform(0.62, 0.8);
        Knot k;
        k.x = random.uniform(0.0, m_w);
        k.y = board.top + board.height * side;
        k.radius = std::min(board.height * 0.14, random.uniform(6.0, 15.0));
        k.stretch = random.uniform(1.2, 2.2);
        k.swirl = random.uniform(0.5, 1.0) * (random.uniform() < 0.5 ? -1.0 : 1.0);
        k.dead = random.uniform() < 0.45;
        m_knots.push_back(k);
    }
    // A few curls where the grain turns about itself without a knot.
    const int curls = static_cast<int>(std::lround(1.5 * megapixels));
    for (int i = 0; i < curls; ++i) {
        const Board &board = m_boards[static_cast<std::size_t>(random.integer(0, static_cast<int>(m_boards.size()) - 1))];
        m_curls.push_back({random.uniform(0.0, m_w), board.top + board.height * random.uniform(0.25, 0.75),
                           random.uniform(25.0, 60.0), random.uniform(0.4, 0.9) * (random.uniform() < 0.5 ? -1 : 1)});
    }
}

// The joint at the top of board `index` (the board count means the bottom joint, which is the
// top joint of the next copy of the picture), along the middle of the board's first pixel row.
// Joints are not ruled: they wobble by a fraction of a pixel.
double TableWood::seamAt(int index, double x) const
{
    const int count = static_cast<int>(m_boards.size());
    const int wrapped = index % count;
    const double top = index == count ? m_h : m_boards[static_cast<std::size_t>(wrapped)].top;
    return top + 0.5 + 0.6 * m_seamWobble.at(x * m_seamWobble.cellsX() / m_w, wrapped * 7.0 + 0.5);
}

BoardColumn TableWood::columnOf(int index, double x) const
{
    const int count = static_cast<int>(m_boards.size());
    const Board &board = m_boards[static_cast<std::size_t>(index % count)];
    // Distance of the face from the pith along the board, and where the pith lies across it.
    const auto depthAt = [&](double at) {
        const double phase = at / m_w;
        const double rings = board.depth
                             + board.rise * 0.5 * (1.0 + skewedWave(phase * board.archSystems + board.archPhase))
                             + 0.6 * m_yearly.at(phase * 8.0 + board.seed % 97, 0.5);
        return std::sqrt(rings * rings + 1.5) * board.spacing;
    };
    BoardColumn column;
    column.seam = seamAt(index, x);
    column.depth = depthAt(x);
    column.depthSlope = (depthAt(x + 0.25) - depthAt(x - 0.25)) * 2.0;
    const double drift = 2.0 * std::numbers::pi * (x / m_w + board.driftPhase);
    column.pith = board.pith + board.pithDrift * (0.75 * std::sin(drift) + 0.35 * std::sin(2.0 * drift + board.archPhase * 6.0));
    column.gap = 0.75 + 0.35 * m_seamGap.at(x * m_seamGap.cellsX() / m_w, (index % count) * 3.0 + 0.5);
    return column;
}

Rgb TableWood::colourAt(double x, double y, const Board &board, const BoardColumn &column, double below,
                        double above, int scale) const
{
    const WoodStyle &s = m_style;
    const double by = y - board.top;

    // The grain's long waves, and where knots and curls bend it.
    double yw = by + m_warp->at(x, y);
    double knotDistance = 1e9;
    const Knot *nearestKnot = nullptr;
    double knotU = 0.0;
    double knotV = 0.0;
    for (const Knot &k : m_knots) {
        const double dx = wrappedDx(x, k.x) / k.stretch;
        const double dy = wrappedDy(y, k.y);
        const double r2 = dx * dx + dy * dy;
        const double flow = 1.7 * k.radius;
        if (r2 > 36.0 * flow * flow)
            continue;
        const double r = std::sqrt(r2);
        if (r < knotDistance) {
            knotDistance = r;
            nearestKnot = &k;
            knotU = dx;
            knotV = dy;
        }
        // Grain flows round the knot like water round a post (stream function of the flow past
        // a cylinder), and curls a little on the way.
        const double window = std::exp(-r2 / (6.0 * flow * flow));
        const double pushed = r > flow ? dy * flow * flow / r2 : dy;
        const double curl = k.swirl * flow * std::exp(-r2 / (16.0 * flow * flow)) * (dx / std::max(r, 1.0));
        yw -= (pushed + curl * 2.0) * window;
    }
    for (const Curl &c : m_curls) {
        const double dx = wrappedDx(x, c.x);
        const double dy = wrappedDy(y, c.y);
        const double r2 = dx * dx + dy * dy;
        if (r2 > 16.0 * c.reach * c.reach)
            continue;
        const double turn = c.angle * std::exp(-r2 / (c.reach * c.reach));
        yw += dx * std::sin(turn) + dy * (std::cos(turn) - 1.0);
    }

    const double depth = column.depth;
    const double pith = column.pith;

    // Latewood, averaged over the pixel: where arches crowd, the rings would alias. Rings run
    // mostly along the board, so the samples are spread across it more than along it.
    const int samplesX = scale == 1 ? 2 : 1;
    const int samplesY = scale == 1 ? 3 : 2;
    double late = 0.0;
    const double dyCentre = yw - pith;
    const double radiusCentre = std::sqrt(dyCentre * dyCentre + depth * depth);
    const double irregular = 0.35 * m_yearly.at(radiusCentre / board.spacing * 0.45, 3.5);
    for (int sy = 0; sy < samplesY; ++sy) {
        for (int sx = 0; sx < samplesX; ++sx) {
            const double ox = ((sx + 0.5) / samplesX - 0.5) / scale;
            const double oy = ((sy + 0.5) / samplesY - 0.5) / scale;
            const double d = depth + column.depthSlope * ox;
            const double dy = dyCentre + oy;
            const double ring = std::sqrt(dy * dy + d * d) / board.spacing + irregular + board.ringPhase;
            const auto index = static_cast<std::int32_t>(std::floor(ring));
            const double strength = 0.5 + 0.5 * (hashCoordinates(board.seed, index, 0) & 1023) / 1023.0;
            late += ringProfile(ring, s.ringSoftness) * strength;
        }
    }
    late /= samplesX * samplesY;
    late *= s.ringContrast;

    // Fibres, pores and streaks follow the rings, so they bend with the arches and round knots.
    const double along = radiusCentre + board.seed % 1024;
    const double fx = x / m_w;
    const double fibre = m_fibres.at(fx * m_fibres.cellsX(), along / 2.2);
    const double fine = m_fineFibres.at(fx * m_fineFibres.cellsX(), along / 0.9);
    // Hair-fine fibres, about a dense pixel across: they give the dense picture its detail and
    // average out in the scale-1 one.
    const double hair = m_hairs.at(fx * m_hairs.cellsX(), along / 0.4);
    const double pore = s.poreAmount < 0.1 ? 0.0
                        : smoothstep(0.35, 0.75, m_pores.at(fx * m_pores.cellsX(), along / 0.8)) * (1.0 - late);
    const double streak = s.streakAmount < 0.1 ? 0.0
                          : smoothstep(0.15, 0.7, m_streaks.at(fx * m_streaks.cellsX(), along / 5.0));
    const double cloud = m_clouds->at(x, y + board.seed % 211);
    const double mottle = m_mottle->at(x, y);

    Rgb c = mix(s.earlywood, s.latewood, clamp01(late + 0.18 * fibre + 0.12 * fine));
    // Broad clouds: darker and lighter wood, which gives the surface depth.
    if (cloud < 0.0)
        c = mix(c, s.deep, clamp01(-cloud * 1.6 * s.cloudAmount));
    else
        c = mix(c, s.warm * (0.8 + 0.4 * late), clamp01(cloud * 1.2 * s.cloudAmount));
    c = c * (1.0 + s.fibreAmount * (0.7 * fibre + 0.5 * fine + 0.45 * hair));
    c = mix(c, s.streak, clamp01(s.poreAmount * pore + s.streakAmount * streak * (0.6 + 0.4 * late)));

    // Chatoyance: irregular bands across the grain that catch the light differently.
    const double band = std::sin(2.0 * std::numbers::pi * (x / 16.0 + 2.5 * m_bands->at(x, y) + 0.03 * along));
    c = c * (1.0 + s.chatoyance * band * smoothstep(-0.2, 0.6, m_bands->at(y * m_w / m_h, x * m_h / m_w)));

    // Each board its own shade.
    c = c * board.tone;
    // ... and its own colour: the deep or the warm colour at this pixel's brightness.
    const Rgb &towards = board.hue < 0 ? s.deep : s.warm;
    c = mix(c, towards * ((c.r + c.g + c.b) / (towards.r + towards.g + towards.b)),
            std::abs(board.hue) * s.hueSpread * 0.5);
    c = c * (1.0 + 0.035 * mottle);

    // Knots: the branch's own rings, darker, sometimes ringed by bark; the wood round them is
    // compressed and darker.
    if (nearestKnot) {
        const Knot &k = *nearestKnot;
        const double r = knotDistance;
        const double angle = std::atan2(knotV, knotU);
        const double edge = k.radius * (1.0 + 0.12 * std::sin(3.0 * angle + k.x) + 0.06 * std::sin(5.0 * angle + k.y));
        // The darker, compressed wood reaches further along the grain than across it.
        const double along = knotU * k.stretch / 2.5;
        const double halo = std::exp(-std::max(0.0, std::sqrt(along * along + knotV * knotV) - edge) / (0.8 * k.radius));
        c = mix(c, s.latewood * 0.85, 0.35 * halo);
        if (r < edge + 1.0) {
            const double inside = 1.0 - smoothstep(edge - 0.7, edge + 0.5, r);
            // The branch's rings are no more regular than the trunk's.
            const double wobble = 0.6 * m_mottle->at(k.x + 37.0 * angle, k.y + r * 3.0);
            const double knotRing = ringProfile(r / 1.5 + 0.35 * std::sin(angle * 2.0 + k.y) + wobble, 0.5);
            Rgb heart = mix(mix(s.latewood, s.knot, 0.45), s.knot, knotRing * 0.7);
            heart = heart * (0.82 + 0.22 * (r / edge) + 0.06 * m_mottle->at(k.x + knotU * 4.0, k.y + knotV * 4.0));
            if (k.dead)
                heart = mix(heart, s.streak * 0.6, smoothstep(edge - 2.2, edge - 0.6, r));
            // A fine check running across the heart.
            const double check = std::abs(std::sin(angle - 0.7)) * r;
            heart = mix(heart, s.streak * 0.5, 0.7 * (1.0 - smoothstep(0.0, 0.7, check)) * smoothstep(0.5, 2.0, r));
            c = mix(c, heart, inside);
        }
    }

    // The joints: a dark hairline of glue and shadow, the upper board's edge a little shaded and
    // the lower board's edge catching the light, like a slight groove lit from above.
    if (below < 5.0 || above < 5.0) {
        const double half = 0.5 / scale;
        const double gap = column.gap;
        double seam = 0.0;
        seam += gap * 0.62 * gaussianCoverage(below, 0.55, half);
        seam += gap * 0.62 * gaussianCoverage(above, 0.55, half);
        seam += 0.16 * gaussianCoverage(above - 1.3, 1.0, half);
        const double light = 0.07 * gaussianCoverage(below - 1.4, 0.9, half);
        c = c * (1.0 - std::min(seam, 0.8)) + rgb(255, 240, 210) * light;
    }
    return c;
}

QImage TableWood::render(int scale) const
{
    QImage image(m_w * scale, m_h * scale, QImage::Format_RGB32);
    const int count = static_cast<int>(m_boards.size());
    // Everything that depends on the column alone, for every board and the bottom joint.
    const int columns = image.width();
    std::vector<BoardColumn> table(static_cast<std::size_t>(count + 1) * columns);
    for (int index = 0; index <= count; ++index) {
        for (int px = 0; px < columns; ++px)
            table[static_cast<std::size_t>(index) * columns + px] = columnOf(index, (px + 0.5) / scale);
    }
    const auto at = [&](int index, int px) -> const BoardColumn & {
        return table[static_cast<std::size_t>(index) * columns + px];
    };
    forEachRow(image.height(), [&](int py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double y = (py + 0.5) / scale;
        // The board whose unwobbled extent holds this row; the joints' wobble may move a pixel
        // to a neighbour.
        int nominal = count - 1;
        for (int i = 0; i < count; ++i) {
            if (y < m_boards[static_cast<std::size_t>(i)].top + m_boards[static_cast<std::size_t>(i)].height) {
                nominal = i;
                break;
            }
        }
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) / scale;
            int index = nominal;
            double yy = y;
            if (yy < at(index, px).seam) {
                if (index == 0) {
                    // Above the first joint: the bottom board of the copy above.
                    index = count - 1;
                    yy += m_h;
                } else {
                    --index;
                }
            } else if (yy >= at(index + 1, px).seam) {
                if (index == count - 1) {
                    index = 0;
                    yy -= m_h;
                } else {
                    ++index;
                }
            }
            const Board &board = m_boards[static_cast<std::size_t>(index)];
            const BoardColumn &column = at(index, px);
            line[px] = toQRgb(colourAt(x, yy, board, column, yy - column.seam, at(index + 1, px).seam - yy, scale));
        }
    });
    return image;
}

} // namespace

QImage makeTableWood(Wood wood, WoodCut cut, QSize size, int scale)
{
    // The wood is always computed at scale 2; the scale-1 picture is its 2 × 2 average, which is
    // both cheaper and smoother than computing it anew. The generator asks for both scales of a
    // picture one after the other, so the last dense picture is kept.
    struct Dense {
        Wood wood;
        WoodCut cut;
        QSize size;
        QImage image;
    };
    static Dense last{Wood::LightOak, WoodCut::Tile, QSize(), QImage()};
    if (last.image.isNull() || last.wood != wood || last.cut != cut || last.size != size)
        last = {wood, cut, size, TableWood(wood, cut, size).render(2)};
    if (scale == 2)
        return last.image;

    const QImage &dense = last.image;
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto *upper = reinterpret_cast<const QRgb *>(dense.constScanLine(2 * y));
        const auto *lower = reinterpret_cast<const QRgb *>(dense.constScanLine(2 * y + 1));
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
            line[x] = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                           (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                           (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
        }
    }
    return image;
}
