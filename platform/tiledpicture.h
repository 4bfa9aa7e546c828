#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture repeated over the widget's whole area, starting at its top-left corner: a table top
// or a panel background made from a small piece of wood or paper.
class TiledPicture : public QWidget {
    Q_OBJECT

public:
    explicit TiledPicture(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

    QSize sizeHint() const override { return m_picture.size(); }

signals:
    // Any mouse button pressed on the picture.
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QPixmap m_tile; // converted once, drawn on every paint
};
