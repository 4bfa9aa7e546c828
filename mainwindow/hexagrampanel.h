#pragma once

#include "figure.h"

#include <QObject>

class MainWindow;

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
};
