/*
 * Builds a throwaway installation under a temporary folder and reads back what is left after the
 * uninstaller runs. The constructor makes the empty prefix, menu and elsewhere folders, and
 * installCompletely fills in the layout's files, the menu entries and the settings values, next to
 * neighbours that must survive. places() points the remover at that tree. filesBelow, entriesOf
 * and storedValues give sorted or ordered lists that tests compare whole, so any extra or missing
 * item shows up.
 */
#pragma once

#include "settings/settingsstore.h"
#include "uninstall/installationremover.h"
#include "uninstall/installedlayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// An installation laid out in a temporary folder: the prefix with every file the build installs,
// the start-menu folder and the settings file, with neighbours that the uninstaller must leave
// alone.
class FakeInstallation {
public:
    // Other programs' files and the user's own, in the prefix's shared and own folders.
    static inline const QStringList neighbours{
        QStringLiteral("bin/jiny-program"), QStringLiteral("share/man/man1/jiny-program.1.gz"),
        QStringLiteral("share/icons/hicolor/48x48/apps/jiny-program.png"),
        QStringLiteral("share/applications/jiny-program.desktop")};
    // The three entries of the program's own menu folder.
    static inline const QStringList menuEntries{
        QStringLiteral("Hexora.desktop"), QStringLiteral("Nápověda Hexora.desktop"),
        QStringLiteral("Odinstalovat.desktop")};
    // The 29 settings values a full removal deletes. Together with the 4 kept values, a complete
    // installation holds 33.
    static inline const QStringList removedValues{
        QStringLiteral("Dir"), QStringLiteral("FontM1"), QStringLiteral("ColorM1"), QStringLiteral("FS"),
        QStringLiteral("PC"), QStringLiteral("MMColPanelTop"), QStringLiteral("MMColPanelLeft"),
        QStringLiteral("CisHex"), QStringLiteral("VyvHex"), QStringLiteral("VDHex"), QStringLiteral("CisDr"),
        QStringLiteral("ZObrTrig"), QStringLiteral("ZVykrCar"), QStringLiteral("ZPanelHex"),
        QStringLiteral("SMince"), QStringLiteral("CisZv"), QStringLiteral("Rychle"),
        QStringLiteral("F2Left"), QStringLiteral("F2Top"), QStringLiteral("F2Height"), QStringLiteral("F2Width"),
        QStringLiteral("F3Left"), QStringLiteral("F3Top"), QStringLiteral("F3Height"), QStringLiteral("F3Width"),
        QStringLiteral("F9Left"), QStringLiteral("F9Top"), QStringLiteral("F10Left"), QStringLiteral("F10Top")};
    // Values that must stay after removal.
    static inline const QStringList keptValues{
        QStringLiteral("SpE1"), QStringLiteral("SpE2"), QStringLiteral("SpE3"), QStringLiteral("SpE4")};

    // The files the uninstaller reports when they are missing, in its order.
    static QStringList reportedFiles()
    {
        // The missing-file messages follow this order: program, read-me, guide.
        return {InstalledLayout::programFile(), InstalledLayout::readMeFile(), InstalledLayout::guideFile()};
    }

    // Only the three top folders exist at first. The config folder is not made here, so a test
    // that never writes settings has no settings file.
    FakeInstallation()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("prefix"));
        root.mkpath(QStringLiteral("menu"));
        root.mkpath(QStringLiteral("elsewhere"));
    }

    // The settings file sits in a config folder beside prefix and menu.
    InstallationPlaces places() const
    {
        return {path(QStringLiteral("prefix")), path(QStringLiteral("menu")),
                path(QStringLiteral("config/Hexora2.1.reg"))};
    }

    QString path(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }
    QString installed(const QString &relative) const { return path(QStringLiteral("prefix/") + relative); }
    QString menuFolder() const { return path(QStringLiteral("menu/Hexora 2.1")); }
    QString menuEntry(const QString &name) const { return menuFolder() + QLatin1Char('/') + name; }

    // Creates any missing parent folders and writes one byte. It is false if the file can't be
    // opened or the byte isn't written, so callers wrap it in QVERIFY.
    static bool writeFile(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }

    // A failing QVERIFY returns only from this helper, so the calling test carries on after
    // recording the failure.
    void installFiles(const QStringList &relativePaths) const
    {
        for (const QString &name : relativePaths)
            QVERIFY(writeFile(installed(name)));
    }

    // Every file, value and menu entry of a complete installation, and the neighbours.
    void installCompletely()
    {
        installFiles(InstalledLayout::files());
        installFiles(neighbours);
        // A foreign entry directly in the menu folder, outside the program's own subfolder, that
        // removal must keep.
        QVERIFY(writeFile(path(QStringLiteral("menu/Jiný program.desktop"))));
        QVERIFY(QDir().mkpath(menuFolder()));
        for (const QString &name : menuEntries)
            QVERIFY(writeFile(menuEntry(name)));

        // Every removed and kept value is written as 1. Only their presence matters to
        // storedValues.
        SettingsStore store(places().settingsFile);
        QVERIFY(store.open(true));
        for (const QStringList *names : {&removedValues, &keptValues})
            for (const QString &name : *names)
                store.writeInteger(name, 1);
    }

    // Lists the values still present, removed ones first and then kept ones, so a result equal to
    // keptValues proves that all 29 are gone and all 4 survive. If the store can't be opened, for
    // example because the file is absent, the list is empty.
    QStringList storedValues() const
    {
        SettingsStore store(places().settingsFile);
        QStringList present;
        if (store.open(false))
            for (const QStringList *names : {&removedValues, &keptValues})
                for (const QString &name : *names)
                    if (store.valueExists(name))
                        present.append(name);
        return present;
    }

    // Direct entries only, hidden ones included, sorted by name. A folder that doesn't exist gives
    // an empty list.
    static QStringList entriesOf(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Every file and link below `folder`, by path relative to it, sorted.
    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        // Links to files count as files because NoSymLinks is absent. Folders are never listed, so
        // empty leftover folders must be checked separately. Links to folders are not descended
        // into.
        QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }

private:
    // Deleting this deletes the whole fake tree, so each test function gets a fresh one.
    QTemporaryDir m_root;
};
