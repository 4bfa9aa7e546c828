#include "settings/settingsstore.h"
#include "tests/support/filesizelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

const QByteArray header = "REGEDIT4\n\n[\\software\\Tarvo\\Hexora2.1]\n";

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

    SettingsStore openedStore(bool create = true)
    {
        SettingsStore store(m_path);
        store.open(create);
        return store;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Tarvo/Hexora2.1.reg"));
        QFile::remove(m_path);
    }

    void defaultFileCanBeMoved()
    {
        qputenv("HEXORA_SETTINGS", m_path.toUtf8());
        QCOMPARE(SettingsStore().filePath(), m_path);
        qunsetenv("HEXORA_SETTINGS");
    }

    void missingFileIsMissingKey()
    {
        SettingsStore store(m_path);
        QVERIFY(!store.keyExists());
        QVERIFY(!store.open(false));
        QVERIFY(!store.isOpen());
        QVERIFY(!QFile::exists(m_path));
    }

    void openWithCreateMakesFolderAndKey()
    {
        SettingsStore store(m_path);
        QVERIFY(store.open(true));
        QCOMPARE(readFile(m_path), header);
        QVERIFY(SettingsStore(m_path).keyExists());
    }

    void fileWithoutTheKeyHasNoKey()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        writeFile(m_path, "REGEDIT4\n\n[\\software\\Other]\n\"FS\"=dword:00000001\n");
        SettingsStore store(m_path);
        QVERIFY(!store.keyExists());
        QVERIFY(!store.open(false));
    }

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
        openedStore().writeString(QStringLiteral("Dir"), value);
        QCOMPARE(openedStore(false).readString(QStringLiteral("Dir")), value);
    }

    void integersRoundTrip_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << 0;
        QTest::newRow("ten") << 10;
        QTest::newRow("minus one") << -1;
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
            QFAIL("no error");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), QStringLiteral("Invalid data type for '%1'").arg(name));
        }
    }

    void unreadableLinesAreSkippedAndKept()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        const QByteArray unreadable = "\"CisDr\"=dword:xyz\n"
                                      "\"FontM1\"=\"no closing quote\n"
                                      "just text\n"
                                      "\"SMince\"=hex:01,00\n"
                                      "\"Dir\"=\"bad \\q escape\"\n"
                                      "\"CisZv\"=dword:123456789\n";
        writeFile(m_path, header + "\"FS\"=dword:00000000\n" + unreadable + "\"PC\"=dword:00000001\n");

        SettingsStore store(m_path);
        QVERIFY(store.open(false));
        QCOMPARE(store.readBool(QStringLiteral("FS")), false);
        QCOMPARE(store.readBool(QStringLiteral("PC")), true);
        for (const char *name : {"CisDr", "FontM1", "SMince", "Dir", "CisZv"})
            QVERIFY2(!store.valueExists(QLatin1String(name)), name);

        store.writeInteger(QStringLiteral("CisDr"), 2);
        QCOMPARE(store.readInteger(QStringLiteral("CisDr")), 2);
        QVERIFY(readFile(m_path).contains(unreadable));
    }

    void writeKeepsOtherValuesAndReplacesByName()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        writeFile(m_path, header + "\"Dir\"=\"/opt\"\n\"FS\"=dword:00000001\n\"Future\"=\"x\"\n\"fs\"=dword:00000001\n");
        SettingsStore store(m_path);
        QVERIFY(store.open(false));
        store.writeBool(QStringLiteral("FS"), false);
        QCOMPARE(readFile(m_path), header + "\"Dir\"=\"/opt\"\n\"FS\"=dword:00000000\n\"Future\"=\"x\"\n");
    }

    void deleteValue()
    {
        SettingsStore store = openedStore();
        store.writeString(QStringLiteral("Dir"), QStringLiteral("/opt"));
        store.writeInteger(QStringLiteral("SpE1"), 20);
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
        QVERIFY(!store.valueExists(QStringLiteral("SpE1")));
        QVERIFY_THROWS_EXCEPTION(SettingsError, store.writeInteger(QStringLiteral("SpE1"), 5));
        QVERIFY(store.open(false));
        QCOMPARE(store.readInteger(QStringLiteral("SpE1")), 20);
    }

    void keyThatCannotBeCreated()
    {
        // The folder of the settings file is taken by a file.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        writeFile(blocker, "x");
        SettingsStore store(blocker + QStringLiteral("/Hexora2.1.reg"));
        QVERIFY(!store.open(true));
        try {
            store.writeInteger(QStringLiteral("CisZv"), 7);
            QFAIL("no error");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), QStringLiteral("Failed to set data for 'CisZv'"));
        }
    }

    void failedWriteLeavesOldFile()
    {
        // A file name so long that no temporary file can be made beside it fails the replacement
        // even for the superuser, while the file itself stays readable.
        const QString path = m_dir.filePath(QString(250, u'h'));
        writeFile(path, header + "\"CisZv\"=dword:00000003\n");
        const QByteArray before = readFile(path);

        SettingsStore store(path);
        QVERIFY(store.open(false));
        try {
            store.writeInteger(QStringLiteral("CisZv"), 4);
            QFAIL("no error");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), QStringLiteral("Failed to set data for 'CisZv'"));
            QVERIFY(error.details().contains(QDir::toNativeSeparators(path)));
        }
        QCOMPARE(readFile(path), before);
        QCOMPARE(store.readInteger(QStringLiteral("CisZv")), 3);
    }

    // A full disk cuts the rewritten file short: the write fails and the old file stays whole.
    void diskFullLeavesOldFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("full.reg"));
        writeFile(path, header + "\"CisZv\"=dword:00000003\n");
        const QByteArray before = readFile(path);
        SettingsStore store(path);
        QVERIFY(store.open(false));
        {
            const FileSizeLimit diskFull(before.size() + 10);
            QVERIFY_THROWS_EXCEPTION(SettingsError, store.writeString(QStringLiteral("FontM1"), QString(200, u'x')));
        }
        QCOMPARE(readFile(path), before);
    }
};

QTEST_APPLESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
