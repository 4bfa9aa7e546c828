#include "mainwindow/application.h"

#include "platform/appicon.h"
#include "platform/czechdialogs.h"
#include "platform/resourcelookup.h"
#include "settings/fonttext.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Runs an action once, a while after the first paint of anything in a window (of any window when
// none is given).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QObject *parent, QWidget *window, int delayMs, std::function<void()> action)
        : QObject(parent), m_window(window), m_delayMs(delayMs), m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (!m_window || static_cast<QWidget *>(watched)->window() == m_window)) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(m_delayMs, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    int m_delayMs;
    std::function<void()> m_action;
};

// The memory building the first window used is given back a moment after its first paint: the
// window manager's first resize repaints the window at its final size, and work started on the
// worker for the first frames (pictures, shadows) ends by then.
constexpr int kSettleMs = 1000;

} // namespace

void prepareApplication(QApplication &app)
{
#if defined(__GLIBC__)
    // Large blocks (pictures, their shadows, the decoders' buffers) get memory of their own,
    // which goes back to the system when they are freed. Left to itself, the allocator raises
    // this limit after the first large block is freed and then keeps the freed memory of the
    // worker threads' arenas for good; malloc_trim() cannot reach the top of those.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // The first question to the accessibility layer connects it to the desktop's session bus,
    // which may start a helper process and waits for it. Asked now, before pictures decode on a
    // worker thread, the helper has the machine to itself; asked by the first widget that gets a
    // name, it would wait behind the decoding and the window with it.
    QAccessible::isActive();
    QApplication::setApplicationName(QStringLiteral("Hexora"));
    // The window system matches the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXORA_APP_ID));
    // The window icon is decoded once something has been painted: the frame takes it a moment
    // after the first window appears, and that window comes up sooner by the time the icon's
    // pictures take to decode.
    new AfterFirstPaint(&app, nullptr, 0, [] { QApplication::setWindowIcon(hexoraIcon()); });
    useCzechQtDialogs(app);
    installFontSubstitutions();
}

void releaseMemoryAfterFirstPaint(QWidget &window)
{
    new AfterFirstPaint(&window, &window, kSettleMs, [] {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        ResourceLookup::releaseReadPages();
    });
}
