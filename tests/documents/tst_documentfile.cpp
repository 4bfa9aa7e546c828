/*
 * Tests the enciphered document format and its helpers. checkPassword turns typed text into a
 * DocumentKey. sealDocument or sealDocumentBuffer then writes the check block, the text, padding
 * bytes and a count byte under Blowfish, and openDocument reverses this, marking the result
 * damaged when the padding is not intact. A separate Blowfish, keyed straight from code page 1250
 * bytes, checks the stored format apart from the code that writes it. Other tests cover conversion
 * to and from code page 1250, splitting into lines, the overwriting holders SecretText and
 * SecretBytes, and the choice of document kind by extension.
 */
#include "documents/blowfish.h"
#include "documents/documentcipher.h"
#include "documents/documenttext.h"
#include "documents/secret.h"

#include <QTest>

#include <algorithm>
#include <type_traits>

// Registering the enums lets addColumn and QFETCH carry them as test data.
Q_DECLARE_METATYPE(DocumentKind)
Q_DECLARE_METATYPE(PasswordVerdict)

static_assert(!std::is_copy_constructible_v<DocumentKey> && std::is_move_constructible_v<DocumentKey>);
static_assert(!std::is_copy_constructible_v<SecretText> && std::is_move_constructible_v<SecretText>);

namespace {

const QString Password = QStringLiteral("tajné heslo");
const QByteArray KeyBytes = "tajn\xe9 heslo";  // the password in code page 1250

// DocumentKey cannot be copied, so the key is moved out of the check. Callers pass only passwords
// that yield a key.
DocumentKey keyOf(const QString &password)
{
    PasswordCheck check = checkPassword(password);
    Q_ASSERT(check.key);
    return std::move(*check.key);
}

QByteArray textOfLength(int length)
{
    QByteArray text(length, 'a');
    // Letters run a to z and then start again, so length 30 gives "abc…zabcd".
    for (int i = 0; i < length; ++i)
        text[i] = char('a' + i % 26);
    return text;
}

QByteArray sealed(QByteArrayView text, const QString &password = Password)
{
    const std::optional<QByteArray> file = sealDocument(text, keyOf(password));
    Q_ASSERT(file);
    return *file;
}

// Blowfish by itself, apart from the document functions, so that the format is checked and not
// merely read back by the code that wrote it.
QByteArray cipheredWith(QByteArray bytes, QByteArrayView keyBytes, bool encipher)
{
    Blowfish cipher;
    // qFatal stops the whole run, because a refused key here would make every comparison
    // meaningless.
    if (!cipher.KeySetup(keyBytes))
        qFatal("refused test key");
    if (encipher)
        cipher.encipher(bytes.data(), bytes.size());
    else
        cipher.decipher(bytes.data(), bytes.size());
    return bytes;
}

QByteArray checkBlock()
{
    // This is the block that every deciphered file starts with. Its first 8 bytes come before the
    // text, as the size formula in everyPadding shows.
    return DocumentCipher::checkBlock().toByteArray();
}

} // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT

