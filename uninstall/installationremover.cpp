#include "uninstall/installationremover.h"

#include "platform/paths.h"
#include "platform/prompts.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct ListedFile {
    QLatin1String name;
    bool reportMissing;
    int progressAfter; // the position of the progress bar once the file is dealt with
};

// The program file keeps the name the installation gave it on each system.
#ifdef Q_OS_WIN
constexpr QLatin1String programFileName{"Hexora.exe"};
#else
constexpr QLatin1String programFileName{"Hexora"};
#endif

// The help index is made by the help viewer, so it may well be missing and is not reported.
constexpr ListedFile listedFiles[] = {
    {programFileName, true, 30},
    {QLatin1String("CtiMne.txt"), true, 40},
    {QLatin1String("Napoveda Hexora.hlp"), true, 50},
    {QLatin1String("Napoveda Hexora.GID"), false, 60},
};

// Every value the program writes except the page margins, which stay for a later installation.
constexpr QLatin1String removedSettings[] = {
    Setting::Dir, Setting::FontM1, Setting::ColorM1, Setting::FS, Setting::PC,
    Setting::MMColPanelTop, Setting::MMColPanelLeft, Setting::CisHex, Setting::VyvHex,
    Setting::VDHex, Setting::CisDr, Setting::ZObrTrig, Setting::ZVykrCar, Setting::ZPanelHex,
    Setting::SMince, Setting::CisZv, Setting::Rychle,
    Setting::F2Left, Setting::F2Top, Setting::F2Height, Setting::F2Width,
    Setting::F3Left, Setting::F3Top, Setting::F3Height, Setting::F3Width,
    Setting::F9Left, Setting::F9Top, Setting::F10Left, Setting::F10Top,
    Setting::DenikLeft, Setting::DenikTop, Setting::DenikHeight, Setting::DenikWidth,
};

constexpr QLatin1String menuFolderName{"Hexora 2.1"};

const QString menuEntries[] = {
    QStringLiteral("Hexora.desktop"),
    QStringLiteral("Nápověda Hexora.desktop"),
    QStringLiteral("Odinstalovat.desktop"),
};

enum class Entry { Missing, File, Folder, Untouchable };

// What stands under a name, without following a symbolic link: a link is left alone even when it
// points at a file, as it may lead out of the folder being cleaned.
Entry entryAt(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return Entry::Untouchable;
    if (info.isFile())
        return Entry::File;
    if (info.isDir())
        return Entry::Folder;
    return info.exists() ? Entry::Untouchable : Entry::Missing;
}

void removeIfFile(const QString &path)
{
    if (entryAt(path) == Entry::File)
        QFile::remove(path); // a file in use or write-protected stays, without a message
}

} // namespace

InstallationPlaces InstallationPlaces::ofThisSession()
{
    return {Paths::workingDirectory(), Paths::startMenuFolder(), Paths::settingsFile()};
}

InstallationRemover::InstallationRemover(InstallationPlaces places, Prompts &prompts)
    : m_places(std::move(places)), m_prompts(prompts)
{
}

void InstallationRemover::removeAll(const std::function<void(int)> &raiseProgressTo)
{
    for (const ListedFile &file : listedFiles) {
        removeListedFile(file.name, file.reportMissing);
        raiseProgressTo(file.progressAfter);
    }
    raiseProgressTo(70);
    raiseProgressTo(80);
    removeSettingsValues();
    removeMenuEntries();
}

void InstallationRemover::removeListedFile(const QString &name, bool reportMissing)
{
    const QString path = QDir(m_places.programDir).filePath(name);
    const Entry entry = entryAt(path);
    if (entry == Entry::File) {
        QFile::remove(path); // a file in use or write-protected stays, without a message
    } else if (reportMissing && (entry == Entry::Missing || entry == Entry::Folder)) {
        // A folder of that name is not the file: it is reported as missing and left alone.
        m_prompts.information(QStringLiteral("Nebyl nalezen soubor %1.").arg(name));
    }
}

void InstallationRemover::removeSettingsValues()
{
    SettingsStore store(m_places.settingsFile);
    if (!store.open(false))
        return; // no key, nothing to remove
    for (const QLatin1String name : removedSettings)
        store.deleteValue(name); // a value that is not there is passed over
    try {
        store.close();
    } catch (const SettingsError &) {
        // Values that cannot be removed stay without a word, as files that cannot be deleted do.
    }
}

void InstallationRemover::removeMenuEntries()
{
    const QDir menu(m_places.startMenuFolder);
    const QString folder = menu.filePath(menuFolderName);
    const Entry entry = entryAt(folder);
    if (entry == Entry::Missing || entry == Entry::File)
        return;
    if (entry == Entry::Folder) {
        for (const QString &name : menuEntries)
            removeIfFile(QDir(folder).filePath(name));
    }
    // Only an empty folder is removed; one that still holds entries of the user's own stays.
    if (entry != Entry::Folder || !menu.rmdir(menuFolderName))
        m_prompts.information(QStringLiteral("Nelze odstranit položku %1 z nabídky Start - Programy.")
                                  .arg(menuFolderName));
}
