#pragma once

#include <QObject>
#include <QRect>

class BookContents;
class BookViewer;
class QColor;
class QFont;
class QMainWindow;
struct ConsultationState;

// The book viewer and the contents window as the main window uses them: both are created hidden
// at start and live as long as the program. A hexagram composed on the trigram circle, picked in
// the contents or opened by a derived-hexagram button ends up here, in the viewer, through the
// circle. The two windows follow the document's look.
class BookDisplay : public QObject {
    Q_OBJECT

public:
    // Creates the viewer, then the contents window, over mainWindow.
    BookDisplay(QMainWindow *mainWindow, ConsultationState &state);

    BookViewer &viewer() const { return *m_viewer; }
    BookContents &contents() const { return *m_contents; }

    // The full text of currentFigure's hexagram in the viewer, every line a changing one; the
    // circle then shows that hexagram.
    void fillViewer();

    // "Obsah Knihy proměn..." and "Soupis Hexagramů...".
    void showContents();
    // The list is blocked while a consultation's lines are thrown.
    void setContentsEnabled(bool enabled);

    // F9 in the main window: hides a shown viewer (the circle keeps its hexagram), or else asks
    // for the circle to be cleared; then closes a shown contents window.
    void closeByF9();
    // Tab in the main window: the viewer takes the focus when shown, then the contents when shown.
    void focusByTab();
    // A book window is shown: Tab in the main window is then the key that moves to it.
    bool anyShown() const;

    // The places the settings keep.
    void setPlaces(const QRect &viewer, const QRect &contents);
    QRect viewerPlace() const;
    QRect contentsPlace() const;

    // The viewer's text takes the document's background and whole font; the list its
    // background, font colour and font name.
    void followEditorLook(const QFont &font, const QColor &text, const QColor &background);

signals:
    // F9 found the viewer hidden: the trigram circle is to be cleared.
    void circleResetRequested();

private:
    QMainWindow *m_mainWindow;
    ConsultationState &m_state;
    BookViewer *m_viewer = nullptr;     // TForm2
    BookContents *m_contents = nullptr; // TForm3
};
