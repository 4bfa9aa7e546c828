#include "platform/shadow.h"

#include "platform/backgroundwork.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QIODevice>
#include <QHash>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <vector>

namespace {

// Coverage 0 … 1 on a grid of device pixels.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Plane(int w, int h) : width(w), height(h), values(std::size_t(w) * std::size_t(h), 0.0f) {}
    float *row(int y) { return values.data() + std::size_t(y) * std::size_t(width); }
};

// Three box blurs in a row come close to a Gaussian; their radii follow from sigma.
std::array<int, 3> boxRadii(double sigma)
{
    constexpr int passes = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int narrow = int(std::floor(ideal));
    if (narrow % 2 == 0)
        --narrow;
    const int wide = narrow + 2;
    const int narrowCount = int(std::lround((12.0 * sigma * sigma - passes * narrow * narrow - 4.0 * passes * narrow
                                             - 3.0 * passes)
                                            / (-4.0 * narrow - 4.0)));
    std::array<int, 3> radii{};
    for (int i = 0; i < passes; ++i)
        radii[i] = ((i < narrowCount ? narrow : wide) - 1) / 2;
    return radii;
}

// Running-sum box blurs: along each row, and down the columns a whole row at a time, so that both
// passes read the plane in the order it lies in memory. Outside the plane is empty.
void blurRows(Plane &from, Plane &to, int radius)
{
    const double scale = 1.0 / (2 * radius + 1);
    for (int y = 0; y < from.height; ++y) {
        const float *in = from.row(y);
        float *out = to.row(y);
        double sum = 0;
        for (int x = 0; x <= std::min(radius, from.width - 1); ++x)
            sum += in[x];
        for (int x = 0; x < from.width; ++x) {
            out[x] = float(sum * scale);
            if (x + radius + 1 < from.width)
                sum += in[x + radius + 1];
            if (x - radius >= 0)
                sum -= in[x - radius];
        }
    }
}

void blurColumns(Plane &from, Plane &to, int radius)
{
    const double scale = 1.0 / (2 * radius + 1);
    std::vector<double> sums(std::size_t(from.width), 0.0);
    const auto add = [&](int y, double sign) {
        const float *in = from.row(y);
        for (int x = 0; x < from.width; ++x)
            sums[std::size_t(x)] += sign * in[x];
    };
    for (int y = 0; y <= std::min(radius, from.height - 1); ++y)
        add(y, 1);
    for (int y = 0; y < from.height; ++y) {
        float *out = to.row(y);
        for (int x = 0; x < from.width; ++x)
            out[x] = float(sums[std::size_t(x)] * scale);
        if (y + radius + 1 < from.height)
            add(y + radius + 1, 1);
        if (y - radius >= 0)
            add(y - radius, -1);
    }
}

void blur(Plane &plane, double sigma)
{
    if (sigma < 0.3)
        return;
    Plane scratch(plane.width, plane.height);
    for (int radius : boxRadii(sigma)) {
        if (radius <= 0)
            continue;
        blurRows(plane, scratch, radius);
        blurColumns(scratch, plane, radius);
    }
}

// The shape's coverage moved by (dx, dy) device pixels into a plane with margin pixels round it;
// a fractional move shares each pixel between its neighbours. The margin is wider than the move,
// so every share lands inside the plane.
Plane movedCoverage(const QImage &shape, int margin, double dx, double dy)
{
    Plane plane(shape.width() + 2 * margin, shape.height() + 2 * margin);
    const int wholeX = int(std::floor(dx));
    const int wholeY = int(std::floor(dy));
    Q_ASSERT(std::abs(wholeX) + 1 <= margin && std::abs(wholeY) + 1 <= margin);
    const float partX = float(dx - wholeX);
    const float partY = float(dy - wholeY);
    const float weights[2][2] = {{(1 - partX) * (1 - partY), partX * (1 - partY)},
                                 {(1 - partX) * partY, partX * partY}};
    const int width = shape.width();
    for (int y = 0; y < shape.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        // The source pixel x lands on target pixels x + left and x + left + 1 of two rows.
        const int left = margin + wholeX;
        for (int j = 0; j < 2; ++j) {
            float *target = plane.row(y + margin + wholeY + j) + left;
            const float near = weights[j][0];
            const float far = weights[j][1];
            for (int x = 0; x < width; ++x) {
                const float coverage = qAlpha(line[x]) * (1.0f / 255.0f);
                target[x] += coverage * near;
                target[x + 1] += coverage * far;
            }
        }
    }
    return plane;
}

} // namespace

QRect DropShadow::area(QPoint casterAt) const
{
    return QRect(casterAt + origin, picture.deviceIndependentSize().toSize());
}

