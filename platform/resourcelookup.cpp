#include "platform/resourcelookup.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// Lower-cased base name and full file name -> resource path, built once from the embedded files.
const QHash<QString, QString> &index()
{
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> result;
        QDirIterator it(QStringLiteral(":/hexora"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            result.insert(info.fileName().toLower(), path);
            result.insert(info.completeBaseName().toLower(), path);
        }
        return result;
    }();
    return paths;
}

} // namespace

QString ResourceLookup::path(const QString &name)
{
    return index().value(name.toLower());
}

QImage ResourceLookup::picture(const QString &name)
{
    const QString p = path(name);
    return p.isEmpty() ? QImage() : QImage(p);
}

QByteArray ResourceLookup::data(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
