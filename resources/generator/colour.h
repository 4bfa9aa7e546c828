/*
 * Floating-point colour arithmetic for per-pixel textures. Channels are doubles on a 0–1 scale,
 * combined component by component with Rgb's operators and mix. They become 8-bit Qt colours only
 * at the end, where toByte clamps and rounds.
 */
#pragma once

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cmath>

// Colour arithmetic in floating point, for textures computed pixel by pixel.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;

    constexpr Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    constexpr Rgb operator-(const Rgb &o) const { return {r - o.r, g - o.g, b - o.b}; }
    constexpr Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    constexpr Rgb operator*(const Rgb &o) const { return {r * o.r, g * o.g, b * o.b}; }
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

constexpr Rgb mix(const Rgb &a, const Rgb &b, double t) { return a + (b - a) * t; }

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

inline double smoothstep(double edge0, double edge1, double x)
{
    // Example: edges 0 and 2 with x = 1 give t = 0.5 and a result of 0.5; any x outside the edges
    // clamps to 0 or 1.
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Out-of-range values clamp first, so 1.2 gives 255 and -0.1 gives 0; 0.5 gives 127.5, rounded to
// 128.
inline int toByte(double v) { return static_cast<int>(std::lround(clamp01(v) * 255.0)); }

inline QRgb toQRgb(const Rgb &c, double alpha = 1.0)
{
    return qRgba(toByte(c.r), toByte(c.g), toByte(c.b), toByte(alpha));
}

inline QColor toQColor(const Rgb &c, double alpha = 1.0)
{
    return QColor::fromRgba(toQRgb(c, alpha));
}
