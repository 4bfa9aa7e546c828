/*
 * Moves plain text between a QTextDocument and lines, and between file bytes and a document.
 * forEachLine is the one view of a document as lines: each block, split again at line separators,
 * so documentLines, documentText and the byte encoders agree. PlainDocumentFiller takes decoded
 * file bytes piece by piece and holds back the first line until its end is seen, to decide whether
 * it is a hexagram marker; finish must follow the last piece. encodeDocument writes an optional
 * first line and then the document's lines in code page 1250, with the chosen break sequence, into
 * one buffer or in pieces of about a mebibyte.
 */
#include "documents/plaindocument.h"

#include "documents/hexagrammarker.h"
#include "documents/plaintextlayout.h"

#include <QTextBlock>
#include <QTextDocument>

#include <limits>

namespace {

// Shift+Enter breaks a line inside a block; for the document it is a line break like any other.
constexpr QChar LineSeparator = QChar::LineSeparator;

template <typename Visit>
void forEachLine(const QTextDocument &document, Visit visit)
{
    // An empty document still has one empty block; this check makes it give no lines rather than
    // one empty line.
    if (document.isEmpty())
        return;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // A block "a" U+2028 "b" visits "a" and then "b"; a block without a separator skips the
        // split.
        if (!text.contains(LineSeparator)) {
            visit(QStringView(text));
            continue;
        }
        for (const QStringView line : QStringView(text).split(LineSeparator))
            visit(line);
    }
}

} // namespace

std::unique_ptr<QTextDocument> newPlainDocument(const QFont &font, const QTextOption &option)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentLayout(new PlainTextLayout(document.get()));
    document->setDefaultFont(font);
    document->setDefaultTextOption(option);
    return document;
}

QStringList documentLines(const QTextDocument &document)
{
    QStringList lines;
    forEachLine(document, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString documentText(const QTextDocument &document)
{
    QString text;
    text.reserve(document.characterCount());
    bool first = true;
    forEachLine(document, [&](QStringView line) {
        if (!std::exchange(first, false))
            text += u'\n';
        text += line;
    });
    return text;
}

void setDocumentLines(QTextDocument &document, const QStringList &lines)
{
    // An empty list gives an empty document, which forEachLine then reads as no lines.
    document.setPlainText(lines.join(u'\n'));
}

void appendDocumentLines(QTextDocument &document, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    QTextCursor cursor(&document);
    // One edit block, so the appended lines are a single undo step.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    QString text = lines.join(u'\n');
    // The break is added only after existing text, so appending to an empty document adds no
    // leading empty line.
    if (!document.isEmpty())
        text.prepend(u'\n');
    cursor.insertText(text);
    cursor.endEditBlock();
}

PlainDocumentFiller::PlainDocumentFiller(QTextDocument &document) : m_document(document), m_cursor(&document)
{
    // Loading is not an edit the user could undo, and without the undo history the text is
    // held once.
    m_document.setUndoRedoEnabled(false);
    // The edit block stays open until finish() or the destructor closes it.
    m_cursor.beginEditBlock();
}

PlainDocumentFiller::~PlainDocumentFiller()
{
    // finish() nulls the cursor, so the block is never closed twice.
    if (!m_cursor.isNull())
        m_cursor.endEditBlock();
}

void PlainDocumentFiller::append(QByteArrayView piece)
{
    QString text = m_decoder.decode(piece);
    if (m_firstLineDone) {
        insert(text);
        return;
    }
    // The first line decides about the marker; until its end is seen it is kept apart.
    const qsizetype end = text.indexOf(u'\n');
    if (end < 0) {
        m_firstLine += text;
        return;
    }
    // A first piece "CHHEX:978678\nabc" leaves m_firstLine as the marker and text as "abc".
    m_firstLine += QStringView(text).first(end);
    text.remove(0, end + 1);
    m_firstLineDone = true;
    // A broken marker is dropped too; then m_figure stays empty.
    if (HexagramMarker::isMentionedIn(m_firstLine)) {
        m_figure = HexagramMarker::figureIn(m_firstLine);
        insert(text);
    } else {
        // Ordinary text: the held line goes back in with its line break.
        insert(m_firstLine + u'\n' + text);
    }
    m_firstLine.clear();
}

void PlainDocumentFiller::finish()
{
    // A file with no line break at all is wholly its first line; a file holding only a marker
    // gives an empty document.
    if (!m_firstLineDone) {
        m_firstLineDone = true;
        if (HexagramMarker::isMentionedIn(m_firstLine))
            m_figure = HexagramMarker::figureIn(m_firstLine);
        else
            insert(m_firstLine);
        m_firstLine.clear();
    }
    m_cursor.endEditBlock();
    m_cursor = QTextCursor();
    m_document.setUndoRedoEnabled(true);
}

void PlainDocumentFiller::insert(const QString &text)
{
    // Empty pieces are skipped, so an append brings no change to the document.
    if (!text.isEmpty())
        m_cursor.insertText(text);
}

namespace {

// The file's text into `bytes`; `flush` takes what has gathered whenever it exceeds `flushAt`.
template <typename Flush>
void encodeDocument(QByteArray &bytes, const QTextDocument &document, const std::optional<QString> &firstLine,
                    const LineBreaks &breaks, MissingCharacters &missing, qsizetype flushAt, Flush flush)
{
    bool first = true;
    const auto add = [&](QStringView line) {
        // Example: the lines "a" and "b" with "\r\n" and afterLastLine give "a\r\nb\r\n".
        if (!std::exchange(first, false))
            bytes += breaks.sequence;
        appendCodePage1250(bytes, line, &missing);
        // Checked after each whole line, so a piece can pass flushAt by up to one line.
        if (bytes.size() >= flushAt)
            flush();
    };
    if (firstLine)
        add(*firstLine);
    forEachLine(document, add);
    if (!first && breaks.afterLastLine)
        bytes += breaks.sequence;
}

} // namespace

void appendDocumentBytes(QByteArray &bytes, const QTextDocument &document, const std::optional<QString> &firstLine,
                         const LineBreaks &breaks, MissingCharacters &missing, qsizetype spare)
{
    // An estimate of one byte per character, plus one break per block, the first line and the
    // caller's spare.
    bytes.reserve(bytes.size() + document.characterCount() + document.blockCount() * breaks.sequence.size()
                  + (firstLine ? firstLine->size() + breaks.sequence.size() : 0) + spare);
    // A limit of the largest qsizetype means nothing is flushed: everything stays in bytes.
    encodeDocument(bytes, document, firstLine, breaks, missing, std::numeric_limits<qsizetype>::max(), [] {});
}

void writeDocumentBytes(const QTextDocument &document, const std::optional<QString> &firstLine, const LineBreaks &breaks,
                        MissingCharacters &missing, const std::function<void(QByteArrayView)> &write)
{
    constexpr qsizetype PieceSize = 1 << 20;
    QByteArray piece;
    // Twice the flush size leaves room for the line that pushes a piece past PieceSize.
    piece.reserve(2 * PieceSize);
    const auto flush = [&] {
        write(piece);
        // resize(0) keeps the reserved capacity for the next piece.
        piece.resize(0);
    };
    encodeDocument(piece, document, firstLine, breaks, missing, PieceSize, flush);
    // Writes the remainder; a document with no lines and no first line writes nothing.
    if (!piece.isEmpty())
        flush();
}
