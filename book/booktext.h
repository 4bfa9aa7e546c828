#pragma once

#include "model/hexagram.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The text of one changing line: the image of the line's statement and what it means.
struct LineEntry {
    QStringList image;
    QStringList application;
};

// The book's text for one hexagram. Every paragraph carries its own leading blanks; the heading,
// the trigram lines and the labels are built from the hexagram's number.
struct HexagramText {
    HexagramNumber number = 0;
    QStringList symbol;
    QStringList principle;
    QStringList interpretation;
    std::array<LineEntry, 6> lines;      // index 0 = position 1
    std::optional<LineEntry> allLines;   // hexagrams 1 and 2 only

    QString heading() const { return hexagramHeading(number); }
    QString upperLine() const;           // "  Nahoře:  Nebe, tvořivá síla."
    QString lowerLine() const;           // "  Dole:  Země, přijetí."
    QString secondSectionLabel() const;  // "  Princip:", for 24 "  Vlastnosti:"
};

// The read-only book: 64 hexagram texts and the guide paragraph of the developing section,
// loaded once from the embedded files.
class BookText {
public:
    // The book embedded in the program, loaded once, on first use.
    static const BookText &embedded();
    static QString embeddedPath(HexagramNumber n);  // ":/book/NN.txt"

    // Parses one hexagram file; problems (each naming the section) are appended to *problems.
    static HexagramText parseHexagram(HexagramNumber n, const QString &fileText, QStringList *problems);

    // The format rules every book file keeps: sections and their order, paragraph counts,
    // indentation, lengths and code page 1250. Each problem names the section.
    static QStringList formatProblems(HexagramNumber n, const QString &fileText);

    // The fixed wording of the book (the terms list of its README): each formula where it stands,
    // the title that opens the principle, and the variant wordings, office words, calques and first
    // person that may not come back. Each problem names the section.
    static QStringList termProblems(const HexagramText &text);

    // How many of the hexagram's line entries (the all-lines entry included) have an application
    // that opens with the word `word`.
    static int applicationsOpeningWith(const HexagramText &text, const QString &word);

    const HexagramText &hexagram(HexagramNumber n) const { return m_hexagrams[n - 1]; }
    const QString &guide() const { return m_guide; }

    void setHexagram(const HexagramText &text) { m_hexagrams[text.number - 1] = text; }
    void setGuide(const QString &guide) { m_guide = guide; }

private:
    std::array<HexagramText, 64> m_hexagrams;
    QString m_guide;
};
