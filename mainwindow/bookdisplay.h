#pragma once

#include "book/bookwindowplaces.h"
#include "model/hexagram.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class BookContents;
class BookViewer;
class MainWindow;

// The book viewer and the contents window as the main window uses them: both are created hidden
// at start and live as long as the program. A hexagram composed on the trigram circle, picked in
// the contents or opened by a derived-hexagram button ends up here, in the viewer, through the
// circle. The two windows follow the document's look.
class BookDisplay : public QObject {
    Q_OBJECT

public:
    // Creates the viewer, then the contents window, and puts both where the settings say.
    explicit BookDisplay(MainWindow &window);

    BookViewer &viewer() const { return *m_viewer; }
    BookContents &contents() const { return *m_contents; }

    // The full text of currentFigure's hexagram in the viewer, every line a changing one; the
    // circle then shows that hexagram.
    void fillViewer();

    // "Obsah Knihy proměn..." and "Soupis Hexagramů...".
    void showContents();
    // The list and "Soupis Hexagramů..." are blocked while a consultation's lines are thrown.
    void setContentsEnabled(bool enabled);

    // F9 in the main window: hides a shown viewer (the circle keeps its hexagram), or else clears
    // the circle; then closes a shown contents window.
    void closeByF9();
    // Tab in the main window: the viewer takes the focus when shown, then the contents when shown.
    void focusByTab();

    // The places "Uložit nastavení" writes.
    QRect viewerPlace() const;
    QRect contentsPlace() const;
    // "Původní nastavení": both windows back where the program first put them.
    void restorePlaces();

    // The main window's measures the windows' places follow: the window as it is when shown, the
    // maximised window it will be before that.
    MainWindowMeasures mainMeasures() const;

public slots:
    // The viewer's text takes the editor's background and whole font; the list its background,
    // font colour and font name.
    void followEditorLook();

private:
    void placeWindows();
    void activateEntry(HexagramNumber hexagram);

    MainWindow &m_window;
    BookViewer *m_viewer = nullptr;     // TForm2
    BookContents *m_contents = nullptr; // TForm3
};

// The main window's measures the secondary windows' places follow: the window as it is when
// shown, the maximised window it will be before that. Windows created before the book display
// need them too.
MainWindowMeasures mainWindowMeasures(const MainWindow &window);
