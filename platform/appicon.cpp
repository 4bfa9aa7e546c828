#include "platform/appicon.h"

#include <QDir>

namespace {

// The window system asks a window for every size its icon has and keeps them all; the large
// ones are for the desktop's menus and come from the installed icon theme.
constexpr int kLargestWindowIcon = 64;

} // namespace

QIcon hexoraIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/appicon"));
    for (const QString &name : pictures.entryList({QStringLiteral("hexora-*.png")}, QDir::Files)) {
        const int size = QStringView(name).sliced(7).chopped(4).toInt();
        if (size <= kLargestWindowIcon)
            icon.addFile(pictures.filePath(name), QSize(size, size));
    }
    return icon;
}
