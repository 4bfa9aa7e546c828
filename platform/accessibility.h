#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// Our drawn widgets (pictures, invisible click areas, coin strips, the panel's header) are
// nameless images to an assistive technology unless they say what they are. This gives each of
// them an accessible interface of the right role: a click area is a button that can be pressed,
// a picture is a graphic, or a list when it has parts (the lines of a figure) that can be
// selected one by one. The widgets call ensureAccessibleInterfaces() when they are made; the
// names and descriptions are set by whoever knows what the widget shows.
void ensureAccessibleInterfaces();

// One part of a picture as an assistive technology sees it: a line of a figure drawn on paper.
struct AccessiblePart {
    QString name;
    QRect area;              // in the picture's logical pixels
    bool selectable = false; // can be selected (checked) by the user
    bool selected = false;

    friend bool operator==(const AccessiblePart &, const AccessiblePart &) = default;
};

// The mark of the keyboard focus on a drawn widget: a dark and a light dashed frame just inside
// `area`, visible on dark wood and on light paper alike. Drawn only while the widget has the
// focus, so the table looks as it always did to a user of the mouse.
void paintFocusMark(QPainter &painter, const QRect &area);
