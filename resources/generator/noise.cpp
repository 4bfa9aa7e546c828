/*
 * Makes smooth gradient noise that repeats after a whole number of lattice cells, and sums octaves
 * of it into fractal noise that tiles over a given width and height. PeriodicNoise hashes each
 * wrapped lattice corner with its seed to pick one of 256 unit gradients, dots that gradient with
 * the offset to the point, and blends the four results with a fade curve. TileableFractalNoise
 * maps pixel coordinates into each octave's cells and doubles the cell counts each octave, so
 * every octave still repeats at the same width and height.
 */
#include "noise.h"

#include "random.h"

#include <cmath>
#include <numbers>

namespace {

// Brings any value into [0, period); for example -1 with period 4 gives r = -1 and returns 3.
int wrap(int value, int period)
{
    if (value >= 0 && value < period)
        return value;   // the common case, without a division
    const int r = value % period;
    return r < 0 ? r + period : r;
}

// 256 evenly spread unit gradients; a lattice point picks one by its hash.
struct GradientTable {
    double x[256];
    double y[256];
    GradientTable()
    {
        for (int i = 0; i < 256; ++i) {
            // The half step keeps every angle off the axes, since (i + 0.5) is never a multiple of
            // 64.
            const double angle = (i + 0.5) * (2.0 * std::numbers::pi / 256.0);
            x[i] = std::cos(angle);
            y[i] = std::sin(angle);
        }
    }
};

const GradientTable &gradients()
{
    static const GradientTable table;
    return table;
}

// The curve 6t^5 - 15t^4 + 10t^3 has zero slope and curvature at 0 and 1, so neighbouring cells
// join smoothly.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace

PeriodicNoise::PeriodicNoise(std::uint32_t seed, int cellsX, int cellsY)
    : m_seed(seed), m_cellsX(cellsX < 1 ? 1 : cellsX), m_cellsY(cellsY < 1 ? 1 : cellsY)
{
}

double PeriodicNoise::gradientDot(int ix, int iy, double dx, double dy) const
{
    // ix and iy are already wrapped into the period.
    const std::uint32_t h = hashCoordinates(m_seed, ix, iy);
    const GradientTable &g = gradients();
    return g.x[h & 255] * dx + g.y[h & 255] * dy;
}

double PeriodicNoise::at(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = wrap(static_cast<int>(fx), m_cellsX);
    const int y0 = wrap(static_cast<int>(fy), m_cellsY);
    // The last cell's far corner wraps to lattice point 0, so the right edge uses the left edge's
    // gradients and the noise is seamless.
    const int x1 = x0 + 1 == m_cellsX ? 0 : x0 + 1;
    const int y1 = y0 + 1 == m_cellsY ? 0 : y0 + 1;
    const double dx = x - fx;
    const double dy = y - fy;

    const double n00 = gradientDot(x0, y0, dx, dy);
    const double n10 = gradientDot(x1, y0, dx - 1.0, dy);
    const double n01 = gradientDot(x0, y1, dx, dy - 1.0);
    const double n11 = gradientDot(x1, y1, dx - 1.0, dy - 1.0);

    const double u = fade(dx);
    const double v = fade(dy);
    // Unit gradients give at most sqrt(1/2) in magnitude; scale to about [-1, 1].
    return std::numbers::sqrt2 * lerp(lerp(n00, n10, u), lerp(n01, n11, u), v);
}

TileableFractalNoise::TileableFractalNoise(std::uint32_t seed, int width, int height, int cellsX,
                                           int cellsY, int octaves, double persistence)
    : m_seed(seed),
      m_width(width),
      m_height(height),
      m_cellsX(cellsX),
      m_cellsY(cellsY),
      m_octaves(octaves),
      m_persistence(persistence)
{
    double amplitude = 1.0;
    double total = 0.0;
    for (int i = 0; i < m_octaves; ++i) {
        total += amplitude;
        amplitude *= m_persistence;
    }
    // With no octaves the total is 0, the factor stays 1 and at() returns 0.
    m_normalisation = total > 0.0 ? 1.0 / total : 1.0;
}

double TileableFractalNoise::at(double px, double py) const
{
    double sum = 0.0;
    double amplitude = 1.0;
    int cellsX = m_cellsX;
    int cellsY = m_cellsY;
    for (int i = 0; i < m_octaves; ++i) {
        // Each octave's seed steps by 7919, giving it its own gradients.
        const PeriodicNoise octave(m_seed + 7919u * static_cast<std::uint32_t>(i), cellsX, cellsY);
        sum += amplitude * octave.at(px * cellsX / m_width, py * cellsY / m_height);
        amplitude *= m_persistence;
        cellsX *= 2;
        cellsY *= 2;
    }
    return sum * m_normalisation;
}
