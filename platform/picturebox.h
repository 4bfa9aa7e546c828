#pragma once

#include "platform/accessibility.h"
#include "platform/shadow.h"

#include <QImage>
#include <QList>
#include <QWidget>

// A picture the program draws on: the trigram circle, the paper and the panel picture. The widget
// takes the logical size of its picture and reports presses and moves in logical pixels. A
// picture with a device pixel ratio of 2 is a canvas of twice the resolution: a QPainter on
// canvas() draws in logical pixels, and what it draws is sharp on a dense screen. Transparent
// parts of the picture (a torn paper edge) show what lies under the widget.
//
// To an assistive technology the picture is a graphic, or, when it is given parts, a list of
// them (the lines of a figure) of which one is the current one for the keyboard. While the
// widget has the keyboard focus it marks the current part, or itself when it has none.
class PictureBox : public QWidget, public ShadowCaster {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Replaces the picture (and whatever was drawn on it) with a copy of image, kept as
    // premultiplied ARGB so that it can be drawn on and keeps its transparency.
    void setPicture(const QImage &image);
    const QImage &picture() const { return m_picture; }
    // The picture's size in logical pixels, the widget's size.
    QSize pictureSize() const;
    // For drawing on the picture; call update() afterwards. Drawing must not change the
    // picture's transparency: the shadow follows the picture as it was set.
    QImage &canvas() { return m_picture; }

    // The shadow the picture's outline casts on the surface under the widget; none by default.
    void setShadowLayers(const ShadowLayers &layers);
    DropShadow dropShadow() const override;

    QSize sizeHint() const override { return pictureSize(); }

    // The parts an assistive technology sees, and the current one (-1: none). Each change of a
    // part's name or selection, and a new current part while the widget has the focus, is told
    // to the assistive technology.
    void setAccessibleParts(const QList<AccessiblePart> &parts, int current);
    const QList<AccessiblePart> &accessibleParts() const { return m_parts; }
    int currentPart() const { return m_currentPart; }
    // An assistive technology toggles a part, as a user would with a click.
    void activatePart(int index);

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);
    void partActivated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_picture;
    QList<AccessiblePart> m_parts;
    int m_currentPart = -1;
    ShadowLayers m_shadowLayers;
    std::shared_future<DropShadow> m_shadow;  // cast once for each picture set, on the worker
};

// An invisible area over a picture that reports presses: the trigrams of the circle and the band
// across its top. To an assistive technology it is a button; from the keyboard, once it has the
// focus, Space or Enter presses it with the left button and the context-menu key (or Shift+F10)
// with the right one. The focus is marked; without it nothing is drawn.
class ClickArea : public QWidget {
    Q_OBJECT

public:
    explicit ClickArea(QWidget *parent = nullptr);

    // A press with `button`, as from the mouse.
    void click(Qt::MouseButton button);

signals:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
