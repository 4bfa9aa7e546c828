#pragma once

#include "journal/journalentry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The consultations listed, written out for other programs: a table for spreadsheets and a page
// for browsers. Both are UTF-8; the documents' code page is of no use outside this program.
// Everything taken from a document is treated as text that must not act: escaped in the page,
// and kept from starting a formula in a spreadsheet.

// A spreadsheet table: a byte-order mark (so that spreadsheets take the text as UTF-8), a header
// row, then one row a consultation in the order given; fields separated by ";" (what spreadsheets
// in Czech expect), rows ended by CR LF.
QByteArray journalCsv(const QList<const JournalEntry *> &entries);

// One field of such a table. Text from a document that begins with "=", "+", "-", "@", a tab or
// a CR gets an apostrophe before it, so that a spreadsheet shows it instead of computing it; a
// field holding ";", a double quote or a line break, or beginning or ending with a blank, is put
// in double quotes with each double quote doubled.
QString csvField(QStringView text, bool fromDocument);

// A self-contained web page with the same consultations and their figures drawn.
QByteArray journalHtml(const QList<const JournalEntry *> &entries);

// The text with "&", "<", ">", '"' and "'" written as character references.
QString htmlEscaped(QStringView text);
