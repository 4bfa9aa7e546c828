/*
 * Tests the notes store: the key a figure's note is filed under, the StreamContainer of named byte
 * streams, its file layout, and how loading and saving fail. int32 and entry build the file's
 * bytes by hand, so tests can compare them with what the container writes and feed damaged
 * variants to the loader. A container refuses a bad file without changing its contents or the
 * file, and a failed save leaves the old file as it was. Each test's file lives in a temporary
 * directory and is removed in cleanup.
 */
#include "notes/note.h"
#include "notes/streamcontainer.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>

namespace {

// Two spaces followed by eight fixed bytes; a file that starts otherwise is refused, as the
// damaged-file cases show.
const QByteArray Header = QByteArray("  ") + QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8);

// Four bytes, least significant first: 3 becomes 03 00 00 00.
QByteArray int32(qint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

// An entry is a 16-bit little-endian name length, the name, a 32-bit little-endian data length and
// the data; entry("777777", "old") is 2 + 6 + 4 + 3 = 15 bytes.
QByteArray entry(const QByteArray &name, const QByteArray &data)
{
    QByteArray out(2, '\0');
    qToLittleEndian(quint16(name.size()), out.data());
    return out + name + int32(qint32(data.size())) + data;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestNoteStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Poznamky.str")); }

private slots:
    // Removes the file so each test starts without one.
    void cleanup() { QFile::remove(path()); }

    // Old lines become the young value of the same kind, 9 → 7 and 6 → 8, so "678978" gives
    // "878778".
    void noteKey_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("key");
        QTest::newRow("hexagram 1") << "777777" << "777777";
        QTest::newRow("hexagram 1, a changing line") << "977777" << "777777";
        QTest::newRow("hexagram 2") << "688888" << "888888";
        QTest::newRow("all four values") << "678978" << "878778";
    }
    void noteKey()
    {
        QFETCH(QString, figure);
        QFETCH(QString, key);
        QCOMPARE(NoteKey(*Figure::fromDigits(figure)), key);
    }

    void emptyContainerIsTheHeader()
    {
        // An empty container is the header followed by a count of 0, with no entries.
        QCOMPARE(StreamContainer().toBytes(), Header + int32(0));
    }

    // Names are kept sorted and compared without regard to letter case; a repeated name keeps its
    // first spelling and takes the new bytes, and an empty name is refused.
    void entriesAreSortedAndReplaced()
    {
        StreamContainer c;
        QVERIFY(c.PutStream(QStringLiteral("888888"), "b"));
        QVERIFY(c.PutStream(QStringLiteral("777777"), "a"));
        QVERIFY(c.PutStream(QStringLiteral("787777"), "new"));
        QVERIFY(c.PutStream(QStringLiteral("Note"), "x"));
        QVERIFY(c.PutStream(QStringLiteral("NOTE"), "y"));  // the same name, letter case aside
        QVERIFY(!c.PutStream(QString(), "ignored"));
        QCOMPARE(c.names(), QStringList({"777777", "787777", "888888", "Note"}));
        QCOMPARE(c.GetStream(QStringLiteral("note")), QByteArray("y"));
        QCOMPARE(c.GetStream(QStringLiteral("787777")), QByteArray("new"));
        QVERIFY(!c.GetStream(QStringLiteral("878888")));
        c.ClearContainer();
        QCOMPARE(c.count(), 0);
    }

    void roundTripThroughTheFile()
    {
        const QString czech = QStringLiteral("       1. Hexagram:  Tvoření.\nPříliš žluťoučký kůň úpěl ďábelské ódy.\n\nKonec");
        StreamContainer c;
        c.PutStream(QStringLiteral("777777"), noteBytesFromText(czech));
        // Empty data is still stored as an entry of length 0, which GetStream returns as empty
        // bytes, not as absent.
        c.PutStream(QStringLiteral("888888"), QByteArray());  // a note emptied by the user
        c.PutStream(QStringLiteral("787777"), noteBytesFromText(QStringLiteral("Nadpis\n")));
        QString error;
        QVERIFY2(c.SaveContainer(path(), &error), qPrintable(error));

        const QByteArray czechBytes = noteBytesFromText(czech);
        QVERIFY(czechBytes.contains("Tvo\xF8" "en\xED.\r\nP\xF8"));  // code page 1250, CR LF
        // The file lists entries sorted by name, whatever order they were put in.
        QCOMPARE(readFile(path()), Header + int32(3) + entry("777777", czechBytes)
                                       + entry("787777", "Nadpis\r\n") + entry("888888", ""));

        StreamContainer loaded;
        // Loading replaces everything the container held, so this entry must be gone afterwards.
        loaded.PutStream(QStringLiteral("111111"), "replaced by the file's entries");
        QVERIFY2(loaded.LoadContainer(path(), &error), qPrintable(error));
        QCOMPARE(loaded.names(), QStringList({"777777", "787777", "888888"}));
        QCOMPARE(noteTextFromBytes(*loaded.GetStream(QStringLiteral("777777"))), czech);
        QCOMPARE(loaded.GetStream(QStringLiteral("888888")), QByteArray(""));
        QCOMPARE(noteTextFromBytes(*loaded.GetStream(QStringLiteral("787777"))), QStringLiteral("Nadpis\n"));
    }

    void laterDuplicateWins()
    {
        // Two entries under one name load as one, holding the later entry's bytes.
        const auto c = StreamContainer::fromBytes(Header + int32(2) + entry("777777", "old") + entry("777777", "new"));
        QVERIFY(c);
        QCOMPARE(c->count(), 1);
        QCOMPARE(c->GetStream(QStringLiteral("777777")), QByteArray("new"));
    }

    // Entries stored out of order, with names met again in another letter case, load as if put
    // one by one in the file's order: sorted, first spelling, later bytes.
    void outOfOrderFileLoadsAsPutInFileOrder()
    {
        // A fixed seed keeps every run the same.
        QRandomGenerator random(23);
        QList<QByteArray> pool;
        // Each set bit of key turns one position from '7' to '8', giving all 64 names of sevens
        // and eights.
        for (int key = 0; key < 64; ++key) {
            QByteArray name(6, '7');
            for (int line = 0; line < 6; ++line)
                if (key & (1 << line))
                    name[line] = '8';
            pool.append(name);
        }
        const QByteArray letters = "abcz\xe1\xe8\xfd";  // á, č, ý in the notes' single bytes
        // One to three letters each, including bytes above 0x7F whose capitals differ under
        // Latin-1 upper-casing.
        for (int i = 0; i < 100; ++i) {
            QByteArray name;
            for (int length = 1 + random.bounded(3); length > 0; --length)
                name.append(letters[random.bounded(int(letters.size()))]);
            pool.append(name);
        }

        QByteArray file;
        StreamContainer putInFileOrder;
        const int count = 3000;
        for (int i = 0; i < count; ++i) {
            // Entries 999, 1999 and 2999 have an empty name; PutStream refuses those, so the
            // loaded file can only match if loading skips them too.
            QByteArray name = i % 1000 == 999 ? QByteArray() : pool[random.bounded(int(pool.size()))];
            if (random.bounded(2))
                name = QString::fromLatin1(name).toUpper().toLatin1();  // the same name, in capitals
            const QByteArray data = QByteArray::number(i);
            file += entry(name, data);
            putInFileOrder.PutStream(QString::fromLatin1(name), data);
        }

        const std::optional<StreamContainer> loaded = StreamContainer::fromBytes(Header + int32(count) + file);
        QVERIFY(loaded);
        QVERIFY(loaded->count() < count);  // names met again are in it once
        QCOMPARE(loaded->names(), putInFileOrder.names());
        // Comparing bytes also checks the stored spellings and data, not only the names.
        QCOMPARE(loaded->toBytes(), putInFileOrder.toBytes());

        // The same entries stored in order load to the same container.
        const std::optional<StreamContainer> sorted = StreamContainer::fromBytes(putInFileOrder.toBytes());
        QVERIFY(sorted);
        QCOMPARE(sorted->toBytes(), putInFileOrder.toBytes());
    }

    void missingFileIsRefused()
    {
        StreamContainer c;
        c.PutStream(QStringLiteral("777777"), "kept");
        QString error;
        QVERIFY(!c.LoadContainer(path(), &error));
        // The message names the file with the platform's path separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path())), qPrintable(error));
        QCOMPARE(c.GetStream(QStringLiteral("777777")), QByteArray("kept"));
    }

    void damagedFileIsRefusedAndKept_data()
    {
        const QByteArray good = Header + int32(1) + entry("777777", "note");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no signature") << QByteArray("  ABCDEFGH") + int32(0);
        // The first byte of a good file is replaced, and in the next row the second byte.
        QTest::newRow("compressed") << QByteArray("&") + good.mid(1);
        QTest::newRow("enciphered") << good.left(1) + "*" + good.mid(2);
        QTest::newRow("negative count") << Header + int32(-1);
        // The count promises two entries but the file holds one.
        QTest::newRow("count too high") << Header + int32(2) + entry("777777", "note");
        QTest::newRow("cut short") << good.chopped(1);
        // The data length field is replaced by −5.
        QTest::newRow("negative length") << Header + int32(1) + entry("777777", "").chopped(4) + int32(-5);
        QTest::newRow("bytes after the last entry") << good + "x";
    }
    // Every damaged file is refused with the same message, the container keeps its one entry, and
    // the file is left byte for byte as written.
    void damagedFileIsRefusedAndKept()
    {
        QFETCH(QByteArray, bytes);
        writeFile(path(), bytes);
        StreamContainer c;
        c.PutStream(QStringLiteral("888888"), "in memory");
        QString error;
        QVERIFY(!c.LoadContainer(path(), &error));
        QVERIFY2(error.contains(QStringLiteral("není platný soubor poznámek")), qPrintable(error));
        QCOMPARE(c.names(), QStringList({"888888"}));
        QCOMPARE(readFile(path()), bytes);
    }

    void failedWriteLeavesTheOldFile()
    {
        const QByteArray old = Header + int32(1) + entry("777777", "old note");
        writeFile(path(), old);
        StreamContainer c;
        c.PutStream(QStringLiteral("777777"), QByteArray(4096, 'x'));
        QString error;
        {
            // The limit lasts only for this block, so the later save runs without it.
            const FileSizeLimit limit(1024);
            QVERIFY(!c.SaveContainer(path(), &error));
        }
        // The system's reason for a full disk follows the name.
        QCOMPARE(error, QStringLiteral("Cannot create file %1\n%2").arg(QDir::toNativeSeparators(path()), qt_error_string(EFBIG)));
        QCOMPARE(readFile(path()), old);
        // No temporary or partial file is left beside the notes file.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"Poznamky.str"}));  // no leftovers

        // Without the limit the same container saves and replaces the old file.
        QVERIFY(c.SaveContainer(path(), &error));
        QCOMPARE(readFile(path()), Header + int32(1) + entry("777777", QByteArray(4096, 'x')));
    }

    void missingFolderIsReported()
    {
        // The folder does not exist, so the file cannot be created there.
        const QString nowhere = m_dir.filePath(QStringLiteral("missing/Poznamky.str"));
        QString error;
        QVERIFY(!StreamContainer().SaveContainer(nowhere, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot create file ") + QDir::toNativeSeparators(nowhere)), qPrintable(error));
    }
};

QTEST_APPLESS_MAIN(TestNoteStore)
#include "tst_notestore.moc"
