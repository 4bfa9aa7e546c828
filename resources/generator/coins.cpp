#include "coins.h"

#include "colour.h"
#include "fonts.h"
#include "noise.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr QRgb kKeyColour = qRgb(0, 0, 255);
constexpr double kRadius = 30.0;            // coin radius in frame pixels
constexpr double kThickness = 4.5;
constexpr double kHoleHalf = 0.2 * kRadius; // half the side of the square hole
constexpr QPointF kFrameCentre(32.5, 33.5);
constexpr int kReliefSize = 256;            // relief texels across the coin's diameter
constexpr int kSamplesPerAxis = 4;

struct Vec3 {
    double x, y, z;
    Vec3 operator+(const Vec3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec3 &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 normalised() const
    {
        const double length = std::sqrt(dot(*this));
        return {x / length, y / length, z / length};
    }
};

// ---- the faces, drawn flat as a height field --------------------------------------------------

using Stroke = std::vector<QPointF>;

// Four made-up characters in the manner of old coin script, in a unit box.
const std::array<std::vector<Stroke>, 4> &coinCharacters()
{
    static const std::array<std::vector<Stroke>, 4> characters{{
        {{{0.2, 0.12}, {0.8, 0.12}}, {{0.05, 0.4}, {0.95, 0.4}},
         {{0.38, 0.4}, {0.3, 0.75}, {0.08, 0.95}}, {{0.62, 0.4}, {0.62, 0.86}, {0.95, 0.9}}},
        {{{0.5, 0.0}, {0.5, 0.15}}, {{0.1, 0.32}, {0.1, 0.15}, {0.9, 0.15}, {0.9, 0.32}},
         {{0.25, 0.42}, {0.75, 0.42}}, {{0.2, 0.56}, {0.8, 0.56}, {0.8, 0.94}, {0.2, 0.94}, {0.2, 0.56}},
         {{0.2, 0.75}, {0.8, 0.75}}},
        {{{0.35, 0.06}, {0.85, 0.06}, {0.65, 0.2}}, {{0.35, 0.3}, {0.35, 0.75}},
         {{0.35, 0.3}, {0.85, 0.3}, {0.85, 0.75}}, {{0.35, 0.52}, {0.85, 0.52}}, {{0.6, 0.2}, {0.6, 0.8}},
         {{0.04, 0.2}, {0.16, 0.32}}, {{0.04, 0.5}, {0.18, 0.56}, {0.12, 0.88}, {0.96, 0.96}}},
        {{{0.15, 0.1}, {0.85, 0.1}}, {{0.3, 0.24}, {0.4, 0.4}}, {{0.7, 0.24}, {0.6, 0.4}},
         {{0.05, 0.52}, {0.95, 0.52}}, {{0.5, 0.1}, {0.5, 0.96}}},
    }};
    return characters;
}

class FaceRelief {
public:
    explicit FaceRelief(CoinFace face);

    // Coin coordinates in frame pixels from the centre; the normal is that of the face seen from
    // the front (z towards the viewer), the brightness darkens worn-in dirt.
    Vec3 normalAt(double a, double y) const;
    double brightnessAt(double a, double y) const;

private:
    double heightTexel(int u, int v) const;
    double sample(const std::vector<double> &map, double a, double y) const;

