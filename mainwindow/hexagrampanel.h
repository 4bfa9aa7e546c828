#pragma once

#include "model/figure.h"

#include <QObject>
#include <QPoint>

class Appearance;
class CollapsePanel;
class PictureBox;
class PictureButton;
class QWidget;
class TiledPicture;
struct ConsultationState;

// The floating panel "Doplňkový hexagram": the consultation's primary figure drawn on paper, in
// which changing lines can be selected, and the buttons that ask for the derived hexagrams. It
// owns the panel and everything on it; the derived hexagrams and the notes are asked for by
// signals.
class HexagramPanel : public QObject {
    Q_OBJECT

public:
    // Creates MMCollapsePanel1, hidden, on the table.
    HexagramPanel(QWidget *table, ConsultationState &state, const Appearance &look, QObject *parent = nullptr);

    // Sizes the panel and places its controls from the size of its paper (once, at start).
    void layoutPanel();
    // wideTable: the table is wider than 700 pixels, and the ring of an old yang line gets its
    // wider box.
    void setWideTable(bool wide) { m_wideTable = wide; }

    QPoint position() const;
    void moveTo(QPoint position);
    void raise();

    // Draws primaryFigure anew on the panel paper and rebuilds the line hit areas.
    void redraw();
    // Clears the line selection and disables "Z čar".
    void clearSelection();
    void setPanelVisible(bool visible);
    bool isPanelVisible() const;
    // A reading is present or not: the panel shows the primary figure, or goes.
    void showReading(bool present);
    // "Zobrazit panel hexagramu" acts: a reading is present and the panel was closed.
    bool canBeShownAgain() const;
    // "Na panelu hexagramu" was picked: a figure on show is drawn on the new paper.
    void reloadPaper();
    // The notes window shows one note at a time: the notes button waits while one is open.
    void setNotesOpen(bool open);

    // The line selection on the panel picture, at a point in picture pixels.
    void pointerMovedTo(QPoint at);
    void pressedAt(QPoint at);
    // The line selection from the keyboard: the line position (1..6) the keyboard is on, moved
    // by the arrow keys on the focused picture, and selected or unselected with Space.
    int keyboardLine() const { return m_keyboardLine; }
    void toggleLine(int position);

signals:
    // A derived hexagram is to be shown in the viewer (through the trigram circle).
    void showRequested(const Figure &figure);
    // "Poznámky" on the panel: the note of the primary hexagram.
    void notesRequested(const Figure &figure, const QString &heading);

private:
    void connectControls();
    void updateFromLinesButton();
    // The lines as an assistive technology sees them, after every redraw and selection change.
    void updateAccessibleLines();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    ConsultationState &m_state;
    const Appearance &m_look;
    bool m_wideTable = true;
    CollapsePanel *m_panel;         // MMCollapsePanel1
    TiledPicture *m_background;
    PictureBox *m_picture;          // Image4
    PictureButton *m_developing;    // "Vývojový hexagram"
    PictureButton *m_fromLines;     // "Z čar"
    PictureButton *m_nuclear;
    PictureButton *m_opposite;
    PictureButton *m_reversed;
    PictureButton *m_notes;
    int m_keyboardLine = 1;
};
