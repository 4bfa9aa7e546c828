#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QCursor>
#include <QImage>

#include <optional>

// A flat button that lies on a picture (the table, a panel) and shows either a small picture or
// a text. It has no frame of its own; pointing at it lights it up softly, pressing darkens it.
// A disabled button shows its picture greyed and dimmed, its text dimmed. A picture with a device
// pixel ratio of 2 is shown at its logical size, sharp on a dense screen.
//
// The cursor tells the user whether a click does something now, so the button carries two
// cursors and switches between them when it is enabled or disabled. Qt itself shows no cursor of
// a disabled widget, so while the pointer rests on the disabled button its cursor is shown as the
// application's override cursor. The hint is the widget's tool tip. Clicking the button never
// takes the keyboard focus, so the focus stays where the user was typing; Tab reaches it, and
// then Space or Enter presses it. The focus is marked only while the button has it.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);
    ~PictureButton() override;

    // A picture, when set, is shown instead of the text.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

    // The text is QAbstractButton::text(), drawn centred in the widget's font.
    void setTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wordWrap; }
    // A round button (a disc) lights up in a circle rather than a rounded square.
    void setRoundHighlight(bool round);
    bool roundHighlight() const { return m_roundHighlight; }

    // From now on the enabled button shows enabledCursor and the disabled one disabledCursor.
    void setCursors(const QCursor &enabledCursor, const QCursor &disabledCursor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Cursors {
        QCursor enabled;
        QCursor disabled;
    };

    void applyCursor();
    void updateDisabledCursor();
    void paintPicture(QPainter &painter, const QRect &area);
    void paintText(QPainter &painter, const QRect &area);

    QImage m_picture;
    QImage m_disabledPicture; // made once from m_picture
    QColor m_textColor = Qt::black;
    bool m_wordWrap = false;
    bool m_roundHighlight = false;
    std::optional<Cursors> m_cursors;
    bool m_pointerInside = false;
    bool m_showsDisabledCursor = false; // an override cursor of ours is on the stack
};
