#include "platform/wholefile.h"

#include <QFile>
#include <QSaveFile>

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

} // namespace

std::optional<FileFailure> appendWholeFile(const QString &path, QByteArray &buffer, qsizetype spare)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(FileFailure::Step::Open, file);

    const qsizetype start = buffer.size();
    if (!file.isSequential()) {
        // Straight into the buffer, as much as the file says it holds.
        const qint64 size = file.size();
        buffer.reserve(start + size + spare);
        preferLargePages(buffer.data(), buffer.capacity());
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
    if (file.error() == QFileDevice::NoError) {
        // What no size told: a pipe, or a file under /proc, which reports a size of 0.
        const QByteArray rest = file.readAll();
        if (!rest.isEmpty()) {
            buffer.reserve(buffer.size() + rest.size() + spare);
            buffer.append(rest);
        }
    }
    if (file.error() != QFileDevice::NoError) {
        buffer.truncate(start);
        return failure(FileFailure::Step::Transfer, file);
    }
    return std::nullopt;
}

FileContents readWholeFile(const QString &path)
{
    FileContents contents;
    contents.failure = appendWholeFile(path, contents.bytes);
    return contents;
}

// Unbuffered: a buffered save file flushes inside commit() and can report success for a file
// that a full disk cut short; written directly, a short write shows in write()'s count.
std::optional<FileFailure> writeWholeFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(FileFailure::Step::Open, file);
    if (file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit())
        return std::nullopt;
    // A write cut short by a full disk leaves no error of its own.
    return FileFailure{FileFailure::Step::Transfer, file.error() != QFileDevice::NoError
                                                        ? file.errorString()
                                                        : QStringLiteral("Soubor se nepodařilo zapsat celý.")};
}
