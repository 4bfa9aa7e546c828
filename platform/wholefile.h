#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Files read and written whole, the way documents, the notes and hexora-txg use them. The
// callers word the messages; these functions give the system's reason.

// Why a file could not be read or written.
struct FileFailure {
    enum class Step {
        Open,     // the file could not be opened (read) or created (written)
        Transfer  // reading or writing it failed after that
    };
    Step step = Step::Open;
    QString reason;  // the system's words for it
};

// Appends the whole content of the file at `path` to `buffer`, to its end also when the file
// reports no size (pipes, files under /proc), and keeps `spare` bytes free behind it: a
// caller that appends no more than that afterwards works in the one buffer the file was read
// into. On failure the buffer is as it was.
[[nodiscard]] std::optional<FileFailure> appendWholeFile(const QString &path, QByteArray &buffer,
                                                         qsizetype spare = 0);

struct FileContents {
    QByteArray bytes;
    std::optional<FileFailure> failure;  // set when the file could not be read; bytes are then empty
};

FileContents readWholeFile(const QString &path);

// Replaces the file at `path` by `bytes` only once all of them are written, so that a failure
// leaves the old file whole. Nothing when the file was written.
[[nodiscard]] std::optional<FileFailure> writeWholeFile(const QString &path, QByteArrayView bytes);
