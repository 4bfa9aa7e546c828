#include "mainwindow/application.h"
#include "mainwindow/commandline.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/splash.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/qtsoundplayer.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

enum ExitStatus { Success = 0, NoDisplay = 1, BadUsage = 2 };

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QtMessageHandler qtHandler = nullptr;

// While the application is made, a fatal message can only be Qt failing to reach the display
// (none running, access refused, no platform plug-in): that is said in Czech and the program
// ends with NoDisplay rather than aborting with a core dump.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    print(stderr, noDisplayText());
    std::_Exit(NoDisplay);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    const CommandLine commandLine = CommandLine::parse(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        print(stdout, helpText());
        return Success;
    case CommandLine::Action::Version:
        print(stdout, versionText());
        return Success;
    case CommandLine::Action::Usage:
        print(stderr, usageText(commandLine.unknownOption));
        return BadUsage;
    case CommandLine::Action::Run:
        break;
    }
    if (!environmentNamesDisplay([](const char *name) { return qEnvironmentVariable(name); })) {
        print(stderr, noDisplayText());
        return NoDisplay;
    }

    // Qt sees only the program's name: the files are ours, and none may pass for a Qt option.
    static int qtArgc = 1;
    qtHandler = qInstallMessageHandler(endWithoutDisplay);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(qtHandler);

    prepareApplication(app);

    SystemClock clock;
    auto *splash = new SplashWindow;
    splash->show();
    waitWithSplash(clock);

    // The program's title, "Hexora 2.1", captions its message boxes (QtPrompts). It is not set as
    // the display name, which the window system would append to the main window's caption.

    QtSoundPlayer sound;
    QtPrompts prompts(nullptr);
    MainWindow window({&prompts, &clock, &sound});
    // Gone at once, not at the next turn of the event loop: the window's first message (the
    // settings that could not be read) must not stand under it.
    QObject::connect(&window, &MainWindow::firstActivation, splash, [splash] {
        splash->hide();
        splash->deleteLater();
    });
    window.showMaximized();
    // The documents open once the window is up, so their questions stand in front of it.
    if (!commandLine.files.isEmpty())
        QTimer::singleShot(0, &window, [&window, files = commandLine.files] { window.openFiles(files); });
    return app.exec();
}
