#pragma once

#include "platform/shadow.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPoint>

#include <optional>

class PictureButton;

// A small floating panel on top of its parent widget: a slim header bar with a caption, a "-"
// button that folds the panel to its header and unfolds it again, and an "x" button that hides
// it. Dragging the header moves the panel, always keeping it whole inside the parent; so do the
// arrow keys while the header has the keyboard focus.
//
// The panel's controls are children of content() and are placed with absolute geometry;
// setContentSize() gives the panel the size of that content plus the header and the border.
//
// Without pictures the header is a plain dark bar with text buttons. With setHeaderPictures() it
// takes the band picture's height, repeats the band across it and shows the two buttons as
// pictures; the caption keeps to the band's top part (captionHeight), above its lower edge.
class CollapsePanel : public QFrame, public ShadowCaster {
    Q_OBJECT

public:
    explicit CollapsePanel(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const;

    QWidget *content() const { return m_content; }
    void setContentSize(const QSize &size);
    QSize contentSize() const;
    int headerHeight() const;

    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }

    void setHeaderPictures(const QImage &band, int captionHeight, const QImage &collapse, const QImage &close);
    // Moves the panel by `step`, keeping it whole inside the parent, as the arrow keys on the
    // focused header do.
    void moveBy(const QPoint &step);

    // The shadow the panel's outline casts on the surface under it; none by default.
    void setShadowLayers(const ShadowLayers &layers);
    DropShadow dropShadow() const override;

signals:
    void collapsedChanged(bool collapsed);
    // The user closed the panel with its "x" button; the panel is hidden.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class Header;

    void layoutChildren();
    void keepInsideParent();
    void dragTo(const QPoint &globalPosition);

    Header *m_header;
    PictureButton *m_collapseButton;
    PictureButton *m_closeButton;
    QWidget *m_content;
    bool m_collapsed = false;
    bool m_laidOut = false;
    std::optional<QPoint> m_grabOffset; // where the header was grabbed, in panel coordinates
    ShadowLayers m_shadowLayers;
    mutable QHash<quint64, DropShadow> m_shadows; // by the panel's size: folded and unfolded
};
