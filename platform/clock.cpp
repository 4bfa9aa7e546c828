#include "platform/clock.h"

#include <QLocale>

// The long time format shows hours, minutes and seconds; Qt's long format adds the time zone
// ("t", with the spaces about it), which a document's date line has never carried, so it is taken
// out. Done by hand: a regular expression here would load and compile one at every start.
static QString longTimeFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    const qsizetype length = format.size();
    QString kept;
    kept.reserve(length);
    for (qsizetype i = 0; i < length;) {
        qsizetype end = i;
        while (end < length && format[end].isSpace())
            ++end;
        if (end == length || format[end] != u't') {
            kept += format[i++];
            continue;
        }
        while (end < length && format[end] == u't')
            ++end;
        while (end < length && format[end].isSpace())
            ++end;
        kept += u' ';
        i = end;
    }
    return kept.trimmed();
}

QString Clock::dateTimeLine() const
{
    const QLocale locale;  // the user's locale, unless the program set another
    const QDateTime t = now();
    return locale.toString(t.date(), QLocale::ShortFormat) + QStringLiteral(", ") + locale.toString(t.time(), longTimeFormat(locale));
}
