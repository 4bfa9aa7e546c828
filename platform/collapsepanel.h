#pragma once

#include <QFrame>
#include <QPoint>

#include <optional>

class PictureButton;

// A small floating panel on top of its parent widget: a slim header bar with a caption, a "-"
// button that folds the panel to its header and unfolds it again, and an "x" button that hides
// it. Dragging the header moves the panel, always keeping it whole inside the parent.
//
// The panel's controls are children of content() and are placed with absolute geometry;
// setContentSize() gives the panel the size of that content plus the header and the border.
class CollapsePanel : public QFrame {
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

signals:
    void collapsedChanged(bool collapsed);
    // The user closed the panel with its "x" button; the panel is hidden.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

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
    std::optional<QPoint> m_grabOffset; // where the header was grabbed, in panel coordinates
};
