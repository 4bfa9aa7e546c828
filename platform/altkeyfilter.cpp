#include "platform/altkeyfilter.h"

#include <QKeyEvent>

bool AltKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
