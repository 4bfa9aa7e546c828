#include "platform/appicon.h"
#include "platform/czechdialogs.h"
#include "platform/prompts.h"
#include "settings/fonttext.h"
#include "uninstall/installationremover.h"
#include "uninstall/uninstallwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HexoraUninstall"));
    QApplication::setWindowIcon(hexoraIcon());
    // The confirmation's "Ano" and "Ne" are Qt's standard buttons.
    useCzechQtDialogs(app);
    installFontSubstitutions();

    // The program's title captions its message boxes.
    QtPrompts prompts(nullptr, QStringLiteral("Odinstalování programu Hexora"));
    UninstallWindow window(InstallationPlaces::ofThisSession(), prompts);
    window.show();
    return app.exec();
}
