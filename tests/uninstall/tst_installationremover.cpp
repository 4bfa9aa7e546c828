/*
 * Runs InstallationRemover against a FakeInstallation and checks the outcome from outside: the
 * files, menu entries and settings values that remain, the messages left with FakePrompts, and the
 * progress values passed to the callback. The cases cover a full installation, missing files, user
 * files inside the program's folders, a package installation and symbolic links. The last case
 * covers how InstallationPlaces::ofProgram derives the prefix and menu folder from the program
 * path and the environment.
 */
#include "tests/support/fakeprompts.h"
#include "tests/support/scopedenvironment.h"
#include "tests/uninstall/fakeinstallation.h"
#include "uninstall/installationremover.h"
#include "uninstall/installedlayout.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The only message shown when the program's menu folder can't be removed entirely.
const QString menuMessage = QStringLiteral("Nelze odstranit položku Hexora 2.1 z nabídky Start - Programy.");

// Builds the missing-file message from a path relative to the prefix.
QString missing(const QString &name)
{
    return QStringLiteral("Nebyl nalezen soubor %1.").arg(name);
}

} // namespace

class TestInstallationRemover : public QObject {
    Q_OBJECT

private:
    // Shared by every test function. init clears the recorded texts, but no test here queues
    // answers.
    FakePrompts m_prompts;
    QList<int> m_progress;

    void remove(const InstallationPlaces &places)
    {
        // A new remover per run. Every value it reports goes into m_progress in order.
        InstallationRemover(places, m_prompts).removeAll([this](int value) { m_progress.append(value); });
    }
    void remove(const FakeInstallation &installation) { remove(installation.places()); }

private slots:
    // Runs before each test function and each data row, so texts and progress never carry over.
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
        // Six steps from 30 to 80, whatever was found.
        QCOMPARE(m_progress, QList<int>({30, 40, 50, 60, 70, 80}));

