/*
 * Tests the settings layer against a real file in a temporary folder: a SettingsStore on that
 * path, the value table from settingDefinitions, and the load, save and window-place functions
 * that move StoredChoices and WindowPlaces between the store and memory. Before each test, init
 * removes the file, so every test starts with no key; keyWith then writes raw values through an
 * opened store to set up what a later load will see. Loads return one message for each value they
 * cannot use and keep that value's default, while saves report the first value they cannot write.
 * FileWrites watches the folder to count how many times a save writes the file.
 */
#include "settings/appsettings.h"
#include "settings/settingsstore.h"
#include "tests/settings/filewrites.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <limits>

// Registering these types lets QTest::addColumn and QFETCH carry WindowPlaces and FontSpec values
// in the data-driven tests below.
Q_DECLARE_METATYPE(WindowPlaces)
Q_DECLARE_METATYPE(FontSpec)

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares the same as an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value names in the order the file lists them.
QStringList namesInFile(const QString &path)
{
    QStringList names;
    // MultilineOption makes ^ match at every line start, so each line of the form
    // "CisDr"=dword:00000005 yields CisDr. Lines that do not begin with a quoted name followed by
    // = are skipped.
    static const QRegularExpression valueLine(QStringLiteral("^\"([^\"]*)\"="), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : valueLine.globalMatch(QString::fromUtf8(readFile(path))))
        names.append(match.captured(1));
    return names;
}

// Choices that differ from the designed state in every field that is saved.
StoredChoices unusualChoices()
{
    StoredChoices choices;
    // The four booleans follow the digit order of the font text, which maps to bold, italic,
    // underline and strike-out. For example, the text 1010 gives true, false, true, false, which
    // toQFont turns into bold and underline.
    choices.editorFont = FontSpec{QStringLiteral("DejaVu Serif"), 14, true, true, false, true, clNavy};
    // rgbValue(1, 2, 3) is a colour that none of the defaults in these tests use.
    choices.editorBackground = rgbValue(1, 2, 3);
    choices.fuSiTicked = true;
    choices.byComputerTicked = false;
    choices.panelTop = 120;
    choices.panelLeft = -4;
    choices.saveMarker = false;
    choices.developing = true;
    choices.developingGuide = false;
    choices.wood = 3;
    choices.circleGolden = false;
    choices.lineGolden = false;
    choices.panelGolden = true;
    choices.silverCoins = false;
    choices.sound = noSound;
    choices.fastRotation = true;
    return choices;
}

// The first QRect is the viewer (F2) and the second is the contents (F3). The two points are the
// find-in-book (F9) and find-in-files (F10) places. QRect takes width before height, so F2Width is
// 300 and F2Height is 400.
const WindowPlaces somePlaces{QRect(10, 20, 300, 400), QRect(11, 15, 500, 250), QPoint(9, 300), QPoint(9, -60),
                                QRect(40, 50, 600, 500)};

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT

private:
    // All tests share one temporary folder. m_path points into a subfolder that nothing here
    // creates in advance, so the first write through the store has to make it.
    QTemporaryDir m_dir;
    QString m_path;

    // Opens the store for writing, lets fill write raw values, and closes the store so the values
    // reach the file before the test loads them. With no fill, this leaves a key with no values,
    // which loads differently from having no file at all.
    SettingsStore keyWith(const std::function<void(SettingsStore &)> &fill = {})
    {
        SettingsStore store(m_path);
        store.open(true);
        if (fill)
            fill(store);
        store.close();
        return store;
    }

