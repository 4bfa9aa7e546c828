#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// Asks for 2 MiB pages behind a large buffer. Faulting in 64 MiB of fresh 4 KiB pages can take
// longer than deciphering or enciphering them.
void preferLargePages(char *data, qsizetype size)
{
#ifdef Q_OS_LINUX
    constexpr quintptr LargePage = 2 * 1024 * 1024;
    const quintptr begin = (quintptr(data) + LargePage - 1) & ~(LargePage - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(LargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

FileFailure failure(FileFailure::Step step, const QFileDevice &file)
{
    return {step, file.errorString()};
}

FileFailure tooLarge(qsizetype limit)
{
    constexpr qsizetype MiB = 1024 * 1024;
    const QString size = limit % MiB == 0 ? QStringLiteral("%1 MiB").arg(limit / MiB)
                                          : QStringLiteral("%1 bajtů").arg(limit);
    return {FileFailure::Step::Transfer,
            QStringLiteral("Obsah je delší než %1; větší soubory program nečte.").arg(size)};
}

// Room for `wanted` bytes, growing by doubling (never past `most`) so that a long input is not
// copied once per read.
void makeRoom(QByteArray &buffer, qsizetype wanted, qsizetype most)
{
    if (buffer.capacity() >= wanted)
        return;
    buffer.reserve(std::max(wanted, std::min(most, buffer.capacity() * 2)));
    preferLargePages(buffer.data(), buffer.capacity());
}

} // namespace

std::optional<FileFailure> appendWholeFile(const QString &path, QByteArray &buffer, qsizetype spare,
                                           qsizetype limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failure(FileFailure::Step::Open, file);

    const qsizetype start = buffer.size();
    // One byte beyond the limit tells that there is more.
    const qsizetype most = start + limit + 1 + spare;
    if (!file.isSequential()) {
        // Straight into the buffer, as much as the file says it holds.
        const qint64 size = file.size();
        if (size > limit)
            return tooLarge(limit);
        makeRoom(buffer, start + size + spare, most);
        buffer.resize(start + size);
        qint64 done = 0;
        while (done < size) {
            const qint64 got = file.read(buffer.data() + start + done, size - done);
            if (got <= 0)
                break;
            done += got;
        }
        buffer.resize(start + done);
    }
    // What no size told: a pipe, a device, or a file under /proc, which reports a size of 0.
    // Read in pieces up to the limit, so that an endless input ends.
    constexpr qsizetype Piece = 64 * 1024;
    while (file.error() == QFileDevice::NoError) {
        const qsizetype have = buffer.size();
        if (have - start > limit) {
            buffer.truncate(start);
            return tooLarge(limit);
        }
        const qsizetype piece = std::min(Piece, start + limit + 1 - have);
        makeRoom(buffer, have + piece + spare, most);
        buffer.resize(have + piece);
        const qint64 got = file.read(buffer.data() + have, piece);
        buffer.resize(have + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    if (file.error() != QFileDevice::NoError) {
        buffer.truncate(start);
        return failure(FileFailure::Step::Transfer, file);
    }
    return std::nullopt;
}

FileContents readWholeFile(const QString &path, qsizetype limit)
{
    FileContents contents;
    contents.failure = appendWholeFile(path, contents.bytes, 0, limit);
    return contents;
}

std::optional<QString> replacementRefusal(const QString &path)
{
    // What the path leads to: a symbolic link is followed, and one that leads nowhere is free.
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    if (info.isDir())
        return QStringLiteral("Je to složka, ne soubor.");
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISFIFO(status.st_mode))
            return QStringLiteral("Je to pojmenovaná roura, ne obyčejný soubor.");
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            return QStringLiteral("Je to zařízení, ne obyčejný soubor.");
        if (S_ISSOCK(status.st_mode))
            return QStringLiteral("Je to soket, ne obyčejný soubor.");
    }
#endif
    return QStringLiteral("Není to obyčejný soubor.");
}

std::optional<FileFailure> writeAllTo(QFileDevice &device, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write cut short (a full disk) reports no error of its own; the next one, which
        // writes nothing, carries the system's reason.
        const qint64 wrote = device.write(bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) {
            if (device.error() != QFileDevice::NoError)
                return failure(FileFailure::Step::Transfer, device);
            return FileFailure{FileFailure::Step::Transfer, QStringLiteral("Soubor se nepodařilo zapsat celý.")};
        }
        done += wrote;
    }
    return std::nullopt;
}

// Unbuffered: a buffered save file flushes inside commit() and can report success for a file
// that a full disk cut short; written directly, a short write shows in write()'s count.
std::optional<FileFailure> writeWholeFile(const QString &path, QByteArrayView bytes)
{
    // The save file would rename its new file over whatever is there.
    if (std::optional<QString> refusal = replacementRefusal(path))
        return FileFailure{FileFailure::Step::Open, std::move(*refusal)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(FileFailure::Step::Open, file);
    if (std::optional<FileFailure> cut = writeAllTo(file, bytes))
        return cut;  // the save file, not committed, goes and takes the partial file with it
    if (!file.commit())
        return failure(FileFailure::Step::Transfer, file);
    return std::nullopt;
}
