#include "platform/paths.h"

#include <QDir>
#include <QStandardPaths>

QString Paths::settingsFile()
{
    const QString overridden = qEnvironmentVariable("HEXORA_SETTINGS");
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
