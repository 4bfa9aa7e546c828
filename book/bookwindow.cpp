#include "book/bookwindow.h"

#include "book/bookwindowplaces.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Ctrl+F9 belongs to the main window; F9 with any other set of modifiers closes a book window.
bool closesWindow(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_F9)
        return false;
    const Qt::KeyboardModifiers held = key.modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held != Qt::ControlModifier;
}

} // namespace

BookWindow::BookWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    installEventFilter(this);
}

void BookWindow::setPartner(QWidget *partner)
{
    m_partner = partner;
}

void BookWindow::showInFront()
{
    show();
    raise();
    activateWindow();
}

QRect BookWindow::place() const
{
    return QRect(pos(), size());
}

void BookWindow::setPlace(const QRect &place)
{
    // Counted in 64 bits: QRect's own width() overflows for corners far apart.
    const auto extent = [](int first, int last) {
        return int(std::clamp<qint64>(qint64(last) - first + 1, 0, QWIDGETSIZE_MAX));
    };
    move(place.topLeft());
    resize(extent(place.left(), place.right()), extent(place.top(), place.bottom()));
}

void BookWindow::watchKeys(QWidget *control)
{
    control->installEventFilter(this);
}

bool BookWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<const QKeyEvent &>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool BookWindow::handleKey(const QKeyEvent &key)
{
    if (closesWindow(key)) {
        close();
        return true;
    }
    // Shift+Tab arrives as Backtab; with two windows both directions lead to the same one.
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tab && m_partner && m_partner->isVisible()) {
        focusPartner();
        return true;
    }
    return false;
}

void BookWindow::focusPartner()
{
    m_partner->activateWindow();
    m_partner->setFocus(Qt::OtherFocusReason);
}

void BookWindow::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window; it lives as long as the program. A window that is hidden
    // already (the program asks every window to close when it quits) has nothing to report.
    event->accept();
    if (!isVisible())
        return;
    // Hidden before the partner is activated, so that hiding cannot hand the activation on to
    // another window afterwards; those told of the closing see the window hidden.
    hide();
    emit closed();
    if (m_partner && m_partner->isVisible())
        focusPartner();
}
