#include "journal/journalplace.h"

#include "settings/appsettings.h"
#include "settings/settingserror.h"
#include "settings/settingsstore.h"

#include <algorithm>

QRect loadJournalPlace(SettingsStore &store, const QRect &defaults, QStringList *errors)
{
    const auto read = [&](QLatin1String name, int fallback) {
        return readWindowValue(store, name, errors).value_or(fallback);
    };
    const int left = read(JournalSetting::Left, defaults.left());
    const int top = read(JournalSetting::Top, defaults.top());
    const int width = read(JournalSetting::Width, defaults.width());
    const int height = read(JournalSetting::Height, defaults.height());
    return QRect(left, top, width, height);
}

QStringList saveJournalPlace(SettingsStore &store, const QRect &place)
{
    QStringList errors;
    store.open(true);  // a key that cannot be created shows as the failure of the first write
    try {
        store.writeInteger(JournalSetting::Left, place.left());
        store.writeInteger(JournalSetting::Top, place.top());
        store.writeInteger(JournalSetting::Width, place.width());
        store.writeInteger(JournalSetting::Height, place.height());
    } catch (const SettingsError &error) {
        errors.append(error.message());
    }
    store.close();
    return errors;
}

QRect defaultJournalPlace(const QRect &available)
{
    QSize size(std::clamp(available.width() * 17 / 20, 640, 1200), std::clamp(available.height() * 3 / 4, 420, 800));
    size = size.boundedTo(available.size());
    QRect place(QPoint(), size);
    place.moveCenter(available.center());
    return place;
}

QRect fittedIntoScreen(const QRect &place, const QRect &available)
{
    if (available.isEmpty())
        return place;
    const QSize size = place.size().expandedTo(QSize(1, 1)).boundedTo(available.size());
    const int left = std::clamp(place.left(), available.left(), available.right() + 1 - size.width());
    const int top = std::clamp(place.top(), available.top(), available.bottom() + 1 - size.height());
    return QRect(QPoint(left, top), size);
}