        // Sorted because filesBelow returns a sorted list.
        QStringList neighbours = FakeInstallation::neighbours;
        neighbours.sort();
        QCOMPARE(FakeInstallation::filesBelow(installation.path(QStringLiteral("prefix"))), neighbours);
        // The folders that were the program's alone go with it.
        for (const QString &folder : InstalledLayout::ownFolders())
            QVERIFY2(!QFileInfo::exists(installation.installed(folder)), qPrintable(folder));
        // Only the foreign entry directly in the menu folder remains. The program's menu folder is
        // gone.
        QCOMPARE(FakeInstallation::entriesOf(installation.path(QStringLiteral("menu"))),
                 QStringList{QStringLiteral("Jiný program.desktop")});
        // The page margins and the key itself stay for a later installation.
        QCOMPARE(installation.storedValues(), FakeInstallation::keptValues);
    }

    // The "only those three" row shows that the other listed files may be absent silently. The "no
    // read-me" row gives one message, for the read-me alone.
    void missingFiles_areReportedForProgramReadMeAndGuideOnly_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("messages");

        const QStringList reported = FakeInstallation::reportedFiles();
        QTest::newRow("second run") << QStringList()
                                    << QStringList{missing(QStringLiteral("bin/hexora")),
                                                   missing(QStringLiteral("share/doc/hexora/CtiMne.txt")),
                                                   missing(QStringLiteral("share/doc/hexora/napoveda/index.html"))};
        QTest::newRow("only those three") << reported << QStringList();
        QTest::newRow("no read-me") << QStringList{reported[0], reported[2]} << QStringList{missing(reported[1])};
    }

    void missingFiles_areReportedForProgramReadMeAndGuideOnly()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, messages);
        FakeInstallation installation;
        installation.installFiles(present);

        remove(installation);

        QCOMPARE(m_prompts.texts(), messages);
        // Nothing that was present is left in the prefix, in any row.
        QCOMPARE(FakeInstallation::filesBelow(installation.path(QStringLiteral("prefix"))), QStringList());
        // Progress runs in full even when nothing was found.
        QCOMPARE(m_progress, QList<int>({30, 40, 50, 60, 70, 80}));
    }

    void folderNamedLikeTheProgram_isReportedMissingAndKept()
    {
        FakeInstallation installation;
        // Puts a folder where the program file belongs, with a file inside it.
        installation.installFiles({InstalledLayout::programFile() + QStringLiteral("/Hexora")});

        remove(installation);

        // The folder counts as missing, and its contents stay.
        QCOMPARE(m_prompts.texts().first(), missing(QStringLiteral("bin/hexora")));
        QVERIFY(QFile::exists(installation.installed(InstalledLayout::programFile() + QStringLiteral("/Hexora"))));
    }

    void filesOfTheUsersInTheProgramsFolders_keepThem()
    {
        FakeInstallation installation;
        installation.installCompletely();
        // A user's file inside the first of the program's own folders, which keeps that folder
        // from being removed.
        const QString mine = InstalledLayout::ownFolders().first() + QStringLiteral("/moje poznámka.txt");
        installation.installFiles({mine});

        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList());
        QVERIFY(QFile::exists(installation.installed(mine)));
    }

    void menuFolderWithAnEntryOfTheUsers_keepsItAndSaysSo()
    {
        FakeInstallation installation;
        installation.installCompletely();
        // A foreign entry inside the program's menu folder keeps the folder. Only that entry is
        // left, and the menu message is shown once.
        QVERIFY(FakeInstallation::writeFile(installation.menuEntry(QStringLiteral("Moje.desktop"))));

        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList{menuMessage});
        QCOMPARE(FakeInstallation::entriesOf(installation.menuFolder()), QStringList{QStringLiteral("Moje.desktop")});
    }

    void nothingToRemoveFromMenuOrSettings_isPassedOverSilently()
    {
        FakeInstallation installation;
        installation.installFiles(InstalledLayout::files());

        remove(installation);

        QCOMPARE(m_prompts.texts(), QStringList());
        // With no settings values and no menu folder, nothing is reported.
        QVERIFY(!QFile::exists(installation.places().settingsFile)); // a missing key is not created
    }

    // The package manager owns a package's files: they all stay, the user's own parts go.
    void packageInstallation_saysWhoRemovesItAndRemovesOnlyTheUsersParts()
    {
        FakeInstallation installation;
        installation.installCompletely();
        InstallationPlaces places = installation.places();
        places.byPackage = true;

        remove(places);

        // Exactly one message, naming the removal command.
        QCOMPARE(m_prompts.texts().size(), 1);
        QVERIFY(m_prompts.texts().first().contains(QStringLiteral("sudo apt remove hexora")));
        QCOMPARE(m_progress, QList<int>({30, 40, 50, 60, 70, 80}));
        QStringList everything = InstalledLayout::files() + FakeInstallation::neighbours;
        everything.sort();
        // Every prefix file stays, the program's and the neighbours'.
        QCOMPARE(FakeInstallation::filesBelow(installation.path(QStringLiteral("prefix"))), everything);
        // The settings values and the menu folder still go.
        QCOMPARE(installation.storedValues(), FakeInstallation::keptValues);
        QVERIFY(!QFileInfo::exists(installation.menuFolder()));
    }

    // A link in place of a listed file, on the way to one, or in place of the menu folder could
    // lead anywhere: it is neither followed nor removed.
    void symbolicLinks_areNeitherFollowedNorRemoved()
    {
        FakeInstallation installation;
        installation.installCompletely();
        const QString elsewhere = installation.path(QStringLiteral("elsewhere"));
        // Fills elsewhere with files named like the menu entries and the guide, so any link that
        // was followed would reach them.
        for (const QString &name : FakeInstallation::menuEntries + QStringList{QStringLiteral("index.html")})
            QVERIFY(FakeInstallation::writeFile(elsewhere + QLatin1Char('/') + name));
        const QString precious = elsewhere + QStringLiteral("/precious");
        QVERIFY(FakeInstallation::writeFile(precious));

        QVERIFY(QDir(installation.menuFolder()).removeRecursively());
        // The program's menu folder becomes a link to elsewhere.
        QVERIFY(QFile::link(elsewhere, installation.menuFolder()));
        const QString readMe = installation.installed(InstalledLayout::readMeFile());
        QVERIFY(QFile::remove(readMe));
        // The read-me becomes a link to precious.
        QVERIFY(QFile::link(precious, readMe));
        const QString guideFolder = QFileInfo(installation.installed(InstalledLayout::guideFile())).absolutePath();
        QVERIFY(QDir(guideFolder).removeRecursively());
        // The guide's folder becomes a link to elsewhere.
        QVERIFY(QFile::link(elsewhere, guideFolder));

        remove(installation);

        // Only the menu message is shown: a link at the read-me or on the guide's path gives no
        // missing-file message, yet it isn't removed.
        QCOMPARE(m_prompts.texts(), QStringList{menuMessage});
        QVERIFY(QFileInfo(installation.menuFolder()).isSymLink());
        QVERIFY(QFileInfo(readMe).isSymLink());
        QVERIFY(QFileInfo(guideFolder).isSymLink());
        QStringList untouched = FakeInstallation::menuEntries + QStringList{QStringLiteral("index.html"), QStringLiteral("precious")};
        untouched.sort();
        QCOMPARE(FakeInstallation::entriesOf(elsewhere), untouched);
        // The program file is still removed, so the run goes on past the links.
        QVERIFY(!QFile::exists(installation.installed(InstalledLayout::programFile())));
    }

    // The rows expect that a program in a bin folder gives the bin folder's parent as prefix, "/"
    // when that parent is the root, and the current folder for a build path. The two variables
    // override both places.
    void places_followTheProgramAndTheEnvironment_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("prefixVariable");
        QTest::addColumn<QByteArray>("menuVariable");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("menu");

        const QString here = QDir::currentPath();
        QTest::newRow("installed") << "/opt/hexora/bin/hexora-uninstall" << QByteArray() << QByteArray()
                                   << "/opt/hexora" << "/opt/hexora/share/applications";
        QTest::newRow("under the root") << "/bin/hexora-uninstall" << QByteArray() << QByteArray()
                                        << "/" << "/share/applications";
        QTest::newRow("from the build") << "/src/build/uninstall/HexoraUninstall" << QByteArray() << QByteArray()
                                        << here << here + "/share/applications";
        QTest::newRow("overridden") << "/opt/hexora/bin/hexora-uninstall" << QByteArray("/tmp/program")
                                    << QByteArray("/tmp/menu") << "/tmp/program" << "/tmp/menu";
    }

    void places_followTheProgramAndTheEnvironment()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, prefixVariable);
        QFETCH(QByteArray, menuVariable);
        QFETCH(QString, prefix);
        QFETCH(QString, menu);
        const ScopedEnvironment prefixOverride("HEXORA_INSTALL_PREFIX", prefixVariable);
        const ScopedEnvironment menuOverride("HEXORA_START_MENU", menuVariable);
        // Unset for every row, so whatever value the test run's environment holds has no effect on
        // the result.
        const ScopedEnvironment workingDir("HEXORA_WORKING_DIR", QByteArray());
        // The settings file is expected to be taken verbatim from this variable in every row.
        const ScopedEnvironment settings("HEXORA_SETTINGS", "/tmp/settings.reg");

        const InstallationPlaces places = InstallationPlaces::ofProgram(program);
        QCOMPARE(places.prefix, prefix);
        // Compared after cleanPath, so only the normalized form of the menu folder has to match.
        QCOMPARE(QDir::cleanPath(places.startMenuFolder), menu);
        QCOMPARE(places.settingsFile, QStringLiteral("/tmp/settings.reg"));
        QVERIFY(!places.byPackage);
    }
};

// No application object: the remover uses no widgets.
QTEST_APPLESS_MAIN(TestInstallationRemover)
#include "tst_installationremover.moc"
