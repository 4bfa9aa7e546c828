/*
 * Scratch files for the fuzz targets: one temporary folder, made on the first call and kept for
 * the process, holds every named file, and each helper aborts through FUZZ_CHECK on failure.
 */
#include "fuzz/fuzzcheck.h"

#include <QFile>
#include <QTemporaryDir>

QString fuzzScratchFile(const QString &name)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    return folder.filePath(name);
}

void writeScratchFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray readScratchFile(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
