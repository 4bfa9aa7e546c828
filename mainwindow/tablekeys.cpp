#include "mainwindow/tablekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Exactly the given modifier among Shift, Ctrl, Alt and Meta (the keypad flag is no modifier).
bool exactly(Qt::KeyboardModifiers held, Qt::KeyboardModifier modifier)
{
    const Qt::KeyboardModifiers relevant =
        held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return relevant == modifier;
}

} // namespace

TableKeys::TableKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Every key release reaches the application first; only those of the main window's own
    // top-level window are ours (see eventFilter).
    qApp->installEventFilter(this);
}

bool TableKeys::keyReleased(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool exactlyCtrl = exactly(held, Qt::ControlModifier);
    const bool exactlyAlt = exactly(held, Qt::AltModifier);
    const int key = event->key();

    if (key >= Qt::Key_F1 && key <= Qt::Key_F8) {
        const int place = key - Qt::Key_F1 + 1;
        // Alt+F4 closes windows, so F4 steps back for Alt rather than for Ctrl: Ctrl+F4 is a
        // click and a description at once.
        const bool click = place == 4 ? !exactlyAlt : !exactlyCtrl;
        if (click || exactlyCtrl)
            emit trigramKey(place, click, exactlyCtrl);
        return click || exactlyCtrl;
    }
    switch (key) {
    case Qt::Key_F9:
        if (exactlyCtrl)
            return false;
        emit closeBookWindowsKey();
        return true;
    case Qt::Key_F12:
        emit paperKey();
        return true;
    case Qt::Key_Escape:
        emit escapeKey();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab is still the Tab key
        emit tabKey();
        return true;
    default:
        return false;
    }
}

bool TableKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches the top-level window before Qt hands it to the focused control and
    // then up its parents; taking it at the window sees every release exactly once. Holding a
    // key down repeats presses and releases, but counts as one release.
    if (event->type() == QEvent::KeyRelease && watched == m_window->windowHandle()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            keyReleased(key);
    }
    return false;
}
