#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A document's text as stored in files: its lines in code page 1250, each followed by CR LF,
// the last one included; an empty document has an empty text.
//
// Code page 1250 gives each of its 256 bytes exactly one character, and back, so the text is
// converted a byte for a character through two tables. The tables come from Qt's own converter,
// so the conversion is the same, only without a call per character.

// Every line encoded and ended by CR LF. A character the code page lacks becomes "?"; callers
// that care find such characters first with charactersOutsideCodePage().
QByteArray encodeDocumentText(const QStringList &lines);

// Splits at CR LF, at a lone CR and at a lone LF; a byte 0 ends the text and whatever
// follows it is ignored. Line ends separate lines: "a\r\n" is one line, "a\r\n\r\n" two.
QStringList decodeDocumentText(QByteArrayView text);

// The text in code page 1250, or nothing when it holds a character the code page lacks.
std::optional<QByteArray> toCodePage1250(QStringView text);

// The distinct characters of `text` that code page 1250 cannot represent, in the order they
// first appear; empty when the whole text can be stored.
QString charactersOutsideCodePage(QStringView text);

// The characters code page 1250 lacks, gathered from a text that comes in pieces: each distinct
// one once (a surrogate pair as one), in the order they first appear.
class MissingCharacters {
public:
    void note(QStringView character);
    const QString &characters() const { return m_characters; }
    bool isEmpty() const { return m_characters.isEmpty(); }

private:
    QString m_characters;
    QSet<char32_t> m_seen;
};

// Appends `text` in code page 1250; each character the code page lacks becomes "?" and, when
// `missing` is given, is noted there.
void appendCodePage1250(QByteArray &bytes, QStringView text, MissingCharacters *missing = nullptr);

// `bytes` in code page 1250 as text.
QString fromCodePage1250(QByteArrayView bytes);

// How a file ends its lines, kept so that a document saved without edits gives the file back
// byte for byte. Documents the program writes end every line with CR LF; a file whose lines all
// end in LF alone, or in CR alone, keeps that, and a file whose last line has no line break
// keeps that too. A file that mixes them is written with CR LF.
struct LineBreaks {
    QByteArray sequence = QByteArrayLiteral("\r\n");
    bool afterLastLine = true;
    bool operator==(const LineBreaks &) const = default;
};

// A document file's text read piece by piece, in one pass and without a list of lines: decoded,
// each line break given as a single "\n". The line break that ends the text is held back and
// dropped at the end, so the text is exactly the lines joined by "\n". A byte 0 ends the text.
class DocumentTextDecoder {
public:
    // The text of the file's next piece. Nothing more comes once a byte 0 has ended the text.
    QString decode(QByteArrayView piece);
    // After the last piece: how the file broke its lines.
    LineBreaks lineBreaks() const;
    // A byte 0 ended the text before the end of what was given.
    bool endedAtZero() const { return m_endedAtZero; }
    // The text has at least one line (an empty file has none; a file of one line break has one).
    bool hasLines() const { return m_hasLines; }

private:
    enum class Pending { None, CarriageReturn, LineBreak };
    Pending m_pending = Pending::None;
    qsizetype m_crLf = 0;
    qsizetype m_lf = 0;
    qsizetype m_cr = 0;
    bool m_endedAtZero = false;
    bool m_hasLines = false;
};

enum class DocumentKind { Plain, Enciphered };

// Decided by the extension of the last path component, the part from its last dot: exactly
// ".txt", letter case included, is a plain file; anything else, no extension too, enciphered.
DocumentKind documentKindOf(QStringView path);
