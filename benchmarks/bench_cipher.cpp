// Enciphers and deciphers a 64 MiB buffer in place and prints the throughput in MiB/s.
//
//   bench_cipher [rounds]

#include "documents/blowfish.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

int main(int argc, char *argv[])
{
    constexpr qsizetype MiB = 1024 * 1024;
    constexpr qsizetype Size = 64 * MiB;
    // A missing, zero, negative or non-numeric argument still gives at least one round, since
    // `atoi` yields 0 for text it cannot read.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QByteArray buffer(Size, Qt::Uninitialized);
    quint32 state = 2463534242u;  // any bytes will do; xorshift keeps them from being uniform
    for (qsizetype i = 0; i < Size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        buffer[i] = char(state);
    }
    // Kept so the result can be checked: a fast but wrong cipher must not report a throughput.
    const QByteArray original = buffer;

    Blowfish cipher;
    if (!cipher.KeySetup("0123456789abcdef")) {
        std::fputs("key refused\n", stderr);
        return 1;
    }

    // The fastest round of each direction is kept, which filters out rounds slowed by other work
    // on the machine.
    qint64 bestEncipher = std::numeric_limits<qint64>::max();
    qint64 bestDecipher = bestEncipher;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        // Enciphering and deciphering run in place on one buffer, so each round starts from the
        // plain bytes again.
        cipher.encipher(buffer.data(), buffer.size());
        bestEncipher = std::min(bestEncipher, timer.nsecsElapsed());
        timer.start();
        cipher.decipher(buffer.data(), buffer.size());
        bestDecipher = std::min(bestDecipher, timer.nsecsElapsed());
    }
    if (buffer != original) {
        std::fputs("deciphering did not restore the buffer\n", stderr);
        return 1;
    }

    // If the best round took half a second, 64 MiB divided by 0.5 s gives 128 MiB/s.
    const auto mibPerSecond = [](qint64 nanoseconds) { return double(Size) / MiB / (nanoseconds / 1e9); };
    std::printf("64 MiB, best of %d rounds\n", rounds);
    std::printf("encipher: %8.1f MiB/s\n", mibPerSecond(bestEncipher));
    std::printf("decipher: %8.1f MiB/s\n", mibPerSecond(bestDecipher));
    return 0;
}
