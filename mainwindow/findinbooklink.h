#pragma once

#include <QObject>
#include <QPoint>

class BookViewer;
class FindInBook;
class Figure;
class MainWindow;

// The find in the book as the main window uses it: the window is created hidden at start, where
// the settings put it, and shown by "Najít v Knize proměn...". The hexagram it finds is drawn on
// the trigram circle and shown in the book viewer.
class FindInBookLink : public QObject {
    Q_OBJECT

public:
    // Creates the window; it is the first of the secondary windows, before the book viewer.
    explicit FindInBookLink(MainWindow &window);

    FindInBook &window() const { return *m_find; }

    // The viewer the found hexagrams are shown in, once it exists.
    void attachViewer(BookViewer &viewer);

    // The place "Uložit nastavení" writes: left and top.
    QPoint place() const;
    // "Původní nastavení": back where the window opens without stored values.
    void restorePlace();

private:
    void showFound(const Figure &figure, const QString &heading);

    MainWindow &m_window;
    FindInBook *m_find = nullptr; // TForm9
};
