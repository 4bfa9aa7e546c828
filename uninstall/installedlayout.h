#pragma once

#include <QString>
#include <QStringList>

// What `cmake --install` puts under the installation prefix, as the build's install rules say
// (the build writes installedlayout.cpp from them), so that the uninstaller removes exactly what
// was installed. Every path is relative to the prefix.
namespace InstalledLayout {

// The program, the read-me and the user guide's contents page: the files whose absence the
// uninstaller reports, each in a stage of its own.
QString programFile();
QString readMeFile();
QString guideFile();
// The uninstaller itself: where it lies tells it which installation it belongs to.
QString uninstallerFile();

// Every installed file, in the order installed, the three above and the uninstaller included.
// The menu folder "Hexora 2.1" is not among them: it has a stage of its own.
const QStringList &files();

// Folders that hold nothing but the program's own files, deepest first. They go once empty;
// folders shared with other programs (bin, the icon theme, the manual) stay.
const QStringList &ownFolders();

// Where the installation puts its folder of menu entries.
QString menuFolderParent();

// The build was made for a Debian package: the package manager put the files down and is the
// one to remove them.
bool installedByPackage();

} // namespace InstalledLayout
