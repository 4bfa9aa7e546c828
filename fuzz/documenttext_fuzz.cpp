// A document's text as files store it: the lines in code page 1250 and the hexagram marker of
// the first line.

#include "documents/documenttext.h"
#include "documents/hexagrammarker.h"
#include "fuzz/fuzzcheck.h"

namespace {

bool holdsLineBreakOrZero(const QString &line)
{
    return line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0));
}

// Every line end a CR LF, the last line's too, and no byte 0: the form in which the program
// writes a document.
bool isAsWritten(const QByteArray &file)
{
    if (file.contains('\0') || (!file.isEmpty() && !file.endsWith("\r\n")))
        return false;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' && (i + 1 == file.size() || file[i + 1] != '\n'))
            return false;
        if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r'))
            return false;
    }
    return true;
}

void checkFileBytes(const QByteArray &file)
{
    const QStringList lines = decodeDocumentText(file);
    for (const QString &line : lines)
        FUZZ_CHECK(!holdsLineBreakOrZero(line));

    // A document opened and saved without edits keeps its bytes; any other file is written in
    // that form, which then reads back as the same lines.
    const QByteArray saved = encodeDocumentText(lines);
    if (isAsWritten(file))
        FUZZ_CHECK(saved == file);
    FUZZ_CHECK(decodeDocumentText(saved) == lines);
    FUZZ_CHECK(encodeDocumentText(decodeDocumentText(saved)) == saved);

    // The bytes after a 0 are no part of the text.
    const qsizetype zero = file.indexOf('\0');
    if (zero >= 0)
        FUZZ_CHECK(decodeDocumentText(file.first(zero)) == lines);

    // The figure of the marker line goes into the document and comes back with it.
    const HexagramMarker::MarkedLines marked = HexagramMarker::fromFileLines(lines);
    FUZZ_CHECK(marked.lines.size() == lines.size() - (lines.isEmpty() || !HexagramMarker::isMentionedIn(lines.first()) ? 0 : 1));
    const QStringList written = HexagramMarker::toFileLines(marked.lines, marked.figure);
    const HexagramMarker::MarkedLines reread = HexagramMarker::fromFileLines(decodeDocumentText(encodeDocumentText(written)));
    FUZZ_CHECK(reread.figure == marked.figure);
    FUZZ_CHECK(reread.lines == marked.lines);
}

// Any text typed into a document: what the code page holds is stored exactly.
void checkTypedText(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    const QString outside = charactersOutsideCodePage(text);
    const std::optional<QByteArray> encoded = toCodePage1250(text);
    FUZZ_CHECK(encoded.has_value() == outside.isEmpty());

    bool plain = outside.isEmpty();
    for (const QString &line : lines)
        plain = plain && !holdsLineBreakOrZero(line);
    const QStringList reread = decodeDocumentText(encodeDocumentText(lines));
    if (plain)
        FUZZ_CHECK(reread == lines);
    FUZZ_CHECK(reread.size() >= lines.size() || text.contains(QChar(0)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    checkFileBytes(input);
    checkTypedText(QString::fromUtf8(input));
    return 0;
}
