/*
 * Builds a RIFF WAVE file in memory from float samples. Small helpers append four-letter tags and
 * little-endian integers, and encodeWave writes the RIFF header, a 16-byte fmt chunk and a data
 * chunk of one byte per sample.
 */
#include "wavefile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// The literal's terminating zero is dropped, so only the four letters are written.
void appendTag(QByteArray &out, const char (&tag)[5]) { out.append(tag, 4); }

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray encodeWave(const std::vector<float> &samples)
{
    constexpr quint16 channels = 1;
    constexpr quint16 bitsPerSample = 8;
    constexpr quint16 blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<quint32>(samples.size());
    const quint32 padding = dataSize % 2; // RIFF chunks occupy an even number of bytes

    QByteArray out;
    out.reserve(44 + static_cast<qsizetype>(dataSize + padding));
    appendTag(out, "RIFF");
    // The size counts "WAVE", the fmt chunk with its header, and the padded data chunk; three
    // samples give 4 + 24 + 8 + 3 + 1 = 40.
    appendU32(out, 4 + (8 + 16) + (8 + dataSize + padding));
    appendTag(out, "WAVE");

    appendTag(out, "fmt ");
    appendU32(out, 16);
    appendU16(out, 1); // PCM
    appendU16(out, channels);
    appendU32(out, kWaveSampleRate);
    appendU32(out, kWaveSampleRate * blockAlign);
    appendU16(out, blockAlign);
    appendU16(out, bitsPerSample);

    appendTag(out, "data");
    appendU32(out, dataSize);
    for (float s : samples) {
        // For example, s = 0.5 gives lround(191.5) = 192.
        const long level = std::lround(128.0 + 127.0 * static_cast<double>(s));
        out.append(static_cast<char>(std::clamp(level, 1L, 254L)));
    }
    // The pad byte is silence and is not counted in the data chunk's size.
    if (padding)
        out.append(char(128));
    return out;
}
