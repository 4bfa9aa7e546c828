#include "uninstall/installationremover.h"

#include "platform/paths.h"
#include "platform/prompts.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"
#include "uninstall/installedlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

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

const QString packageMessage = QStringLiteral(
    "Program Hexora je nainstalován z balíčku, a jeho soubory proto odstraní správce balíčků, "
    "například příkazem „sudo apt remove hexora“. Odinstalování nyní odstraní jen vaše nastavení "
    "programu a jeho složku v nabídce aplikací, pokud ji máte.");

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

// The same for a path below `root`: a link on the way there makes it untouchable too.
Entry entryBelow(const QString &root, const QString &relativePath)
{
    QString path = root;
    const QStringList parts = QDir::cleanPath(relativePath).split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path = QDir(path).filePath(parts[i]);
        const Entry folder = entryAt(path);
        if (folder != Entry::Folder)
            return folder == Entry::Missing ? Entry::Missing : Entry::Untouchable;
    }
    return entryAt(QDir(root).filePath(relativePath));
}

void removeIfFile(const QString &path)
{
    if (entryAt(path) == Entry::File)
        QFile::remove(path); // a file in use or write-protected stays, without a message
}

// The prefix above a program installed as `installedAs` (relative to it) and found at
// `programPath`; empty when the program does not lie there.
QString prefixOf(const QString &programPath, const QString &installedAs)
{
    const QString suffix = u'/' + QDir::cleanPath(installedAs);
    const QString path = QDir::cleanPath(programPath);
    if (!path.endsWith(suffix))
        return QString();
    const QString prefix = path.chopped(suffix.size());
    return prefix.isEmpty() ? QStringLiteral("/") : prefix;
}

} // namespace

InstallationPlaces InstallationPlaces::ofThisSession()
{
    return ofProgram(QCoreApplication::applicationFilePath());
}

InstallationPlaces InstallationPlaces::ofProgram(const QString &programPath)
{
    InstallationPlaces places;
    places.byPackage = InstalledLayout::installedByPackage();
    places.prefix = qEnvironmentVariable("HEXORA_INSTALL_PREFIX");
    if (places.prefix.isEmpty())
        places.prefix = prefixOf(programPath, InstalledLayout::uninstallerFile());
    if (places.prefix.isEmpty())
        places.prefix = Paths::workingDirectory();
    places.startMenuFolder = qEnvironmentVariable("HEXORA_START_MENU");
    if (places.startMenuFolder.isEmpty()) {
        places.startMenuFolder = places.byPackage ? Paths::startMenuFolder()
                                                  : QDir(places.prefix).filePath(InstalledLayout::menuFolderParent());
    }
    places.settingsFile = Paths::settingsFile();
    return places;
}

InstallationRemover::InstallationRemover(InstallationPlaces places, Prompts &prompts)
    : m_places(std::move(places)), m_prompts(prompts)
{
}

void InstallationRemover::removeAll(const std::function<void(int)> &raiseProgressTo)
{
    if (m_places.byPackage) {
        m_prompts.information(packageMessage);
        for (int step : {30, 40, 50, 60})
            raiseProgressTo(step);
    } else {
        const QString reported[] = {InstalledLayout::programFile(), InstalledLayout::readMeFile(),
                                    InstalledLayout::guideFile()};
        int step = 30;
        for (const QString &file : reported) {
            removeListedFile(file, true);
            raiseProgressTo(step);
            step += 10;
        }
        // The rest of the installation (the tools, the desktop's entries, icons and manual pages,
        // the guide's other pages, the uninstaller itself) goes without a word: the three above
        // are what tells a user whether this was an installation at all.
        for (const QString &file : InstalledLayout::files()) {
            if (!std::ranges::count(reported, file))
                removeListedFile(file, false);
        }
        removeOwnFolders();
        raiseProgressTo(60);
    }
    raiseProgressTo(70);
    raiseProgressTo(80);
    removeSettingsValues();
    removeMenuEntries();
}

void InstallationRemover::removeListedFile(const QString &relativePath, bool reportMissing)
{
    const Entry entry = entryBelow(m_places.prefix, relativePath);
    if (entry == Entry::File) {
        QFile::remove(QDir(m_places.prefix).filePath(relativePath)); // in use or write-protected: stays silently
    } else if (reportMissing && (entry == Entry::Missing || entry == Entry::Folder)) {
        // A folder of that name is not the file: it is reported as missing and left alone.
        m_prompts.information(QStringLiteral("Nebyl nalezen soubor %1.").arg(QDir::toNativeSeparators(relativePath)));
    }
}

void InstallationRemover::removeOwnFolders()
{
    for (const QString &folder : InstalledLayout::ownFolders()) {
        if (entryBelow(m_places.prefix, folder) == Entry::Folder)
            QDir(m_places.prefix).rmdir(folder); // only when empty: whatever else lies there stays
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
