#include "mainwindow/application.h"

#include "platform/appicon.h"
#include "platform/czechdialogs.h"
#include "platform/resourcelookup.h"
#include "settings/fonttext.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Hexora"));
    // The window system matches the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HEXORA_APP_ID));
    QApplication::setWindowIcon(hexoraIcon());
    useCzechQtDialogs(app);
    installFontSubstitutions();
}

namespace {

// Waits for the first paint of anything in the window; all that the first frame paints is
// painted in one pass, so the release follows once the pass is over.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget &window) : QObject(&window), m_window(&window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
#if defined(__GLIBC__)
                malloc_trim(0);
#endif
                ResourceLookup::releaseReadPages();
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void releaseMemoryAfterFirstPaint(QWidget &window)
{
    qApp->installEventFilter(new FirstPaintWatch(window));
}
