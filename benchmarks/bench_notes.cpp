// Loads a notes file of many entries stored in order, in reverse and shuffled, and prints the
// time of each load beside the in-order one, the reference: a file written by the program is
// in order; one written elsewhere need not be.
//
//   bench_notes [entries] [rounds]      (default 320000 entries, about 4 MB, best of 3)

#include "notes/streamcontainer.h"

#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

QByteArray container(const QList<QByteArray> &names)
{
    QByteArray out("  \x01\x02\x03\x04\x05\x06\x07\x08", 10);
    char field[4];
    qToLittleEndian(qint32(names.size()), field);
    out.append(field, 4);
    for (const QByteArray &name : names) {
        qToLittleEndian(quint16(name.size()), field);
        out.append(field, 2);
        out.append(name);
        qToLittleEndian(qint32(0), field);  // an empty note, as in a file of many small entries
        out.append(field, 4);
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 320000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    QList<QByteArray> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QByteArray::number(i).rightJustified(6, '0'));
    QList<QByteArray> reversed(names.crbegin(), names.crend());
    QList<QByteArray> shuffled = names;
    std::shuffle(shuffled.begin(), shuffled.end(), QRandomGenerator(20240917));

    const struct {
        const char *order;
        QByteArray bytes;
    } files[] = {{"in order", container(names)}, {"reversed", container(reversed)}, {"shuffled", container(shuffled)}};

    std::printf("%d entries, %.1f MB, best of %d rounds\n", count, files[0].bytes.size() / 1e6, rounds);
    qint64 reference = 0;
    for (const auto &file : files) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            const std::optional<StreamContainer> loaded = StreamContainer::fromBytes(file.bytes);
            best = std::min(best, timer.nsecsElapsed());
            if (!loaded || loaded->count() != count) {
                std::fputs("the file did not load whole\n", stderr);
                return 1;
            }
        }
        if (reference == 0)
            reference = best;
        std::printf("%-9s %9.1f ms  %6.1f x in order\n", file.order, best / 1e6, double(best) / reference);
    }
    return 0;
}
