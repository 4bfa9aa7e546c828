#pragma once

#include <QString>

// Hands an address to the system: a web address opens in the default web browser, a "mailto:"
// address starts a new message in the mail program. Tests use a fake that records the addresses.
class WebLauncher {
public:
    virtual ~WebLauncher() = default;

    // False when the system has no program for the address or the program could not be started.
    virtual bool open(const QString &address) = 0;
};

// Through the desktop's own services (xdg-open and friends on Linux). Whether the browser's window
// opens maximised is the browser's choice; the desktop services offer no say in it.
class DesktopWebLauncher final : public WebLauncher {
public:
    bool open(const QString &address) override;
};
