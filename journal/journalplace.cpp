/*
 * Clamped size centred in the free area; 1920×1040 gives 1200×780, and boundedTo keeps small
 * screens covered.
 */
#include "journal/journalplace.h"

#include <algorithm>

QRect defaultJournalPlace(const QRect &available)
{
    QSize size(std::clamp(available.width() * 17 / 20, 640, 1200), std::clamp(available.height() * 3 / 4, 420, 800));
    size = size.boundedTo(available.size());
    QRect place(QPoint(), size);
    place.moveCenter(available.center());
    return place;
}
