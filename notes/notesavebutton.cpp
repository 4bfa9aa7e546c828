#include "notes/notesavebutton.h"

#include "platform/accessibility.h"
#include "platform/resourcelookup.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

// The picture sits two pixels inside the face on every side.
constexpr int Inset = 2;
constexpr QSize PictureSize(15, 15);

} // namespace

NoteSaveButton::NoteSaveButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_picture(ResourceLookup::picture(QStringLiteral("Disketa")))
{
    // Saving with the mouse must not take the caret out of the note; Tab reaches the button.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(QStringLiteral("Uložit poznámky "));
    setAccessibleName(QStringLiteral("Uložit poznámky"));
    setFixedSize(sizeHint());
}

void NoteSaveButton::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    update();
}

QRect NoteSaveButton::hitArea() const
{
    return rect().adjusted(Inset, Inset, -Inset, -Inset);
}

QSize NoteSaveButton::sizeHint() const
{
    return PictureSize.grownBy(QMargins(Inset, Inset, Inset, Inset));
}

bool NoteSaveButton::hitButton(const QPoint &pos) const
{
    return hitArea().contains(pos);
}

void NoteSaveButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_modified) {
        const QBrush face = palette().brush(QPalette::Button);
        qDrawShadePanel(&painter, rect(), palette(), isDown(), 1, &face);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(hitArea(), m_picture);
    if (hasFocus())
        paintFocusMark(painter, rect());
}
