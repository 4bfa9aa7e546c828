/*
 * Parses and checks the book's hexagram files, and loads all of them once for the program. A file
 * is a run of "@name" lines, each followed by its paragraphs. splitSections cuts a file into those
 * sections, and expectedSections gives the names and order each hexagram must have. parseHexagram
 * fills a HexagramText from the sections it recognizes, while formatProblems reuses the same split
 * to check order, paragraph counts, indentation, lengths and code page 1250. embedded parses all
 * 64 resource files on first use and does not collect parse problems.
 */
#include "book/booktext.h"

#include <QFile>
#include <QStringEncoder>

namespace {

// Inclusive bounds on a section's length, counted as the sum of its trimmed paragraph sizes.
struct Limits {
    int min;
    int max;
};

enum class Kind { Symbol, Principle, Interpretation, Image, Application };

// Paragraphs of indented kinds open with exactly two blanks; those of the other kinds, symbol and
// image, must not start with a blank.
bool isIndented(Kind k) { return k == Kind::Principle || k == Kind::Interpretation || k == Kind::Application; }

Limits lengthLimits(Kind k)
{
    switch (k) {
    case Kind::Symbol: return {150, 500};
    case Kind::Principle: return {200, 800};
    case Kind::Interpretation: return {500, 1500};
    case Kind::Image: return {50, 300};
    case Kind::Application: return {150, 600};
    }
    // Reached only for a value outside the enumerators; a range of {0, 0} then fails every
    // non-empty section.
    return {0, 0};
}

struct Section {
    QString name;  // as written after "@"
    Kind kind;
    int position;  // 1..6 for line entries, 0 for the all-lines entry, -1 otherwise
};

// The order matters, because formatProblems requires the file's sections in exactly this order:
// symbol, principle, interpretation, then image and application for each position in turn.
// Hexagrams 1 and 2 also end with the all-lines pair, giving 17 sections instead of 15.
QList<Section> expectedSections(HexagramNumber n)
{
    QList<Section> s{{QStringLiteral("symbol"), Kind::Symbol, -1},
                     {QStringLiteral("principle"), Kind::Principle, -1},
                     {QStringLiteral("interpretation"), Kind::Interpretation, -1}};
    for (int pos = 1; pos <= 6; ++pos) {
        s.append({QStringLiteral("image %1").arg(pos), Kind::Image, pos});
        s.append({QStringLiteral("application %1").arg(pos), Kind::Application, pos});
    }
    if (n == 1 || n == 2) {
        s.append({QStringLiteral("image all"), Kind::Image, 0});
        s.append({QStringLiteral("application all"), Kind::Application, 0});
    }
    return s;
}

// The book has one paragraph per section but for these.
int paragraphCount(HexagramNumber n, const Section &s)
{
    // For example, the principle of hexagram 4 needs 3 paragraphs, that of 6 needs 2, and any
    // other needs 1. An application needs 2 paragraphs only at the listed hexagram and position,
    // such as position 6 of hexagram 18.
    switch (s.kind) {
    case Kind::Symbol: return n == 20 ? 2 : 1;
    case Kind::Principle: return (n == 4 || n == 7) ? 3 : (n == 6 || n == 13 || n == 15 || n == 17) ? 2 : 1;
    case Kind::Interpretation:
        return (n == 4 || n == 5 || n == 17 || n == 22 || n == 41 || n == 44 || n == 48) ? 2 : 1;
    case Kind::Application:
        return ((n == 18 && s.position == 6) || (n == 38 && s.position == 1) || (n == 52 && s.position == 4)) ? 2 : 1;
    case Kind::Image: return 1;
    }
    return 1;
}

// "@name" lines and the paragraphs under each, in file order.
QList<std::pair<QString, QStringList>> splitSections(const QString &fileText, QStringList *problems)
{
    QList<std::pair<QString, QStringList>> sections;
    // Splitting on '\n' and then chopping a trailing '\r' lets files with either line ending parse
    // alike. Trailing blanks are removed but leading blanks are kept, since indentation belongs to
    // the paragraph and formatProblems checks it.
    const QStringList lines = fileText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        // The name is everything after "@", so "@image 1" gives "image 1". An "@" line with no
        // paragraphs under it still makes an empty section.
        if (line.startsWith(QLatin1Char('@'))) {
            sections.append({line.mid(1), {}});
        } else if (!line.trimmed().isEmpty()) {
            if (sections.isEmpty()) {
                if (problems)
                    problems->append(QStringLiteral("line %1: text before the first section").arg(i + 1));
                continue;
            }
            sections.last().second.append(line);
        }
    }
    return sections;
}

} // namespace

QString HexagramText::upperLine() const
{
    // The book calls Wind "wood" where it is the upper trigram of 53.
    const Trigram t = upperTrigramOf(number);
    QString text = trigramBookText(t);
    if (number == 53)
        text = QStringLiteral("Vítr, pronikání (dřevo).");
    return QStringLiteral("  Nahoře:  ") + text;
}

QString HexagramText::lowerLine() const
{
    // ... and where it is the lower trigram of 46, 48 and 50.
    QString text = trigramBookText(lowerTrigramOf(number));
    if (number == 46 || number == 48 || number == 50)
        text = QStringLiteral("Vítr, pronikání (dřevo).");
    return QStringLiteral("  Dole:  ") + text;
}

QString HexagramText::secondSectionLabel() const
{
    return number == 24 ? QStringLiteral("  Vlastnosti:") : QStringLiteral("  Princip:");
}

