#include "platform/resourcelookup.h"

#include "platform/backgroundwork.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QResource>
#include <QSet>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <future>
#include <memory>
#include <utility>

namespace {

// QResource keeps the listing of a folder to itself.
class ResourceFolder : public QResource {
public:
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

// Adds the files under folder (a resource path) to paths, by lower-cased full name and base name.
// Every QResource or QFileInfo made for a file reads the head of the file's data, which maps a
// page of the program file, and the pages around it, into memory; for all the resources that
// would keep some megabytes resident from start to end. So the listing is walked by name only:
// the files all have a suffix, and only an entry without one is asked whether it is a folder.
void indexFolder(const QString &folder, QHash<QString, QString> &paths)
{
    const QStringList entries = ResourceFolder(folder).children();
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0 && ResourceFolder(path).isDir()) {
            indexFolder(path, paths);
            continue;
        }
        paths.insert(entry.toLower(), path);
        paths.insert(entry.left(dot).toLower(), path); // "Stul1@2x.jpg" is also "stul1@2x"
    }
}

// Lower-cased base name and full file name -> resource path, built once from the embedded files.
const QHash<QString, QString> &index()
{
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> result;
        indexFolder(QStringLiteral(":/hexora"), result);
        return result;
    }();
    return paths;
}

// Pictures being decoded ahead of their use, by resource path: the whole picture, or its top-left
// part of the size given.
struct PreloadedPicture {
    QSize part;
    std::shared_future<QImage> picture;
};

struct Preloaded {
    QMutex mutex;
    QHash<QString, PreloadedPicture> pictures;
};

Preloaded &preloaded()
{
    static Preloaded instance;
    return instance;
}

// An empty size asks for the whole picture.
bool covers(QSize part, QSize atLeast)
{
    if (part.isEmpty())
        return true;
    return !atLeast.isEmpty() && part.width() >= atLeast.width() && part.height() >= atLeast.height();
}

std::shared_future<QImage> takePreloaded(const QString &path, QSize atLeast)
{
    Preloaded &cache = preloaded();
    const QMutexLocker lock(&cache.mutex);
    const auto found = cache.pictures.constFind(path);
    if (found == cache.pictures.constEnd() || !covers(found->part, atLeast))
        return {};
    return cache.pictures.take(path).picture;
}

// The top-left part of the picture at path; the whole picture when part is empty or as large.
QImage readPart(const QString &path, QSize part)
{
    QImageReader reader;
    ResourceLookup::openNamedPicture(reader, path);
    if (!part.isEmpty()) {
        const QSize size = reader.size();
        if (size.isValid() && (part.width() < size.width() || part.height() < size.height()))
            reader.setClipRect(QRect(QPoint(0, 0), part.boundedTo(size)));
    }
    return reader.read();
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
    const std::shared_future<QImage> ahead = takePreloaded(p, QSize());
    return ahead.valid() ? ahead.get() : readPart(p, QSize());
}

void ResourceLookup::openNamedPicture(QImageReader &reader, const QString &path)
{
    reader.setFileName(path);
    reader.setFormat(QStringView(path).sliced(path.lastIndexOf(u'.') + 1).toLatin1().toLower());
    reader.setAutoDetectImageFormat(false);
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
    for (const QString &name : names)
        preload(name, QSize());
}

void ResourceLookup::preload(const QString &name, QSize part)
{
    const QString p = path(name);
    if (p.isEmpty())
        return;
    Preloaded &cache = preloaded();
    const QMutexLocker lock(&cache.mutex);
    if (!cache.pictures.contains(p))
        cache.pictures.insert(p, {part, BackgroundWork::run<QImage>([p, part] { return readPart(p, part); })});
}

bool ResourceLookup::isPreloaded(const QString &name)
{
    Preloaded &cache = preloaded();
    const QMutexLocker lock(&cache.mutex);
    return cache.pictures.contains(path(name));
}

void ResourceLookup::forgetPreloaded()
{
    // A picture still being decoded is dropped when the worker has done with it.
    Preloaded &cache = preloaded();
    const QMutexLocker lock(&cache.mutex);
    cache.pictures.clear();
}

PictureSource ResourceLookup::pictureSource(const QString &name, qreal devicePixelRatio)
{
    const QString chosen = nameForDensity(name, devicePixelRatio);
    const QString p = path(chosen);
    if (p.isEmpty())
        return {};
    QImageReader header;
    openNamedPicture(header, p);
    PictureSource source;
    source.size = header.size();
    source.devicePixelRatio = chosen != name ? 2 : 1;
    source.opaque = QImage::toPixelFormat(header.imageFormat()).alphaUsage() == QPixelFormat::IgnoresAlpha;
    // Shared by every copy of the source, and given up at the first read: the picture is then
    // the reader's alone, so a pixmap made of it can take its memory over instead of copying it.
    auto ahead = std::make_shared<std::shared_future<QImage>>();
    {
        Preloaded &cache = preloaded();
        const QMutexLocker lock(&cache.mutex);
        *ahead = cache.pictures.take(p).picture;
    }
    source.read = [p, whole = source.size, ratio = source.devicePixelRatio, ahead](QSize atLeast) {
        QImage part;
        if (ahead->valid()) {
            part = std::exchange(*ahead, {}).get();
            const QSize needed = atLeast.isEmpty() ? whole : atLeast.boundedTo(whole);
            if (part.width() < needed.width() || part.height() < needed.height())
                part = QImage();
        }
        if (part.isNull())
            part = readPart(p, atLeast);
        part.setDevicePixelRatio(ratio);
        return part;
    };
    return source;
}

QByteArray ResourceLookup::data(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ResourceLookup::releaseReadPages()
{
#if defined(Q_OS_LINUX)
    // The files lie side by side in one array of the program's read-only data; the pages
    // wholly between the first file's start and the last file's end hold nothing else.
    const uchar *first = nullptr;
    const uchar *last = nullptr;
    for (const QString &p : QSet<QString>(index().cbegin(), index().cend())) {
        const QResource file(p);
        if (!file.isValid() || !file.data() || file.size() <= 0)
            continue;
        first = first ? std::min(first, file.data()) : file.data();
        last = std::max(last, file.data() + file.size());
    }
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    if (!first || page == 0)
        return;
    const quintptr begin = (quintptr(first) + page - 1) / page * page;
    const quintptr end = quintptr(last) / page * page;
    // The pages are never written, so dropping them loses nothing: Linux reads them from the
    // file again when they are touched.
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#endif
}
