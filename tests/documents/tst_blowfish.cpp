/*
 * Tests the Blowfish class in two ways: against published vectors, and by comparing its
 * single-block path with its buffer path. Each test first keys a cipher with KeySetup and checks
 * that it succeeded. Single blocks then go through encipherBlock as two 32-bit halves, and whole
 * buffers go through encipher and decipher in the document byte order. Helpers move the vectors'
 * big-endian halves into that order, run a copy of a buffer through a keyed cipher, and build a
 * varied buffer. Further tests cover key length limits, keys the schedule refuses, and the search
 * for repeated S-box entries.
 */
#include "documents/blowfish.h"

#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

// The published vectors give each block as eight bytes with big-endian halves; documents keep
// the halves little-endian, so every 32-bit word turns round.
QByteArray swapWords(QByteArray bytes)
{
    // Only whole 4-byte words are reversed, and a trailing 1 to 3 bytes stay as they are. An
    // 8-byte block 00 11 22 33 44 55 66 77 becomes 33 22 11 00 77 66 55 44.
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
        std::reverse(bytes.begin() + i, bytes.begin() + i + 4);
    return bytes;
}

// The bytes come in by value, so the cipher works in place on this copy and the caller's array
// keeps its contents.
QByteArray keyed(const Blowfish &cipher, QByteArray bytes, bool encipher)
{
    encipher ? cipher.encipher(bytes.data(), bytes.size()) : cipher.decipher(bytes.data(), bytes.size());
    return bytes;
}

// A buffer that is not all the same, so misplaced blocks show.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Multiplying by 37 spreads neighbouring bytes apart: the first four bytes are 0, 37, 74 and
    // 111. Adding i / 251 shifts the run after each 251 bytes, so the pattern does not simply
    // repeat every 256 bytes.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 37 + i / 251);
    return bytes;
}

} // namespace

