#include "clock.h"
#include "fonttext.h"
#include "mainwindow.h"
#include "prompts.h"
#include "soundplayer.h"
#include "splash.h"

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

    QApplication::setApplicationDisplayName(QStringLiteral("Hexora 2.1"));

    QtSoundPlayer sound;
    QtPrompts prompts(nullptr);
    MainWindow window({&prompts, &clock, &sound});
    QObject::connect(&window, &MainWindow::firstActivation, splash, &QObject::deleteLater);
    window.showMaximized();
    return app.exec();
}
