#include "mainwindow/bookdisplay.h"

#include "book/bookcontents.h"
#include "book/bookviewer.h"
#include "book/bookwindow.h"
#include "book/reading.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/trigramcircle.h"
#include "platform/prompts.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>

namespace {

QRect availableScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

} // namespace

BookDisplay::BookDisplay(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_viewer(new BookViewer(&window))
    , m_contents(new BookContents(&window))
{
    m_viewer->setPartner(m_contents);
    m_contents->setPartner(m_viewer);
    placeWindows();
    followEditorLook();

    TrigramCircle &circle = window.circle();
    connect(&circle, &TrigramCircle::hexagramChosen, this, &BookDisplay::fillViewer);
    connect(m_contents, &BookContents::entryActivated, this, &BookDisplay::activateEntry);
    connect(m_contents, &BookContents::activatedWithoutEntry, &circle, &TrigramCircle::resetCircle);
    // The user closed the viewer: the circle is cleared with it (the contents window, when shown,
    // takes the focus by itself). The find in the book follows BookViewer::shown and closed.
    connect(m_viewer, &BookWindow::closed, &circle, &TrigramCircle::resetCircle);
    connect(&window, &MainWindow::editorLookChanged, this, &BookDisplay::followEditorLook);

    MainMenu &menu = window.menu();
    connect(menu.ObsahKnihy, &QAction::triggered, this, &BookDisplay::showContents);
    connect(menu.SoupisHex, &QAction::triggered, this, &BookDisplay::showContents);
}

void BookDisplay::placeWindows()
{
    // Each window reads its own values, each value separately; a missing one is computed from
    // the main window, one that cannot be read is reported and computed too.
    const MainWindowMeasures main = mainMeasures();
    SettingsStore store;
    QStringList errors;
    applyStoredPlace(m_viewer, store, QString(viewerPlacePrefix), defaultViewerPlace(main), &errors);
    applyStoredPlace(m_contents, store, QString(contentsPlacePrefix), defaultContentsPlace(main), &errors);
    for (const QString &error : errors)
        m_window.prompts().error(error);
}

MainWindowMeasures BookDisplay::mainMeasures() const
{
    return mainWindowMeasures(m_window);
}

MainWindowMeasures mainWindowMeasures(const MainWindow &window)
{
    if (window.isVisible()) {
        const QWidget *client = window.centralWidget();
        return {client->width(), client->height(), window.frameGeometry().height()};
    }
    // Not shown yet: it opens maximised, with the table below the menu bar.
    const QSize available = availableScreenArea().size();
    const int menuHeight = window.menuBar()->sizeHint().height();
    return {available.width(), available.height() - menuHeight, available.height()};
}

void BookDisplay::fillViewer()
{
    // The viewer's text is built apart from every document; the current one stays untouched.
    ConsultationState &state = m_window.state();
    ReadingText lines;
    state.currentHeading = appendHexagramBlock(lines, state.currentFigure, true);
    m_viewer->showText(state.currentHeading, joinReading(lines));
    state.circleState = CircleState::Showing;
}

void BookDisplay::activateEntry(HexagramNumber hexagram)
{
    // A half-chosen pair on the circle must not take part: the circle is cleared first.
    TrigramCircle &circle = m_window.circle();
    circle.resetCircle();
    circle.chooseTrigram(lowerTrigramOf(hexagram));
    circle.chooseTrigram(upperTrigramOf(hexagram));
}

void BookDisplay::showContents()
{
    m_contents->showInFront();
}

void BookDisplay::setContentsEnabled(bool enabled)
{
    m_contents->setListEnabled(enabled);
    m_window.menu().SoupisHex->setEnabled(enabled);
}

void BookDisplay::closeByF9()
{
    // Hidden, not closed: the key leaves the circle with the hexagram it shows.
    if (m_viewer->isVisible())
        m_viewer->hide();
    else
        m_window.circle().resetCircle();
    if (m_contents->isVisible())
        m_contents->close();
}

void BookDisplay::focusByTab()
{
    for (BookWindow *window : {static_cast<BookWindow *>(m_viewer), static_cast<BookWindow *>(m_contents)}) {
        if (window->isVisible()) {
            window->activateWindow();
            window->setFocus(Qt::TabFocusReason);
        }
    }
}

QRect BookDisplay::viewerPlace() const
{
    return m_viewer->place();
}

QRect BookDisplay::contentsPlace() const
{
    return m_contents->place();
}

void BookDisplay::restorePlaces()
{
    const MainWindowMeasures main = mainMeasures();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : main.height;
    m_viewer->setPlace(restoredViewerPlace(main, screenHeight));
    m_contents->setPlace(restoredContentsPlace(main));
}

void BookDisplay::followEditorLook()
{
    const QTextEdit *editor = m_window.controls().RichEdit2;
    const QPalette look = editor->palette();
    const QColor text = look.color(QPalette::Text);
    const QColor background = look.color(QPalette::Base);
    m_viewer->setLook(editor->font(), text, background);
    m_contents->setLook(editor->font().family(), text, background);
}
