#pragma once

#include <QStringView>

// How a text is looked for, as the two ticks of a find window choose.
struct TextSearchOptions {
    bool matchCase = false;  // "Rozlišovat malá a VELKÁ písmena"
    bool wholeWords = false; // "Pouze celá slova"
};

// The position of the first occurrence of `what` in `text` that starts at `from` or later, or -1.
// Positions count characters, a line break being one. An empty `what` is found nowhere.
//
// Without matchCase letters match regardless of case, accented ones too ("č" matches "Č", never
// "c"). With wholeWords an occurrence counts only when it neither begins right after nor ends
// right before a letter or a digit of the text; letters of any alphabet count.
qsizetype findText(QStringView text, QStringView what, qsizetype from, TextSearchOptions options);
