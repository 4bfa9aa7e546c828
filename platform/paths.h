#pragma once

#include <QString>

// Where Hexora keeps its files. Each can be moved by an environment variable, so that tests and
// trial runs never touch the user's own files.
namespace Paths {

// The settings file: HEXORA_SETTINGS, else "Tarvo/Hexora2.1.reg" in the user's config directory.
QString settingsFile();

// The installation directory used when the settings hold no "Dir": HEXORA_DATA_DIR, else
// "Hexora" in the user's data directory. Created when missing.
QString defaultInstallDir();

// The folder documents are saved in, opened from and searched: "Data" under the stored "Dir"
// when there is one; else HEXORA_DOCUMENTS_DIR, else "Hexora" in the user's documents folder
// (the XDG one, under its localised name), where file managers show it. Documents left in the
// hidden "Data" folder of the default installation directory by earlier versions are taken over
// first (see takeOverOldDocuments()). The folder itself is made on first use, not here.
QString documentsFolder(const QString &dirSetting);

// Earlier versions kept documents in `oldFolder`, which file managers hide. When it holds
// anything, it is renamed to `newFolder` (or, when that already holds documents, to a subfolder
// of it with a name of its own, so that no file meets another of the same name). A rename moves
// everything at once or nothing; when it cannot be done (another file system, no permission)
// the old folder stays the documents folder. Returns the folder to use.
QString takeOverOldDocuments(const QString &oldFolder, const QString &newFolder);

// The user's start-menu folder, which holds the program's folder of entries: HEXORA_START_MENU,
// else "applications" in the user's data directory, where desktop menus look for them.
QString startMenuFolder();

// The folder the program was started in: HEXORA_WORKING_DIR, else the current directory.
QString workingDirectory();

} // namespace Paths
