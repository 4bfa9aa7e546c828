// Start-up time and idle memory of the main window against a bare Qt main window with one text
// edit.
//
//   bench_startup hexora|hexora-silent|bare [--memory]
//
// Prints the milliseconds from process start (taken from /proc) to the window's first paint; with
// --memory, instead, the resident and proportional set sizes in KiB once the window has stood
// idle for two seconds after its first paint. Hexora's splash wait is not part of the figures:
// the window is built here without it, on the application the program prepares. Run each variant
// several times, alternating (benchmarks/startup.sh, benchmarks/memory.sh).

#include "mainwindow/application.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/qtsoundplayer.h"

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

// Resident and proportional set size of this process in KiB.
static void printMemory()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return;
    qint64 rss = -1;
    qint64 pss = -1;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && fields[0] == "Rss:")
            rss = fields[1].toLongLong();
        else if (fields.size() >= 2 && fields[0] == "Pss:")
            pss = fields[1].toLongLong();
    }
    std::printf("%lld %lld\n", rss, pss);
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool memory) : m_memory(memory) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            if (m_memory) {
                QTimer::singleShot(2000, qApp, [] {
                    printMemory();
                    QApplication::quit();
                });
            } else {
                std::printf("%.1f\n", msSinceProcessStart());
                QTimer::singleShot(0, qApp, &QApplication::quit);
            }
        }
        return false;
    }

private:
    bool m_memory;
    bool m_done = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && qstrcmp(argv[1], "bare") == 0;
    FirstPaint probe(argc > 2 && qstrcmp(argv[2], "--memory") == 0);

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
    prepareApplication(app);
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
