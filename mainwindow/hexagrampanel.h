#pragma once

#include "model/figure.h"

#include <QObject>
#include <QPoint>

class MainWindow;
class NotesWindow;
class PictureBox;
class PictureButton;
class TiledPicture;

// The floating panel "Doplňkový hexagram": the consultation's primary figure drawn on paper, in
// which changing lines can be selected, and the buttons that open the derived hexagrams in the
// book viewer.
class HexagramPanel : public QObject {
    Q_OBJECT

public:
    explicit HexagramPanel(MainWindow &window);

    // Sizes the panel and places its controls from the size of its paper (once, at start).
    void layoutPanel();
    // Draws primaryFigure anew on the panel paper and rebuilds the line hit areas.
    void redraw();
    // Clears the line selection and disables "Z čar".
    void clearSelection();
    void setPanelVisible(bool visible);
    // Both "Poznámky" buttons, the panel's and the circle's, wait while the notes window is open.
    void attachNotes(NotesWindow &notes);

    // Chooses the figure's lower, then upper trigram on the circle, which fills the viewer. A
    // lower trigram the user has chosen by hand is cleared first: it would make another hexagram.
    void showInViewer(const Figure &figure);

    // The line selection on the panel picture, at a point in picture pixels.
    void pointerMovedTo(QPoint at);
    void pressedAt(QPoint at);

private:
    void connectControls();
    // currentFigure := the derived figure, shown in the viewer.
    void showDerived(const Figure &figure);
    // The notes of the primary hexagram (panel) and of the hexagram in the viewer (circle).
    void openPrimaryNotes();
    void openViewerNotes();
    void updateFromLinesButton();

    MainWindow &m_window;
    TiledPicture *m_background;
    PictureBox *m_picture;          // Image4
    PictureButton *m_developing;    // "Vývojový hexagram"
    PictureButton *m_fromLines;     // "Z čar"
    PictureButton *m_nuclear;
    PictureButton *m_opposite;
    PictureButton *m_reversed;
    PictureButton *m_notes;
};
