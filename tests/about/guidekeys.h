#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The keys a table of the user guide lists: the text of every <kbd> element inside the table
// whose id is tableId (tables nested in it included), in page order. The guide writes each key
// in the portable form of QKeySequence ("Ctrl+X", "F12", "Esc"), so a test can compare the list
// with the shortcuts the program defines. The page is read as XML; a malformed page, or one
// without that table, gives an empty list and says why in error.
QStringList keysInGuideTable(const QByteArray &page, QStringView tableId, QString *error = nullptr);
