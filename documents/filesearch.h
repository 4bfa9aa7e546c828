#pragma once

#include "platform/textsearch.h"
#include "platform/wholefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

class DocumentKey;

// The search through the saved documents of a folder, apart from the window that asks for
// passwords and shows what it found: which files are visited in which order, reading them, and
// the test whether a document holds the search text.

// The saved documents of one folder in the order a search visits them: first the files named
// "*.txt", then those named "*.txg" (letter case aside in both), each group by name, letter case
// aside, hidden files included. A group is listed when the walk reaches it, so a document saved
// into the folder while the plain files are searched is among the enciphered ones.
class DocumentFolderWalk {
public:
    explicit DocumentFolderWalk(QString folder);

    // The path of the next file; nothing once both groups are through.
    std::optional<QString> next();

private:
    enum class Group { None, Plain, Enciphered };

    QString m_folder;
    Group m_group = Group::None;
    QStringList m_names;
    qsizetype m_next = 0;
};

// Replaces the content of `buffer` by the whole file at `path`, reusing the buffer's memory, so
// that a search through thousands of small files allocates once. Only regular files are read:
// anything else (a pipe, a device) could keep the search waiting for ever. On failure the
// buffer is empty.
[[nodiscard]] std::optional<FileFailure> readDocumentFile(const QString &path, QByteArray &buffer);

// A search text with the options of the find windows, prepared once for any number of
// documents. It looks at a document's stored text, code page 1250 with its line breaks, and
// gives what findText() gives for the text the editor shows for it: without a first line that
// names a hexagram marker, valid or broken, every line break one character.
//
// Most documents do not hold the text, so the stored bytes are searched as they are: the search
// text is put into the code page once, letter case is folded through a table of the code page
// made from Qt's own case folding, and whole words are told by a table of its letters and digits.
// Only a document that holds the text is decoded, to place the match in the text shown.
class DocumentTextFinder {
public:
    DocumentTextFinder(QStringView what, TextSearchOptions options);

    // The position of the first occurrence in the document whose stored text is `stored`, in
    // the text the editor shows for it; -1 when there is none. An empty document holds nothing.
    qsizetype find(QByteArrayView stored) const;

    // find() in an enciphered document file as stored; nothing when `key` does not open it.
    std::optional<qsizetype> findInEnciphered(QByteArray file, const DocumentKey &key) const;

    // Whether the stored text may hold an occurrence; find() decodes only when it does. Exact for
    // a search text within one line, but for a match inside a marker line, which is not shown;
    // always true for one that spans lines.
    bool holds(QByteArrayView stored) const;

private:
    qsizetype firstOccurrence(QByteArrayView bytes) const;
    bool standsAsWholeWords(QByteArrayView bytes, qsizetype at) const;

    QString m_what;
    TextSearchOptions m_options;
    // The bytes are searched only for a text within one line, and with a decoder that gives a
    // character for each byte; otherwise the decoded text alone can tell.
    bool m_bytewise = true;
    // A character that no byte of the code page gives: nothing can hold the text.
    bool m_nowhere = false;
    // Each byte stands for the first byte that gives the same character (folded when letter
    // case does not matter), and the search text is written in those.
    std::array<unsigned char, 256> m_classOf{};
    std::vector<unsigned char> m_pattern;
    // How far the window may move on when its last byte is this one (Horspool).
    std::array<qsizetype, 256> m_shift{};
    // The bytes that can begin and end an occurrence, when there are at most two of each.
    bool m_edgeBytesKnown = false;
    std::array<unsigned char, 2> m_firstBytes{};
    std::array<unsigned char, 2> m_lastBytes{};
    std::array<bool, 256> m_isWordByte{};
    bool m_wordAtStart = false;
    bool m_wordAtEnd = false;
};
