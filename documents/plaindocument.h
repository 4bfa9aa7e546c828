#pragma once

#include "documents/documenttext.h"
#include "model/figure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <functional>
#include <memory>
#include <optional>

class QFont;
class QTextDocument;
class QTextOption;

// A document's text as the editor holds it: a QTextDocument of plain text with one block per
// line, laid out by PlainTextLayout. An empty document (one empty block) has no lines.

// A new, empty document in the editor's font and text options.
std::unique_ptr<QTextDocument> newPlainDocument(const QFont &font, const QTextOption &option);

// The document's lines.
QStringList documentLines(const QTextDocument &document);
// Its lines joined by "\n", as the editor's positions count them (a line break is one).
QString documentText(const QTextDocument &document);
// Replaces the text by `lines`.
void setDocumentLines(QTextDocument &document, const QStringList &lines);
// Adds `lines` behind the last line as one edit; an empty document becomes `lines`.
void appendDocumentLines(QTextDocument &document, const QStringList &lines);

// Fills an empty document from a file's bytes given piece by piece, without ever holding the
// whole text twice. The first line names the document's figure when it is a valid marker; a
// first line that names a marker at all never becomes text.
class PlainDocumentFiller {
public:
    explicit PlainDocumentFiller(QTextDocument &document);
    ~PlainDocumentFiller();
    PlainDocumentFiller(const PlainDocumentFiller &) = delete;
    PlainDocumentFiller &operator=(const PlainDocumentFiller &) = delete;

    void append(QByteArrayView piece);
    // After the last piece; the document can be edited and undone from here on.
    void finish();

    const std::optional<Figure> &figure() const { return m_figure; }
    LineBreaks lineBreaks() const { return m_decoder.lineBreaks(); }
    // A byte 0 ended the text: the rest of the file is not in the document.
    bool endedAtZero() const { return m_decoder.endedAtZero(); }

private:
    void insert(const QString &text);

    QTextDocument &m_document;
    QTextCursor m_cursor;
    DocumentTextDecoder m_decoder;
    bool m_firstLineDone = false;
    QString m_firstLine;
    bool m_textStarted = false;
    std::optional<Figure> m_figure;
};

// The file's text of a document: `firstLine` (the marker) when given, then the document's lines,
// each ended as `breaks` says, in code page 1250. Each character the code page lacks becomes "?"
// and is noted in `missing`.
//
// Appended to `bytes`, with room for `spare` more bytes behind it.
void appendDocumentBytes(QByteArray &bytes, const QTextDocument &document, const std::optional<QString> &firstLine,
                         const LineBreaks &breaks, MissingCharacters &missing, qsizetype spare = 0);
// Handed to `write` in pieces of about a megabyte, so that the text is never held twice.
void writeDocumentBytes(const QTextDocument &document, const std::optional<QString> &firstLine, const LineBreaks &breaks,
                        MissingCharacters &missing, const std::function<void(QByteArrayView)> &write);
