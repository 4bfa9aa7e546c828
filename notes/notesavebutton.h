#pragma once

#include <QAbstractButton>
#include <QImage>

// The small save button in the top right corner of the notes window, where a caption button would
// sit. The floppy-disk picture is always shown; a raised face appears behind it only while the
// note has unsaved changes, pressed in while the mouse button is held on it. Only the picture
// itself answers the mouse: a click saves when the button is released over it.
class NoteSaveButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit NoteSaveButton(QWidget *parent = nullptr);

    // Whether the face is drawn: the note has changes not yet saved.
    void setModified(bool modified);
    bool isModified() const { return m_modified; }

    // The part that takes clicks, in the button's coordinates.
    QRect hitArea() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QImage m_picture;
    bool m_modified = false;
};