DropShadow castShadow(const QImage &shape, const ShadowLayers &layers)
{
    if (shape.isNull() || layers.isEmpty())
        return {};
    const qreal ratio = shape.devicePixelRatio();
    // Far enough out for every layer's blur to have faded.
    qreal reach = 0;
    for (const ShadowLayer &layer : layers)
        reach = std::max(reach, std::max(std::abs(layer.offset.x()), std::abs(layer.offset.y())) + 3 * layer.blur);
    const int margin = int(std::ceil(reach)) + 1;
    const int deviceMargin = int(std::lround(margin * ratio));

    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<float> light(std::size_t(source.width() + 2 * deviceMargin) * std::size_t(source.height() + 2 * deviceMargin),
                             1.0f);
    for (const ShadowLayer &layer : layers) {
        Plane plane = movedCoverage(source, deviceMargin, layer.offset.x() * ratio, layer.offset.y() * ratio);
        blur(plane, layer.blur * ratio);
        const float opacity = float(std::clamp(layer.opacity, 0.0, 1.0));
        for (std::size_t i = 0; i < light.size(); ++i)
            light[i] *= 1.0f - opacity * std::min(plane.values[i], 1.0f);
    }

    // Black throughout, so the alpha channel alone is kept: a quarter of the memory, and the
    // painter draws it as black with that alpha.
    QImage picture(source.width() + 2 * deviceMargin, source.height() + 2 * deviceMargin, QImage::Format_Alpha8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = picture.scanLine(y);
        const float *passed = light.data() + std::size_t(y) * std::size_t(picture.width());
        for (int x = 0; x < picture.width(); ++x)
            line[x] = uchar(std::clamp(int((1.0f - passed[x]) * 255.0f + 0.5f), 0, 255));  // rounded: 0 <= passed <= 1
    }
    picture.setDevicePixelRatio(ratio);
    return {picture, QPoint(-margin, -margin)};
}

namespace {

// What a shadow is remembered by: the outline alone (the alpha channel, its size and density)
// and the layers.
QByteArray shadowKey(const QImage &source, const ShadowLayers &layers)
{
    quint64 outline = 14695981039346656037ull; // FNV-1a
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            outline = (outline ^ quint64(qAlpha(line[x]))) * 1099511628211ull;
    }
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << outline << source.size() << source.devicePixelRatio();
    for (const ShadowLayer &layer : layers)
        out << layer.offset << layer.blur << layer.opacity;
    return key;
}

// The shadows cast lately, or being cast on a worker thread. Widgets paint on the GUI thread
// alone, and only it asks for shadows, so the memory needs no lock.
struct RememberedShadows {
    QHash<QByteArray, std::shared_future<DropShadow>> shadows;
    QList<QByteArray> oldestFirst;
    qsizetype bytes = 0;

    std::shared_future<DropShadow> find(const QByteArray &key) const { return shadows.value(key); }

    void remember(const QByteArray &key, std::shared_future<DropShadow> shadow, qsizetype size)
    {
        // A few megabytes hold every shadow of the table at twice the density.
        constexpr qsizetype budget = 12 * 1024 * 1024;
        shadows.insert(key, std::move(shadow));
        oldestFirst.append(key);
        sizes.insert(key, size);
        bytes += size;
        while (bytes > budget && oldestFirst.size() > 1) {
            const QByteArray oldest = oldestFirst.takeFirst();
            shadows.remove(oldest);
            bytes -= sizes.take(oldest);
        }
    }

private:
    QHash<QByteArray, qsizetype> sizes;
};

RememberedShadows &remembered()
{
    static RememberedShadows instance;
    return instance;
}

// About the memory the shadow of source takes: one byte a pixel, with a margin round it.
qsizetype shadowBytes(const QImage &source)
{
    return qsizetype(source.width() + 32) * qsizetype(source.height() + 32);
}

} // namespace

DropShadow sharedShadow(const QImage &shape, const ShadowLayers &layers)
{
    if (shape.isNull() || layers.isEmpty())
        return {};
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray key = shadowKey(source, layers);
    RememberedShadows &cache = remembered();
    if (const std::shared_future<DropShadow> found = cache.find(key); found.valid())
        return found.get();
    std::promise<DropShadow> cast;
    cast.set_value(castShadow(source, layers));
    const std::shared_future<DropShadow> shadow = cast.get_future().share();
    cache.remember(key, shadow, shadowBytes(source));
    return shadow.get();
}

std::shared_future<DropShadow> prepareShadow(const QImage &shape, const ShadowLayers &layers)
{
    if (shape.isNull() || layers.isEmpty())
        return {};
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray key = shadowKey(source, layers);
    RememberedShadows &cache = remembered();
    if (std::shared_future<DropShadow> found = cache.find(key); found.valid())
        return found;
    // castShadow() only reads its own copies, so it may run beside the GUI thread.
    std::shared_future<DropShadow> shadow =
        BackgroundWork::run<DropShadow>([source, layers] { return castShadow(source, layers); });
    cache.remember(key, shadow, shadowBytes(source));
    return shadow;
}

int ShadowCaster::changeEventType()
{
    static const int type = QEvent::registerEventType();
    return type;
}

void ShadowCaster::notifyShadowChanged(QWidget *caster)
{
    QEvent event(static_cast<QEvent::Type>(changeEventType()));
    QCoreApplication::sendEvent(caster, &event);
}
