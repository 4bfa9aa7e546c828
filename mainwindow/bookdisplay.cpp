/*
 * Creates the book viewer and the contents window as children of the main window and links each to
 * the other. It then passes them the places, the look, the focus moves and the F9 key that the
 * main window hands on. fillViewer is the only part that writes to the shared ConsultationState:
 * it sets the current heading and the circle state.
 */
#include "mainwindow/bookdisplay.h"

#include "book/reading.h"
#include "book/bookcontents.h"
#include "book/bookviewer.h"
#include "mainwindow/mainlayout.h"
#include "model/consultationstate.h"

#include <QMainWindow>

BookDisplay::BookDisplay(QMainWindow *mainWindow, ConsultationState &state)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_state(state)
    , m_viewer(new BookViewer(mainWindow))
    , m_contents(new BookContents(mainWindow))
{
    // Each window is given the other as its partner, both ways, before either is used.
    m_viewer->setPartner(m_contents);
    m_contents->setPartner(m_viewer);
}

void BookDisplay::setPlaces(const QRect &viewer, const QRect &contents)
{
    m_viewer->setPlace(viewer);
    m_contents->setPlace(contents);
}

void BookDisplay::fillViewer()
{
    // The viewer's text is built apart from every document; the current one stays untouched.
    ReadingText lines;
    // The heading that the block returns is stored in the shared state before the viewer shows it,
    // and the circle is marked Showing afterwards. This way the state names the hexagram the
    // viewer now holds.
    m_state.currentHeading = appendHexagramBlock(lines, m_state.currentFigure, true);
    m_viewer->showText(m_state.currentHeading, joinReading(lines));
    m_state.circleState = CircleState::Showing;
}

void BookDisplay::showContents()
{
    m_contents->showInFront();
}

void BookDisplay::setContentsEnabled(bool enabled)
{
    m_contents->setListEnabled(enabled);
}

void BookDisplay::closeByF9()
{
    // Hidden, not closed: the key leaves the circle with the hexagram it shows.
    if (m_viewer->isVisible())
        m_viewer->hide();
    else
        emit circleResetRequested();
    // This runs whichever branch was taken above, so a single F9 can both hide the viewer and
    // close the list.
    if (m_contents->isVisible())
        m_contents->close();
}

void BookDisplay::focusByTab()
{
    // Both windows are visited in this order, so when both are shown, the contents window is
    // activated last and ends up with the focus.
    for (BookWindow *window : {static_cast<BookWindow *>(m_viewer), static_cast<BookWindow *>(m_contents)}) {
        if (window->isVisible()) {
            window->activateWindow();
            window->setFocus(Qt::TabFocusReason);
        }
    }
}

bool BookDisplay::anyShown() const
{
    return m_viewer->isVisible() || m_contents->isVisible();
}

QRect BookDisplay::viewerPlace() const
{
    return m_viewer->place();
}

QRect BookDisplay::contentsPlace() const
{
    return m_contents->place();
}

void BookDisplay::followEditorLook(const QFont &font, const QColor &text, const QColor &background)
{
    m_viewer->setLook(font, text, background);
    // The list gets only the font's family name, not its size or style.
    m_contents->setLook(font.family(), text, background);
}