    std::vector<double> m_height;
    std::vector<double> m_normalX;
    std::vector<double> m_normalY;
    std::vector<double> m_brightness;
};

void paintFace(QPainter &painter, CoinFace face)
{
    // Units: 1 = the coin's radius, origin in the centre.
    const auto level = [](double h) { return QColor::fromRgbF(h, h, h); };
    painter.setPen(Qt::NoPen);

    painter.setBrush(level(1.0));
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.setBrush(level(0.35));
    painter.drawEllipse(QPointF(0, 0), 0.83, 0.83);
    const double rim = 0.2 + 0.08;
    painter.setBrush(level(0.9));
    painter.drawRect(QRectF(-rim, -rim, 2 * rim, 2 * rim));

    painter.setBrush(Qt::NoBrush);
    switch (face) {
    case CoinFace::Inscribed: {
        painter.setPen(QPen(level(0.85), 0.065, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const std::array<QPointF, 4> centres{QPointF(0, -0.56), QPointF(0, 0.56), QPointF(0.56, 0),
                                              QPointF(-0.56, 0)};
        constexpr double box = 0.36;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const QPointF origin = centres[i] - QPointF(box / 2, box / 2);
            for (const Stroke &stroke : coinCharacters()[i]) {
                QPainterPath path(origin + stroke.front() * box);
                for (std::size_t k = 1; k < stroke.size(); ++k)
                    path.lineTo(origin + stroke[k] * box);
                painter.drawPath(path);
            }
        }
        break;
    }
    case CoinFace::Plain:
        break;
    case CoinFace::MarkedOne: {
        QFont font = serifFont(100, true);
        QPainterPath one;
        one.addText(0, 0, font, QStringLiteral("1"));
        const QRectF bounds = one.boundingRect();
        const double scale = 0.46 / bounds.height();
        QTransform placement;
        placement.translate(0, -0.57);
        placement.scale(scale, scale);
        placement.translate(-bounds.center().x(), -bounds.center().y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(level(0.85));
        painter.drawPath(placement.map(one));
        break;
    }
    case CoinFace::Ornamented: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(level(0.8));
        for (int i = 0; i < 20; ++i) {
            const double angle = i * 2.0 * std::numbers::pi / 20;
            painter.drawEllipse(QPointF(0.72 * std::cos(angle), 0.72 * std::sin(angle)), 0.045, 0.045);
        }
        for (int i = 0; i < 4; ++i) {
            // A leaf on each diagonal, pointing outwards.
            QPainterPath leaf;
            leaf.moveTo(0.0, -0.3);
            leaf.quadTo(0.13, -0.42, 0.0, -0.6);
            leaf.quadTo(-0.13, -0.42, 0.0, -0.3);
            QTransform turn;
            turn.rotate(45.0 + 90.0 * i);
            painter.drawPath(turn.map(leaf));
            // And a small ring between the leaves.
            QTransform across;
            across.rotate(90.0 * i);
            painter.setPen(QPen(level(0.8), 0.045));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(across.map(QPointF(0, -0.5)), 0.07, 0.07);
            painter.setPen(Qt::NoPen);
            painter.setBrush(level(0.8));
        }
        break;
    }
    }
}

FaceRelief::FaceRelief(CoinFace face)
{
    QImage canvas(kReliefSize, kReliefSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(kReliefSize / 2.0, kReliefSize / 2.0);
        painter.scale(kReliefSize / 2.0, kReliefSize / 2.0);
        paintFace(painter, face);
    }

    const int n = kReliefSize;
    std::vector<double> raw(static_cast<std::size_t>(n) * n);
    for (int v = 0; v < n; ++v) {
        for (int u = 0; u < n; ++u)
            raw[static_cast<std::size_t>(v) * n + u] = qRed(canvas.pixel(u, v)) / 255.0;
    }
    // Soften the edges of the relief twice with a small box, so the rims and strokes get round
    // shoulders instead of cliffs.
    m_height = raw;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> blurred(m_height.size());
        for (int v = 0; v < n; ++v) {
            for (int u = 0; u < n; ++u) {
                double sum = 0.0;
                int count = 0;
                for (int dv = -2; dv <= 2; ++dv) {
                    for (int du = -2; du <= 2; ++du) {
                        const int uu = u + du;
                        const int vv = v + dv;
                        if (uu < 0 || vv < 0 || uu >= n || vv >= n)
                            continue;
                        sum += m_height[static_cast<std::size_t>(vv) * n + uu];
                        ++count;
                    }
                }
                blurred[static_cast<std::size_t>(v) * n + u] = sum / count;
            }
        }
        m_height = std::move(blurred);
    }

    const TileableFractalNoise patina(900 + static_cast<std::uint32_t>(face), n, n, 6, 6, 4);
    m_normalX.resize(m_height.size());
    m_normalY.resize(m_height.size());
    m_brightness.resize(m_height.size());
    constexpr double strength = 5.0;
    for (int v = 0; v < n; ++v) {
        for (int u = 0; u < n; ++u) {
            const std::size_t i = static_cast<std::size_t>(v) * n + u;
            m_normalX[i] = -strength * (heightTexel(u + 1, v) - heightTexel(u - 1, v)) / 2.0;
            m_normalY[i] = -strength * (heightTexel(u, v + 1) - heightTexel(u, v - 1)) / 2.0;
            // Dirt settles in the low field; the raised parts are rubbed bright.
            const double h = m_height[i];
            m_brightness[i] = (0.72 + 0.28 * h) * (0.92 + 0.1 * patina.at(u, v));
        }
    }
}

double FaceRelief::heightTexel(int u, int v) const
{
    u = std::clamp(u, 0, kReliefSize - 1);
    v = std::clamp(v, 0, kReliefSize - 1);
    return m_height[static_cast<std::size_t>(v) * kReliefSize + u];
}

double FaceRelief::sample(const std::vector<double> &map, double a, double y) const
{
    const double u = (a / kRadius + 1.0) * 0.5 * kReliefSize - 0.5;
    const double v = (y / kRadius + 1.0) * 0.5 * kReliefSize - 0.5;
    const int u0 = std::clamp(static_cast<int>(std::floor(u)), 0, kReliefSize - 2);
    const int v0 = std::clamp(static_cast<int>(std::floor(v)), 0, kReliefSize - 2);
    const double fu = std::clamp(u - u0, 0.0, 1.0);
    const double fv = std::clamp(v - v0, 0.0, 1.0);
    const auto at = [&](int uu, int vv) { return map[static_cast<std::size_t>(vv) * kReliefSize + uu]; };
    const double top = at(u0, v0) + (at(u0 + 1, v0) - at(u0, v0)) * fu;
    const double bottom = at(u0, v0 + 1) + (at(u0 + 1, v0 + 1) - at(u0, v0 + 1)) * fu;
    return top + (bottom - top) * fv;
}

Vec3 FaceRelief::normalAt(double a, double y) const
{
    return Vec3{sample(m_normalX, a, y), sample(m_normalY, a, y), 1.0}.normalised();
}

double FaceRelief::brightnessAt(double a, double y) const { return sample(m_brightness, a, y); }

// ---- metal and light --------------------------------------------------------------------------

struct MetalColours {
    Rgb base;
    Rgb highlight;
    Rgb edge;   // the dark rim the silhouette is smoothed against
};

MetalColours coloursOf(Metal metal)
{
    if (metal == Metal::Silver)
        return {rgb(206, 206, 200), rgb(255, 255, 250), rgb(58, 58, 54)};
    return {rgb(234, 184, 70), rgb(255, 240, 180), rgb(84, 58, 20)};
}

Rgb shade(const MetalColours &colours, const Vec3 &normal, double brightness)
{
    static const Vec3 light = Vec3{-0.25, -0.6, 0.76}.normalised();
    static const Vec3 halfway = (light + Vec3{0, 0, 1}).normalised();
    const double diffuse = std::max(0.0, normal.dot(light));
    const double specular = std::pow(std::max(0.0, normal.dot(halfway)), 20.0);
    // Metal reflects its surroundings: brighter where the surface faces up towards the room.
    const double environment = 0.5 - 0.5 * normal.y;
    const Rgb body = colours.base * (brightness * (0.3 + 0.55 * diffuse + 0.25 * environment));
    return body + colours.highlight * (0.45 * specular);
}

// ---- ray casting the turned coin -------------------------------------------------------------

struct Hit {
    double depth;   // larger is nearer the viewer
    Rgb colour;
};

// Where a ray along the view direction meets the slab lo <= origin + t * slope <= hi.
bool slabInterval(double origin, double slope, double lo, double hi, double &tMin, double &tMax)
{
    if (std::abs(slope) < 1e-9) {
        if (origin < lo || origin > hi)
            return false;
        tMin = -1e9;
        tMax = 1e9;
        return true;
    }
    const double t0 = (lo - origin) / slope;
    const double t1 = (hi - origin) / slope;
    tMin = std::min(t0, t1);
    tMax = std::max(t0, t1);
    return true;
}

class TurnedCoin {
public:
    TurnedCoin(const FaceRelief &front, const FaceRelief &back, const MetalColours &colours, double angle)
        : m_front(front), m_back(back), m_colours(colours), m_cos(std::cos(angle)), m_sin(std::sin(angle))
    {
    }

