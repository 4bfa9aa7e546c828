#pragma once

#include "platform/weblauncher.h"

#include <QStringList>

// Opens nothing; records every address handed over and answers as told.
class FakeWebLauncher final : public WebLauncher {
public:
    bool open(const QString &address) override
    {
        opened.append(address);
        return works;
    }

    QStringList opened;
    bool works = true;
};
