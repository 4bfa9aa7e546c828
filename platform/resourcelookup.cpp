#include "platform/resourcelookup.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <future>

namespace {

// Lower-cased base name and full file name -> resource path, built once from the embedded files.
const QHash<QString, QString> &index()
{
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> result;
        QDirIterator it(QStringLiteral(":/hexora"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            result.insert(info.fileName().toLower(), path);
            result.insert(info.completeBaseName().toLower(), path);
        }
        return result;
    }();
    return paths;
}

// Pictures being decoded ahead of their use, by resource path.
struct Preloaded {
    QMutex mutex;
    QHash<QString, std::shared_future<QImage>> pictures;
};

Preloaded &preloaded()
{
    static Preloaded instance;
    return instance;
}

} // namespace

QString ResourceLookup::path(const QString &name)
{
    return index().value(name.toLower());
}

QImage ResourceLookup::picture(const QString &name)
{
    const QString p = path(name);
    if (p.isEmpty())
        return QImage();
    std::shared_future<QImage> ahead;
    {
        Preloaded &cache = preloaded();
        const QMutexLocker lock(&cache.mutex);
        ahead = cache.pictures.take(p);
    }
    return ahead.valid() ? ahead.get() : QImage(p);
}

QString ResourceLookup::nameForDensity(const QString &name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const QString dense = name + QStringLiteral("@2x");
        if (!path(dense).isEmpty())
            return dense;
    }
    return name;
}

QImage ResourceLookup::picture(const QString &name, qreal devicePixelRatio)
{
    const QString chosen = nameForDensity(name, devicePixelRatio);
    QImage image = picture(chosen);
    // Qt's reader gives "@2x" files their ratio itself, unless the environment tells it not to.
    if (chosen != name && !image.isNull())
        image.setDevicePixelRatio(2);
    return image;
}

void ResourceLookup::preload(const QStringList &names)
{
    Preloaded &cache = preloaded();
    const QMutexLocker lock(&cache.mutex);
    for (const QString &name : names) {
        const QString p = path(name);
        if (!p.isEmpty() && !cache.pictures.contains(p))
            cache.pictures.insert(p, std::async(std::launch::async, [p] { return QImage(p); }).share());
    }
}

void ResourceLookup::forgetPreloaded()
{
    QHash<QString, std::shared_future<QImage>> dropped;
    {
        Preloaded &cache = preloaded();
        const QMutexLocker lock(&cache.mutex);
        dropped.swap(cache.pictures);
    }
    // The futures of std::async wait for their decoding as they go, outside the lock.
}

QByteArray ResourceLookup::data(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