class TestBlowfish : public QObject {
    Q_OBJECT

private slots:
    void publishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("enciphered");
        const char *const vectors[][3] = {
            {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
            {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
            {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
            {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
            {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
            {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
            {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
            {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
            {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        };
        // Each row is named after its key in hex, so a failing vector can be found by its key.
        for (const auto &v : vectors)
            QTest::addRow("key %s", v[0]) << QByteArray::fromHex(v[0]) << QByteArray::fromHex(v[1])
                                          << QByteArray::fromHex(v[2]);
    }

    void publishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, enciphered);
        Blowfish cipher;
        QVERIFY(cipher.KeySetup(key));

        // The vectors' own convention, big-endian halves.
        std::uint32_t left = qFromBigEndian<std::uint32_t>(plain.constData());
        std::uint32_t right = qFromBigEndian<std::uint32_t>(plain.constData() + 4);
        // encipherBlock works on the halves as numbers, so byte order plays no part in this check.
        // The two comparisons after it check the buffer path with every word reversed.
        cipher.encipherBlock(left, right);
        QCOMPARE(left, qFromBigEndian<std::uint32_t>(enciphered.constData()));
        QCOMPARE(right, qFromBigEndian<std::uint32_t>(enciphered.constData() + 4));

        // The document byte order.
        QCOMPARE(keyed(cipher, swapWords(plain), true), swapWords(enciphered));
        // Deciphering the reversed cipher text must give back the reversed plain text, so the
        // buffer decipher undoes the buffer encipher for each vector.
        QCOMPARE(keyed(cipher, swapWords(enciphered), false), swapWords(plain));
    }

    void keyLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("enciphered");
        const char *const expected[] = {
            "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05",
            "B39E44481BDB1E6E", "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82",
            "15750E7A4F4EC577", "122BA70B3AB64AE0", "3A833C9AFFC537F6", "9409DA87A90F6BF2",
            "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F", "93142887EE3BE15C",
            "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
            "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
        };
        // Row n keys the cipher with the first n bytes of one 24-byte key and expects entry n of
        // the table, so lengths 1 to 24 each get their own result.
        for (int length = 1; length <= 24; ++length)
            QTest::addRow("%d bytes", length) << length << QByteArray::fromHex(expected[length - 1]);
    }

    void keyLengths()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, enciphered);
        const QByteArray key = QByteArray::fromHex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
        const QByteArray plain = QByteArray::fromHex("FEDCBA9876543210");
        Blowfish cipher;
        QVERIFY(cipher.KeySetup(key.first(length)));
        QCOMPARE(keyed(cipher, swapWords(plain), true), swapWords(enciphered));
    }

    void bytesPastThe72ndHaveNoEffect()
    {
        // A 72-byte key sets the reference. Longer keys that start with the same 72 bytes must
        // encipher exactly alike, while a change in byte 72 itself must change the result.
        const QByteArray key72 = pattern(72);
        const QByteArray plain = pattern(64);
        Blowfish reference;
        QVERIFY(reference.KeySetup(key72));
        const QByteArray expected = keyed(reference, plain, true);

        for (int length : {73, 100, 255, 300}) {
            Blowfish longer;
            // The key is filled with 'x' up to the given length: 73 adds one byte, and 300 adds
            // 228.
            QVERIFY(longer.KeySetup(key72 + QByteArray(length - 72, 'x')));
            QCOMPARE(keyed(longer, plain, true), expected);
        }

        QByteArray last = key72;
        // Flipping the lowest bit of index 71, the 72nd byte, shows that this last byte still
        // takes part in the schedule.
        last[71] = char(last[71] ^ 1);
        Blowfish changed;
        QVERIFY(changed.KeySetup(last));
        QVERIFY(keyed(changed, plain, true) != expected);
    }

    void refusedKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        // An empty key is refused.
        QTest::newRow("empty") << QByteArray();
        // Found by trying keys: its schedule leaves two equal entries in an S-box.
        QTest::newRow("equal S-box entries") << QByteArray("heslo31495");
    }

    void refusedKeys()
    {
        QFETCH(QByteArray, key);
        Blowfish cipher;
        // After a refusal the cipher is left unkeyed. The same object then accepts a different
        // key, so a failed KeySetup does not stop a later one.
        QVERIFY(!cipher.KeySetup(key));
        QVERIFY(!cipher.isKeyed());
        QVERIFY(cipher.KeySetup("heslo31496"));
    }

    void repeatedEntryIsFoundAnywhere()
    {
        std::uint32_t box[256];
        // The multiplier is odd, so multiplying by it modulo 2^32 maps distinct indexes to
        // distinct values, and the 256 entries start with no repeats.
        for (int i = 0; i < 256; ++i)
            box[i] = std::uint32_t(i) * 0x9e3779b9u;
        QVERIFY(!Blowfish::hasRepeatedEntry(box));
        // A repeat between the first and last entries is found.
        box[255] = box[0];
        QVERIFY(Blowfish::hasRepeatedEntry(box));
        box[255] = 0xffffffffu;
        // A repeat between two neighbours in the middle is also found, so the search is not
        // limited to the ends of the box.
        box[128] = box[127];
        QVERIFY(Blowfish::hasRepeatedEntry(box));
    }

    // Buffers go through several blocks at once; each block must still come out as if it were
    // enciphered alone, and a short tail must stay as it is.
    void buffersAreBlockByBlock_data()
    {
        QTest::addColumn<int>("size");
        // The sizes cover an empty buffer, one under a block (5), whole blocks from 1 to 9, 111
        // (13 blocks and a 7-byte tail), and 4099 (a 3-byte tail after 512 blocks).
        for (int size : {0, 5, 8, 16, 24, 32, 40, 56, 64, 72, 8 * 13 + 7, 4096 + 3})
            QTest::addRow("%d bytes", size) << size;
    }

    void buffersAreBlockByBlock()
    {
        QFETCH(int, size);
        Blowfish cipher;
        QVERIFY(cipher.KeySetup("Příliš žluťoučký kůň"));
        const QByteArray plain = pattern(size);

        QByteArray expected = plain;
        // The expected bytes are built one block at a time, with halves read and written
        // little-endian as documents keep them. A tail shorter than 8 bytes is never touched.
        for (qsizetype at = 0; at + 8 <= size; at += 8) {
            std::uint32_t left = qFromLittleEndian<std::uint32_t>(expected.constData() + at);
            std::uint32_t right = qFromLittleEndian<std::uint32_t>(expected.constData() + at + 4);
            cipher.encipherBlock(left, right);
            qToLittleEndian(left, expected.data() + at);
            qToLittleEndian(right, expected.data() + at + 4);
        }
        const QByteArray enciphered = keyed(cipher, plain, true);
        QCOMPARE(enciphered, expected);
        // size % 8 is the tail length: 111 leaves its last 7 bytes as plain text, and for whole
        // blocks last(0) compares two empty arrays.
        QCOMPARE(enciphered.last(size % 8), plain.last(size % 8));
        QCOMPARE(keyed(cipher, enciphered, false), plain);
    }
};

QTEST_APPLESS_MAIN(TestBlowfish)
#include "tst_blowfish.moc"
