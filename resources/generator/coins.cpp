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
constexpr int kReliefSize = 512;            // relief texels across the coin's diameter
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

// The legend of the Kaiyuan Tongbao, the cast bronze coin of the Tang dynasty first issued in
// 621 and the model of round coins with a square hole for a thousand years after: 開元通寶,
// "inaugural currency", read top, bottom, right, left. The characters come from a Chinese
// regular-script font, thickened a little as casting thickens the strokes of the mould.
struct LegendCharacter {
    char32_t character;
    QPointF centre;   // in coin radii
};
constexpr std::array<LegendCharacter, 4> kLegend{{
    {U'\u958B', QPointF(0.0, -0.555)},   // 開 above the hole
    {U'\u5143', QPointF(0.0, 0.555)},    // 元 below
    {U'\u901A', QPointF(0.555, 0.0)},    // 通 right
    {U'\u5BF6', QPointF(-0.555, 0.0)},   // 寶 left
}};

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
        constexpr double box = 0.4;
        const QFont font = coinLegendFont(200);
        painter.setPen(QPen(level(0.85), 0.024, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(level(0.85));
        for (const LegendCharacter &legend : kLegend) {
            QPainterPath glyph;
            glyph.addText(0, 0, font, QString::fromUcs4(&legend.character, 1));
            const QRectF bounds = glyph.boundingRect();
            const double scale = box / std::max(bounds.width(), bounds.height());
            QTransform placement;
            placement.translate(legend.centre.x(), legend.centre.y());
            placement.scale(scale, scale);
            placement.translate(-bounds.center().x(), -bounds.center().y());
            painter.drawPath(placement.map(glyph));
        }
        break;
    }
    case CoinFace::Plain: {
        // The back: plain but for a crescent above the hole, as on many coins of this issue.
        QPainterPath crescent;
        crescent.addEllipse(QPointF(0.0, -0.5), 0.17, 0.17);
        QPainterPath bite;
        bite.addEllipse(QPointF(0.0, -0.56), 0.16, 0.14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(level(0.8));
        painter.drawPath(crescent.subtracted(bite));
        break;
    }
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
    // Soften the edges of the relief twice with a small box (a sixteenth of the radius wide), so
    // the rims and strokes get round shoulders instead of cliffs.
    m_height = raw;
    constexpr int reach = kReliefSize / 128;
    const auto boxAlong = [](const std::vector<double> &from, bool rows) {
        std::vector<double> to(from.size());
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                double sum = 0.0;
                int count = 0;
                for (int d = -reach; d <= reach; ++d) {
                    const int c = b + d;
                    if (c < 0 || c >= n)
                        continue;
                    sum += rows ? from[static_cast<std::size_t>(a) * n + c] : from[static_cast<std::size_t>(c) * n + a];
                    ++count;
                }
                (rows ? to[static_cast<std::size_t>(a) * n + b] : to[static_cast<std::size_t>(b) * n + a]) = sum / count;
            }
        }
        return to;
    };
    for (int pass = 0; pass < 2; ++pass)
        m_height = boxAlong(boxAlong(m_height, true), false);

    const TileableFractalNoise patina(900 + static_cast<std::uint32_t>(face), n, n, 6, 6, 4);
    m_normalX.resize(m_height.size());
    m_normalY.resize(m_height.size());
    m_brightness.resize(m_height.size());
    constexpr double strength = 5.0 * kReliefSize / 256.0;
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

void renderFrame(QImage &strip, int frame, const TurnedCoin &coin, const MetalColours &colours, int scale)
{
    constexpr int samples = kSamplesPerAxis * kSamplesPerAxis;
    for (int py = 0; py < kCoinFrameHeight * scale; ++py) {
        for (int px = 0; px < kCoinFrameWidth * scale; ++px) {
            Rgb sum;
            int covered = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamplesPerAxis) / scale - kFrameCentre.x();
                    const double y = (py + (sy + 0.5) / kSamplesPerAxis) / scale - kFrameCentre.y();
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
            strip.setPixel(frame * kCoinFrameWidth * scale + px, py, pixel);
        }
    }
}

} // namespace

QImage makeCoinStrip(Metal metal, CoinFace front, CoinFace back, int frames, int scale)
{
    const FaceRelief frontRelief(front);
    const FaceRelief backRelief(back);
    const MetalColours colours = coloursOf(metal);

    QImage strip(kCoinFrameWidth * scale * frames, kCoinFrameHeight * scale, QImage::Format_RGB32);
    for (int frame = 0; frame < frames; ++frame) {
        const double angle = frame * std::numbers::pi / 6.0; // 30° a frame
        renderFrame(strip, frame, TurnedCoin(frontRelief, backRelief, colours, angle), colours, scale);
    }
    return strip;
}
