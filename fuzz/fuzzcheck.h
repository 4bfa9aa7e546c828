#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares. A target is a function of one input, LLVMFuzzerTestOneInput(),
// that libFuzzer calls with its own inputs and corpusdriver.cpp with the seed corpus files.
//
// A failed check aborts: libFuzzer keeps the input as a crash, and the corpus test fails naming
// the file. A check states a property the input must keep (a write then a read gives back what
// was written), not merely that nothing crashed.

[[noreturn]] inline void fuzzCheckFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition) ((condition) ? void() : fuzzCheckFailed(#condition, __FILE__, __LINE__))

// The input as bytes, without a copy.
inline QByteArray fuzzBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A file of its own in a private folder that lives as long as the process, for the readers that
// take a path. Set TMPDIR to a memory file system for long runs: each input is written to disk.
QString fuzzScratchFile(const QString &name);

// Writes the bytes to the file, replacing it; a failure aborts, since the input never reached
// the reader under test.
void writeScratchFile(const QString &path, const QByteArray &bytes);

// The bytes of the file; a failure aborts.
QByteArray readScratchFile(const QString &path);
