#pragma once

#include "platform/picturesource.h"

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
    // A picture of which only the part shown is read, when the widget is painted: as long as
    // the widget is smaller than the picture, it shows the top-left part of it, and tiling it
    // whole begins only beyond its edge.
    void setPicture(PictureSource source);
    // The picture as it is tiled; of a PictureSource the whole picture, read again.
    QImage picture() const;
    // What is kept of the picture, in its own pixels: all of it, or the part shown so far. Of a
    // PictureSource it is kept at 16 bits a pixel once it has been shown (compactKeptPart()).
    QSize keptSize() const { return m_tile.size(); }
    QImage keptPart() const { return m_tile.toImage(); }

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
    void readShownPart();
    void compactKeptPart();

    PictureSource m_source;
    // The picture, or the part of m_source read so far, kept once, as a pixmap.
    QPixmap m_tile;
    bool m_compactionDue = false;  // the part read from m_source is still at full depth
    // Where each caster's shadow was drawn last; a caster is watched from its first shadow on.
    QHash<const QObject *, QRect> m_shadowAreas;
};
