#pragma once

#include "book/booktext.h"
#include "book/bookwindowplaces.h"
#include "book/searchorder.h"
#include "platform/textsearch.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class BookViewer;
class Prompts;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Where the find window opens when no place is stored: 9 pixels from the left edge, at 0.56333
// of the main window's outer height (cut toward zero).
QPoint defaultFindInBookPlace(const MainWindowMeasures &main);

// The percentage by which the find window scales itself when it is created: its client width
// times 0.2824858757, cut toward zero; about the client width divided by 354, the width the
// window is laid out for.
int findWindowScalePercent(int clientWidth);

// The find in the book: looks for a phrase in the text of the 64 hexagrams, walking through them
// in the fixed order of searchPlaceFigure(), and shows the first hexagram whose text holds it in
// the book viewer, the occurrence selected. From there the next occurrence in the same hexagram,
// the next hexagram of the walk, or a new walk from the first hexagram can be looked for.
//
// A small tool window that stays on top; created hidden, it lives as long as the program and
// keeps its state (the walk's progress and the place of the last occurrence) while hidden.
//
// It knows nothing of the trigram circle or the consultation: it asks for the circle to be reset
// and announces the hexagram it found, and the program draws it there. Connect both signals
// directly: the viewer is filled right after hexagramFound returns.
class FindInBook : public QWidget {
    Q_OBJECT

public:
    // The book is read from the program's own text when the first search needs it, unless
    // another book is given.
    explicit FindInBook(Prompts &prompts, const BookText *book = nullptr, QWidget *parent = nullptr);

    // The viewer the found hexagrams are shown in. Its showing, hiding and the clicks in its
    // text steer the search in the open hexagram.
    void setViewer(BookViewer *viewer);

    // "Najít v Knize proměn...": shows the window, or brings it to the front.
    void showInFront();

    // Where the last occurrence starts in the viewer's text; -1 when there is none, 0 when the
    // next search in the open hexagram is to start from the caret.
    int searchPosition() const { return m_searchPosition; }
    // One flag a place of the walk (index 0 = place 1): set when that hexagram was searched in
    // the current walk.
    const std::array<bool, searchPlaceCount> &searchedPatterns() const { return m_searched; }
    // The text of the hexagram searched last, as the viewer holds it; emptied when the window
    // closes.
    const QString &searchBuffer() const { return m_buffer; }
    TextSearchOptions options() const;

public slots:
    void searchFromStart();    // "Hledat od začátku"
    void searchNextHexagram(); // "Najít v dalším hexagramu"
    void searchOpenHexagram(); // "Najít v otevřeném hexagramu" / "Najít další v otevřeném hexagramu"
    // A hexagram composed on the trigram circle takes the viewer over; the walk cannot go on
    // from the hexagram it found last.
    void disableNextHexagram();

signals:
    // A search through the hexagrams begins: the trigram circle is to be cleared.
    void circleResetRequested();
    // The phrase was found in figure's hexagram (every line changing), titled heading: the
    // trigram circle is to show it.
    void hexagramFound(const Figure &figure, const QString &heading);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void scaleAtCreation();
    void phraseEdited();
    void searchHexagrams();
    void showMatch(const Figure &figure, const QString &heading, int position, int length);
    void selectInViewer(int position, int length);
    void offerNextInOpenHexagram();
    bool viewerShowing() const;
    void viewerShown();
    void viewerHidden();

    Prompts &m_prompts;
    const BookText &book() const;

    const BookText *m_book;
    QPointer<BookViewer> m_viewer;

    QLineEdit *m_phrase = nullptr;          // Edit1
    QCheckBox *m_matchCase = nullptr;       // CheckBox1
    QCheckBox *m_wholeWords = nullptr;      // CheckBox2
    QPushButton *m_fromStart = nullptr;     // Button1
    QPushButton *m_nextHexagram = nullptr;  // Button3
    QPushButton *m_openHexagram = nullptr;  // Button2
    QPushButton *m_close = nullptr;         // Button4

    int m_searchPosition = 0;
    std::array<bool, searchPlaceCount> m_searched{};
    QString m_buffer;
};
