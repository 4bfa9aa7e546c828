#include "mainwindow/findinbooklink.h"

#include "book/bookviewer.h"
#include "book/findinbook.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/trigramcircle.h"
#include "platform/prompts.h"
#include "settings/settingsstore.h"

#include <QAction>

FindInBookLink::FindInBookLink(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_find(new FindInBook(window.prompts(), BookText::embedded(), &window))
{
    SettingsStore store;
    QStringList errors;
    m_find->move(storedFindInBookPlace(store, defaultFindInBookPlace(mainWindowMeasures(window)), &errors));
    for (const QString &error : errors)
        window.prompts().error(error);

    TrigramCircle &circle = window.circle();
    connect(m_find, &FindInBook::circleResetRequested, &circle, &TrigramCircle::resetCircle);
    connect(m_find, &FindInBook::hexagramFound, this, &FindInBookLink::showFound);
    connect(&circle, &TrigramCircle::upperTrigramChosen, m_find, &FindInBook::disableNextHexagram);
    connect(window.menu().NajitVKnize, &QAction::triggered, m_find, &FindInBook::showInFront);
}

void FindInBookLink::attachViewer(BookViewer &viewer)
{
    // Closing the viewer clears the circle through the book display; the find window follows the
    // viewer's showing and hiding itself.
    m_find->setViewer(&viewer);
}

void FindInBookLink::showFound(const Figure &figure, const QString &heading)
{
    // While a consultation's lines are being thrown, currentFigure holds them and the circle
    // takes no figure: the found hexagram is then shown in the viewer only.
    ConsultationState &state = m_window.state();
    if (state.linesDrawn != 0)
        return;
    state.currentFigure = figure;
    state.currentHeading = heading;
    m_window.circle().drawCircleFigure();
}

QPoint FindInBookLink::place() const
{
    return m_find->pos();
}

void FindInBookLink::restorePlace()
{
    m_find->move(defaultFindInBookPlace(mainWindowMeasures(m_window)));
}
