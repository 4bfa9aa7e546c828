#pragma once

#include "model/figure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The name a hexagram's note is stored under: one character a line, the bottom line first, "7"
// for a yang line and "8" for a yin line. A figure and the figure its changing lines turn into
// share the key, so there is one note per hexagram ("777777" is the first, "888888" the second).
QString NoteKey(const Figure &figure);

// The notes file of an installation: "Poznamky.str" in the installation folder.
QString notesFilePath(const QString &installDir);

// A note is stored as code page 1250 text with CR LF line ends, exactly as the user wrote it
// (no line end is added or dropped). The text box uses "\n"; a lone CR or LF in a stored note
// also ends a line.
QString noteTextFromBytes(QByteArrayView bytes);
// A character the code page lacks becomes "?"; charactersOutsideCodePage() finds such characters.
QByteArray noteBytesFromText(const QString &text);
