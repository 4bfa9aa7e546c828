#pragma once

#include "platform/weblauncher.h"

// Through the desktop's own services (xdg-open and friends on Linux). Whether the browser's window
// opens maximised is the browser's choice; the desktop services offer no say in it.
class DesktopWebLauncher final : public WebLauncher {
public:
    bool open(const QString &address) override;
};
