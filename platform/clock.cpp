#include "platform/clock.h"

#include <QLocale>
#include <QRegularExpression>

// The long time format shows hours, minutes and seconds; Qt's long format adds the time zone,
// which a document's date line has never carried, so it is taken out.
static QString longTimeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

QString Clock::dateTimeLine() const
{
    const QLocale locale;  // the user's locale, unless the program set another
    const QDateTime t = now();
    return locale.toString(t.date(), QLocale::ShortFormat) + QStringLiteral(", ") + locale.toString(t.time(), longTimeFormat(locale));
}