HexagramText BookText::parseHexagram(HexagramNumber n, const QString &fileText, QStringList *problems)
{
    HexagramText text;
    text.number = n;
    const QList<Section> expected = expectedSections(n);
    const auto found = splitSections(fileText, problems);
    // Sections are matched by name, not by position, so the order is left to formatProblems. A
    // repeated section overwrites the earlier one, and an absent section stays empty.
    for (const auto &[name, paragraphs] : found) {
        // Named in the capture: Clang before 16 cannot capture a structured binding.
        const auto it = std::find_if(expected.begin(), expected.end(),
                                     [&name = name](const Section &s) { return s.name == name; });
        if (it == expected.end()) {
            if (problems)
                problems->append(QStringLiteral("@%1: unknown section").arg(name));
            continue;
        }
        QStringList *target = nullptr;
        if (it->position < 0) {
            target = it->kind == Kind::Symbol ? &text.symbol
                     : it->kind == Kind::Principle ? &text.principle
                                                   : &text.interpretation;
        } else {
            LineEntry *entry = nullptr;
            // The all-lines entry is created only when its section appears. Since only hexagrams 1
            // and 2 expect it, parsing never gives one to any other hexagram.
            if (it->position == 0) {
                if (!text.allLines)
                    text.allLines = LineEntry{};
                entry = &*text.allLines;
            } else {
                entry = &text.lines[it->position - 1];
            }
            target = it->kind == Kind::Image ? &entry->image : &entry->application;
        }
        *target = paragraphs;
    }
    return text;
}

QStringList BookText::formatProblems(HexagramNumber n, const QString &fileText)
{
    QStringList problems;
    if (fileText.contains(QLatin1Char('\t')))
        problems.append(QStringLiteral("the file holds a tab"));
    QStringEncoder whole("windows-1250");
    const QByteArray encoded = whole.encode(fileText);
    Q_UNUSED(encoded);
    // The whole text is encoded once, and only when that fails is each character encoded with a
    // fresh encoder. This keeps one character's error flag from carrying into the next, so each
    // problem names the code unit that fails.
    for (const QChar c : whole.hasError() ? fileText : QString()) {
        QStringEncoder cp1250("windows-1250");
        const QByteArray one = cp1250.encode(QString(c));
        Q_UNUSED(one);
        if (cp1250.hasError())
            problems.append(QStringLiteral("character U+%1 does not exist in code page 1250")
                                .arg(uint(c.unicode()), 4, 16, QLatin1Char('0')));
    }

    const auto found = splitSections(fileText, &problems);
    const QList<Section> expected = expectedSections(n);
    QStringList foundNames;
    for (const auto &section : found)
        foundNames.append(section.first);
    QStringList expectedNames;
    for (const Section &s : expected)
        expectedNames.append(s.name);
    // On a mismatch the later checks are skipped, because they pair found[i] with expected[i] by
    // index.
    if (foundNames != expectedNames) {
        problems.append(QStringLiteral("sections are @%1, expected @%2")
                            .arg(foundNames.join(QStringLiteral(", @")), expectedNames.join(QStringLiteral(", @"))));
        return problems;
    }

    for (int i = 0; i < expected.size(); ++i) {
        const Section &s = expected[i];
        const QStringList &paragraphs = found[i].second;
        const int wanted = paragraphCount(n, s);
        if (paragraphs.size() != wanted)
            problems.append(QStringLiteral("@%1: %2 paragraphs, expected %3").arg(s.name).arg(paragraphs.size()).arg(wanted));
        int length = 0;
        for (const QString &p : paragraphs) {
            // For example, "  x" passes, while "   x" and " x" fail.
            const bool twoBlanks = p.startsWith(QLatin1String("  ")) && !p.startsWith(QLatin1String("   "));
            if (isIndented(s.kind) && !twoBlanks)
                problems.append(QStringLiteral("@%1: a paragraph does not start with exactly two blanks").arg(s.name));
            if (!isIndented(s.kind) && p.startsWith(QLatin1Char(' ')))
                problems.append(QStringLiteral("@%1: a paragraph starts with a blank").arg(s.name));
            // Blanks at both ends of a paragraph are not counted, so "  abc " adds 3; the count is
            // in UTF-16 code units.
            length += int(p.trimmed().size());
        }
        const Limits limits = lengthLimits(s.kind);
        if (length < limits.min || length > limits.max)
            problems.append(QStringLiteral("@%1: %2 characters, expected %3 to %4")
                                .arg(s.name).arg(length).arg(limits.min).arg(limits.max));
    }
    return problems;
}

// The book is part of the program; a file missing from it is a broken build, not a user's error.
static QString readEmbedded(const QString &path)
{
    QFile file(path);
    // qFatal ends the program, so callers never receive an empty text.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The book file %s is missing from the program.", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

const BookText &BookText::embedded()
{
    // The function-local static is initialized once, even if first calls overlap. Parse problems
    // are not collected because a null list is passed.
    static const BookText book = [] {
        BookText b;
        for (HexagramNumber n = 1; n <= 64; ++n)
            b.setHexagram(parseHexagram(n, readEmbedded(embeddedPath(n)), nullptr));
        b.setGuide(readEmbedded(QStringLiteral(":/book/guide.txt")).trimmed());
        return b;
    }();
    return book;
}

QString BookText::embeddedPath(HexagramNumber n)
{
    // The number is padded to two digits, so 5 gives ":/book/05.txt".
    return QStringLiteral(":/book/%1.txt").arg(n, 2, 10, QLatin1Char('0'));
}
