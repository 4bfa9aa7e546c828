#pragma once

#include <QByteArray>

#include <vector>

// The one sound format the program carries: RIFF WAVE, PCM, one channel, 22 050 samples per
// second, 8 bits (unsigned, silence at 128).
constexpr int kWaveSampleRate = 22050;

// Encodes samples in [-1, 1]. Values beyond ±126/127 are held at the limit, so no sample ever
// reaches 0 or 255.
QByteArray encodeWave(const std::vector<float> &samples);
