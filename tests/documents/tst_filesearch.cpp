#include "documents/documentcipher.h"
#include "documents/documenttext.h"
#include "documents/filesearch.h"
#include "documents/hexagrammarker.h"
#include "platform/textsearch.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// What the find window found before it searched the stored bytes: the stored text decoded into
// lines, the marker line left out, searched with the rule of both find windows.
qsizetype decodedSearch(QByteArrayView stored, const QString &what, TextSearchOptions options)
{
    const QStringList lines = HexagramMarker::fromFileLines(decodeDocumentText(stored)).lines;
    return findText(lines.join(u'\n'), what, 0, options);
}

QByteArray cp1250(QStringView text)
{
    return QStringEncoder("windows-1250").encode(text);
}

QString decodedByte(int b)
{
    const char byte = static_cast<char>(b);
    return QStringDecoder("windows-1250").decode(QByteArrayView(&byte, 1));
}

const TextSearchOptions AllOptions[] = {{false, false}, {false, true}, {true, false}, {true, true}};

// Empty when the finder finds in the stored bytes what the decoded text gives, else what differs.
// For a search text within one line and a document without a marker line, whose text is not
// shown, the look at the bytes alone must tell exactly whether there is an occurrence, not
// merely never miss one.
QString disagreement(const DocumentTextFinder &finder, QByteArrayView stored, const QString &what,
                     TextSearchOptions options)
{
    const qsizetype expected = decodedSearch(stored, what, options);
    const qsizetype found = finder.find(stored);
    const bool exact = !stored.toByteArray().toUpper().contains("CHHEX:") && !what.contains(u'\r')
                       && !what.contains(u'\n');
    const bool holds = finder.holds(stored);
    if (found == expected && (expected < 0 || holds) && (!exact || holds == (expected >= 0)))
        return QString();
    return QStringLiteral("\"%1\" in bytes %2 (match case %3, whole words %4): found %5 (holds %6), decoded %7")
        .arg(what, QString::fromLatin1(stored.toByteArray().toHex(' ')))
        .arg(options.matchCase)
        .arg(options.wholeWords)
        .arg(found)
        .arg(holds)
        .arg(expected);
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestFileSearch : public QObject {
    Q_OBJECT

private slots:
    // Each character a search text can hold against each byte, alone and in a word, at the start
    // of a document and far enough into it to be looked at sixteen bytes at a time: the stored
    // bytes give exactly what the decoded text gives, with both ticks either way. Characters
    // whose folded form is shared with a byte of the code page ("ſ" with "s", the Kelvin sign
    // with "k", "µ" with "μ") are among them.
    void everyCharacterAgainstEveryByte()
    {
        QString characters;
        for (int b = 1; b < 256; ++b)
            characters += decodedByte(b);
        characters += QStringLiteral("ſμΜ\u212AİıẞßÿŸ€☯");
        characters += QChar(0xFFFD);

        for (const TextSearchOptions options : AllOptions) {
            for (const QChar c : std::as_const(characters)) {
                const DocumentTextFinder alone(QString(c), options);
                const DocumentTextFinder inWord(QStringLiteral("a") + c + QStringLiteral("b"), options);
                for (int b = 1; b < 256; ++b) {
                    if (b == '\r' || b == '\n')
                        continue;
                    const QByteArray byte(1, static_cast<char>(b));
                    const QByteArray far(21, '~');
                    const QString word = QStringLiteral("a") + c + QStringLiteral("b");
                    const QString problem = disagreement(alone, byte, QString(c), options)
                                            + disagreement(alone, far + byte + far, QString(c), options)
                                            + disagreement(inWord, "xa" + byte + "b", word, options)
                                            + disagreement(inWord, far + "xa" + byte + "b" + far, word, options);
                    QVERIFY2(problem.isEmpty(), qPrintable(problem));
                }
            }
        }
    }

    // Whole words: every byte on either side of a word, and search texts that begin or end with
    // a character that is no letter or digit.
    void wholeWordEdges_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("Czech word") << QStringLiteral("Země");
        QTest::newRow("capital accented first") << QStringLiteral("Řád");
        QTest::newRow("digit last") << QStringLiteral("hexagram 64");
        QTest::newRow("full stop last") << QStringLiteral("síla.");
        QTest::newRow("dash first") << QStringLiteral("-ová");
        QTest::newRow("caron first") << QStringLiteral("ˇa");
        QTest::newRow("one letter") << QStringLiteral("ž");
    }

    void wholeWordEdges()
    {
        QFETCH(QString, what);
        const QByteArray stored = cp1250(what);
        for (const TextSearchOptions options : AllOptions) {
            const DocumentTextFinder finder(what, options);
            for (int b = 1; b < 256; ++b) {
                if (b == '\r' || b == '\n')
                    continue;
                const QByteArray byte(1, static_cast<char>(b));
                for (const QByteArray &text : {byte + stored, stored + byte, byte + stored + byte,
                                               byte + stored + byte + " " + stored}) {
                    // Before the sixteen bytes looked at together, in their last place, in the rest.
                    for (const qsizetype lead : {0, 15, 29}) {
                        const QByteArray placed = QByteArray(lead, ',') + text + QByteArray(lead, ',');
                        const QString problem = disagreement(finder, placed, what, options);
                        QVERIFY2(problem.isEmpty(), qPrintable(problem));
                    }
                }
            }
        }
    }

    // Where the match is placed in the text shown, which the stored line breaks and a marker
    // line do not follow.
    void positionsInTheShownText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<qsizetype>("position");
        QTest::newRow("first line") << QByteArray("K\xe1men\r\n") << QStringLiteral("kámen") << false << qsizetype(0);
        QTest::newRow("behind CR LF") << QByteArray("ab\r\ncd\r\nk\xe1men\r\n") << QStringLiteral("KÁMEN") << false
                                      << qsizetype(6);
        QTest::newRow("behind lone CR and LF") << QByteArray("ab\rcd\nk\xe1men") << QStringLiteral("kámen") << false
                                               << qsizetype(6);
        QTest::newRow("marker line hidden") << QByteArray("CHHEX:978678\r\nOt\xe1zka: k\xe1men\r\n")
                                            << QStringLiteral("kámen") << false << qsizetype(8);
        QTest::newRow("broken marker hidden too") << QByteArray("CHHEX:12 k\xe1men\r\nk\xe1men\r\n")
                                                  << QStringLiteral("kámen") << false << qsizetype(0);
        QTest::newRow("only in the marker line") << QByteArray("CHHEX:978678\r\nnic\r\n") << QStringLiteral("chhex")
                                                 << false << qsizetype(-1);
        QTest::newRow("marker only in the second line") << QByteArray("a\r\nCHHEX:978678\r\n")
                                                        << QStringLiteral("CHHEX") << false << qsizetype(2);
        QTest::newRow("nothing behind a byte 0") << QByteArray("abc\0k\xe1men\r\n", 12) << QStringLiteral("kámen")
                                                 << false << qsizetype(-1);
        QTest::newRow("a word at the end of a line") << QByteArray("kamen\r\nk\xe1men\r\nx") << QStringLiteral("kámen")
                                                     << true << qsizetype(6);
        QTest::newRow("part of a longer word only") << QByteArray("Zem\xec" "pis\r\n") << QStringLiteral("Země") << true
                                                    << qsizetype(-1);
        QTest::newRow("second occurrence is a word") << QByteArray("Zem\xec" "pis, Zem\xec.") << QStringLiteral("země")
                                                     << true << qsizetype(9);
        QTest::newRow("empty document") << QByteArray() << QStringLiteral("a") << false << qsizetype(-1);
        QTest::newRow("empty search text") << QByteArray("abc") << QString() << false << qsizetype(-1);
        QTest::newRow("character outside the code page") << QByteArray("abc") << QStringLiteral("a☯") << false
                                                         << qsizetype(-1);
        QTest::newRow("across a line break") << QByteArray("ko\r\nnec") << QStringLiteral("ko\nnec") << false
                                             << qsizetype(0);
        QTest::newRow("across a lone CR") << QByteArray("x ko\rnec") << QStringLiteral("ko\nnec") << false
                                          << qsizetype(2);
        QTest::newRow("longer than the text") << QByteArray("ab") << QStringLiteral("abc") << false << qsizetype(-1);
    }

    void positionsInTheShownText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, what);
        QFETCH(bool, wholeWords);
        QFETCH(qsizetype, position);
        const TextSearchOptions options{false, wholeWords};
        QCOMPARE(DocumentTextFinder(what, options).find(stored), position);
        QCOMPARE(decodedSearch(stored, what, options), position);
    }

    // Random documents of letters that fold into one another, words and line breaks, each
    // searched with texts of the same letters: the stored bytes never disagree with the decoded
    // text, and a document they hold nothing in holds nothing.
    void randomDocumentsAgreeWithTheDecodedText()
    {
        const QByteArray alphabet = cp1250(u"aAáÁčČšŠ ž.Ž1-\r\n") + QByteArray("\0s", 2);
        QRandomGenerator random(20260414);
        const auto pick = [&](int length) {
            QByteArray bytes;
            for (int i = 0; i < length; ++i)
                bytes.append(alphabet[random.bounded(static_cast<int>(alphabet.size()))]);
            return bytes;
        };
        for (int round = 0; round < 20000; ++round) {
            const QByteArray stored = pick(random.bounded(80));
            QString what = QStringDecoder("windows-1250").decode(pick(1 + random.bounded(3)));
            what.remove(u'\0');
            const TextSearchOptions options = AllOptions[random.bounded(4)];
            const QString problem = disagreement(DocumentTextFinder(what, options), stored, what, options);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    void enciphered()
    {
        const QByteArray text = cp1250(u"CHHEX:978678\r\nOtázka: kámen\r\n");
        const QByteArray file = *sealDocument(text, *checkPassword(u"heslo").key);
        const DocumentTextFinder finder(u"Kámen", {});
        QCOMPARE(finder.findInEnciphered(file, *checkPassword(u"heslo").key), std::optional<qsizetype>(8));
        QCOMPARE(finder.findInEnciphered(file, *checkPassword(u"jiné").key), std::nullopt);
        QCOMPARE(DocumentTextFinder(u"voda", {}).findInEnciphered(file, *checkPassword(u"heslo").key),
                 std::optional<qsizetype>(-1));
        // The padding is never searched: it is no part of the text.
        QCOMPARE(DocumentTextFinder(QString(QChar(1)), {}).findInEnciphered(file, *checkPassword(u"heslo").key),
                 std::optional<qsizetype>(-1));
    }

    // The order and the files QDir gives for "*.txt", then "*.txg", with hidden files, by name
    // in small letters: the walk lists the folder itself and must agree.
    void walkAgreesWithQDir()
    {
        QTemporaryDir dir;
        QDir folder(dir.path());
        for (const char16_t *name : {u"b.txt", u"A.txt", u"Č.txt", u"c.txt", u"ž.txt", u"Z.TXT", u".skrytý.txt",
                                    u".txt", u"x.txt.bak", u"txt", u"zápis.txg", u"Q.TxG", u"10.txt", u"9.txt",
                                    u"_.txt", u"mezera .txt", u"Ω.txt", u"ω.txg"})
            QVERIFY(write(folder.filePath(QString::fromUtf16(name)), "x"));
        QVERIFY(folder.mkdir(QStringLiteral("složka.txt")));
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("b.txt")), folder.filePath(QStringLiteral("odkaz.txt"))));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("nikde")), folder.filePath(QStringLiteral("mrtvý.txt"))));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("složka.txt")), folder.filePath(QStringLiteral("kam.txg"))));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("roura.txt"))).constData(), 0600), 0);
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("roura.txt")), folder.filePath(QStringLiteral("k rouře.txg"))));
#endif
        QStringList expected;
        for (const QString &pattern : {QStringLiteral("*.txt"), QStringLiteral("*.txg")}) {
            for (const QString &name :
                 folder.entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
                expected << folder.filePath(name);
        }
        QVERIFY(expected.contains(folder.filePath(QStringLiteral(".skrytý.txt"))));

        QStringList walked;
        DocumentFolderWalk walk(dir.path());
        while (const std::optional<QString> path = walk.next())
            walked << *path;
        QCOMPARE(walked, expected);
        QCOMPARE(walk.next(), std::nullopt);
    }

    // The enciphered files are listed when the plain ones are through.
    void encipheredFilesListedWhenReached()
    {
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath(QStringLiteral("a.txt")), "a"));
        QVERIFY(write(dir.filePath(QStringLiteral("b.txg")), "b"));
        DocumentFolderWalk walk(dir.path());
        QCOMPARE(walk.next(), dir.filePath(QStringLiteral("a.txt")));
        QVERIFY(write(dir.filePath(QStringLiteral("a.txg")), "a"));
        QVERIFY(write(dir.filePath(QStringLiteral("c.txt")), "c"));
        QCOMPARE(walk.next(), dir.filePath(QStringLiteral("a.txg")));
        QCOMPARE(walk.next(), dir.filePath(QStringLiteral("b.txg")));
        QCOMPARE(walk.next(), std::nullopt);

        DocumentFolderWalk none(dir.filePath(QStringLiteral("není")));
        QCOMPARE(none.next(), std::nullopt);
    }

    void readingFiles()
    {
        QTemporaryDir dir;
        QByteArray large(200 * 1024, 'x');
        large[100000] = 'y';
        QVERIFY(write(dir.filePath(QStringLiteral("velký.txt")), large));
        QVERIFY(write(dir.filePath(QStringLiteral("malý.txt")), "ab"));
        QVERIFY(write(dir.filePath(QStringLiteral("prázdný.txt")), QByteArray()));

        QByteArray buffer;
        QCOMPARE(readDocumentFile(dir.filePath(QStringLiteral("velký.txt")), buffer), std::nullopt);
        QCOMPARE(buffer, large);
        QCOMPARE(readDocumentFile(dir.filePath(QStringLiteral("malý.txt")), buffer), std::nullopt);
        QCOMPARE(buffer, QByteArray("ab"));
        QCOMPARE(readDocumentFile(dir.filePath(QStringLiteral("prázdný.txt")), buffer), std::nullopt);
        QCOMPARE(buffer, QByteArray());

        buffer = "staré";
        const std::optional<FileFailure> missing = readDocumentFile(dir.filePath(QStringLiteral("není.txt")), buffer);
        QVERIFY(missing);
        QCOMPARE(missing->step, FileFailure::Step::Open);
        QVERIFY(!missing->reason.isEmpty());
        QCOMPARE(buffer, QByteArray());
        QVERIFY(readDocumentFile(dir.path(), buffer));  // a folder
    }

#ifdef Q_OS_UNIX
    // A pipe named like a document would wait for a writer for ever; a file that reports no size
    // is read to its end.
    void specialFiles()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("roura.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QByteArray buffer;
        const std::optional<FileFailure> refused = readDocumentFile(pipe, buffer);
        QVERIFY(refused);
        QCOMPARE(refused->reason, QStringLiteral("Nejde o obyčejný soubor."));

        QCOMPARE(readDocumentFile(QStringLiteral("/proc/self/status"), buffer), std::nullopt);
        QVERIFY(buffer.contains("Name:"));
    }
#endif
};

QTEST_APPLESS_MAIN(TestFileSearch)
#include "tst_filesearch.moc"
