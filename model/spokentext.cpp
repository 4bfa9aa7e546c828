/*
 * Builds the Czech phrases a screen reader speaks for the coins, the paper, the trigram circle and
 * the panel picture. Each function formats only its arguments and reads numbers and titles through
 * the hexagram functions. Larger texts are assembled from smaller ones: thrownLineText feeds
 * paperName, paperDescription and panelLineText, and hexagramWords feeds the circle, panel and
 * reading texts.
 */
#include "model/spokentext.h"

#include "model/hexagram.h"

#include <QStringList>

#include <algorithm>

namespace {

// Gives, for example, "hexagram 1, Tvoření". The number comes from the figure's two trigrams, so
// whether lines are changing does not matter.
QString hexagramWords(const Figure &figure)
{
    const HexagramNumber n = hexagramNumber(figure);
    return QStringLiteral("hexagram %1, %2").arg(n).arg(hexagramTitle(n));
}

// The positions of the changing lines, "1, 4", or empty.
QString changingPositions(const Figure &figure)
{
    QStringList positions;
    for (int pos = 1; pos <= 6; ++pos)
        if (isChanging(figure.at(pos)))
            positions << QString::number(pos);
    return positions.join(QStringLiteral(", "));
}

} // namespace

QString lineValueWords(LineValue value)
{
    switch (value) {
    case LineValue::OldYin:
        return QStringLiteral("starý jin");
    case LineValue::YoungYang:
        return QStringLiteral("mladý jang");
    case LineValue::YoungYin:
        return QStringLiteral("mladý jin");
    case LineValue::OldYang:
        return QStringLiteral("starý jang");
    }
    // Reached only for a value outside the four enumerators, such as one cast from an unchecked
    // digit; the text is then empty.
    return {};
}

QString thrownLineText(int position, LineValue value)
{
    return QStringLiteral("%1. čára: %2, %3").arg(position).arg(lineDigit(value)).arg(lineValueWords(value));
}

QString lineCount(int lines)
{
    // Czech plural: 1 takes čára, 2..4 take čáry, and 0, 5, 6 and every other count take čar.
    if (lines == 1)
        return QStringLiteral("1 čára");
    if (lines >= 2 && lines <= 4)
        return QStringLiteral("%1 čáry").arg(lines);
    return QStringLiteral("%1 čar").arg(lines);
}

QString paperName(const Figure &figure, int lines)
{
    if (lines <= 0)
        return QStringLiteral("Papír, zatím bez čar");
    // figure.at(lines) takes positions 1..6, so here lines must not exceed 6; paperDescription
    // clamps with std::min instead.
    return QStringLiteral("Papír, %1; poslední %2").arg(lineCount(lines), thrownLineText(lines, figure.at(lines)));
}

QString paperDescription(const Figure &figure, int lines)
{
    if (lines <= 0)
        return QStringLiteral("Na papíře zatím není žádná čára.");
    QStringList texts;
    for (int pos = 1; pos <= std::min(lines, 6); ++pos)
        texts << thrownLineText(pos, figure.at(pos));
    return texts.join(QStringLiteral("; ")) + u'.';
}

QString coinText(int coin, int value, bool turning)
{
    const QString name = QStringLiteral("Mince %1: ").arg(coin);
    // A turning coin says only that it turns, whatever value it still holds. A still coin with any
    // value other than 2 or 3, such as 0, waits for its throw.
    if (turning)
        return name + QStringLiteral("točí se");
    if (value == 2)
        return name + QStringLiteral("líc, hodnota 2");
    if (value == 3)
        return name + QStringLiteral("rub, hodnota 3");
    return name + QStringLiteral("čeká na hod");
}

QString coinButtonText(int coin, bool byComputer, bool spinning)
{
    // By hand the button only turns the coin, so spinning is not read there.
    if (!byComputer)
        return QStringLiteral("Otočit minci %1").arg(coin);
    return (spinning ? QStringLiteral("Zastavit minci %1") : QStringLiteral("Hodit mincí %1")).arg(coin);
}

