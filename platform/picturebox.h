#pragma once

#include "platform/shadow.h"

#include <QImage>
#include <QWidget>

// A picture the program draws on: the trigram circle, the paper and the panel picture. The widget
// takes the logical size of its picture and reports presses and moves in logical pixels. A
// picture with a device pixel ratio of 2 is a canvas of twice the resolution: a QPainter on
// canvas() draws in logical pixels, and what it draws is sharp on a dense screen. Transparent
// parts of the picture (a torn paper edge) show what lies under the widget.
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

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    ShadowLayers m_shadowLayers;
    mutable DropShadow m_shadow; // cast once for each picture set
};

// An invisible area over a picture that reports presses: the trigrams of the circle and the band
// across its top.
class ClickArea : public QWidget {
    Q_OBJECT

public:
    explicit ClickArea(QWidget *parent = nullptr);

signals:
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
