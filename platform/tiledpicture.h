#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// A picture repeated over the widget's whole area, starting at its top-left corner: a table top
// or a panel background made from a piece of wood or cloth. A picture with a device pixel ratio
// above 1 is tiled at its logical size.
//
// The widget is also the surface things lie on: it draws the shadow of each visible child that
// is a ShadowCaster under that child (see platform/shadow.h).
class TiledPicture : public QWidget {
    Q_OBJECT

public:
    explicit TiledPicture(QWidget *parent = nullptr);

    void setPicture(QImage picture);
    // The picture as it is tiled (kept once, as a pixmap).
    QImage picture() const { return m_tile.toImage(); }

    QSize sizeHint() const override;

signals:
    // Any mouse button pressed on the picture.
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    // Repaints where the caster's shadow was drawn last and where it falls now.
    void updateShadowOf(QWidget *caster);
    QRect currentShadowArea(QWidget *caster) const;

    QPixmap m_tile;
    // Where each caster's shadow was drawn last; a caster is watched from its first shadow on.
    QHash<const QObject *, QRect> m_shadowAreas;
};