QString trigramPictureWords(Trigram trigram)
{
    QStringList lines;
    for (int line = 1; line <= 3; ++line)
        lines << (trigramLineIsYang(trigram, line) ? QStringLiteral("plná") : QStringLiteral("přerušená"));
    return lines.join(QStringLiteral(", "));
}

QString circlePlaceWords(int place)
{
    static const char16_t *const kPlaces[8] = {u"nahoře", u"vpravo nahoře", u"vpravo", u"vpravo dole",
                                               u"dole",   u"vlevo dole",    u"vlevo", u"vlevo nahoře"};
    // A place outside 1..8 gives an empty text, which leaves an empty part in circlePlaceName.
    if (place < 1 || place > 8)
        return {};
    return QString::fromUtf16(kPlaces[place - 1]);
}

QString circlePlaceName(int place, Trigram trigram, TrigramChoice choice)
{
    QString text = QStringLiteral("%1, %2: čáry zdola %3")
                       .arg(trigramName(trigram), circlePlaceWords(place), trigramPictureWords(trigram));
    if (choice == TrigramChoice::Lower)
        text += QStringLiteral("; vybrán jako dolní trigram");
    else if (choice == TrigramChoice::Upper)
        text += QStringLiteral("; vybrán jako horní trigram");
    else if (choice == TrigramChoice::Both)
        text += QStringLiteral("; vybrán jako dolní i horní trigram");
    return text;
}

QString circleCentreText(CircleState state, const Figure &figure)
{
    switch (state) {
    case CircleState::Idle:
        return QStringLiteral("Uprostřed kruhu nic není; první volba určí dolní trigram.");
    case CircleState::LowerChosen:
        return QStringLiteral("Uprostřed kruhu je dolní trigram %1; další volba určí horní.")
            .arg(trigramName(lowerTrigram(figure)));
    // Both states read the whole figure: the lower trigram from positions 1..3 and the upper from
    // 4..6.
    case CircleState::BothChosen:
    case CircleState::Showing:
        return QStringLiteral("Uprostřed kruhu je %1: dole %2, nahoře %3.")
            .arg(hexagramWords(figure), trigramName(lowerTrigram(figure)), trigramName(upperTrigram(figure)));
    }
    return {};
}

QString panelLineText(int position, LineValue value, bool selected)
{
    QString text = thrownLineText(position, value);
    // Only a changing line takes the selected or unselected suffix; an unchanging line's flag is
    // not read.
    if (isChanging(value))
        text += selected ? QStringLiteral(", vybraná") : QStringLiteral(", nevybraná");
    return text;
}

QString panelPictureDescription(const Figure &primary, const LineSelection &selected)
{
    QString text = QStringLiteral("Hlavní %1.").arg(hexagramWords(primary));
    if (!hasChangingLine(primary))
        return text + QStringLiteral(" Nemá měnící se čáry.");
    QStringList chosen;
    for (int pos = 1; pos <= 6; ++pos)
        if (isChanging(primary.at(pos)) && selected[pos - 1])
            chosen << QString::number(pos);
    text += QStringLiteral(" Měnící se čáry: %1.").arg(changingPositions(primary));
    if (chosen.isEmpty())
        return text + QStringLiteral(" Žádná není vybraná; šipkami a mezerníkem se vybírají.");
    return text + QStringLiteral(" Vybrané: %1.").arg(chosen.join(QStringLiteral(", ")));
}

QString readingWrittenText(const Figure &primary)
{
    QString text = QStringLiteral("Výklad je zapsán v dokumentu: %1.").arg(hexagramWords(primary));
    // The developing hexagram is named only when some line changes; without a changing line,
    // developingFigure returns the primary unchanged.
    if (hasChangingLine(primary))
        text += QStringLiteral(" Měnící se čáry: %1; vývojový %2.")
                    .arg(changingPositions(primary), hexagramWords(developingFigure(primary)));
    else
        text += QStringLiteral(" Bez měnících se čar.");
    return text;
}
