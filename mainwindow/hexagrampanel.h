#pragma once

#include "figure.h"

#include <QObject>

class MainWindow;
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

    // Chooses the figure's lower, then upper trigram on the circle, which fills the viewer.
    void showInViewer(const Figure &figure);

private:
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
