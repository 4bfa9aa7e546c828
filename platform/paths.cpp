/*
 * Resolves the program's file locations, each taken from an environment variable when set and
 * otherwise built from QStandardPaths. documentsFolder() is the one that also acts: without a
 * stored Dir it first calls takeOverOldDocuments() to move the old hidden Data folder into place
 * with a single rename. defaultInstallDir() creates its folder, so calling documentsFolder()
 * without a Dir creates it as well.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The name of the subfolder that takes old documents when the new folder already holds some.
const QString olderDocumentsName = QStringLiteral("Dokumenty z dřívější verze");

bool holdsAnything(const QString &folder)
{
    // Hidden and system entries count, but not . and .., so a folder holding only a dotfile is not
    // empty.
    return !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

QString Paths::settingsFile()
{
    const QString overridden = qEnvironmentVariable("HEXORA_SETTINGS");
    // An empty variable counts as unset.
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Tarvo/Hexora2.1.reg");
}

QString Paths::defaultInstallDir()
{
    QString dir = qEnvironmentVariable("HEXORA_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Hexora");
    QDir().mkpath(dir);
    return dir;
}

QString Paths::documentsFolder(const QString &dirSetting)
{
    // A stored Dir takes precedence and skips the takeover entirely.
    if (!dirSetting.isEmpty())
        return QDir(dirSetting).filePath(QStringLiteral("Data"));
    QString folder = qEnvironmentVariable("HEXORA_DOCUMENTS_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Hexora");
    return takeOverOldDocuments(QDir(defaultInstallDir()).filePath(QStringLiteral("Data")), folder);
}

QString Paths::takeOverOldDocuments(const QString &oldFolder, const QString &newFolder)
{
    const QFileInfo old(oldFolder);
    // With no old directory, or an empty one, there is nothing to move and the new folder is
    // returned whether it exists or not.
    if (!old.isDir() || !holdsAnything(oldFolder))
        return newFolder;

    const QFileInfo target(newFolder);
    QString destination = newFolder;
    // isSymLink() is asked besides exists() because a dangling link reports that it does not exist
    // yet still holds the name.
    if (target.exists() || target.isSymLink()) {
        // An empty real directory is removed so the rename can take its place; a link to a
        // directory is never removed here.
        if (target.isDir() && !target.isSymLink() && !holdsAnything(newFolder)) {
            QDir().rmdir(newFolder);
        } else if (target.isDir()) {
            destination = QDir(newFolder).filePath(olderDocumentsName);
            // Takes the first free name: the plain one, then "(2)", "(3)" and so on after it.
            for (int n = 2; QFileInfo::exists(destination) || QFileInfo(destination).isSymLink(); ++n)
                destination = QDir(newFolder).filePath(QStringLiteral("%1 (%2)").arg(olderDocumentsName).arg(n));
        } else {
            return oldFolder;  // a file stands where the folder belongs: the old folder goes on serving
        }
    } else {
        // Only the parent is created: the rename needs it, while the target itself must not exist.
        QDir().mkpath(target.absolutePath());
    }
    return QDir().rename(oldFolder, destination) ? newFolder : oldFolder;
}

QString Paths::startMenuFolder()
{
    const QString overridden = qEnvironmentVariable("HEXORA_START_MENU");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
}

QString Paths::workingDirectory()
{
    const QString overridden = qEnvironmentVariable("HEXORA_WORKING_DIR");
    return overridden.isEmpty() ? QDir::currentPath() : overridden;
}
