#pragma once

#include <cstdint>

// Gradient noise on a lattice that wraps around after a whole number of cells in each direction,
// so a texture sampled over exactly one period tiles without a visible seam.
class PeriodicNoise {
public:
    PeriodicNoise(std::uint32_t seed, int cellsX, int cellsY);

    // x in [0, cellsX), y in [0, cellsY) covers one period; values outside wrap. Result in about
    // [-1, 1], zero on the lattice points.
    double at(double x, double y) const;

    int cellsX() const { return m_cellsX; }
    int cellsY() const { return m_cellsY; }

private:
    double gradientDot(int ix, int iy, double dx, double dy) const;

    std::uint32_t m_seed;
    int m_cellsX;
    int m_cellsY;
};

// Fractal sum of periodic noise octaves over a picture of a given size: each octave doubles the
// cell count (so stays periodic) and halves the amplitude. The result is roughly in [-1, 1].
class TileableFractalNoise {
public:
    // cellsX/cellsY: cells of the coarsest octave across the whole width/height of the picture.
    TileableFractalNoise(std::uint32_t seed, int width, int height, int cellsX, int cellsY,
                         int octaves, double persistence = 0.5);

    double at(double px, double py) const;

private:
    std::uint32_t m_seed;
    double m_width;
    double m_height;
    int m_cellsX;
    int m_cellsY;
    int m_octaves;
    double m_persistence;
    double m_normalisation;
};
