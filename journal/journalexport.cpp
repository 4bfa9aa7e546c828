/*
 * Writes the listed consultations out as UTF-8 bytes in two forms, a semicolon-separated table and
 * a standalone HTML page. Both walk the given entries in order and take the same facts from each.
 * Text read from a document passes through csvField or htmlEscaped, while labels and numbers the
 * program makes get less guarding or none. The page also draws each figure inline as SVG through
 * figureSvg.
 */
#include "journal/journalexport.h"

#include <QStringList>

namespace {

// Serves both as the page's title and as its heading.
const QString Title = QStringLiteral("Deník konzultací");

QString csvTime(const JournalEntry &entry)
{
    // Year first with zero padding, so the column sorts correctly as plain text in a spreadsheet.
    return entry.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString pageTime(const JournalEntry &entry)
{
    return entry.when.toString(QStringLiteral("d. M. yyyy H:mm:ss"));
}

// The figure as a small drawing: whole and broken lines, a ring on a changing yang line and a
// cross on a changing yin line, as on the paper; the top line at the top.
QString figureSvg(const Figure &figure)
{
    // Horizontal layout in a box 30 units wide: a whole line runs from x 3 to 27, a broken one
    // leaves the gap from 12 to 18, and marks are centred at x 15.
    constexpr int Left = 3, Right = 27, GapLeft = 12, GapRight = 18, Middle = 15;
    QString svg = QStringLiteral("<svg class=\"figure\" width=\"30\" height=\"40\" viewBox=\"0 0 30 40\" role=\"img\" "
                                 "aria-label=\"%1\">").arg(figure.toDigits());
    // Position 6 is drawn first so that the top line lands at the top. y is 5 for position 6 and
    // 35 for position 1, with rows 6 apart inside the height of 40.
    for (int position = 6; position >= 1; --position) {
        const int y = 5 + (6 - position) * 6;
        const LineValue value = figure.at(position);
        if (isYang(value)) {
            // QString::arg fills the lowest-numbered placeholder first, so Left goes to %1, Right
            // to %2 and y to both %3 placeholders, even though %3 appears before %2.
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%3\" x2=\"%2\" y2=\"%3\"/>").arg(Left).arg(Right).arg(y);
        } else {
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%3\" x2=\"%2\" y2=\"%3\"/>").arg(Left).arg(GapLeft).arg(y);
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%3\" x2=\"%2\" y2=\"%3\"/>").arg(GapRight).arg(Right).arg(y);
        }
        if (value == LineValue::OldYang) {
            svg += QStringLiteral("<circle class=\"mark\" cx=\"%1\" cy=\"%2\" r=\"2.5\"/>").arg(Middle).arg(y);
        } else if (value == LineValue::OldYin) {
            // The cross is two diagonals of a 4-by-4 square around (15, y): one from (13, y-2) to
            // (17, y+2) and one from (17, y-2) to (13, y+2).
            svg += QStringLiteral("<path class=\"mark\" d=\"M%1 %3L%2 %4M%2 %3L%1 %4\"/>")
                       .arg(Middle - 2).arg(Middle + 2).arg(y - 2).arg(y + 2);
        }
    }
    return svg + QStringLiteral("</svg>");
}

QString developingLabel(const JournalEntry &entry)
{
    const std::optional<HexagramNumber> next = entry.developing();
    // Empty text when there is no developing hexagram, so the page cell stays blank.
    return next ? hexagramLabel(*next) : QString();
}

} // namespace

QString csvField(QStringView text, bool fromDocument)
{
    QString field = text.toString();
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only document text gets the apostrophe, because titles and line text come from the program.
    // For example, a question "=1+1" becomes "'=1+1".
    if (fromDocument && !field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(u'\'');
    // The check runs after the apostrophe is added, so "-x " becomes "'-x " and is then quoted for
    // its trailing blank.
    const bool quoted = field.contains(u';') || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n')
        || field.startsWith(u' ') || field.endsWith(u' ');
    if (!quoted)
        return field;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

QByteArray journalCsv(const QList<const JournalEntry *> &entries)
{
    const QStringList header{
        QStringLiteral("Datum a čas"), QStringLiteral("Otázka"), QStringLiteral("Hexagram"),
        QStringLiteral("Název hexagramu"), QStringLiteral("Měnící se čáry"), QStringLiteral("Vývojový hexagram"),
        QStringLiteral("Název vývojového hexagramu"), QStringLiteral("Čáry zdola"), QStringLiteral("Soubor"),
        QStringLiteral("Šifrovaný"),
    };
    QString table = header.join(u';') + QStringLiteral("\r\n");
    for (const JournalEntry *entry : entries) {
        // The hexagram numbers and the fixed ano/ne flag go in without csvField. Both developing
        // columns stay empty when there is no developing hexagram.
        const std::optional<HexagramNumber> next = entry->developing();
        const QStringList row{
            csvTime(*entry),
            csvField(entry->question, true),
            QString::number(entry->primary()),
            csvField(hexagramTitle(entry->primary()), false),
            csvField(changingLinesText(entry->changingLines()), false),
            next ? QString::number(*next) : QString(),
            next ? csvField(hexagramTitle(*next), false) : QString(),
            entry->figure.toDigits(),
            csvField(entry->fileName, true),
            entry->enciphered ? QStringLiteral("ano") : QStringLiteral("ne"),
        };
        table += row.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + table.toUtf8();
}

QString htmlEscaped(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': escaped += QStringLiteral("&amp;"); break;
        case u'<': escaped += QStringLiteral("&lt;"); break;
        case u'>': escaped += QStringLiteral("&gt;"); break;
        case u'"': escaped += QStringLiteral("&quot;"); break;
        case u'\'': escaped += QStringLiteral("&#39;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QByteArray journalHtml(const QList<const JournalEntry *> &entries)
{
    // %1 appears twice and both occurrences take Title; %2 is the number of entries given.
    QString page = QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html lang=\"cs\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<title>%1</title>\n"
        "<style>\n"
        "body { font-family: sans-serif; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #999; padding: 4px 8px; text-align: left; vertical-align: middle; }\n"
        "th { background: #eee; }\n"
        "svg.figure line, svg.figure path { stroke: #000; stroke-width: 3; }\n"
        "svg.figure .mark { fill: none; stroke: #000; stroke-width: 1.5; }\n"
        "</style>\n"
        "</head>\n"
        "<body>\n"
        "<h1>%1</h1>\n"
        "<p>Konzultací: %2</p>\n"
        "<table>\n"
        "<thead><tr><th>Datum a čas</th><th>Otázka</th><th>Obrazec</th><th>Hexagram</th>"
        "<th>Měnící se čáry</th><th>Vývojový hexagram</th><th>Soubor</th></tr></thead>\n"
        "<tbody>\n").arg(Title).arg(entries.size());
    for (const JournalEntry *entry : entries) {
        // The multi-argument arg fills %1 to %7 in one pass, so a question that itself contains
        // "%2" is not substituted again. The SVG goes in as markup, unescaped.
        page += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>\n")
                    .arg(pageTime(*entry), htmlEscaped(entry->question), figureSvg(entry->figure),
                         htmlEscaped(hexagramLabel(entry->primary())),
                         changingLinesText(entry->changingLines()), htmlEscaped(developingLabel(*entry)),
                         htmlEscaped(entry->fileName));
    }
    page += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return page.toUtf8();
}
