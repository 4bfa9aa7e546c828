#include "about/help.h"

#include "platform/prompts.h"
#include "platform/weblauncher.h"

#include <QString>

void showHelpPage(const QString &address, WebLauncher &launcher, Prompts &prompts)
{
    if (!launcher.open(address))
        prompts.error(QStringLiteral("Nelze otevřít internetový prohlížeč."), QStringLiteral("Chyba"));
}