private slots:
    // Files written before the cipher path was gathered in one place: every release must keep
    // reading them, and write the same bytes.
    void knownFiles_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("file");
        // The blanks around the password are stripped by checkPassword. The text is 30 bytes (14 +
        // 14 + 2 with CR LF after each line), so 8 + 30 + 1 = 39 leaves padding 1 and a 40-byte
        // file. The empty document gets padding 7 and a 16-byte file.
        QTest::newRow("marker and Czech text")
            << QStringLiteral("  tajné heslo ") << encodeDocumentText({"CHHEX:978678", "Otázka: kůň?", ""})
            << QByteArray::fromHex("a37021346035d36848135f629b2728b6de00b255891be0280b8806dbfe3d13bd2b9fe6e7dab5daf6");
        QTest::newRow("empty document") << QStringLiteral("kůň") << QByteArray()
                                        << QByteArray::fromHex("aee011b8bac496aea86cac92de78fc2d");
    }

    void knownFiles()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, file);
        const DocumentKey key = keyOf(password);
        QCOMPARE(sealDocument(text, key).value_or(QByteArray()), file);
        const std::optional<OpenedDocument> opened = openDocument(file, key);
        QVERIFY(opened);
        QCOMPARE(opened->text, text);
        QVERIFY(!opened->damaged);
    }

    void everyPadding_data()
    {
        QTest::addColumn<int>("textLength");
        for (int n = 0; n <= 16; ++n)
            QTest::addRow("%d bytes", n) << n;
    }

    void everyPadding()
    {
        QFETCH(int, textLength);
        const QByteArray text = textOfLength(textLength);
        const QByteArray file = sealed(text);

        // The padding is between 1 and 8 bytes, so check block + text + padding + count byte
        // always fills whole blocks. For n = 0 it is 8 − 9 % 8 = 7, and for n = 7 it is 8 − 16 % 8
        // = 8.
        const int padding = 8 - (8 + textLength + 1) % 8;
        QCOMPARE(file.size(), 8 + textLength + padding + 1);
        // The file must not start with the check block in the clear, which shows the cipher ran.
        QVERIFY(!file.startsWith(checkBlock()));
        // Deciphered with plain Blowfish, the file must be the check block, the text, padding
        // bytes of value 1, and one final byte equal to the padding count.
        QCOMPARE(cipheredWith(file, KeyBytes, false), checkBlock() + text + QByteArray(padding, '\1') + char(padding));

        const std::optional<OpenedDocument> opened = openDocument(file, keyOf(Password));
        QVERIFY(opened);
        QCOMPARE(opened->text, text);
        QVERIFY(!opened->damaged);
    }

    void fileLengths_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fileLength");
        // 0 bytes gives padding 7 and 16 in all. 7 bytes gives padding 8 and 24. 8 bytes gives
        // padding 7 and also 24.
        QTest::newRow("empty text") << QByteArray() << 16;
        QTest::newRow("7 bytes") << QByteArray("abcde\r\n") << 24;
        QTest::newRow("8 bytes") << QByteArray("abcdef\r\n") << 24;
    }

    void fileLengths()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, fileLength);
        QCOMPARE(sealed(text).size(), fileLength);
    }

    void sealingInPlaceKeepsTheBuffer()
    {
        QByteArray buffer = documentBuffer("text\r\n");
        const char *const before = buffer.constData();
        // Sealing pads and enciphers inside the buffer's own allocation: the data pointer must not
        // move, and the bytes must match those sealDocument writes.
        QVERIFY(sealDocumentBuffer(buffer, keyOf(Password)));
        QCOMPARE(buffer.constData(), before);
        QCOMPARE(buffer, sealed("text\r\n"));
    }

    void passwordRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<PasswordVerdict>("verdict");
        QTest::addColumn<QByteArray>("keyBytes");           // with a key
        QTest::addColumn<QString>("refusedCharacters");     // with OutsideCodePage
        using V = PasswordVerdict;
        QTest::newRow("plain") << "heslo" << V::Usable << QByteArray("heslo") << QString();
        QTest::newRow("blanks around") << " \theslo s mezerou  \n" << V::Usable << QByteArray("heslo s mezerou") << QString();
        QTest::newRow("Czech letters") << "kůň" << V::Usable << QByteArray("k\xf9\xf2") << QString();
        QTest::newRow("empty") << "" << V::Empty << QByteArray() << QString();
        QTest::newRow("only blanks") << " \t\r\n " << V::Empty << QByteArray() << QString();
        // The limit is 255 characters after the surrounding blanks are stripped, so 256 is too
        // long, while 255 with a blank on each side is still usable.
        QTest::newRow("255 characters") << QString(255, u'h') << V::Usable << QByteArray(255, 'h') << QString();
        QTest::newRow("256 characters") << QString(256, u'h') << V::TooLong << QByteArray() << QString();
        QTest::newRow("255 characters and blanks") << QString(u' ' + QString(255, u'h') + u' ') << V::Usable
                                                   << QByteArray(255, 'h') << QString();
        // Each character missing from the code page is listed once, in order of first appearance:
        // ☯ occurs twice but appears once.
        QTest::newRow("outside the code page") << "jin☯ a jang 中☯" << V::OutsideCodePage << QByteArray() << "☯中";
        // The cipher refuses this password's schedule, yet checkPassword still returns a key, with
        // the RefusedKey verdict.
        QTest::newRow("refused key") << "heslo31495" << V::RefusedKey << QByteArray("heslo31495") << QString();
    }

    void passwordRule()
    {
        QFETCH(QString, typed);
        QFETCH(PasswordVerdict, verdict);
        QFETCH(QByteArray, keyBytes);
        QFETCH(QString, refusedCharacters);
        const PasswordCheck check = checkPassword(typed);
        QCOMPARE(check.verdict, verdict);
        QCOMPARE(check.refusedCharacters, refusedCharacters);
        // A key comes back only for the rows that list key bytes, the Usable and RefusedKey rows.
        QCOMPARE(bool(check.key), !keyBytes.isEmpty());
        if (!check.key)
            return;
        // isAccepted is true only for Usable keys, which separates the RefusedKey row.
        QCOMPARE(check.key->isAccepted(), verdict == PasswordVerdict::Usable);
        if (verdict != PasswordVerdict::Usable)
            return;
        // The key is those bytes: a file sealed with it opens with Blowfish keyed by them.
        const std::optional<QByteArray> file = sealDocument("text", *check.key);
        QVERIFY(file);
        // Deciphering with the expected bytes shows that the key is exactly the trimmed password
        // in code page 1250.
        QVERIFY(cipheredWith(*file, keyBytes, false).startsWith(checkBlock()));
    }

    // The key schedule runs once per password, and the key opens one file after another.
    void oneKeyOpensManyDocuments()
    {
        const DocumentKey key = keyOf(Password);
        const DocumentKey other = keyOf(QStringLiteral("jiné heslo"));
        // Forty texts of lengths 0, 3, … 117 are sealed and opened with one key built once. The
        // other key must open none of them.
        for (int n = 0; n < 40; ++n) {
            const QByteArray text = textOfLength(n * 3);
            const std::optional<QByteArray> file = sealDocument(text, key);
            QVERIFY(file);
            QVERIFY(!openDocument(*file, other));
            const std::optional<OpenedDocument> opened = openDocument(*file, key);
            QVERIFY(opened);
            QCOMPARE(opened->text, text);
        }
    }

    void wrongPasswordOpensNothing()
    {
        const QByteArray file = sealed("Otázka: ?\r\n");
        // A one-letter or one-case difference gives no document at all, not a damaged one.
        QVERIFY(!openDocument(file, keyOf(QStringLiteral("tajné hesla"))));
        QVERIFY(!openDocument(file, keyOf(QStringLiteral("Tajné heslo"))));
    }

    void shortFilesAreNoDocuments_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("5 bytes") << QByteArray("abcde");
        // Anything shorter than the 8-byte check block is not a document, even when its bytes are
        // the start of that block.
        QTest::newRow("7 bytes of the check block") << checkBlock().first(7);
    }

    void shortFilesAreNoDocuments()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!openDocument(file, keyOf(Password)));
    }

    // A key the cipher refuses seals nothing, and deciphers nothing: what is stored is taken as
    // it is, so a file holding the check block and the text unenciphered opens.
    void refusedKeySealsNothingAndOpensAsStored()
    {
        const PasswordCheck check = checkPassword(u"heslo31495");
        QVERIFY(check.key);
        // A refused key makes sealing return nothing and leaves the buffer as it was.
        QVERIFY(!sealDocument("text\r\n", *check.key));
        QByteArray buffer = documentBuffer("text\r\n");
        const QByteArray unenciphered = buffer;
        QVERIFY(!sealDocumentBuffer(buffer, *check.key));
        QCOMPARE(buffer, unenciphered);

        // documentBuffer gives the check block and the text, so "\1\1" adds padding 1 and its
        // count for the 6-byte text, giving 16 bytes. The refused key opens these as stored, but a
        // properly sealed file does not open under it.
        const std::optional<OpenedDocument> opened = openDocument(unenciphered + "\1\1", *check.key);
        QVERIFY(opened);
        QCOMPARE(opened->text, QByteArray("text\r\n"));
        QVERIFY(!openDocument(sealed("text\r\n"), *check.key));
    }

    // The reader drops the padding; a text is never cut short, whatever it ends with.
    void documentTextBetweenCheckBlockAndPadding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("lines") << QByteArray("a\r\nb\r\n");
        QTest::newRow("no final line break") << QByteArray("a\r\nlast");
        // The count byte at the end decides what is cut, so a text ending in bytes like 1 and 2
        // stays whole.
        QTest::newRow("ends in padding-like bytes") << QByteArray("x\1\1\2");
        // The explicit length 8 keeps the byte 0 inside the text. openDocument returns it,
        // although decodeDocumentText stops there.
        QTest::newRow("byte 0 inside") << QByteArray("a\r\nb\0c\r\n", 8);
    }

    void documentTextBetweenCheckBlockAndPadding()
    {
        QFETCH(QByteArray, text);
        const std::optional<OpenedDocument> opened = openDocument(sealed(text), keyOf(Password));
        QVERIFY(opened);
        QCOMPARE(opened->text, text);
        QVERIFY(!opened->damaged);
    }

    // Without an intact padding the last line goes, where the padding belongs, and the document
    // says it is damaged.
    void damagedPaddingLosesOnlyTheLastLine_data()
    {
        QTest::addColumn<QByteArray>("deciphered");
        QTest::addColumn<QByteArray>("text");
        const QByteArray check = checkBlock();
        // Count byte 0: 8 + 6 + 9 + 1 = 24 bytes. Whatever follows the last line break is dropped,
        // so the padding bytes go and "a\r\nb\r\n" stays.
        QTest::newRow("count byte 0") << check + "a\r\nb\r\n" + QByteArray(9, '\1') + '\0'
                                      << QByteArray("a\r\nb\r\n");
        // A count of 9 is more than a block can hold. The 16 bytes lose everything after "a\r\n".
        QTest::newRow("count too large") << check + "a\r\n\1\1\1\1\x09" << QByteArray("a\r\n");
        // 15 bytes are not a whole number of blocks; the text again ends at its last line break.
        QTest::newRow("not a block multiple") << check + "a\r\nbc\1\1" << QByteArray("a\r\n");
        QTest::newRow("only the check block") << check << QByteArray();
        // 24 bytes whose last byte is too large as a count, so the unfinished third line is lost.
        QTest::newRow("cut after a block") << check + "prvn\xed\r\ndruh\xfd\r\nt\xf8" << QByteArray("prvn\xed\r\ndruh\xfd\r\n");
    }

    void damagedPaddingLosesOnlyTheLastLine()
    {
        QFETCH(QByteArray, deciphered);
        QFETCH(QByteArray, text);
        const std::optional<OpenedDocument> opened =
            openDocument(cipheredWith(deciphered, KeyBytes, true), keyOf(Password));
        QVERIFY(opened);
        QCOMPARE(opened->text, text);
        QVERIFY(opened->damaged);
    }

    void truncatedFileIsDamaged()
    {
        const QByteArray text = "Otázka: první řádek\r\nVýklad: druhý řádek\r\n";
        const QByteArray file = sealed(text);
        // Removing the last 8-byte block takes the padding with it. The document still opens, but
        // damaged, holding a shorter start of the text.
        const std::optional<OpenedDocument> opened = openDocument(file.chopped(8), keyOf(Password));
        QVERIFY(opened);
        QVERIFY(opened->damaged);
        QVERIFY(text.startsWith(opened->text));
        QVERIFY(opened->text.size() < text.size());
    }

    // The holder is the only owner of its buffer, and overwrites it; a buffer it still shares is
    // not its own to overwrite.
    void secretOverwritesItsOwnBuffer()
    {
        SecretText secret(QString::fromUtf8("tajné heslo"));
        const QChar *const characters = secret.value().constData();
        const qsizetype size = secret.value().size();
        // After overwrite the holder is empty, and each of its former characters reads as null.
        secret.overwrite();
        QVERIFY(secret.isEmpty());
        QVERIFY(std::all_of(characters, characters + size, [](QChar c) { return c.isNull(); }));

        QByteArray kept = QByteArray("k\xf9\xf2 a k\xf9\xf2");
        // kept owns its own data, and copy then shares it. SecretBytes holding a shared buffer
        // must leave it intact, so kept keeps its bytes.
        kept.detach();
        QByteArray copy = kept;
        SecretBytes shared(std::move(copy));
        shared.overwrite();
        QCOMPARE(kept, QByteArray("k\xf9\xf2 a k\xf9\xf2"));

        SecretText moved(QString::fromUtf8("heslo"));
        SecretText taken(std::move(moved));
        // The moved-from holder is left empty, so the password lives only in the new one.
        QVERIFY(moved.isEmpty());
        QCOMPARE(taken.value(), QStringLiteral("heslo"));
    }

    void splittingIntoLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb") << QStringList{"a", "b"};
        // LF followed by CR counts as two breaks with an empty line between, while CR LF counts as
        // one.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        // Byte 0 ends the text: "c\r\n" after it is not returned.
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
        // Every line, the last empty one included, ends with CR LF, hence the two pairs at the
        // end.
        QVERIFY(text.endsWith("\r\n\r\n"));
        QCOMPARE(decodeDocumentText(text), lines);
    }

    void charactersTheCodePageLacks()
    {
        const QString text = QStringLiteral("Kůň ☯ a ☯, 😀 a ä");
        // ä is in the code page (it is written as \xe4), while ☯ and 😀 are not. Each is listed
        // once.
        QCOMPARE(charactersOutsideCodePage(text), QStringLiteral("☯😀"));
        QCOMPARE(charactersOutsideCodePage(QStringLiteral("Žluťoučký kůň – „€“")), QString());
        QVERIFY(!toCodePage1250(text));
        // Unlike toCodePage1250, which fails the whole text, encoding writes one ? for each
        // missing character, the two-unit 😀 included.
        QCOMPARE(encodeDocumentText({text}), QByteArray("K\xf9\xf2 ? a ?, ? a \xe4\r\n"));
    }

    void documentKind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<DocumentKind>("kind");
        // Only a last suffix of exactly lower-case ".txt" gives a plain document. Upper or mixed
        // case, no extension, a trailing dot or a dot in a folder name all mean enciphered.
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
