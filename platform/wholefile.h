#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFileDevice;

// Files read and written whole, the way documents, the notes and hexora-txg use them. The
// callers word the messages; these functions give the system's reason.

// The most a file read whole may hold. Documents are typed text and readings of the book, a few
// kilobytes to a few megabytes; this leaves room for any document and for bulk conversions with
// hexora-txg (which enciphers in the one buffer it reads into), while an endless input such as
// /dev/zero, or a file that is no document at all, ends with a message instead of taking all
// memory. The window and hexora-txg read under the same limit.
inline constexpr qsizetype MaxWholeFileSize = qsizetype(512) * 1024 * 1024;

// Why a file could not be read or written.
struct FileFailure {
    enum class Step {
        Open,     // the file could not be opened (read) or created (written), or is no regular file
        Transfer  // reading or writing it failed after that, or it holds more than the limit
    };
    Step step = Step::Open;
    QString reason;  // the system's words for it, or ours in Czech where the system has none
};

// Appends the whole content of the file at `path` to `buffer`, to its end also when the file
// reports no size (pipes, files under /proc), and keeps `spare` bytes free behind it: a
// caller that appends no more than that afterwards works in the one buffer the file was read
// into. A file holding more than `limit` bytes is refused. On failure the buffer is as it was.
[[nodiscard]] std::optional<FileFailure> appendWholeFile(const QString &path, QByteArray &buffer,
                                                         qsizetype spare = 0,
                                                         qsizetype limit = MaxWholeFileSize);

struct FileContents {
    QByteArray bytes;
    std::optional<FileFailure> failure;  // set when the file could not be read; bytes are then empty
};

FileContents readWholeFile(const QString &path, qsizetype limit = MaxWholeFileSize);

// Why writeWholeFile() will not replace what is at `path`, in Czech: it is there and is no
// regular file (a folder, a device, a named pipe, a socket), also behind a symbolic link.
// Nothing when the path is free or names a regular file. Looks only, writes nothing.
std::optional<QString> replacementRefusal(const QString &path);

// Replaces the regular file at `path` by `bytes` only once all of them are written, so that a
// failure leaves the old file whole. A symbolic link stays and the file it points to is
// replaced. Anything else that is at `path` is refused (see replacementRefusal()) and left
// as it is: replacing a device or a pipe by a regular file breaks what uses it. Nothing when the
// file was written.
[[nodiscard]] std::optional<FileFailure> writeWholeFile(const QString &path, QByteArrayView bytes);

// Writes all of `bytes` to a device that is already open (standard output, say), in as many
// writes as it takes. The failure carries the system's reason of the write that failed, such
// as a full disk.
[[nodiscard]] std::optional<FileFailure> writeAllTo(QFileDevice &device, QByteArrayView bytes);
