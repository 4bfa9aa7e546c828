// A real installation made by `cmake --install`, then removed: the uninstaller knows every file
// the install rules put down, finds each one and leaves nothing behind but the user's own.

#include "tests/support/fakeprompts.h"
#include "tests/uninstall/fakeinstallation.h"
#include "uninstall/installationremover.h"
#include "uninstall/installedlayout.h"

#include <QProcess>
#include <QTest>

class TestInstalledTree : public QObject {
    Q_OBJECT

private slots:
    void installThenUninstall_leavesNothingOfTheProgram()
    {
        QTemporaryDir root;
        const QString prefix = root.filePath(QStringLiteral("prefix with space"));
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        cmake.start(QStringLiteral(HEXORA_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(HEXORA_BUILD_DIR), QStringLiteral("--prefix"), prefix});
        QVERIFY(cmake.waitForFinished(300000));
        QCOMPARE(cmake.exitCode(), 0);

        // What was put down is what the uninstaller lists, and the menu folder's three entries.
        const QString menuFolder = InstalledLayout::menuFolderParent() + QStringLiteral("/Hexora 2.1/");
        QStringList listed = InstalledLayout::files();
        for (const QString &entry : FakeInstallation::menuEntries)
            listed << menuFolder + entry;
        listed.sort();
        QCOMPARE(FakeInstallation::filesBelow(prefix), listed);

        // The uninstaller of that installation finds it from where it lies.
        const InstallationPlaces places = InstallationPlaces::ofProgram(
            QDir(prefix).filePath(InstalledLayout::uninstallerFile()));
        QCOMPARE(places.prefix, prefix);
        QVERIFY(FakeInstallation::writeFile(root.filePath(QStringLiteral("Dokumenty/Hexora/otazka.txg"))));

        FakePrompts prompts;
        InstallationRemover({prefix, places.startMenuFolder, root.filePath(QStringLiteral("config.reg"))}, prompts)
            .removeAll([](int) {});

        QCOMPARE(prompts.texts(), QStringList());
        QCOMPARE(FakeInstallation::filesBelow(prefix), QStringList());
        for (const QString &folder : InstalledLayout::ownFolders() + QStringList{menuFolder})
            QVERIFY2(!QFileInfo::exists(QDir(prefix).filePath(folder)), qPrintable(folder));
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("Dokumenty/Hexora/otazka.txg"))));
    }
};

QTEST_APPLESS_MAIN(TestInstalledTree)
#include "tst_installedtree.moc"
