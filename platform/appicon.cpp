#include "platform/appicon.h"

#include "platform/resourcelookup.h"

#include <QDir>
#include <QPixmap>

namespace {

// The window system asks a window for every size its icon has and keeps them all; the large
// ones are for the desktop's menus and come from the installed icon theme.
constexpr int kLargestWindowIcon = 64;

QPixmap readIconPicture(const QString &path)
{
    QImageReader reader;
    ResourceLookup::openNamedPicture(reader, path);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon hexoraIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/appicon"));
    // The names are matched by hand: a wildcard filter would compile a regular expression, which
    // costs the start more than the rest of the icon.
    const QLatin1String prefix("hexora-");
    const QLatin1String suffix(".png");
    for (const QString &name : pictures.entryList(QDir::Files)) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        bool isNumber = false;
        const int size = QStringView(name).sliced(prefix.size()).chopped(suffix.size()).toInt(&isNumber);
        if (isNumber && size <= kLargestWindowIcon)
            icon.addPixmap(readIconPicture(pictures.filePath(name)));
    }
    return icon;
}