    // x, y from the coin's centre, in frame pixels, y downwards.
    std::optional<Rgb> colourAt(double x, double y) const
    {
        if (std::abs(y) >= kRadius)
            return std::nullopt;
        const double halfWidth = std::sqrt(kRadius * kRadius - y * y);
        std::optional<Hit> nearest;
        const auto consider = [&](double a0, double a1) {
            if (const auto hit = castThroughSlice(x, y, a0, a1); hit && (!nearest || hit->depth > nearest->depth))
                nearest = hit;
        };
        if (std::abs(y) < kHoleHalf) {
            consider(-halfWidth, -kHoleHalf);
            consider(kHoleHalf, halfWidth);
        } else {
            consider(-halfWidth, halfWidth);
        }
        if (!nearest)
            return std::nullopt;
        return nearest->colour;
    }

private:
    // The coin's cross-section at height y is a set of rectangles a0 <= a <= a1 across and
    // |b| <= thickness/2 through the coin. A point at depth t on the ray through screen x lies
    // at a = x cos − t sin, b = x sin + t cos in the coin's own frame.
    std::optional<Hit> castThroughSlice(double x, double y, double a0, double a1) const
    {
        double aMin, aMax, bMin, bMax;
        if (!slabInterval(x * m_cos, -m_sin, a0, a1, aMin, aMax)
            || !slabInterval(x * m_sin, m_cos, -kThickness / 2, kThickness / 2, bMin, bMax))
            return std::nullopt;
        const double tNear = std::min(aMax, bMax);
        if (std::max(aMin, bMin) > tNear)
            return std::nullopt;

        const double a = x * m_cos - tNear * m_sin;
        const double b = x * m_sin + tNear * m_cos;
        Rgb colour;
        if (bMax <= aMax) {
            // A face: the front when b is on the viewer's side of the coin.
            const bool front = b > 0;
            const FaceRelief &relief = front ? m_front : m_back;
            const double u = front ? a : -a;
            const Vec3 n = relief.normalAt(u, y);
            const Vec3 coinNormal = front ? Vec3{n.x, n.y, n.z} : Vec3{-n.x, n.y, -n.z};
            colour = shade(m_colours, toScreen(coinNormal), relief.brightnessAt(u, y));
        } else if (std::abs(y) < kHoleHalf && std::abs(std::abs(a) - kHoleHalf) < 1e-6) {
            // A wall of the square hole, facing into the hole.
            const Vec3 coinNormal{a > 0 ? -1.0 : 1.0, 0.0, 0.0};
            colour = shade(m_colours, toScreen(coinNormal), 0.55);
        } else {
            // The outer edge of the coin, a cylinder.
            const Vec3 coinNormal = Vec3{a / kRadius, y / kRadius, 0.0}.normalised();
            colour = shade(m_colours, toScreen(coinNormal), 0.8);
        }
        return Hit{tNear, colour};
    }

