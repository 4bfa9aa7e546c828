#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A document's text as stored in files: its lines in code page 1250, each followed by CR LF,
// the last one included; an empty document has an empty text.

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

enum class DocumentKind { Plain, Enciphered };

// Decided by the extension of the last path component, the part from its last dot: exactly
// ".txt", letter case included, is a plain file; anything else, no extension too, enciphered.
DocumentKind documentKindOf(QStringView path);
