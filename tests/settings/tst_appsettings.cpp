#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(WindowPlaces)

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value names in the order the file lists them.
QStringList namesInFile(const QString &path)
{
    QStringList names;
    static const QRegularExpression valueLine(QStringLiteral("^\"([^\"]*)\"="), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : valueLine.globalMatch(QString::fromUtf8(readFile(path))))
        names.append(match.captured(1));
    return names;
}

// Choices that differ from the designed state in every field that is saved.
StoredChoices unusualChoices()
{
    StoredChoices choices;
    choices.editorFont = FontSpec{QStringLiteral("DejaVu Serif"), 14, true, true, false, true, clNavy};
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

const WindowPlaces somePlaces{QRect(10, 20, 300, 400), QRect(11, 15, 500, 250), QPoint(9, 300), QPoint(9, -60)};

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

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
        for (const SettingDefinition &definition : settingDefinitions())
            (definition.writtenBySave ? written : others).append(definition.name);
        QCOMPARE(written, QStringLiteral("FontM1 ColorM1 FS PC F2Left F2Top F2Height F2Width F3Left F3Top "
                                         "F3Height F3Width F9Left F9Top F10Left F10Top MMColPanelTop "
                                         "MMColPanelLeft CisHex VyvHex VDHex CisDr ZObrTrig ZVykrCar "
                                         "ZPanelHex SMince CisZv Rychle").split(u' '));
        QCOMPARE(others, QStringLiteral("Dir SpE1 SpE2 SpE3 SpE4").split(u' '));
        QCOMPARE(settingDefault(Setting::SpE3), QVariant(25));
        QCOMPARE(settingDefault(Setting::CisZv), QVariant(7));
    }

    void withoutKeyTheDesignedStateStays()
    {
        SettingsStore store(m_path);
        StoredChoices choices = designedChoices();
        QCOMPARE(LoadSettings(store, choices), QStringList());
        QVERIFY(choices == designedChoices());
        QCOMPARE(FontToText(choices.editorFont), QStringLiteral("Arial CE,11,0000,clWindowText"));
        QCOMPARE(choices.editorBackground, clWindow);
        QVERIFY(!choices.fuSiTicked);
        QVERIFY(!QFile::exists(m_path));
    }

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
        QCOMPARE(FontToText(choices.editorFont), QStringLiteral("Arial CE,11,0000,$00E8F4D0"));
    }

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
        QCOMPARE(resolveInstallDir(choices), QStringLiteral("/opt/hexora"));
    }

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
        choices.wood = choices.sound = -99;
        LoadSettings(store, choices);
        QCOMPARE(name == Setting::CisZv ? choices.sound : choices.wood, selected);
    }

    // Each value that cannot be read gives its message and its default; the others still count.
    void unreadableValuesAreReportedAndSkipped()
    {
        SettingsStore store = keyWith([](SettingsStore &s) {
            s.writeString(Setting::FontM1, QStringLiteral("Courier,10,0100,clNavyBlue"));
            s.writeInteger(Setting::ColorM1, 3);
            s.writeString(Setting::FS, QStringLiteral("true"));
            s.writeBool(Setting::PC, false);
            s.writeString(Setting::CisZv, QStringLiteral("3"));
            s.writeBool(Setting::Rychle, true);
        });
        StoredChoices choices = designedChoices();
        QCOMPARE(LoadSettings(store, choices),
                 QStringList({QStringLiteral("'clNavyBlue' is not a valid integer value"),
                              QStringLiteral("Invalid data type for 'ColorM1'"),
                              QStringLiteral("Invalid data type for 'FS'"),
                              QStringLiteral("Invalid data type for 'CisZv'")}));
        QVERIFY(choices.editorFont == (FontSpec{QStringLiteral("Courier"), 10, false, true, false, false, rgbValue(208, 244, 232)}));
        QCOMPARE(choices.editorBackground, clBlack);
        QVERIFY(choices.fuSiTicked);
        QVERIFY(!choices.byComputerTicked);
        QCOMPARE(choices.sound, randomSound);
        QVERIFY(choices.fastRotation);
    }

    void saveThenLoadGivesTheSameChoices()
    {
        SettingsStore store(m_path);
        const StoredChoices saved = unusualChoices();
        QCOMPARE(SaveSettings(store, saved, somePlaces), QStringList());
        QVERIFY(!store.isOpen());

        StoredChoices loaded = designedChoices();
        QCOMPARE(LoadSettings(store, loaded), QStringList());
        QVERIFY(loaded == saved);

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
        QCOMPARE(SaveSettings(store, designedChoices(), somePlaces), QStringList());
        QStringList expected;
        for (const SettingDefinition &definition : settingDefinitions())
            if (definition.writtenBySave && !definition.name.startsWith(QLatin1String("MMColPanel")))
                expected.append(definition.name);
        // The panel place is not known yet; Dir and the margins are never written by saving.
        QCOMPARE(namesInFile(m_path), expected);

        const QByteArray file = readFile(m_path);
        QVERIFY(file.contains("\"CisDr\"=dword:00000005\n"));
        QVERIFY(file.contains("\"CisZv\"=dword:00000007\n"));
        QVERIFY(file.contains("\"ColorM1\"=\"clWindow\"\n"));
        QVERIFY(file.contains("\"FontM1\"=\"Arial CE,11,0000,clWindowText\"\n"));
    }

    void savingTwiceWritesTheSameFile()
    {
        SettingsStore store = keyWith([](SettingsStore &s) {
            s.writeString(Setting::Dir, QStringLiteral("/opt/hexora"));
            s.writeInteger(Setting::SpE1, 30);
        });
        QCOMPARE(SaveSettings(store, unusualChoices(), somePlaces), QStringList());
        const QByteArray first = readFile(m_path);
        QCOMPARE(SaveSettings(store, unusualChoices(), somePlaces), QStringList());
        QCOMPARE(readFile(m_path), first);
        QVERIFY(first.contains("\"Dir\"=\"/opt/hexora\"\n\"SpE1\"=dword:0000001e\n\"FontM1\"="));
    }

    void saveReportsTheFirstValueItCannotWrite()
    {
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SettingsStore store(blocker.fileName() + QStringLiteral("/Hexora2.1.reg"));
        QCOMPARE(SaveSettings(store, designedChoices(), somePlaces),
                 QStringList(QStringLiteral("Failed to set data for 'FontM1'")));
    }

    void restoringDefaultsKeepsArrangementModeAndPlaces()
    {
        StoredChoices current = unusualChoices();
        current.installDir = QStringLiteral("/opt/hexora");
        const StoredChoices restored = restoredDefaults(current);

        StoredChoices expected = designedChoices();
        expected.editorFont = FontSpec{QStringLiteral("Arial CE"), 11, false, false, false, false, rgbValue(208, 244, 232)};
        expected.editorBackground = clBlack;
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
        QCOMPARE(readWindowValue(store, Setting::F9Left, &errors), std::nullopt);
        QVERIFY(!QFile::exists(m_path));

        keyWith([](SettingsStore &s) {
            s.writeInteger(Setting::F9Left, 9);
            s.writeString(Setting::F9Top, QStringLiteral("300"));
        });
        QCOMPARE(readWindowValue(store, Setting::F9Left, &errors), 9);
        QCOMPARE(readWindowValue(store, Setting::F10Left, &errors), std::nullopt);
        QCOMPARE(readWindowValue(store, Setting::F9Top, &errors), std::nullopt);
        QCOMPARE(errors, QStringList(QStringLiteral("Invalid data type for 'F9Top'")));
        QVERIFY(!store.isOpen());
    }

    // Each window's place is read value by value: what is stored is taken, even alone; what is
    // missing or unreadable keeps its part of the place the window would have without settings.
    void windowPlaces_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<WindowPlaces>("expected");
        QTest::addColumn<QStringList>("errors");

        const WindowPlaces defaults{QRect(100, 200, 300, 400), QRect(10, 15, 30, 40), QPoint(9, 432), QPoint(9, 74)};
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
        QTest::newRow("viewer, all four") << QVariantMap{{"F2Left", 1}, {"F2Top", 2}, {"F2Height", 3}, {"F2Width", 4}}
                                          << with([](WindowPlaces &p) { p.bookViewer = QRect(1, 2, 4, 3); }) << QStringList{};
        QTest::newRow("find windows") << QVariantMap{{"F9Left", 40}, {"F9Top", 50}, {"F10Top", -60}}
                                      << with([](WindowPlaces &p) {
                                             p.findInBook = QPoint(40, 50);
                                             p.findInFiles.setY(-60);
                                         })
                                      << QStringList{};
        QTest::newRow("texts where numbers belong")
            << QVariantMap{{"F3Left", 9}, {"F3Top", QStringLiteral("15")}, {"F9Top", QStringLiteral("50")}}
            << with([](WindowPlaces &p) { p.bookContents.moveLeft(9); })
            << QStringList{QStringLiteral("Invalid data type for 'F9Top'"), QStringLiteral("Invalid data type for 'F3Top'")};
    }

    void windowPlaces()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(WindowPlaces, expected);
        QFETCH(QStringList, errors);
        const WindowPlaces defaults{QRect(100, 200, 300, 400), QRect(10, 15, 30, 40), QPoint(9, 432), QPoint(9, 74)};

        SettingsStore store(m_path);
        QStringList reported;
        QCOMPARE(LoadWindowPlaces(store, defaults, &reported), defaults);  // no key: the defaults
        QVERIFY(!QFile::exists(m_path));  // reading never creates the key

        keyWith([&stored](SettingsStore &s) {
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                if (it.value().typeId() == QMetaType::QString)
                    s.writeString(it.key(), it.value().toString());
                else
                    s.writeInteger(it.key(), it.value().toInt());
            }
        });
        QCOMPARE(LoadWindowPlaces(store, defaults, &reported), expected);
        QCOMPARE(reported, errors);
        QVERIFY(!store.isOpen());
    }

    void installDirFallsBackToTheDataFolder()
    {
        const QString dataDir = m_dir.filePath(QStringLiteral("data/Hexora"));
        qputenv("HEXORA_DATA_DIR", dataDir.toUtf8());
        QCOMPARE(resolveInstallDir(designedChoices()), dataDir);
        QVERIFY(QFileInfo(dataDir).isDir());
        qunsetenv("HEXORA_DATA_DIR");
    }
};

QTEST_APPLESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
