/*
 * Tests SettingsStore, which keeps string, integer and boolean values under one key of a REGEDIT4
 * text file, found at a given path or at HEXORA_SETTINGS. Opening reads the file once into memory.
 * Reads and writes then use that copy, and closing writes the file, keeping values other stores
 * saved meanwhile and every byte the store does not own. Failures arrive as SettingsError
 * messages, checked word for word. Each test starts with the file removed in one shared temporary
 * folder. FileWrites counts writes to the file, and FileSizeLimit makes a write run out of space.
 */
#include "settings/settingsstore.h"
#include "tests/settings/filewrites.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace {

// The exact bytes that closing writes for an empty key; expected files are built by appending
// value lines to it.
const QByteArray header = "REGEDIT4\n\n[\\software\\Tarvo\\Hexora2.1]\n";

// If open fails, QVERIFY records a test failure and returns from this helper only; the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The C library's text for an errno value, decoded as the locale does, for comparison with the
// reason the store reports.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object; init removes only the settings file, so the Tarvo
    // subfolder and other files made by earlier tests may remain.
    QTemporaryDir m_dir;
    QString m_path;

    // Returns the store still open; tests that write through the returned temporary rely on its
    // destruction to save the value, as stringsRoundTrip shows by reading it back in a second
    // store.
    SettingsStore openedStore(bool create = true)
    {
        SettingsStore store(m_path);
        store.open(create);
        return store;
    }

