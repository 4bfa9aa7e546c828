// The book-format check and the reading of a book file.
//
// An input that opens with a hexagram's two-digit number and a line end ("01\n") is that
// hexagram's file; any other is the file of the hexagram its size picks.

#include "book/booktext.h"
#include "fuzz/fuzzcheck.h"

// Beside the types, where the comparisons of std::array and std::optional find them.
static bool operator==(const LineEntry &a, const LineEntry &b)
{
    return a.image == b.image && a.application == b.application;
}

static bool operator==(const HexagramText &a, const HexagramText &b)
{
    return a.number == b.number && a.symbol == b.symbol && a.principle == b.principle
           && a.interpretation == b.interpretation && a.lines == b.lines && a.allLines == b.allLines;
}

namespace {

void writeSection(QString &file, const QString &name, const QStringList &paragraphs)
{
    file += u'@' + name + QLatin1String("\r\n");
    for (const QString &paragraph : paragraphs)
        file += paragraph + QLatin1String("\r\n");
    file += QLatin1String("\r\n");
}

// The hexagram's text as a book file, every section in the book's order.
QString bookFile(const HexagramText &text)
{
    QString file;
    writeSection(file, QStringLiteral("symbol"), text.symbol);
    writeSection(file, QStringLiteral("principle"), text.principle);
    writeSection(file, QStringLiteral("interpretation"), text.interpretation);
    for (int position = 1; position <= 6; ++position) {
        writeSection(file, QStringLiteral("image %1").arg(position), text.lines[position - 1].image);
        writeSection(file, QStringLiteral("application %1").arg(position), text.lines[position - 1].application);
    }
    if (text.allLines) {
        writeSection(file, QStringLiteral("image all"), text.allLines->image);
        writeSection(file, QStringLiteral("application all"), text.allLines->application);
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray input = fuzzBytes(data, size);
    HexagramNumber number = HexagramNumber(1 + size % 64);
    if (input.size() >= 3 && input[2] == '\n') {
        bool isNumber = false;
        const int given = input.first(2).toInt(&isNumber);
        if (isNumber && given >= 1 && given <= 64) {
            number = HexagramNumber(given);
            input = input.sliced(3);
        }
    }
    const QString fileText = QString::fromUtf8(input);

    const QStringList problems = BookText::formatProblems(number, fileText);
    QStringList parseProblems;
    const HexagramText text = BookText::parseHexagram(number, fileText, &parseProblems);
    for (const QString &problem : parseProblems)
        FUZZ_CHECK(problem.contains(u'@') || problem.startsWith(QLatin1String("line ")));
    BookText::termProblems(text);
    BookText::applicationsOpeningWith(text, QStringLiteral("Bez"));
    text.upperLine();
    text.lowerLine();

    // What was read, written as a book file, reads as the same text; a file the check passes
    // still passes in that form.
    const QString written = bookFile(text);
    QStringList rereadProblems;
    FUZZ_CHECK(BookText::parseHexagram(number, written, &rereadProblems) == text);
    FUZZ_CHECK(rereadProblems.isEmpty());
    if (problems.isEmpty())
        FUZZ_CHECK(BookText::formatProblems(number, written).isEmpty());
    return 0;
}
