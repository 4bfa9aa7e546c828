// The fixed wording of the book, as its README's terms list, register and names rules give it:
// what a machine can hold of them.

#include "book/booktext.h"

#include <QRegularExpression>

namespace {

// One named section of a hexagram text, paired with a pointer into the HexagramText it came from.
// A Part is valid only while that text lives, which termProblems keeps by holding its const
// reference for the whole call.
struct Part {
    QString name;  // as written after "@" in the file
    const QStringList *paragraphs;
};

// Lists the sections with the same names and in the same order as the "@" lines of a book file, so
// each problem can name the section as written. This gives 15 parts for a text without allLines
// and 17 for one with it.
QList<Part> partsOf(const HexagramText &t)
{
    QList<Part> parts{{QStringLiteral("symbol"), &t.symbol},
                      {QStringLiteral("principle"), &t.principle},
                      {QStringLiteral("interpretation"), &t.interpretation}};
    // Positions run 1..6 while the array index runs 0..5, so position 1 maps to lines[0].
    for (int pos = 1; pos <= 6; ++pos) {
        parts.append({QStringLiteral("image %1").arg(pos), &t.lines[pos - 1].image});
        parts.append({QStringLiteral("application %1").arg(pos), &t.lines[pos - 1].application});
    }
    // The all-lines parts exist only when the text holds that entry, so a hexagram without it has
    // no "image all" or "application all" to check.
    if (t.allLines) {
        parts.append({QStringLiteral("image all"), &t.allLines->image});
        parts.append({QStringLiteral("application all"), &t.allLines->application});
    }
    return parts;
}

// These are the sections where old variants are searched: the principle and every image, "image
// all" included because it starts with "image". Symbol, interpretation and applications are left
// out of the variant check.
bool isFormulaSection(const QString &name)
{
    return name == QLatin1String("principle") || name.startsWith(QLatin1String("image"));
}

// The one rendering of each formula of the ancient text, and every place where the formula stands.
constexpr char16_t kSupremeFortune[] = u"vznešené štěstí";
constexpr char16_t kNoRemorse[] = u"Bez lítosti";
constexpr char16_t kPerseveranceMisfortune[] = u"Vytrvalost přináší neštěstí";
constexpr char16_t kPerseveranceDanger[] = u"Vytrvalost přináší nebezpečí";
constexpr char16_t kWomanPerseveranceDanger[] = u"Vytrvalost ženy přináší nebezpečí";
constexpr char16_t kPerseveranceHumiliation[] = u"Vytrvalost přináší hanbu";
constexpr char16_t kAbidingPerseverance[] = u"setrvat ve vytrvalosti";
constexpr char16_t kPerseveranceInHardship[] = u"vytrvalost v nesnázích";
constexpr char16_t kEverythingFurthers[] = u"Všechno je prospěšné";
constexpr char16_t kNothingFurthers[] = u"Nic není prospěšné";
constexpr char16_t kUndertake[] = u"je prospěšné něco podniknout";
constexpr char16_t kNotUndertake[] = u"není prospěšné nic podnikat";
constexpr char16_t kDoNotUndertake[] = u"nemá se nic podnikat";
constexpr char16_t kNoBlameNoPraise[] = u"Bez viny, ale i bez chvály";
constexpr char16_t kTortoises[] = u"ani deset želvích krunýřů, z nichž se věští, tomu nemůže odporovat";
constexpr char16_t kKing[] = u"král";
constexpr char16_t kKingTemple[] = u"Král přichází do svého chrámu";
constexpr char16_t kDenseClouds[] = u"Husté mraky od západního kraje, ale žádný déšť";

// One required occurrence is the section of the given hexagram whose paragraphs must contain the
// formula. The same hexagram and section can appear once per formula; for example, 41 "principle"
// needs both kSupremeFortune and kUndertake.
struct Place {
    int hexagram;
    const char *section;
    const char16_t *formula;
};

// The whole table is scanned for every text, and only entries whose hexagram matches are checked.
// The section strings must equal the names partsOf builds; otherwise the formula is reported
// missing even when the text holds it.
constexpr Place kPlaces[] = {
    {2, "image 5", kSupremeFortune}, {6, "image 5", kSupremeFortune}, {10, "image 6", kSupremeFortune},
    {11, "image 5", kSupremeFortune}, {24, "image 1", kSupremeFortune}, {26, "image 4", kSupremeFortune},
    {30, "image 2", kSupremeFortune}, {41, "principle", kSupremeFortune}, {41, "image 5", kSupremeFortune},
    {42, "image 1", kSupremeFortune}, {42, "image 5", kSupremeFortune}, {48, "image 6", kSupremeFortune},
    {50, "principle", kSupremeFortune}, {59, "image 4", kSupremeFortune},

    {13, "image 6", kNoRemorse}, {24, "image 5", kNoRemorse}, {31, "image 5", kNoRemorse},
    {34, "image 5", kNoRemorse}, {59, "image 3", kNoRemorse}, {64, "image 5", kNoRemorse},

    {7, "image 5", kPerseveranceMisfortune}, {17, "image 4", kPerseveranceMisfortune},
    {27, "image 3", kPerseveranceMisfortune}, {32, "image 1", kPerseveranceMisfortune},
    {57, "image 6", kPerseveranceMisfortune}, {60, "image 6", kPerseveranceMisfortune},
    {61, "image 6", kPerseveranceMisfortune},
    {6, "image 3", kPerseveranceDanger}, {10, "image 5", kPerseveranceDanger}, {21, "image 5", kPerseveranceDanger},
    {34, "image 3", kPerseveranceDanger}, {35, "image 4", kPerseveranceDanger}, {49, "image 3", kPerseveranceDanger},
    {56, "image 3", kPerseveranceDanger}, {9, "image 6", kWomanPerseveranceDanger},
    {11, "image 6", kPerseveranceHumiliation}, {32, "image 3", kPerseveranceHumiliation},
    {35, "image 6", kPerseveranceHumiliation}, {40, "image 3", kPerseveranceHumiliation},
    {3, "image 1", kAbidingPerseverance}, {17, "image 3", kAbidingPerseverance},
    {27, "image 5", kAbidingPerseverance}, {49, "image 6", kAbidingPerseverance},
    {11, "image 3", kPerseveranceInHardship}, {21, "image 4", kPerseveranceInHardship},
    {26, "image 3", kPerseveranceInHardship}, {36, "principle", kPerseveranceInHardship},

    {2, "image 2", kEverythingFurthers}, {3, "image 4", kEverythingFurthers}, {14, "image 6", kEverythingFurthers},
    {15, "image 4", kEverythingFurthers}, {15, "image 5", kEverythingFurthers}, {19, "image 2", kEverythingFurthers},
    {23, "image 5", kEverythingFurthers}, {28, "image 2", kEverythingFurthers}, {33, "image 6", kEverythingFurthers},
    {35, "image 5", kEverythingFurthers}, {40, "image 6", kEverythingFurthers}, {50, "image 6", kEverythingFurthers},
    {57, "image 5", kEverythingFurthers},
    {4, "image 3", kNothingFurthers}, {25, "image 6", kNothingFurthers}, {27, "image 3", kNothingFurthers},
    {32, "image 1", kNothingFurthers}, {34, "image 6", kNothingFurthers}, {45, "image 3", kNothingFurthers},
    {54, "principle", kNothingFurthers}, {54, "image 6", kNothingFurthers}, {64, "principle", kNothingFurthers},

    {22, "principle", kUndertake}, {24, "principle", kUndertake}, {25, "image 2", kUndertake},
    {26, "image 3", kUndertake}, {28, "principle", kUndertake}, {32, "principle", kUndertake},
    {41, "principle", kUndertake}, {41, "image 6", kUndertake}, {42, "principle", kUndertake},
    {43, "principle", kUndertake}, {45, "principle", kUndertake}, {57, "principle", kUndertake},
    {23, "principle", kNotUndertake}, {25, "principle", kNotUndertake},
    {3, "principle", kDoNotUndertake}, {33, "image 1", kDoNotUndertake},

    {2, "image 4", kNoBlameNoPraise}, {28, "image 5", kNoBlameNoPraise},
    {41, "image 5", kTortoises}, {42, "image 2", kTortoises},

    {2, "image 3", kKing}, {6, "image 3", kKing}, {7, "image 2", kKing}, {8, "image 5", kKing},
    {17, "image 6", kKing}, {18, "image 6", kKing}, {20, "image 4", kKing}, {30, "image 6", kKing},
    {37, "image 5", kKing}, {39, "image 2", kKing}, {42, "image 2", kKing}, {43, "principle", kKing},
    {46, "image 4", kKing}, {48, "image 3", kKing}, {55, "principle", kKing}, {59, "image 5", kKing},
    {8, "symbol", kKing}, {16, "symbol", kKing}, {20, "symbol", kKing}, {21, "symbol", kKing},
    {24, "symbol", kKing}, {25, "symbol", kKing}, {59, "symbol", kKing},
    {45, "principle", kKingTemple}, {59, "principle", kKingTemple},
    {9, "principle", kDenseClouds}, {62, "image 5", kDenseClouds},
};

// Wordings the formulas had before they were fixed; they may not stand in a principle or an image.
struct Variant {
    // The old wording, searched for case-insensitively in the formula sections.
    const char16_t *wording;
    // The fixed formula, named in the problem message.
    const char16_t *formula;
};

// Each entry is checked on its own, so a section holding two variants yields two problems. A
// wording that stands twice in one section is still reported only once.
constexpr Variant kVariants[] = {
    {u"Lítost nepřichází", kNoRemorse},
    {u"Není tu lítost", kNoRemorse},
    {u"setrvat v tom", kPerseveranceMisfortune},
    {u"setrvat v něm", kPerseveranceMisfortune},
    {u"vytrvat v tom", kPerseveranceHumiliation},
    {u"trvat na svém", kPerseveranceDanger},
    {u"trvat na tom", kPerseveranceHumiliation},
    {u"setrvání", kPerseveranceDanger},
    {u"Vytrvalost je nebezpečná", kPerseveranceDanger},
    {u"přivádí ženu do nebezpečí", kWomanPerseveranceDanger},
    {u"co by neprospívalo", kEverythingFurthers},
    {u"co by mu neprospívalo", kEverythingFurthers},
    {u"co by neprospělo", kEverythingFurthers},
    {u"všechno prospívá", kEverythingFurthers},
    {u"všemu prospívá", kEverythingFurthers},
    {u"nic tu není prospěšné", kNothingFurthers},
    {u"Nic z toho neprospívá", kNothingFurthers},
    {u"mít kam jít", kUndertake},
    {u"kamkoli jít", kNotUndertake},
    {u"ani chvála", kNoBlameNoPraise},
    {u"žádná chvála", kNoBlameNoPraise},
    {u"párů želv", kTortoises},
    {u"věštba z deseti", kTortoises},
    {u"přistupuje ke svému chrámu", kKingTemple},
    {u"našeho západního kraje", kDenseClouds},
};

// Office words and modern jargon, matched at the start of a word; calques of a foreign wording.
const QRegularExpression &officeWords()
{
    // The expression is built on the first call and reused after that. \b before the stems makes a
    // match begin at a word start, and \w* runs on to the word's end so the whole word is
    // reported. Unicode properties make \b and \w treat accented letters as word characters.
    static const QRegularExpression re(
        QStringLiteral("\\b(?:kontrol|oficiáln|formáln|zablokovan|kriz[eií]|energi|kompromis|rezignac|stagnac|"
                       "iluz[eií]|fáz[eií]|etap[aěuy]|kapitol|konstrukc|panik|rizik|riskantn|pozic|zapoj|"
                       "k dispozici)\\w*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// These are matched as plain substrings, case-insensitively, in every section and not only in
// formula sections.
constexpr const char16_t *kCalques[] = {
    u"jsou změněna", u"v tísni před", u"staví pod dívku", u"viditelného prostoru", u"kvalit",
    u"Ušlechtilý člověk podle obrazu",
};

// Matches are whole words only, since \b on both sides keeps a pronoun from matching inside a
// longer word.
const QRegularExpression &firstPerson()
{
    static const QRegularExpression re(
        QStringLiteral("\\b(?:mne|mně|mi|mnou|můj|moje|moji|mého|mému|mém|mým|my|nás|nám|námi|náš|naše|našeho|"
                       "našem|naši|našich|našim|jsem|jsme)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Quoted speech („…“) may speak in the first person.
QString withoutQuotes(const QString &paragraph)
{
    // A quotation runs from an opening „ to the first closing “. Text after an unclosed „ is not
    // removed, so it is still checked.
    static const QRegularExpression quoted(QStringLiteral("„[^“]*“"));
    // The text is copied because QString::remove changes the string it is called on, and the
    // parameter is const.
    QString text = paragraph;
    return text.remove(quoted);
}

// A hexagram's title word is the theme word of no other hexagram.
struct Reserved {
    // The word is matched case-insensitively as a substring anywhere in a section.
    const char16_t *word;
    // The hexagram that may use the word in all of its sections.
    int owner;
    int alsoIn;           // a second hexagram with the same title, or 0
    const char *onlyIn;   // the one section of alsoIn that may say it, or nullptr for all
};

// With the second entry, hexagram 18 may use the word anywhere and hexagram 59 only in its
// principle. Any other hexagram gets one problem for each section that contains it.
constexpr Reserved kReserved[] = {
    {u"vzestup", 19, 0, nullptr},
    {u"rozklad", 18, 59, "principle"},
};

} // namespace

// Problems are collected in a fixed order: missing formulas, then the principle's title, then per
// section the variants, the moral of the image, office words, calques, first person and reserved
// words. No check stops at the first problem, and an empty list means the text keeps every rule.
QStringList BookText::termProblems(const HexagramText &text)
{
    QStringList problems;
    const HexagramNumber n = text.number;
    const QList<Part> parts = partsOf(text);

    // The match is a case-insensitive substring test on the section's paragraphs joined with
    // single spaces, so a formula that runs across a paragraph break still counts as present.
    for (const Place &place : kPlaces) {
        if (place.hexagram != n)
            continue;
        const QString section = QLatin1String(place.section);
        const QString formula = QString::fromUtf16(place.formula);
        const auto part = std::find_if(parts.begin(), parts.end(), [&](const Part &p) { return p.name == section; });
        if (part == parts.end() || !part->paragraphs->join(QLatin1Char(' ')).contains(formula, Qt::CaseInsensitive))
            problems.append(QStringLiteral("@%1: the formula \"%2\" is missing").arg(section, formula));
    }

    // Unlike the formulas, the title must open the first paragraph of the principle, after its
    // leading blanks are trimmed, and the comparison is case-sensitive. An empty principle is
    // reported as the same problem.
    const QString title = hexagramTitle(n);
    if (text.principle.isEmpty() || !text.principle.first().trimmed().startsWith(title))
        problems.append(QStringLiteral("@principle: does not open with the title \"%1\"").arg(title));

    for (const Part &part : parts) {
        // The paragraphs are joined once here so every check below works on one string per
        // section.
        const QString all = part.paragraphs->join(QLatin1Char(' '));
        if (isFormulaSection(part.name)) {
            for (const Variant &v : kVariants) {
                const QString wording = QString::fromUtf16(v.wording);
                if (all.contains(wording, Qt::CaseInsensitive))
                    problems.append(QStringLiteral("@%1: \"%2\" is a variant of \"%3\"")
                                        .arg(part.name, wording, QString::fromUtf16(v.formula)));
            }
        }
        // This test is case-sensitive and applies only to the principle.
        if (part.name == QLatin1String("principle") && all.contains(QLatin1String("podle obrazu")))
            problems.append(QStringLiteral("@principle: the moral of the image belongs to the symbol"));
        // globalMatch reports each occurrence, so an office word that stands three times gives
        // three problems.
        for (auto it = officeWords().globalMatch(all); it.hasNext();)
            problems.append(QStringLiteral("@%1: office word \"%2\"").arg(part.name, it.next().captured()));
        for (const char16_t *calque : kCalques) {
            if (all.contains(QString::fromUtf16(calque), Qt::CaseInsensitive))
                problems.append(QStringLiteral("@%1: calque \"%2\"").arg(part.name, QString::fromUtf16(calque)));
        }
        // Quoted passages are removed before matching, so every reported match comes from text
        // outside „…“.
        for (auto it = firstPerson().globalMatch(withoutQuotes(all)); it.hasNext();)
            problems.append(QStringLiteral("@%1: first person \"%2\"").arg(part.name, it.next().captured()));
        for (const Reserved &r : kReserved) {
            // The word is allowed in every section of the owner. In the alsoIn hexagram it is
            // allowed in all sections when onlyIn is null, and otherwise only in that one section.
            const bool allowed = n == r.owner
                                 || (n == r.alsoIn && (!r.onlyIn || part.name == QLatin1String(r.onlyIn)));
            const QString word = QString::fromUtf16(r.word);
            if (!allowed && all.contains(word, Qt::CaseInsensitive))
                problems.append(QStringLiteral("@%1: \"%2\" is the theme word of another hexagram").arg(part.name, word));
        }
    }
    return problems;
}

// At most seven entries are counted: the six lines, plus the all-lines entry when it is present.
// Only the first paragraph of each application is looked at.
int BookText::applicationsOpeningWith(const HexagramText &text, const QString &word)
{
    const auto opens = [&](const LineEntry &entry) {
        if (entry.application.isEmpty())
            return false;
        const QString first = entry.application.first().trimmed();
        // The word must stand whole, so what follows it is either the end of the paragraph or a
        // character that is not a letter. With word "ab", the openings "ab" and "ab, cd" count and
        // "abc" does not. Leading blanks are trimmed first, and the comparison is case-sensitive.
        return first.startsWith(word) && (first.size() == word.size() || !first.at(word.size()).isLetter());
    };
    int count = 0;
    for (const LineEntry &entry : text.lines)
        count += opens(entry) ? 1 : 0;
    if (text.allLines && opens(*text.allLines))
        ++count;
    return count;
}