private slots:
    // Runs before every test, so each starts with no settings file at m_path.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Tarvo/Hexora2.1.reg"));
        QFile::remove(m_path);
    }

    void defaultFileCanBeMoved()
    {
        // When set, the variable replaces the default path of a store made without one; it is
        // unset again so later tests see the default.
        qputenv("HEXORA_SETTINGS", m_path.toUtf8());
        QCOMPARE(SettingsStore().filePath(), m_path);
        qunsetenv("HEXORA_SETTINGS");
    }

    void missingFileIsMissingKey()
    {
        SettingsStore store(m_path);
        QVERIFY(!store.keyExists());
        // Opening without create on a missing file fails and must not make the file.
        QVERIFY(!store.open(false));
        QVERIFY(!store.isOpen());
        QVERIFY(!QFile::exists(m_path));
    }

    void openWithCreateMakesFolderAndKey()
    {
        SettingsStore store(m_path);
        QVERIFY(store.open(true));
        QVERIFY(!QFile::exists(m_path)); // written when the key is closed
        store.close();
        // Creating alone writes the bare header, and a fresh store then finds the key.
        QCOMPARE(readFile(m_path), header);
        QVERIFY(SettingsStore(m_path).keyExists());
    }

    void fileWithoutTheKeyHasNoKey()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // A value under another section does not make this key exist.
        writeFile(m_path, "REGEDIT4\n\n[\\software\\Other]\n\"FS\"=dword:00000001\n");
        SettingsStore store(m_path);
        QVERIFY(!store.keyExists());
        QVERIFY(!store.open(false));
    }

    // Values that need escapes or lie outside ASCII: an empty string, backslashes and quotes,
    // Czech letters, and line breaks inside the value.
    void stringsRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("Arial CE,11,0000,$00E8F4D0");
        QTest::newRow("empty") << QString();
        QTest::newRow("backslashes and quotes") << QStringLiteral("C:\\Program Files\\\"Hexora\"\\");
        QTest::newRow("czech") << QStringLiteral("Přehrávat náhodně");
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\n");
    }
    void stringsRoundTrip()
    {
        QFETCH(QString, value);
        // Written by one store and read by a second one that reads the file anew.
        openedStore().writeString(QStringLiteral("Dir"), value);
        QCOMPARE(openedStore(false).readString(QStringLiteral("Dir")), value);
    }

    void integersRoundTrip_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << 0;
        QTest::newRow("ten") << 10;
        QTest::newRow("minus one") << -1;
        // The ends of int must survive the 32-bit dword form.
        QTest::newRow("smallest") << std::numeric_limits<int>::min();
        QTest::newRow("largest") << std::numeric_limits<int>::max();
    }
    void integersRoundTrip()
    {
        QFETCH(int, value);
        openedStore().writeInteger(QStringLiteral("F2Left"), value);
        QCOMPARE(openedStore(false).readInteger(QStringLiteral("F2Left")), value);
    }

    void booleansRoundTrip()
    {
        SettingsStore store = openedStore();
        store.writeBool(QStringLiteral("FS"), true);
        store.writeBool(QStringLiteral("PC"), false);
        QCOMPARE(store.readBool(QStringLiteral("FS")), true);
        QCOMPARE(store.readBool(QStringLiteral("PC")), false);
        store.writeInteger(QStringLiteral("Rychle"), 7); // any integer but 0 is true
        QCOMPARE(store.readBool(QStringLiteral("Rychle")), true);
    }

    void fileFormat()
    {
        SettingsStore store = openedStore();
        store.writeString(QStringLiteral("FontM1"), QStringLiteral("a\\b\"c"));
        store.writeInteger(QStringLiteral("CisDr"), 10);
        store.writeInteger(QStringLiteral("F2Left"), -2);
        store.writeBool(QStringLiteral("FS"), true);
        store.writeString(QStringLiteral("Dir"), QStringLiteral("č"));
        store.close();
        // Lines come in the order written. Backslash and quote are escaped with a backslash.
        // Integers are dword with eight lowercase hex digits in two's complement (-2 is fffffffe,
        // 10 is 0000000a). True is 1, and non-ASCII text is UTF-8 (č is C4 8D).
        QCOMPARE(readFile(m_path), header
                 + "\"FontM1\"=\"a\\\\b\\\"c\"\n"
                   "\"CisDr\"=dword:0000000a\n"
                   "\"F2Left\"=dword:fffffffe\n"
                   "\"FS\"=dword:00000001\n"
                   "\"Dir\"=\"\xc4\x8d\"\n");
    }

    // Files edited by hand: other line ends, a byte order mark, other letter cases.
    void readsEditedFile()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // The key name matches in any letter case. Lines may end in CR LF and carry spaces around
        // them. The type word may be upper case, dword may have fewer than eight digits, and value
        // names match in any case.
        writeFile(m_path, "\xef\xbb\xbfREGEDIT4\r\n\r\n[\\SOFTWARE\\tarvo\\hexora2.1]\r\n"
                          "  \"CisZv\"=DWORD:0000000A  \r\n\"Dir\"=\"/opt/hexora\"\r\n\"FS\"=dword:0\r\n");
        SettingsStore store(m_path);
        QVERIFY(store.open(false));
        QCOMPARE(store.readInteger(QStringLiteral("CisZv")), 10);
        QCOMPARE(store.readString(QStringLiteral("Dir")), QStringLiteral("/opt/hexora"));
        QCOMPARE(store.readBool(QStringLiteral("fs")), false);
    }

    void wrongTypeIsAnError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("readAs"); // 0 string, 1 integer, 2 boolean
        QTest::newRow("string as integer") << QStringLiteral("FontM1") << 1;
        QTest::newRow("string as boolean") << QStringLiteral("FontM1") << 2;
        QTest::newRow("integer as string") << QStringLiteral("CisDr") << 0;
        // CisZv is never written, so a missing value gives the same message as a wrong type.
        QTest::newRow("missing value") << QStringLiteral("CisZv") << 1;
    }
    void wrongTypeIsAnError()
    {
        QFETCH(QString, name);
        QFETCH(int, readAs);
        SettingsStore store = openedStore();
        store.writeString(QStringLiteral("FontM1"), QStringLiteral("Arial CE,11,0000,clBlack"));
        store.writeInteger(QStringLiteral("CisDr"), 3);
        try {
            if (readAs == 0)
                store.readString(name);
            else if (readAs == 1)
                store.readInteger(name);
            else
                store.readBool(name);
            // Reached only when the read did not throw.
            QFAIL("no error");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), QStringLiteral("Invalid data type for '%1'").arg(name));
        }
    }

    void unreadableLinesAreSkippedAndKept()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // Each line fails in its own way: non-hex digits, an unclosed quote, no name and equals
        // sign, an unsupported hex type, an unknown escape, and nine dword digits.
        const QByteArray unreadable = "\"CisDr\"=dword:xyz\n"
                                      "\"FontM1\"=\"no closing quote\n"
                                      "just text\n"
                                      "\"SMince\"=hex:01,00\n"
                                      "\"Dir\"=\"bad \\q escape\"\n"
                                      "\"CisZv\"=dword:123456789\n";
        // Good lines on both sides show that a skipped line does not stop reading.
        writeFile(m_path, header + "\"FS\"=dword:00000000\n" + unreadable + "\"PC\"=dword:00000001\n");

        SettingsStore store(m_path);
        QVERIFY(store.open(false));
        QCOMPARE(store.readBool(QStringLiteral("FS")), false);
        QCOMPARE(store.readBool(QStringLiteral("PC")), true);
        for (const char *name : {"CisDr", "FontM1", "SMince", "Dir", "CisZv"})
            QVERIFY2(!store.valueExists(QLatin1String(name)), name);

        // Writing CisDr adds a new line, and the unreadable CisDr line stays, as the final check
        // shows.
        store.writeInteger(QStringLiteral("CisDr"), 2);
        QCOMPARE(store.readInteger(QStringLiteral("CisDr")), 2);
        store.close();
        QVERIFY(readFile(m_path).contains(unreadable));
    }

    void writeKeepsOtherValuesAndReplacesByName()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        // The file holds FS twice in different letter cases, with an unknown value between.
        writeFile(m_path, header + "\"Dir\"=\"/opt\"\n\"FS\"=dword:00000001\n\"Future\"=\"x\"\n\"fs\"=dword:00000001\n");
        SettingsStore store(m_path);
        QVERIFY(store.open(false));
        store.writeBool(QStringLiteral("FS"), false);
        store.close();
        // The first matching line is replaced where it stands, the later fs duplicate is dropped,
        // and the other lines keep their order.
        QCOMPARE(readFile(m_path), header + "\"Dir\"=\"/opt\"\n\"FS\"=dword:00000000\n\"Future\"=\"x\"\n");
    }

    void deleteValue()
    {
        SettingsStore store = openedStore();
        store.writeString(QStringLiteral("Dir"), QStringLiteral("/opt"));
        store.writeInteger(QStringLiteral("SpE1"), 20);
        // Deletion matches names in any letter case and returns false when there is nothing to
        // delete.
        QVERIFY(store.deleteValue(QStringLiteral("dir")));
        QVERIFY(!store.valueExists(QStringLiteral("Dir")));
        QCOMPARE(store.readInteger(QStringLiteral("SpE1")), 20);
        QVERIFY(!store.deleteValue(QStringLiteral("Dir")));
    }

    void closedKeyIsNotWritten()
    {
        SettingsStore store = openedStore();
        store.writeInteger(QStringLiteral("SpE1"), 20);
        store.close();
        // A closed store holds no values and refuses writes, but the close has saved SpE1, as
        // reopening shows.
        QVERIFY(!store.valueExists(QStringLiteral("SpE1")));
        QVERIFY_THROWS_EXCEPTION(SettingsError, store.writeInteger(QStringLiteral("SpE1"), 5));
        QVERIFY(store.open(false));
        QCOMPARE(store.readInteger(QStringLiteral("SpE1")), 20);
    }

    // What the program does not own stays byte for byte: sections and comments around the key,
    // values it does not know, lines it cannot read, the ending of every line.
    void rewriteKeepsWhatItDoesNotOwn_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("after");

        const QByteArray key = "[\\software\\Tarvo\\Hexora2.1]";
        QTest::newRow("sections and comments around the key")
            << "; exported by hand\nREGEDIT4\n\n[\\software\\Other]\n\"FS\"=\"not ours\"\n\n" + key
                   + "\n\"FS\"=dword:00000001\n\n[\\software\\Later]\n\"Z\"=hex:00,01\n"
            << "FS" << 0
            << "; exported by hand\nREGEDIT4\n\n[\\software\\Other]\n\"FS\"=\"not ours\"\n\n" + key
                   + "\n\"FS\"=dword:00000000\n\n[\\software\\Later]\n\"Z\"=hex:00,01\n";
        // A value not yet in the key goes after the key's last line, before the blank line that
        // separates the next section.
        QTest::newRow("a new value ends the key, before the blank line")
            << "REGEDIT4\n\n" + key + "\n\"Future\"=\"x\"\n\n[\\software\\Later]\n"
            << "CisZv" << 7
            << "REGEDIT4\n\n" + key + "\n\"Future\"=\"x\"\n\"CisZv\"=dword:00000007\n\n[\\software\\Later]\n";
        // The new line takes the file's own line ending.
        QTest::newRow("carriage returns")
            << "REGEDIT4\r\n\r\n" + key + "\r\n\"FS\"=dword:00000001\r\n"
            << "CisZv" << 7
            << "REGEDIT4\r\n\r\n" + key + "\r\n\"FS\"=dword:00000001\r\n\"CisZv\"=dword:00000007\r\n";
        // An ending of two CRs before LF is kept on the changed line.
        QTest::newRow("two carriage returns before the line feed")
            << "REGEDIT4\r\r\n\r\r\n" + key + "\r\r\n\"Dir\"=\"/opt\"\r\r\n\"FS\"=dword:00000001\r\r\n"
            << "FS" << 0
            << "REGEDIT4\r\r\n\r\r\n" + key + "\r\r\n\"Dir\"=\"/opt\"\r\r\n\"FS\"=dword:00000000\r\r\n";
        QTest::newRow("unreadable lines and spaces")
            << "REGEDIT4\n\n" + key + "\n  \"FS\"=dword:1  \n\"CisDr\"=dword:xyz\njust text\n"
            << "CisZv" << 7
            << "REGEDIT4\n\n" + key + "\n  \"FS\"=dword:1  \n\"CisDr\"=dword:xyz\njust text\n\"CisZv\"=dword:00000007\n";
        // A last line without a break gets one, and the new value follows it.
        QTest::newRow("byte order mark, no final line break")
            << "\xef\xbb\xbfREGEDIT4\n\n" + key + "\n\"FS\"=dword:00000001"
            << "CisZv" << 7
            << "\xef\xbb\xbfREGEDIT4\n\n" + key + "\n\"FS\"=dword:00000001\n\"CisZv\"=dword:00000007\n";
        // Bytes that are not UTF-8 elsewhere in the file are copied as they are.
        QTest::newRow("bytes that are not UTF-8 in another section")
            << "REGEDIT4\n\n[\\software\\Other]\n\"A\"=\"\xe9\xff\"\n\n" + key + "\n"
            << "FS" << 1
            << "REGEDIT4\n\n[\\software\\Other]\n\"A\"=\"\xe9\xff\"\n\n" + key + "\n\"FS\"=dword:00000001\n";
        // With no key section, one is added at the end after a blank line, using the file's CR LF
        // endings.
        QTest::newRow("no key yet")
            << QByteArray("REGEDIT4\r\n\r\n[\\software\\Other]\r\n\"A\"=\"b\"")
            << "FS" << 1
            << "REGEDIT4\r\n\r\n[\\software\\Other]\r\n\"A\"=\"b\"\r\n\r\n" + key + "\r\n\"FS\"=dword:00000001\r\n";
        // The first line matching in any case is rewritten in place with the name as written and
        // keeps its CR LF ending; the later FS line is dropped.
        QTest::newRow("a value's line changed in place, its repetition dropped")
            << "REGEDIT4\n\n" + key + "\n\"fs\"=dword:00000001\r\n\"Dir\"=\"/opt\"\n\"FS\"=dword:00000001\n"
            << "FS" << 0
            << "REGEDIT4\n\n" + key + "\n\"FS\"=dword:00000000\r\n\"Dir\"=\"/opt\"\n";
    }
    void rewriteKeepsWhatItDoesNotOwn()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(QByteArray, after);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        writeFile(m_path, before);

        SettingsStore store(m_path);
        // Opening with create when the file already exists only reads it.
        QVERIFY(store.open(true));
        store.writeInteger(name, value);
        store.close();
        QCOMPARE(readFile(m_path), after);
    }

    // Writing back what a file holds, values and all, leaves it as it was, however it is written.
    void unchangedRewriteKeepsTheBytes_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("as the program writes it")
            << header + "\"FontM1\"=\"Arial CE,11,0000,$00E8F4D0\"\n\"CisDr\"=dword:00000005\n";
        // A comment before the byte order mark, mixed endings, an upper case type, a short dword,
        // lower case fs, and a second section that also holds FS.
        QTest::newRow("edited by hand")
            << QByteArray("; mine\r\n\xef\xbb\xbfREGEDIT4\r\r\n\r\n[\\SOFTWARE\\tarvo\\hexora2.1]\r\n"
               "  \"CisZv\"=DWORD:0000000A  \r\n\"Dir\"=\"/opt\"\r\r\n\"fs\"=dword:1\n[\\x]\n\"FS\"=dword:00000000");
    }
    void unchangedRewriteKeepsTheBytes()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        writeFile(m_path, contents);
        FileWrites writes(m_path);
        QVERIFY(writes.isValid());

        SettingsStore store(m_path);
        QVERIFY(store.open(false));
        // Each value present is written back exactly as read, strings as strings and integers as
        // integers; the FS under [\x] is not the key's and is never touched.
        for (const char *name : {"FontM1", "Dir"})
            if (store.valueExists(QLatin1String(name)))
                store.writeString(QLatin1String(name), store.readString(QLatin1String(name)));
        for (const char *name : {"CisDr", "CisZv", "FS"})
            if (store.valueExists(QLatin1String(name)))
                store.writeInteger(QLatin1String(name), store.readInteger(QLatin1String(name)));
        store.close();
        QCOMPARE(readFile(m_path), contents);
        QCOMPARE(writes.count(), 0); // nothing changed, nothing written
    }

    // Reading at start and saving many values each touch the file once: one reading serves until
    // the key is closed, and closing writes once.
    void oneReadingAndOneWrite()
    {
        SettingsStore store = openedStore();
        store.close();
        FileWrites writes(m_path);
        QVERIFY(writes.isValid());

        QVERIFY(store.open(false));
        // Twenty-eight writes, and none reaches the file before close.
        for (int i = 0; i < 28; ++i)
            store.writeInteger(QStringLiteral("Value%1").arg(i), i);
        QCOMPARE(writes.count(), 0);
        store.close();
        QCOMPARE(writes.count(), 1);

        // What the file holds later does not reach a reading already held.
        QVERIFY(store.open(false));
        // Sets Value1 to 0x63, which is 99, while the store is open.
        writeFile(m_path, header + "\"Value1\"=dword:00000063\n");
        QCOMPARE(store.readInteger(QStringLiteral("Value1")), 1);
        // Value2 exists only in the held reading; the new file has none.
        QVERIFY(store.valueExists(QStringLiteral("Value2")));
        store.close();
        QVERIFY(store.open(false));
        // Reopening reads the file again and sees 99.
        QCOMPARE(store.readInteger(QStringLiteral("Value1")), 99);
    }

    // Two stores of one file never undo each other's values, whichever closes last.
    void storesKeepEachOthersValues()
    {
        // first reads the file before second has written anything, so its reading lacks SpE1; its
        // later close must still keep the SpE1 that second saved.
        SettingsStore first = openedStore();
        first.writeInteger(QStringLiteral("FS"), 0);
        {
            SettingsStore second = openedStore();
            second.writeInteger(QStringLiteral("SpE1"), 30);
            second.close();
        }
        first.close();
        SettingsStore store = openedStore(false);
        QCOMPARE(store.readInteger(QStringLiteral("FS")), 0);
        QCOMPARE(store.readInteger(QStringLiteral("SpE1")), 30);
    }

    // A write that fails leaves the old file whole and says which file and why, in the system's
    // words; the first line names the first value written, as the platform words it.
    void failedWriteNamesFileAndReason_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("sizeLimit"); // 0: none
        QTest::addColumn<QString>("reason"); // empty: whatever the system says, as long as it says something
        // The folder of the settings file is taken by a file: no permission check, so it fails
        // for the superuser too.
        QTest::newRow("folder is a file") << QStringLiteral("blocker/Hexora2.1.reg") << 0 << systemReason(ENOTDIR);
        // So long a name that no temporary file can be made beside it.
        QTest::newRow("name too long for a temporary file") << QString(250, u'h') << 0 << QString();
        // A 200-byte limit is below what the header plus a 300-character FontM1 line needs.
        QTest::newRow("disk full") << QStringLiteral("full.reg") << 200 << QString();
    }
    void failedWriteNamesFileAndReason()
    {
        QFETCH(QString, fileName);
        QFETCH(int, sizeLimit);
        QFETCH(QString, reason);
        // A plain file named blocker, so blocker/ can never be made a folder.
        writeFile(m_dir.filePath(QStringLiteral("blocker")), "x");
        const QString path = m_dir.filePath(fileName);
        // The other rows start from a file holding CisZv = 3, which must survive the failed write.
        if (!fileName.startsWith(QLatin1String("blocker/")))
            writeFile(path, header + "\"CisZv\"=dword:00000003\n");
        // Empty for the blocker row, since no file can exist there.
        const QByteArray before = readFile(path);

        SettingsStore store(path);
        // Opening still succeeds; the failure only comes when close writes.
        QVERIFY(store.open(true));
        store.writeInteger(QStringLiteral("CisZv"), 4);
        store.writeString(QStringLiteral("FontM1"), QString(300, u'x'));
        try {
            // The limit lives only inside the try block, so it is lifted when the block is left,
            // also by the exception, before the file is read back.
            std::optional<FileSizeLimit> diskFull;
            if (sizeLimit > 0)
                diskFull.emplace(sizeLimit);
            store.close();
            QFAIL("no error");
        } catch (const SettingsError &failure) {
            const QStringList lines = failure.message().split(u'\n');
            // Exactly two lines; the first names CisZv, the first value written, not FontM1.
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], QStringLiteral("Failed to set data for 'CisZv'"));
            // The second line names the file with native separators, followed by the reason.
            const QString fileNamed = QStringLiteral("Nastavení nelze uložit do souboru %1: ").arg(QDir::toNativeSeparators(path));
            QVERIFY2(lines[1].startsWith(fileNamed), qPrintable(lines[1]));
            // With no expected reason, some text must still follow the file part.
            if (reason.isEmpty())
                QVERIFY(lines[1].size() > fileNamed.size());
            else
                QCOMPARE(lines[1].mid(fileNamed.size()), reason);
        }
        // After the failure the store is closed and the file holds its old bytes.
        QVERIFY(!store.isOpen());
        QCOMPARE(readFile(path), before);
    }

    // The settings file must be a file: a device or a pipe would never end or never answer, and
    // replacing it would break what it is. It is neither read nor replaced, and says so.
    void onlyARegularFileIsUsed()
    {
        const QString pipe = m_dir.filePath(QStringLiteral("pipe.reg"));
        // A named pipe with owner-only read and write.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Both a pipe and a folder count as something other than a regular file.
        for (const QString &path : {pipe, m_dir.path()}) {
            SettingsStore store(path);
            QVERIFY(!store.keyExists());
            // Opening with create fails rather than making anything, and readProblem keeps the
            // reason.
            QVERIFY(!store.open(true));
            const QString problem = QStringLiteral("Soubor nastavení %1 nelze přečíst: není to obyčejný soubor.")
                                        .arg(QDir::toNativeSeparators(path));
            QCOMPARE(store.readProblem(), problem);
            try {
                store.writeInteger(QStringLiteral("FS"), 1);
                QFAIL("no error");
            } catch (const SettingsError &failure) {
                // A write fails with the usual first line followed by the same reason.
                QCOMPARE(failure.message(), QStringLiteral("Failed to set data for 'FS'\n") + problem);
            }
        }
        // The pipe is still a pipe afterwards, so it was never replaced by a regular file.
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
};

QTEST_APPLESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
