#pragma once

#include "model/consultationstate.h"
#include "model/trigram.h"

#include <QObject>

class MainWindow;

// The circle of the eight trigrams in the table's top left corner. Two left clicks compose a
// hexagram (the lower trigram first) and show its text in the book viewer; a right click shows a
// short description of a trigram; a click on the band across the top clears the circle. The
// contents list, the derived-hexagram buttons and the find in the book show their hexagrams
// through it too.
class TrigramCircle : public QObject {
    Q_OBJECT

public:
    explicit TrigramCircle(MainWindow &window);

    // The trigram at place 1..8 (1 = top, clockwise) in the arrangement now ticked.
    Trigram trigramAt(int place) const;

    // A left click on place 1..8 (or F1..F8).
    void leftClick(int place);
    // A right press on place 1..8 (or Ctrl+F1..F8): the description, while no figure is thrown.
    void showDescription(int place);
    void hideDescription();

    void chooseTrigram(Trigram t);
    void resetCircle();
    // Draws the six lines of currentFigure in the centre and marks the circle as showing them.
    void drawCircleFigure();
    void updateCircleButtons();

    // The click areas act (HandCursor) or not (BlockedHandCursor) while a figure is thrown.
    void setAreasBlocked(bool blocked);
    bool areasBlocked() const;

signals:
    // The upper trigram was chosen (the find in the book disables its "next hexagram" then).
    void upperTrigramChosen();
    // Both trigrams are chosen and stand in currentFigure: the viewer is to show the hexagram.
    void hexagramChosen();

private:
    // The clicks on the trigrams and the band, and every press that puts the description away.
    void connectControls();
    void hideDescriptionOn(Qt::MouseButton button);
    // Line 1..3 of a trigram in the centre of the picture, the first at base.
    void drawCentreLine(int base, int line, bool yang);

    MainWindow &m_window;
    bool m_blocked = false;
};
