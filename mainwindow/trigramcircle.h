#pragma once

#include "model/hexagram.h"
#include "model/trigram.h"

#include <QObject>

#include <array>

class Appearance;
class ClickArea;
class DescriptionPopup;
class Figure;
class PictureBox;
class PictureButton;
class QWidget;
struct ConsultationState;
struct MainLayout;

// The circle of the eight trigrams in the table's top left corner. Two left clicks compose a
// hexagram (the lower trigram first) and show its text in the book viewer; a right click shows a
// short description of a trigram; a click on the band across the top clears the circle. The
// contents list, the derived-hexagram buttons and the find in the book show their hexagrams
// through it too. It owns the circle's picture, its click areas, its four buttons and the
// description pop-up.
class TrigramCircle : public QObject {
    Q_OBJECT

public:
    // Creates Image3, PaintBox1..9, ExplorerButton1..4 and RichView1 on the table.
    TrigramCircle(QWidget *table, ConsultationState &state, const Appearance &look, QObject *parent = nullptr);

    QSize pictureSize() const;
    void place(const MainLayout &layout);

    // The trigram at place 1..8 (1 = top, clockwise) in the arrangement now ticked.
    Trigram trigramAt(int place) const;

    // A left click on place 1..8 (or F1..F8).
    void leftClick(int place);
    // A right press on place 1..8 (or Ctrl+F1..F8): the description, while no figure is thrown.
    void showDescription(int place);
    void hideDescription();
    // A press of the left or right button elsewhere on the table puts the description away.
    void hideDescriptionOn(Qt::MouseButton button);

    void chooseTrigram(Trigram t);
    void resetCircle();
    // Draws the six lines of currentFigure in the centre and marks the circle as showing them.
    void drawCircleFigure();
    void updateCircleButtons();

    // The arrangement or the paper was picked: the picture as the menu now says. What was drawn
    // on the old one is gone; the circle's state stays.
    void reloadPicture();
    // The description pop-up writes in the document's font name and colour.
    void setDescriptionLook(const QFont &font, const QColor &text, const QColor &background);

    // The click areas act (HandCursor) or not (BlockedHandCursor) while a figure is thrown.
    void setAreasBlocked(bool blocked);
    bool areasBlocked() const { return m_blocked; }
    // The notes window shows one note at a time: the notes button waits while one is open.
    void setNotesOpen(bool open);

    // A hexagram chosen elsewhere, shown in the viewer through the circle: its lower, then its
    // upper trigram is chosen. A lower trigram the user has chosen by hand is cleared first.
    // Nothing happens while a figure is being thrown.
    void showFigure(const Figure &figure);
    // An entry of the contents: the circle is cleared, then the hexagram chosen.
    void showHexagram(HexagramNumber hexagram);
    // A hexagram the find in the book found: drawn in the centre, its text already in the viewer.
    void showFound(const Figure &figure, const QString &heading);

signals:
    // The upper trigram was chosen (the find in the book disables its "next hexagram" then).
    void upperTrigramChosen();
    // Both trigrams are chosen and stand in currentFigure: the viewer is to show the hexagram.
    void hexagramChosen();
    // "Poznámky" on the circle: the note of the hexagram in the viewer.
    void notesRequested(const Figure &figure, const QString &heading);

private:
    void createControls(QWidget *table);
    void connectControls();
    // Line 1..3 of a trigram in the centre of the picture, the first at base.
    void drawCentreLine(int base, int line, bool yang);
    // What the picture and its places say to an assistive technology, after every change.
    void updateAccessibleTexts();

protected:
    // The arrow keys move the keyboard focus from place to place around the circle.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    ConsultationState &m_state;
    const Appearance &m_look;
    PictureBox *m_picture = nullptr;            // Image3
    std::array<ClickArea *, 8> m_areas{};       // PaintBox1..8 over the trigrams
    ClickArea *m_band = nullptr;                // PaintBox9 across the top
    std::array<PictureButton *, 4> m_buttons{}; // ExplorerButton1..4
    DescriptionPopup *m_popup = nullptr;        // RichView1
    bool m_blocked = false;
    bool m_notesOpen = false;
};
