#include "fonttext.h"
#include "installationremover.h"
#include "prompts.h"
#include "uninstallwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HexoraUninstall"));
    installFontSubstitutions();

    // The program's title captions its message boxes.
    QtPrompts prompts(nullptr, QStringLiteral("Odinstalování programu Hexora"));
    UninstallWindow window(InstallationPlaces::ofThisSession(), prompts);
    window.show();
    return app.exec();
}
