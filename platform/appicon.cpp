#include "platform/appicon.h"

#include <QDir>

QIcon hexoraIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/appicon"));
    for (const QString &name : pictures.entryList({QStringLiteral("hexora-*.png")}, QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}
