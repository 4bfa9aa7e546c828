#include "help.h"

#include "prompts.h"
#include "weblauncher.h"

#include <QString>

void showHelpPage(const QString &address, WebLauncher &launcher, Prompts &prompts)
{
    if (!launcher.open(address))
        prompts.error(QStringLiteral("Nelze otevřít internetový prohlížeč."), QStringLiteral("Chyba"));
}
