#include "mainwindow/mainwindow.h"
#include "mainwindow/splash.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/qtsoundplayer.h"
#include "settings/fonttext.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hexora"));
    installFontSubstitutions();

    SystemClock clock;
    auto *splash = new SplashWindow;
    splash->show();
    waitWithSplash(clock);

    // The program's title, "Hexora 2.1", captions its message boxes (QtPrompts). It is not set as
    // the display name, which the window system would append to the main window's caption.

    QtSoundPlayer sound;
    QtPrompts prompts(nullptr);
    MainWindow window({&prompts, &clock, &sound});
    QObject::connect(&window, &MainWindow::firstActivation, splash, &QObject::deleteLater);
    window.showMaximized();
    return app.exec();
}
