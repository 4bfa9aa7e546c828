#pragma once

#include <QImage>
#include <QWidget>

// A picture the program draws on: the trigram circle, the paper and the panel picture. The widget
// takes the size of its picture and reports presses and moves in picture pixels.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Replaces the picture (and whatever was drawn on it) with a copy of image.
    void setPicture(const QImage &image);
    const QImage &picture() const { return m_picture; }
    // For drawing on the picture; call update() afterwards.
    QImage &canvas() { return m_picture; }

    QSize sizeHint() const override { return m_picture.size(); }

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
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
