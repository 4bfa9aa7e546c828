// Start-up time of the main window against a bare Qt main window with one text edit.
//
//   bench_startup hexora|hexora-silent|bare
//
// Prints the milliseconds from process start (taken from /proc) to the window's first paint.
// Hexora's splash wait is not part of the figure: the window is built here without it. Run each
// variant several times, alternating, e.g. with benchmarks/startup.sh.

#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/qtsoundplayer.h"
#include "settings/fonttext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

// Milliseconds since this process started, from the start time the kernel keeps.
static double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    const double startTicks = fields.value(21).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("%.1f\n", msSinceProcessStart());
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_done = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && qstrcmp(argv[1], "bare") == 0;
    FirstPaint probe;

    if (bare) {
        QMainWindow window;
        auto *edit = new QTextEdit(&window);
        window.setCentralWidget(edit);
        edit->installEventFilter(&probe);
        window.showMaximized();
        return app.exec();
    }

    // "hexora-silent" leaves out the sound output, whose start-up cost depends on the machine's
    // sound server rather than on the program.
    struct SilentPlayer final : SoundPlayer {
        void play() override {}
    };
    installFontSubstitutions();
    SystemClock clock;
    std::unique_ptr<SoundPlayer> sound;
    if (argc > 1 && qstrcmp(argv[1], "hexora-silent") == 0)
        sound = std::make_unique<SilentPlayer>();
    else
        sound = std::make_unique<QtSoundPlayer>();
    QtPrompts prompts(nullptr);
    MainWindow window({&prompts, &clock, sound.get()});
    window.centralWidget()->installEventFilter(&probe);
    window.showMaximized();
    return app.exec();
}