private slots:
    // Runs before every test. QFile::remove returns false when the file is already gone, and that
    // result is ignored.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Tarvo/Hexora2.1.reg"));
        QFile::remove(m_path);
    }

    void tableListsTheSaveOrder()
    {
        QStringList written;
        QStringList others;
        // The ternary picks which list receives the name, so each list keeps the table's order.
        for (const SettingDefinition &definition : settingDefinitions())
            (definition.writtenBySave ? written : others).append(definition.name);
        // Dir and SpE1 to SpE4 sit in the table but are never written by saving.
        QCOMPARE(written, QStringLiteral("FontM1 ColorM1 FS PC F2Left F2Top F2Height F2Width F3Left F3Top "
                                         "F3Height F3Width F9Left F9Top F10Left F10Top MMColPanelTop "
                                         "MMColPanelLeft CisHex VyvHex VDHex CisDr ZObrTrig ZVykrCar "
                                         "ZPanelHex SMince CisZv Rychle "
                                         // the journal's place comes after the designed values
                                         "DenikLeft DenikTop DenikHeight DenikWidth").split(u' '));
        QCOMPARE(others, QStringLiteral("Dir SpE1 SpE2 SpE3 SpE4").split(u' '));
        // The CisZv default of 7 reads back as randomSound, as the
        // numbersOutsideTheItemsSelectRandom data shows.
        QCOMPARE(settingDefault(Setting::SpE3), QVariant(25));
        QCOMPARE(settingDefault(Setting::CisZv), QVariant(7));
    }

    // When there is no file, loading reports nothing, leaves the designed state untouched and does
    // not create the file.
    void withoutKeyTheDesignedStateStays()
    {
        SettingsStore store(m_path);
        StoredChoices choices = designedChoices();
        QCOMPARE(LoadSettings(store, choices), QStringList());
        QVERIFY(choices == designedChoices());
        // The font text has four parts: family, size, four flag digits, and a colour name.
        QCOMPARE(FontToText(choices.editorFont), QStringLiteral("Arial CE,11,0000,clWindowText"));
        QCOMPARE(choices.editorBackground, clWindow);
        QVERIFY(!choices.fuSiTicked);
        QVERIFY(!QFile::exists(m_path));
    }

    // A key that exists but holds no values gives the table defaults. These differ from the
    // designed state in the font colour, the background and fuSiTicked.
    void keyWithoutValuesGivesTheDefaults()
    {
        SettingsStore store = keyWith();
        StoredChoices choices = designedChoices();
        QCOMPARE(LoadSettings(store, choices), QStringList());

        StoredChoices expected = designedChoices();
        expected.editorFont.color = rgbValue(208, 244, 232);
        expected.editorBackground = clBlack;
        expected.fuSiTicked = true;
        QVERIFY(choices == expected);
        // The colour is written as $00BBGGRR. For example, 208, 244, 232 becomes D0, F4, E8, which
        // is written reversed as 00E8F4D0.
        QCOMPARE(FontToText(choices.editorFont), QStringLiteral("Arial CE,11,0000,$00E8F4D0"));
    }

    // Each value is written with its own type. The expected fields below follow the same order as
    // these writes, so FS maps to fuSiTicked, CisDr to wood, CisZv to sound, and so on.
    void storedValuesAreLoaded()
    {
        SettingsStore store = keyWith([](SettingsStore &s) {
            s.writeString(Setting::Dir, QStringLiteral("/opt/hexora"));
            s.writeString(Setting::FontM1, QStringLiteral("Arial CE,12,1010,clNavy"));
            s.writeString(Setting::ColorM1, QStringLiteral("clWhite"));
            s.writeBool(Setting::FS, false);
            s.writeBool(Setting::PC, false);
            s.writeInteger(Setting::MMColPanelTop, 40);
            s.writeInteger(Setting::MMColPanelLeft, 300);
            s.writeBool(Setting::CisHex, false);
            s.writeBool(Setting::VyvHex, true);
            s.writeBool(Setting::VDHex, false);
            s.writeInteger(Setting::CisDr, 2);
            s.writeBool(Setting::ZObrTrig, false);
            s.writeBool(Setting::ZVykrCar, false);
            s.writeBool(Setting::ZPanelHex, true);
            s.writeBool(Setting::SMince, false);
            s.writeInteger(Setting::CisZv, 5);
            s.writeBool(Setting::Rychle, true);
        });
        StoredChoices choices = designedChoices();
        QCOMPARE(LoadSettings(store, choices), QStringList());

        // This is default-constructed rather than designedChoices, so every field compared is set
        // below, installDir included.
        StoredChoices expected;
        expected.installDir = QStringLiteral("/opt/hexora");
        expected.editorFont = FontSpec{QStringLiteral("Arial CE"), 12, true, false, true, false, clNavy};
        expected.editorBackground = clWhite;
        expected.fuSiTicked = false;
        expected.byComputerTicked = false;
        expected.panelTop = 40;
        expected.panelLeft = 300;
        expected.saveMarker = false;
        expected.developing = true;
        expected.developingGuide = false;
        expected.wood = 2;
        expected.circleGolden = false;
        expected.lineGolden = false;
        expected.panelGolden = true;
        expected.silverCoins = false;
        expected.sound = 5;
        expected.fastRotation = true;
        QVERIFY(choices == expected);
        // When Dir is stored, resolveInstallDir returns it unchanged.
        QCOMPARE(resolveInstallDir(choices), QStringLiteral("/opt/hexora"));
    }

    // Among the numbers tried, sound takes 1 and 6 means noSound, while 0, 7, 8 and -1 select
    // randomSound. Wood takes 4, while 0, 5 and 6 select randomWood. A designed save writes CisDr
    // 5 and CisZv 7, so a random choice round-trips as random.
    void numbersOutsideTheItemsSelectRandom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("sound 0") << QString(Setting::CisZv) << 0 << randomSound;
        QTest::newRow("sound 8") << QString(Setting::CisZv) << 8 << randomSound;
        QTest::newRow("sound -1") << QString(Setting::CisZv) << -1 << randomSound;
        QTest::newRow("sound 7") << QString(Setting::CisZv) << 7 << randomSound;
        QTest::newRow("sound 1") << QString(Setting::CisZv) << 1 << 1;
        QTest::newRow("no sound") << QString(Setting::CisZv) << 6 << noSound;
        QTest::newRow("wood 0") << QString(Setting::CisDr) << 0 << randomWood;
        QTest::newRow("wood 6") << QString(Setting::CisDr) << 6 << randomWood;
        QTest::newRow("wood 5") << QString(Setting::CisDr) << 5 << randomWood;
        QTest::newRow("wood 4") << QString(Setting::CisDr) << 4 << 4;
    }
    void numbersOutsideTheItemsSelectRandom()
    {
        QFETCH(QString, name);
        QFETCH(int, stored);
        QFETCH(int, selected);
        SettingsStore store = keyWith([&](SettingsStore &s) { s.writeInteger(name, stored); });
        StoredChoices choices = designedChoices();
        // The sentinel -99 shows that the loader set the field itself rather than leaving the
        // designed value in place.
        choices.wood = choices.sound = -99;
        LoadSettings(store, choices);
        QCOMPARE(name == Setting::CisZv ? choices.sound : choices.wood, selected);
    }

    // Each value that cannot be read gives its message and its default; the others still count.
    void unreadableValuesAreReportedAndSkipped()
    {
        // Each bad value breaks a different rule: an unknown colour name inside the font text, an
        // integer where text belongs, text where a bool or number belongs, and a number out of
        // range. The valid PC, MMColPanelLeft and Rychle values must still load.
        SettingsStore store = keyWith([](SettingsStore &s) {
            s.writeString(Setting::FontM1, QStringLiteral("Courier,10,0100,clNavyBlue"));
            s.writeInteger(Setting::ColorM1, 3);
            s.writeString(Setting::FS, QStringLiteral("true"));
            s.writeBool(Setting::PC, false);
            s.writeInteger(Setting::MMColPanelTop, std::numeric_limits<int>::max());
            s.writeInteger(Setting::MMColPanelLeft, 20);
            s.writeString(Setting::CisZv, QStringLiteral("3"));
            s.writeBool(Setting::Rychle, true);
        });
        StoredChoices choices = designedChoices();
        // The messages follow the table's order, which here is also the order of the writes above.
        QCOMPARE(LoadSettings(store, choices),
                 QStringList({QStringLiteral("'clNavyBlue' is not a valid integer value"),
                              QStringLiteral("Invalid data type for 'ColorM1'"),
                              QStringLiteral("Invalid data type for 'FS'"),
                              QStringLiteral("Hodnota nastavení MMColPanelTop = 2147483647 je mimo rozsah "
                                             "-16384 až 16384; platí výchozí hodnota."),
                              QStringLiteral("Invalid data type for 'CisZv'")}));
        // panelTop is optional, and its default is "unknown", so a rejected value leaves it empty.
        QCOMPARE(choices.panelTop, std::nullopt);
        QCOMPARE(choices.panelLeft, 20);
        // Only the colour inside the font text falls back to the key-empty default. The family,
        // size and italic flag from the text are kept.
        QVERIFY(choices.editorFont == (FontSpec{QStringLiteral("Courier"), 10, false, true, false, false, rgbValue(208, 244, 232)}));
        QCOMPARE(choices.editorBackground, clBlack);
        QVERIFY(choices.fuSiTicked);
        QVERIFY(!choices.byComputerTicked);
        // The text "3" is rejected, so CisZv takes its default 7, which loads as randomSound.
        QCOMPARE(choices.sound, randomSound);
        QVERIFY(choices.fastRotation);
    }

    void saveThenLoadGivesTheSameChoices()
    {
        SettingsStore store(m_path);
        const StoredChoices saved = unusualChoices();
        // SaveSettings opens and closes the store itself and leaves it closed afterwards.
        QCOMPARE(SaveSettings(store, saved, somePlaces), QStringList());
        QVERIFY(!store.isOpen());

        StoredChoices loaded = designedChoices();
        QCOMPARE(LoadSettings(store, loaded), QStringList());
        QVERIFY(loaded == saved);

        // Passing nullptr for the error list means any message is simply not collected.
        const auto place = [&](QLatin1String name) { return readWindowValue(store, name, nullptr); };
        QCOMPARE(place(Setting::F2Left), 10);
        QCOMPARE(place(Setting::F2Top), 20);
        QCOMPARE(place(Setting::F2Height), 400);
        QCOMPARE(place(Setting::F2Width), 300);
        QCOMPARE(place(Setting::F3Height), 250);
        QCOMPARE(place(Setting::F9Top), 300);
        QCOMPARE(place(Setting::F10Top), -60);
    }

    void saveWritesTheTableInOrderAndNothingElse()
    {
        SettingsStore store(m_path);
        // The designed panel place is unknown (empty optionals), so the MMColPanel values are not
        // written.
        QCOMPARE(SaveSettings(store, designedChoices(), somePlaces), QStringList());
        QStringList expected;
        for (const SettingDefinition &definition : settingDefinitions())
            if (definition.writtenBySave && !definition.name.startsWith(QLatin1String("MMColPanel")))
                expected.append(definition.name);
        // The panel place is not known yet; Dir and the margins are never written by saving.
        QCOMPARE(namesInFile(m_path), expected);

        const QByteArray file = readFile(m_path);
        // A random choice is saved by its number: 5 for wood and 7 for sound. Colours and font
        // colours are saved by name when they have one.
        QVERIFY(file.contains("\"CisDr\"=dword:00000005\n"));
        QVERIFY(file.contains("\"CisZv\"=dword:00000007\n"));
        QVERIFY(file.contains("\"ColorM1\"=\"clWindow\"\n"));
        QVERIFY(file.contains("\"FontM1\"=\"Arial CE,11,0000,clWindowText\"\n"));
    }

    void savingTwiceWritesTheSameFile()
    {
        // Values that saving never writes (Dir, SpE1) already exist in the key and must survive
        // both saves.
        SettingsStore store = keyWith([](SettingsStore &s) {
            s.writeString(Setting::Dir, QStringLiteral("/opt/hexora"));
            s.writeInteger(Setting::SpE1, 30);
        });
        QCOMPARE(SaveSettings(store, unusualChoices(), somePlaces), QStringList());
        const QByteArray first = readFile(m_path);
        QCOMPARE(SaveSettings(store, unusualChoices(), somePlaces), QStringList());
        QCOMPARE(readFile(m_path), first);
        // Kept values stay ahead of the saved ones. SpE1 is 30, which is written as
        // dword:0000001e.
        QVERIFY(first.contains("\"Dir\"=\"/opt/hexora\"\n\"SpE1\"=dword:0000001e\n\"FontM1\"="));
    }

    // All values go to the file in one write, or none: a failure leaves the old file and names the
    // first value, the file and the system's reason.
    void saveIsOneWrite()
    {
        SettingsStore store = keyWith([](SettingsStore &s) { s.writeInteger(Setting::SpE1, 30); });
        // The watcher is created after keyWith, so the setup's own write is not counted.
        FileWrites writes(m_path);
        QVERIFY(writes.isValid());
        QCOMPARE(SaveSettings(store, unusualChoices(), somePlaces), QStringList());
        QCOMPARE(writes.count(), 1);
        // Switching to designed choices changes the contents, so this save writes once more.
        QCOMPARE(SaveSettings(store, designedChoices(), somePlaces), QStringList());
        QCOMPARE(writes.count(), 1);
        QCOMPARE(SaveSettings(store, designedChoices(), somePlaces), QStringList());
        QCOMPARE(writes.count(), 0); // the file holds these values already
    }

    void saveReportsTheFirstValueItCannotWrite()
    {
        // A plain file stands where a folder is needed, so the path beneath it cannot be created
        // and the system reports ENOTDIR.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = blocker.fileName() + QStringLiteral("/Hexora2.1.reg");
        SettingsStore store(path);
        // The message names the first value (FontM1), then the file with native separators, then
        // strerror's text.
        QCOMPARE(SaveSettings(store, designedChoices(), somePlaces),
                 QStringList(QStringLiteral("Failed to set data for 'FontM1'\nNastavení nelze uložit do souboru %1: %2")
                                 .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(ENOTDIR)))));
        QVERIFY(!store.isOpen());
    }

    void restoringDefaultsKeepsArrangementModeAndPlaces()
    {
        // unusualChoices plus an installDir, so every kept field has a value that differs from the
        // defaults.
        StoredChoices current = unusualChoices();
        current.installDir = QStringLiteral("/opt/hexora");
        const StoredChoices restored = restoredDefaults(current);

        StoredChoices expected = designedChoices();
        // The font and background reset to the key-empty defaults, not the designed ones: Arial CE
        // 11, no flags, colour rgb(208, 244, 232), and a black background.
        expected.editorFont = FontSpec{QStringLiteral("Arial CE"), 11, false, false, false, false, rgbValue(208, 244, 232)};
        expected.editorBackground = clBlack;
        // The arrangement mode (fuSiTicked, byComputerTicked), the panel place and installDir are
        // carried over from current.
        expected.fuSiTicked = current.fuSiTicked;
        expected.byComputerTicked = current.byComputerTicked;
        expected.panelTop = current.panelTop;
        expected.panelLeft = current.panelLeft;
        expected.installDir = current.installDir;
        QVERIFY(restored == expected);
        QVERIFY(restored.saveMarker && restored.developingGuide && !restored.developing);
        QCOMPARE(restored.wood, randomWood);
        QCOMPARE(restored.sound, randomSound);
        QVERIFY(restored.circleGolden && restored.lineGolden && !restored.panelGolden && restored.silverCoins);
        QVERIFY(!restored.fastRotation);
    }

    void windowValues()
    {
        SettingsStore store(m_path);
        QStringList errors;
        // With no key there is no value and no message, and reading does not create the file.
        QCOMPARE(readWindowValue(store, Setting::F9Left, &errors), std::nullopt);
        QVERIFY(!QFile::exists(m_path));

        // The values are written through a second store. The closed store still sees them, because
        // it reads the file afresh on each call.
        keyWith([](SettingsStore &s) {
            s.writeInteger(Setting::F9Left, 9);
            s.writeString(Setting::F9Top, QStringLiteral("300"));
        });
        QCOMPARE(readWindowValue(store, Setting::F9Left, &errors), 9);
        // A missing value gives nullopt with no message. Text where a number belongs gives nullopt
        // and one message.
        QCOMPARE(readWindowValue(store, Setting::F10Left, &errors), std::nullopt);
        QCOMPARE(readWindowValue(store, Setting::F9Top, &errors), std::nullopt);
        QCOMPARE(errors, QStringList(QStringLiteral("Invalid data type for 'F9Top'")));
        // readWindowValue leaves a store closed if it found the store closed.
        QVERIFY(!store.isOpen());
    }

    // A stored number outside its value's range counts as one that cannot be read: its message,
    // then its default. The edges of each range are still good.
    void numbersOutsideTheirRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message"); // empty: the number is taken

        // Builds the expected range message from the name, the stored value (as qint64) and the
        // range. For example, F2Width at int max against 1 to 16384.
        const auto outside = [](const char *name, qint64 value, int minimum, int maximum) {
            return QStringLiteral("Hodnota nastavení %1 = %2 je mimo rozsah %3 až %4; platí výchozí hodnota.")
                .arg(QLatin1String(name)).arg(value).arg(minimum).arg(maximum);
        };
        constexpr int largest = std::numeric_limits<int>::max();
        constexpr int smallest = std::numeric_limits<int>::min();
        QTest::newRow("viewer width 7fffffff") << "F2Width" << largest << outside("F2Width", largest, 1, 16384);
        QTest::newRow("viewer height 100000") << "F2Height" << 100000 << outside("F2Height", 100000, 1, 16384);
        QTest::newRow("contents height 0") << "F3Height" << 0 << outside("F3Height", 0, 1, 16384);
        QTest::newRow("contents width at the edge") << "F3Width" << 16384 << QString();
        QTest::newRow("contents left 80000000") << "F3Left" << smallest << outside("F3Left", smallest, -16384, 16384);
        // 3000 is off most screens but within -16384 to 16384, so it is taken.
        QTest::newRow("contents left 3000") << "F3Left" << 3000 << QString(); // the screen fitting moves it
        QTest::newRow("find in book left at the edge") << "F9Left" << -16384 << QString();
        QTest::newRow("find in files top past the edge") << "F10Top" << 16385 << outside("F10Top", 16385, -16384, 16384);
        QTest::newRow("panel left far off") << "MMColPanelLeft" << -20000 << outside("MMColPanelLeft", -20000, -16384, 16384);
        QTest::newRow("left margin 81") << "SpE1" << 81 << outside("SpE1", 81, 0, 80);
        QTest::newRow("right margin 80") << "SpE2" << 80 << QString();
        // 120 is the top of the SpE3 range, and -1 falls below the 0 to 120 range checked for
        // SpE4.
        QTest::newRow("top margin 120") << "SpE3" << 120 << QString();
        QTest::newRow("bottom margin -1") << "SpE4" << -1 << outside("SpE4", -1, 0, 120);
    }
    void numbersOutsideTheirRange()
    {
        QFETCH(QString, name);
        QFETCH(int, stored);
        QFETCH(QString, message);
        SettingsStore store = keyWith([&](SettingsStore &s) { s.writeInteger(name, stored); });
        QStringList errors;
        // readWindowValue also reads the panel and margin values, with the same range check.
        const std::optional<int> value = readWindowValue(store, name, &errors);
        if (message.isEmpty()) {
            QCOMPARE(value, stored);
            QCOMPARE(errors, QStringList());
        } else {
            QCOMPARE(value, std::nullopt);
            QCOMPARE(errors, QStringList(message));
        }
    }

    // The size and colours inside the font and colour texts are numbers too: a size no font can be
    // drawn in and a colour that is none take their defaults; the rest of the text still counts.
    void fontAndColoursOutsideTheirRange_data()
    {
        QTest::addColumn<QString>("fontText");
        QTest::addColumn<QString>("colorText");
        QTest::addColumn<FontSpec>("font");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<QStringList>("messages");

        // Builds an Arial CE font where only the size, bold and colour vary, matching the texts in
        // the rows below.
        const auto font = [](int size, bool bold, ColorValue color) {
            return FontSpec{QStringLiteral("Arial CE"), size, bold, false, false, false, color};
        };
        const auto badSize = [](const char *size) {
            return QStringLiteral("Velikost písma %1 v hodnotě nastavení FontM1 je mimo rozsah 1 až 512; "
                                  "platí výchozí velikost.").arg(QLatin1String(size));
        };
        // The size falls back to 11 while the bold flag and clNavy from the same text are kept.
        QTest::newRow("size 2000000000") << "Arial CE,2000000000,1000,clNavy" << "clWhite"
                                         << font(11, true, clNavy) << clWhite << QStringList{badSize("2000000000")};
        QTest::newRow("size 0") << "Arial CE,0,0000,clNavy" << "clWhite" << font(11, false, clNavy) << clWhite
                                << QStringList{badSize("0")};
        QTest::newRow("size 512") << "Arial CE,512,0000,clNavy" << "clWhite" << font(512, false, clNavy) << clWhite
                                  << QStringList{};
        // $12345678 is not a colour, so the font colour becomes documentTextColor and the size 12
        // is kept.
        QTest::newRow("font colour that is none")
            << "Arial CE,12,0000,$12345678" << "clWhite" << font(12, false, documentTextColor) << clWhite
            << QStringList{QStringLiteral("Barva $12345678 v hodnotě nastavení FontM1 není platná barva; platí výchozí barva.")};
        // The background falls back to clBlack. clInfoBk in the last row loads as 0x80000018, one
        // below the rejected $80000019.
        QTest::newRow("background past the system colours")
            << "Arial CE,12,0000,clNavy" << "$80000019" << font(12, false, clNavy) << clBlack
            << QStringList{QStringLiteral("Barva $80000019 v hodnotě nastavení ColorM1 není platná barva; platí výchozí barva.")};
        QTest::newRow("last system colour and no colour")
            << "Arial CE,12,0000,clNone" << "clInfoBk" << font(12, false, clNone) << quint32(0x80000018) << QStringList{};
    }
    void fontAndColoursOutsideTheirRange()
    {
        QFETCH(QString, fontText);
        QFETCH(QString, colorText);
        QFETCH(FontSpec, font);
        QFETCH(quint32, background);
        QFETCH(QStringList, messages);
        SettingsStore store = keyWith([&](SettingsStore &s) {
            s.writeString(Setting::FontM1, fontText);
            s.writeString(Setting::ColorM1, colorText);
        });
        StoredChoices choices = designedChoices();
        // The font message, if any, comes before the colour message.
        QCOMPARE(LoadSettings(store, choices), messages);
        QCOMPARE(choices.editorFont, font);
        QCOMPARE(choices.editorBackground, background);
    }

    // The readers at start share the one reading of a store the caller holds open, with or without
    // the key: what the file holds afterwards does not reach them.
    void readersShareTheReadingHeld()
    {
        SettingsStore other(m_path);
        SettingsStore store(m_path);
        // Opening for reading with no file returns false, but the store still holds that no-key
        // reading.
        QVERIFY(!store.open(false)); // no file: no key, and that reading is held
        QVERIFY(other.open(true));
        other.writeInteger(Setting::F9Left, 40);
        other.close();
        StoredChoices choices = designedChoices();
        // LoadSettings, and readWindowValue on the next line, use the held reading, so F9Left
        // written by other is not seen until close.
        QCOMPARE(LoadSettings(store, choices), QStringList());
        QVERIFY(choices == designedChoices());
        QCOMPARE(readWindowValue(store, Setting::F9Left, nullptr), std::nullopt);
        store.close();
        // Once closed, the store reads the file afresh and finds 40.
        QCOMPARE(readWindowValue(store, Setting::F9Left, nullptr), 40);

        QVERIFY(store.open(false));
        QVERIFY(QFile::remove(m_path));
        QStringList errors;
        const WindowPlaces defaults{QRect(1, 2, 3, 4), QRect(5, 6, 7, 8), QPoint(9, 10), QPoint(11, 12), QRect()};
        // The file is gone, but the held reading still gives F9Left 40. It replaces only the x of
        // the default (9, 10), so the y of 10 is kept.
        QCOMPARE(LoadWindowPlaces(store, defaults, &errors).findInBook, QPoint(40, 10));
        QCOMPARE(readWindowValue(store, Setting::F9Left, &errors), 40);
        // Readers leave a store open if the caller opened it.
        QVERIFY(store.isOpen());
        store.close();
        QCOMPARE(errors, QStringList());
    }

    void settingsFileThatCannotBeRead()
    {
        // A folder sits at the file's path, so loading reports that it is not a regular file and
        // keeps the designed state.
        QVERIFY(QDir().mkpath(m_path)); // a folder where the file belongs
        SettingsStore store(m_path);
        StoredChoices choices = designedChoices();
        QCOMPARE(LoadSettings(store, choices),
                 QStringList(QStringLiteral("Soubor nastavení %1 nelze přečíst: není to obyčejný soubor.")
                                 .arg(QDir::toNativeSeparators(m_path))));
        QVERIFY(choices == designedChoices());
        // Removing the folder is needed because init's QFile::remove cannot delete a folder, and
        // later tests would then fail.
        QVERIFY(QDir().rmdir(m_path));
    }

    void problemsMakeOneMessage()
    {
        // No problems give an empty text. Otherwise the text starts with one lead sentence naming
        // the path, followed by each message on its own line.
        QCOMPARE(settingsProblemsText({}, m_path), QString());
        QCOMPARE(settingsProblemsText({QStringLiteral("Invalid data type for 'FS'"),
                                       QStringLiteral("Hodnota nastavení SpE1 = 81 je mimo rozsah 0 až 80; platí výchozí hodnota.")},
                                      QStringLiteral("/home/u/.config/Tarvo/Hexora2.1.reg")),
                 QStringLiteral("Soubor nastavení /home/u/.config/Tarvo/Hexora2.1.reg nelze použít celý. Místo toho, "
                                "co z něj použít nelze, platí výchozí hodnoty:\n"
                                "Invalid data type for 'FS'\n"
                                "Hodnota nastavení SpE1 = 81 je mimo rozsah 0 až 80; platí výchozí hodnota."));
    }

    // Each window's place is read value by value: what is stored is taken, even alone; what is
    // missing or unreadable keeps its part of the place the window would have without settings.
    void windowPlaces_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<WindowPlaces>("expected");
        QTest::addColumn<QStringList>("errors");

        // The fifth place is an empty QRect. windowPlaces repeats these same defaults, so both
        // lists must change together.
        const WindowPlaces defaults{QRect(100, 200, 300, 400), QRect(10, 15, 30, 40), QPoint(9, 432), QPoint(9, 74), QRect()};
        const auto with = [&defaults](auto change) {
            WindowPlaces places = defaults;
            change(places);
            return places;
        };
        QTest::newRow("key without values") << QVariantMap{} << defaults << QStringList{};
        QTest::newRow("viewer's left only") << QVariantMap{{"F2Left", 7}}
                                            << with([](WindowPlaces &p) { p.bookViewer.moveLeft(7); }) << QStringList{};
        QTest::newRow("contents' width only") << QVariantMap{{"F3Width", 55}}
                                              << with([](WindowPlaces &p) { p.bookContents.setWidth(55); }) << QStringList{};
        // QRect takes width before height, so F2Height 3 and F2Width 4 give QRect(1, 2, 4, 3).
        QTest::newRow("viewer, all four") << QVariantMap{{"F2Left", 1}, {"F2Top", 2}, {"F2Height", 3}, {"F2Width", 4}}
                                          << with([](WindowPlaces &p) { p.bookViewer = QRect(1, 2, 4, 3); }) << QStringList{};
        QTest::newRow("find windows") << QVariantMap{{"F9Left", 40}, {"F9Top", 50}, {"F10Top", -60}}
                                      << with([](WindowPlaces &p) {
                                             p.findInBook = QPoint(40, 50);
                                             p.findInFiles.setY(-60);
                                         })
                                      << QStringList{};
        // F9Top's message comes before F3Top's, so this row fixes the order in which
        // LoadWindowPlaces reports problems.
        QTest::newRow("texts where numbers belong")
            << QVariantMap{{"F3Left", 9}, {"F3Top", QStringLiteral("15")}, {"F9Top", QStringLiteral("50")}}
            << with([](WindowPlaces &p) { p.bookContents.moveLeft(9); })
            << QStringList{QStringLiteral("Invalid data type for 'F9Top'"), QStringLiteral("Invalid data type for 'F3Top'")};
        // Out-of-range values keep the default's parts, while F2Top 5 is taken on its own.
        QTest::newRow("numbers a window cannot take")
            << QVariantMap{{"F2Left", std::numeric_limits<int>::min()}, {"F2Height", std::numeric_limits<int>::max()},
                           {"F2Width", std::numeric_limits<int>::max()}, {"F2Top", 5}}
            << with([](WindowPlaces &p) { p.bookViewer.moveTop(5); })
            << QStringList{QStringLiteral("Hodnota nastavení F2Left = -2147483648 je mimo rozsah -16384 až 16384; platí výchozí hodnota."),
                           QStringLiteral("Hodnota nastavení F2Height = 2147483647 je mimo rozsah 1 až 16384; platí výchozí hodnota."),
                           QStringLiteral("Hodnota nastavení F2Width = 2147483647 je mimo rozsah 1 až 16384; platí výchozí hodnota.")};
    }

    void windowPlaces()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(WindowPlaces, expected);
        QFETCH(QStringList, errors);
        const WindowPlaces defaults{QRect(100, 200, 300, 400), QRect(10, 15, 30, 40), QPoint(9, 432), QPoint(9, 74), QRect()};

        SettingsStore store(m_path);
        QStringList reported;
        QCOMPARE(LoadWindowPlaces(store, defaults, &reported), defaults);  // no key: the defaults
        QVERIFY(!QFile::exists(m_path));  // reading never creates the key

        keyWith([&stored](SettingsStore &s) {
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                // QString entries are written as text and everything else as integers, so rows can
                // store the wrong type on purpose.
                if (it.value().typeId() == QMetaType::QString)
                    s.writeString(it.key(), it.value().toString());
                else
                    s.writeInteger(it.key(), it.value().toInt());
            }
        });
        // The same store object was closed before keyWith wrote the file, so this load sees the
        // new values.
        QCOMPARE(LoadWindowPlaces(store, defaults, &reported), expected);
        QCOMPARE(reported, errors);
        QVERIFY(!store.isOpen());
    }

    void installDirFallsBackToTheDataFolder()
    {
        const QString dataDir = m_dir.filePath(QStringLiteral("data/Hexora"));
        // designedChoices has no Dir, so resolveInstallDir falls back to the folder named in
        // HEXORA_DATA_DIR and creates it, as the next check shows.
        qputenv("HEXORA_DATA_DIR", dataDir.toUtf8());
        QCOMPARE(resolveInstallDir(designedChoices()), dataDir);
        QVERIFY(QFileInfo(dataDir).isDir());
        // Unsetting the variable keeps it from reaching tests that run after this one.
        qunsetenv("HEXORA_DATA_DIR");
    }
};

// No application object is created. The font and colour checks that need one are in
// tst_fontcolorgui.cpp.
QTEST_APPLESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
