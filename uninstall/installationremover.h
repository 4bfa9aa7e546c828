#pragma once

#include <QString>

#include <functional>

class Prompts;

// Where an installation keeps what the uninstaller removes.
struct InstallationPlaces {
    QString prefix;          // every installed file lies under it (see InstalledLayout)
    QString startMenuFolder; // holds the folder of the program's menu entries
    QString settingsFile;
    // The package manager put the program down and removes it; the uninstaller removes only the
    // user's own parts then: the settings values and the menu folder.
    bool byPackage = false;

    // The installation this uninstaller belongs to: ofProgram() of the running program.
    static InstallationPlaces ofThisSession();
    // The installation of an uninstaller at `programPath`: the prefix it was installed under
    // (HEXORA_INSTALL_PREFIX overrides; a program that does not lie where the installation puts
    // it takes the working directory), the installation's menu folder (the user's own for a
    // package; HEXORA_START_MENU overrides both) and the settings file (see Paths).
    static InstallationPlaces ofProgram(const QString &programPath);
};

// Removes the installed files, the program's settings values and its menu entries, and nothing
// else: the user's documents and notes stay. Only the exact names it lists are touched: a
// symbolic link in place of a listed file or folder, or on the way to it from the prefix, is
// never followed nor removed, so nothing outside the installation and the menu folder can be
// reached through one.
class InstallationRemover {
public:
    InstallationRemover(InstallationPlaces places, Prompts &prompts);

    // Works through the files, the settings values and the menu entries in their fixed order. A
    // missing program, read-me or guide is reported and the removal goes on; a file that cannot
    // be deleted stays without a message. For a package installation it says who removes the
    // files instead of removing them. After each stage raiseProgressTo receives the new position
    // of the progress bar: 30, 40, 50, 60, 70, 80.
    void removeAll(const std::function<void(int)> &raiseProgressTo);

private:
    void removeListedFile(const QString &relativePath, bool reportMissing);
    void removeOwnFolders();
    void removeSettingsValues();
    void removeMenuEntries();

    InstallationPlaces m_places;
    Prompts &m_prompts;
};