    Vec3 toScreen(const Vec3 &n) const { return {n.x * m_cos + n.z * m_sin, n.y, -n.x * m_sin + n.z * m_cos}; }

    const FaceRelief &m_front;
    const FaceRelief &m_back;
    const MetalColours &m_colours;
    double m_cos;
    double m_sin;
};

// Never let a metal pixel lean towards the key colour, however it was shaded.
QRgb metalPixel(const Rgb &c)
{
    Rgb safe = c;
    safe.b = std::min(safe.b, std::max(safe.r, safe.g));
    return toQRgb(safe);
}

void renderFrame(QImage &strip, int frame, const TurnedCoin &coin, const MetalColours &colours)
{
    constexpr int samples = kSamplesPerAxis * kSamplesPerAxis;
    for (int py = 0; py < kCoinFrameHeight; ++py) {
        for (int px = 0; px < kCoinFrameWidth; ++px) {
            Rgb sum;
            int covered = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const double x = px + (sx + 0.5) / kSamplesPerAxis - kFrameCentre.x();
                    const double y = py + (sy + 0.5) / kSamplesPerAxis - kFrameCentre.y();
                    if (const auto colour = coin.colourAt(x, y)) {
                        sum = sum + *colour;
                        ++covered;
                    }
                }
            }
            // A pixel mostly off the coin is the key colour; one mostly on it is metal, its
            // partial coverage blended towards the dark rim rather than towards the blue.
            QRgb pixel = kKeyColour;
            if (covered * 2 > samples) {
                const double coverage = static_cast<double>(covered) / samples;
                pixel = metalPixel(sum * (1.0 / samples) + colours.edge * (1.0 - coverage));
            }
            strip.setPixel(frame * kCoinFrameWidth + px, py, pixel);
        }
    }
}

} // namespace

QImage makeCoinStrip(Metal metal, CoinFace front, CoinFace back, int frames)
{
    const FaceRelief frontRelief(front);
    const FaceRelief backRelief(back);
    const MetalColours colours = coloursOf(metal);

    QImage strip(kCoinFrameWidth * frames, kCoinFrameHeight, QImage::Format_RGB32);
    for (int frame = 0; frame < frames; ++frame) {
        const double angle = frame * std::numbers::pi / 6.0; // 30° a frame
        renderFrame(strip, frame, TurnedCoin(frontRelief, backRelief, colours, angle), colours);
    }
    return strip;
}
