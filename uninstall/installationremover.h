#pragma once

#include <QString>

#include <functional>

class Prompts;

// Where an installation keeps what the uninstaller removes.
struct InstallationPlaces {
    QString programDir;      // the program and help files; the uninstaller is started there
    QString startMenuFolder; // holds the folder of the program's menu entries
    QString settingsFile;

    // The places of this session: the working directory, the user's start-menu folder and the
    // settings file, each of which the environment can move (see Paths).
    static InstallationPlaces ofThisSession();
};

// Removes the program file, the help files, the program's settings values and its menu entries,
// and nothing else. Only the exact names it lists are touched, directly inside their folders: a
// symbolic link in place of a listed file or folder is never followed nor removed, so nothing
// outside the installation and the menu folder can be reached through one.
class InstallationRemover {
public:
    InstallationRemover(InstallationPlaces places, Prompts &prompts);

    // Works through the files, the settings values and the menu entries in their fixed order. A
    // missing program, read-me or help file is reported and the removal goes on; a file that
    // cannot be deleted stays without a message. After each stage raiseProgressTo receives the
    // new position of the progress bar: 30, 40, 50, 60, 70, 80.
    void removeAll(const std::function<void(int)> &raiseProgressTo);

private:
    void removeListedFile(const QString &name, bool reportMissing);
    void removeSettingsValues();
    void removeMenuEntries();

    InstallationPlaces m_places;
    Prompts &m_prompts;
};
