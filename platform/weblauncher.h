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
