#include "tests/support/fakeprompts.h"
#include "tests/uninstall/fakeinstallation.h"
#include "uninstall/installationremover.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString menuMessage = QStringLiteral("Nelze odstranit položku Hexora 2.1 z nabídky Start - Programy.");

QString missing(const QString &name)
{
    return QStringLiteral("Nebyl nalezen soubor %1.").arg(name);
}

} // namespace

class TestInstallationRemover : public QObject {
    Q_OBJECT

private:
    FakePrompts m_prompts;
    QList<int> m_progress;

    void remove(const FakeInstallation &installation)
    {
        InstallationRemover(installation.places(), m_prompts).removeAll([this](int value) { m_progress.append(value); });
    }

private slots:
    void init()
    {
        m_prompts.shown.clear();
        m_progress.clear();
    }

    void completeInstallation_losesExactlyItsFilesValuesAndMenuEntries()
    {
        FakeInstallation installation;
        installation.installCompletely();
        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList());
        QCOMPARE(m_progress, QList<int>({30, 40, 50, 60, 70, 80}));

        QStringList neighbours = FakeInstallation::neighbours;
        neighbours.sort();
        QCOMPARE(FakeInstallation::entriesOf(installation.path(QStringLiteral("program"))), neighbours);
        QCOMPARE(FakeInstallation::entriesOf(installation.path(QStringLiteral("menu"))),
                 QStringList{QStringLiteral("Jiný program.desktop")});
        // The page margins and the key itself stay for a later installation.
        QCOMPARE(installation.storedValues(), FakeInstallation::keptValues);
    }

    void missingFiles_areReportedExceptTheHelpIndex_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("second run") << QStringList()
                                    << QStringList{missing(QStringLiteral("Hexora")),
                                                   missing(QStringLiteral("CtiMne.txt")),
                                                   missing(QStringLiteral("Napoveda Hexora.hlp"))};
        QTest::newRow("no help index") << FakeInstallation::programFiles.first(3) << QStringList();
        QTest::newRow("no read-me") << QStringList{QStringLiteral("Hexora"), QStringLiteral("Napoveda Hexora.hlp")}
                                    << QStringList{missing(QStringLiteral("CtiMne.txt"))};
    }

    void missingFiles_areReportedExceptTheHelpIndex()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, messages);
        FakeInstallation installation;
        for (const QString &name : present)
            QVERIFY(FakeInstallation::writeFile(installation.programFile(name)));

        remove(installation);

        QCOMPARE(m_prompts.texts(), messages);
        QCOMPARE(FakeInstallation::entriesOf(installation.path(QStringLiteral("program"))), QStringList());
        QCOMPARE(m_progress, QList<int>({30, 40, 50, 60, 70, 80}));
    }

    void folderNamedLikeTheProgram_isReportedMissingAndKept()
    {
        FakeInstallation installation;
        QVERIFY(QDir().mkpath(installation.programFile(QStringLiteral("Hexora"))));
        QVERIFY(FakeInstallation::writeFile(installation.programFile(QStringLiteral("Hexora/Hexora"))));

        remove(installation);

        QCOMPARE(m_prompts.texts().first(), missing(QStringLiteral("Hexora")));
        QVERIFY(QFile::exists(installation.programFile(QStringLiteral("Hexora/Hexora"))));
    }

    void menuFolderWithAnEntryOfTheUsers_keepsItAndSaysSo()
    {
        FakeInstallation installation;
        installation.installCompletely();
        QVERIFY(FakeInstallation::writeFile(installation.menuEntry(QStringLiteral("Moje.desktop"))));

        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList{menuMessage});
        QCOMPARE(FakeInstallation::entriesOf(installation.menuFolder()), QStringList{QStringLiteral("Moje.desktop")});
    }

    void nothingToRemoveFromMenuOrSettings_isPassedOverSilently()
    {
        FakeInstallation installation;
        for (const QString &name : FakeInstallation::programFiles)
            QVERIFY(FakeInstallation::writeFile(installation.programFile(name)));

        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList());
        QVERIFY(!QFile::exists(installation.places().settingsFile)); // a missing key is not created
    }

    // A link in place of a listed file or of the menu folder could lead anywhere: it is neither
    // followed nor removed.
    void symbolicLinks_areNeitherFollowedNorRemoved()
    {
        FakeInstallation installation;
        installation.installCompletely();
        const QString elsewhere = installation.path(QStringLiteral("elsewhere"));
        for (const QString &name : FakeInstallation::menuEntries)
            QVERIFY(FakeInstallation::writeFile(elsewhere + QLatin1Char('/') + name));
        const QString precious = elsewhere + QStringLiteral("/precious");
        QVERIFY(FakeInstallation::writeFile(precious));

        QVERIFY(QDir(installation.menuFolder()).removeRecursively());
        QVERIFY(QFile::link(elsewhere, installation.menuFolder()));
        QVERIFY(QFile::remove(installation.programFile(QStringLiteral("CtiMne.txt"))));
        QVERIFY(QFile::link(precious, installation.programFile(QStringLiteral("CtiMne.txt"))));

        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList{menuMessage});
        QVERIFY(QFileInfo(installation.menuFolder()).isSymLink());
        QVERIFY(QFileInfo(installation.programFile(QStringLiteral("CtiMne.txt"))).isSymLink());
        QStringList untouched = FakeInstallation::menuEntries + QStringList{QStringLiteral("precious")};
        untouched.sort();
        QCOMPARE(FakeInstallation::entriesOf(elsewhere), untouched);
        QVERIFY(!QFile::exists(installation.programFile(QStringLiteral("Hexora"))));
    }

    void placesFollowTheEnvironment()
    {
        const QByteArray settings = qgetenv("HEXORA_SETTINGS");
        qputenv("HEXORA_WORKING_DIR", "/tmp/program");
        qputenv("HEXORA_START_MENU", "/tmp/menu");
        qputenv("HEXORA_SETTINGS", "/tmp/settings.reg");
        const InstallationPlaces places = InstallationPlaces::ofThisSession();
        qunsetenv("HEXORA_WORKING_DIR");
        qunsetenv("HEXORA_START_MENU");
        qputenv("HEXORA_SETTINGS", settings);

        QCOMPARE(places.programDir, QStringLiteral("/tmp/program"));
        QCOMPARE(places.startMenuFolder, QStringLiteral("/tmp/menu"));
        QCOMPARE(places.settingsFile, QStringLiteral("/tmp/settings.reg"));
        QCOMPARE(InstallationPlaces::ofThisSession().programDir, QDir::currentPath());
    }
};

QTEST_APPLESS_MAIN(TestInstallationRemover)
#include "tst_installationremover.moc"
