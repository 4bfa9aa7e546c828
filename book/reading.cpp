/*
 * Builds reading text as a list of paragraph lines: hexagram blocks with section labels, blank
 * spacer lines and the entries of changing lines, later joined with CR LF.
 * appendConsultationReading writes the primary block through appendHexagramBlock, then the
 * developing block when chosen. The heading it returns is that of the last block written.
 */
#include "book/reading.h"

namespace {

// Only position 1 of hexagram 1 gets a wording of its own; any position outside 1 to 5 gets the
// sixth-place heading.
QString entryHeading(HexagramNumber n, int position)
{
    switch (position) {
    case 1:
        return n == 1 ? QStringLiteral("Proměnná čára na prvním místě, úplně dole.")
                      : QStringLiteral("Proměnná čára na prvním místě, dole.");
    case 2: return QStringLiteral("Proměnná čára na druhém místě.");
    case 3: return QStringLiteral("Proměnná čára na třetím místě.");
    case 4: return QStringLiteral("Proměnná čára na čtvrtém místě.");
    case 5: return QStringLiteral("Proměnná čára na pátém místě.");
    default: return QStringLiteral("Proměnná čára na šestém místě, nahoře.");
    }
}

// Each entry adds five lines: its heading, the image label and text, then the application label
// and text.
void appendEntry(ReadingText &target, const QString &heading, const LineEntry &entry)
{
    target << heading << QStringLiteral("  Obraz:") << entry.image << QStringLiteral("  Uplatnění:") << entry.application;
}

bool allLinesAre(const Figure &f, LineValue v)
{
    for (int pos = 1; pos <= 6; ++pos)
        if (f.at(pos) != v)
            return false;
    return true;
}

} // namespace

QString joinReading(const ReadingText &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

QString appendHexagramBlock(ReadingText &target, const Figure &figure, bool forViewer, const BookText &book)
{
    const HexagramNumber n = hexagramNumber(figure);
    const HexagramText &text = book.hexagram(n);
    const QString empty;

    // Two blank lines set the block apart from whatever the target already holds.
    target << empty << empty;
    target << text.upperLine() << text.lowerLine() << empty << text.heading() << empty;
    target << QStringLiteral("  Symbol:") << text.symbol << empty;
    target << text.secondSectionLabel() << text.principle << empty;
    // The spacing depends on the hexagram: 12 gets an extra blank after the principle, and 5, 61
    // and 64 get one blank fewer after the interpretation.
    if (n == 12)
        target << empty;
    target << QStringLiteral("  Výklad:") << text.interpretation << empty;
    if (n != 5 && n != 61 && n != 64)
        target << empty;
    target << QStringLiteral("  Výroky čar:") << empty;

    // Holds only for hexagram 1 with every line old yang or hexagram 2 with every line old yin,
    // and is used only when the text has an entry for all lines.
    const bool allChanging = (n == 1 && allLinesAre(figure, LineValue::OldYang))
                             || (n == 2 && allLinesAre(figure, LineValue::OldYin));
    if (allChanging && text.allLines) {
        appendEntry(target, QStringLiteral("Proměnná čára na všech místech."), *text.allLines);
        target << empty;
        if (!forViewer)
            return text.heading();
    }

    for (int pos = 1; pos <= 6; ++pos) {
        if (!isChanging(figure.at(pos)))
            continue;
        appendEntry(target, entryHeading(n, pos), text.lines[pos - 1]);
        // No blank line follows the fifth-place entry of hexagrams 26 and 46.
        if (!(pos == 5 && (n == 26 || n == 46)))
            target << empty;
    }
    return text.heading();
}

ConsultationReading appendConsultationReading(ReadingText &target, const Figure &primary, ReadingOptions options,
                                              const BookText &book)
{
    ConsultationReading result{appendHexagramBlock(target, primary, false, book), primary};
    if (!options.developing)
        return result;

    // Written also when no line changes: the developing block then repeats the primary hexagram.
    result.currentFigure = developingFigure(primary);
    target << QString() << QString() << QStringLiteral("   Doplňkový (vývojový) hexagram:");
    if (options.developingGuide)
        target << QString() << book.guide();
    result.heading = appendHexagramBlock(target, result.currentFigure, false, book);
    target << QStringLiteral("Ve vývojovém hexagramu se k významu čar nepřihlíží.");
    return result;
}
