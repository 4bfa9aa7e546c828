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

// The user's start-menu folder, which holds the program's folder of entries: HEXORA_START_MENU,
// else "applications" in the user's data directory, where desktop menus look for them.
QString startMenuFolder();

// The folder the program was started in: HEXORA_WORKING_DIR, else the current directory.
QString workingDirectory();

} // namespace Paths
