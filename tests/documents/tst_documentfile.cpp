#include "documents/documentcipher.h"
#include "documents/documenttext.h"

#include <QTest>

Q_DECLARE_METATYPE(DocumentKind)

namespace {

const QByteArray Key = "tajné heslo";

QByteArray textOfLength(int length)
{
    QByteArray text(length, 'a');
    for (int i = 0; i < length; ++i)
        text[i] = char('a' + i % 26);
    return text;
}

QByteArray enciphered(QByteArrayView text, QByteArrayView key = Key)
{
    QByteArray buffer = documentBuffer(text);
    const bool accepted = EncipherData(buffer, key);
    Q_ASSERT(accepted);
    return buffer;
}

} // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT

private slots:
    void roundTripOfEveryPadding_data()
    {
        QTest::addColumn<int>("textLength");
        for (int n = 0; n <= 16; ++n)
            QTest::addRow("%d bytes", n) << n;
    }

    void roundTripOfEveryPadding()
    {
        QFETCH(int, textLength);
        const QByteArray text = textOfLength(textLength);
        QByteArray file = enciphered(text);

        const int padding = 8 - (8 + textLength + 1) % 8;
        QCOMPARE(file.size(), 8 + textLength + padding + 1);
        QCOMPARE(file.size() % 8, 0);
        QVERIFY(!HasCheckBlock(file));

        QVERIFY(DecipherData(file, Key));
        QVERIFY(HasCheckBlock(file));
        QCOMPARE(file.sliced(8 + textLength), QByteArray(padding, '\1') + char(padding));
        QCOMPARE(documentText(file), text);
    }

    void fileLengths_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fileLength");
        QTest::newRow("empty text") << QByteArray() << 16;
        QTest::newRow("7 bytes") << QByteArray("abcde\r\n") << 24;
        QTest::newRow("8 bytes") << QByteArray("abcdef\r\n") << 24;
    }

    void fileLengths()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, fileLength);
        QCOMPARE(enciphered(text).size(), fileLength);
    }

    void documentBufferLeavesRoomForThePadding()
    {
        QByteArray buffer = documentBuffer("text\r\n");
        const char *const before = buffer.constData();
        QVERIFY(EncipherData(buffer, Key));
        QCOMPARE(buffer.constData(), before);
    }

    void wrongPasswordFailsTheCheckBlock()
    {
        QByteArray file = enciphered("Otázka: ?\r\n");
        QVERIFY(DecipherData(file, "tajné hesla"));
        QVERIFY(!HasCheckBlock(file));
    }

    void shortFilesAreNoDocuments_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("5 bytes") << QByteArray("abcde");
        QTest::newRow("7 bytes of the check block") << DocumentCipher::checkBlock().first(7).toByteArray();
    }

    void shortFilesAreNoDocuments()
    {
        QFETCH(QByteArray, file);
        QByteArray buffer = file;
        DecipherData(buffer, Key);
        QCOMPARE(buffer, file);  // shorter than a block: nothing to decipher
        QVERIFY(!HasCheckBlock(buffer));
    }

    void refusedKeyWritesNothingAndReadsAsStored()
    {
        const QByteArray refused = "heslo31495";
        QByteArray buffer = documentBuffer("text\r\n");
        const QByteArray unenciphered = buffer;
        QVERIFY(!EncipherData(buffer, refused));
        QCOMPARE(buffer, unenciphered);

        QVERIFY(!DecipherData(buffer, refused));
        QCOMPARE(buffer, unenciphered);
        QVERIFY(HasCheckBlock(buffer));
    }

    // The reader drops the padding; a text is never cut short, whatever it ends with.
    void documentTextBetweenCheckBlockAndPadding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("lines") << QByteArray("a\r\nb\r\n");
        QTest::newRow("no final line break") << QByteArray("a\r\nlast");
        QTest::newRow("ends in padding-like bytes") << QByteArray("x\1\1\2");
        QTest::newRow("byte 0 inside") << QByteArray("a\r\nb\0c\r\n", 8);
    }

    void documentTextBetweenCheckBlockAndPadding()
    {
        QFETCH(QByteArray, text);
        QByteArray file = enciphered(text);
        DecipherData(file, Key);
        QCOMPARE(documentText(file), text);
    }

    void damagedPaddingLosesOnlyTheLastLine_data()
    {
        QTest::addColumn<QByteArray>("deciphered");
        QTest::addColumn<QByteArray>("text");
        const QByteArray check = DocumentCipher::checkBlock().toByteArray();
        QTest::newRow("count byte 0") << check + "a\r\nb\r\n" + QByteArray(9, '\1') + '\0'
                                      << QByteArray("a\r\nb\r\n");
        QTest::newRow("count too large") << check + "a\r\n\1\1\1\1\x09" << QByteArray("a\r\n");
        QTest::newRow("not a block multiple") << check + "a\r\nbc\1\1" << QByteArray("a\r\n");
        QTest::newRow("only the check block") << check << QByteArray();
    }

    void damagedPaddingLosesOnlyTheLastLine()
    {
        QFETCH(QByteArray, deciphered);
        QFETCH(QByteArray, text);
        QCOMPARE(documentText(deciphered), text);
    }

    void splittingIntoLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        QTest::newRow("byte 0 ends the text") << QByteArray("a\r\nb\0c\r\n", 8) << QStringList{"a", "b"};
    }

    void splittingIntoLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        QCOMPARE(decodeDocumentText(text), lines);
    }

    void czechTextRoundTrip()
    {
        const QStringList lines = {QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
                                   QStringLiteral("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY – „€“"), QString()};
        const QByteArray text = encodeDocumentText(lines);
        QVERIFY(text.startsWith("P\xf8\xed\x6c\x69\x9a "));  // ř í l i š in code page 1250
        QVERIFY(text.endsWith("\r\n\r\n"));
        QCOMPARE(decodeDocumentText(text), lines);
    }

    void charactersTheCodePageLacks()
    {
        const QString text = QStringLiteral("Kůň ☯ a ☯, 😀 a ä");
        QCOMPARE(charactersOutsideCodePage(text), QStringLiteral("☯😀"));
        QCOMPARE(charactersOutsideCodePage(QStringLiteral("Žluťoučký kůň – „€“")), QString());
        QVERIFY(!toCodePage1250(text));
        QCOMPARE(encodeDocumentText({text}), QByteArray("K\xf9\xf2 ? a ?, ? a \xe4\r\n"));
    }

    void passwordKey_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("plain") << QStringLiteral("heslo") << QByteArray("heslo");
        QTest::newRow("blanks around") << QStringLiteral(" \theslo s mezerou  ") << QByteArray("heslo s mezerou");
        QTest::newRow("Czech letters") << QStringLiteral("kůň") << QByteArray("k\xf9\xf2");
        QTest::newRow("only blanks") << QStringLiteral("   ") << QByteArray("");
    }

    void passwordKey()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, key);
        const std::optional<QByteArray> result = ::passwordKey(typed);
        QVERIFY(result);
        QCOMPARE(*result, key);
    }

    void documentKind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<DocumentKind>("kind");
        QTest::newRow(".txt") << "Data/otazka.txt" << DocumentKind::Plain;
        QTest::newRow(".txg") << "Data/otazka.txg" << DocumentKind::Enciphered;
        QTest::newRow(".TXT") << "Data/otazka.TXT" << DocumentKind::Enciphered;
        QTest::newRow(".Txt") << "otazka.Txt" << DocumentKind::Enciphered;
        QTest::newRow("no extension") << "Data/otazka" << DocumentKind::Enciphered;
        QTest::newRow("other extension") << "otazka.doc" << DocumentKind::Enciphered;
        QTest::newRow("two dots") << "otazka.txt.bak" << DocumentKind::Enciphered;
        QTest::newRow("last dot counts") << "otazka.old.txt" << DocumentKind::Plain;
        QTest::newRow("dot in a folder") << "/home/a.txt/otazka" << DocumentKind::Enciphered;
        QTest::newRow("trailing dot") << "otazka.txt." << DocumentKind::Enciphered;
    }

    void documentKind()
    {
        QFETCH(QString, path);
        QFETCH(DocumentKind, kind);
        QCOMPARE(documentKindOf(path), kind);
    }
};

QTEST_APPLESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
