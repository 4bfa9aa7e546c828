#include "mainwindow/application.h"

#include "platform/appicon.h"
#include "platform/czechdialogs.h"
#include "settings/fonttext.h"

#include <QApplication>

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Hexora"));
    // The window system matches the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXORA_APP_ID));
    QApplication::setWindowIcon(hexoraIcon());
    useCzechQtDialogs(app);
    installFontSubstitutions();
}
