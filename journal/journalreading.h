#pragma once

#include "documents/documentcipher.h"
#include "journal/journalentry.h"

#include <QDateTime>
#include <QFileInfoList>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>

#include <optional>

// Why a file of the folder gave no consultation, or gave one with a reservation.
enum class FileTrouble {
    Unreadable,       // the system could not read it
    NotText,          // it holds a byte 0: whatever it is, it is no document's text
    NotEnciphered,    // of the enciphered kind, but too short to be an enciphered document
    Damaged,          // enciphered and cut short: its last line is lost
    WrongPassword,    // enciphered, and the password given does not open it
    NoPassword,       // enciphered, and no password was given
    NotCodePage1250,  // its text reads as UTF-8, so the document shows it garbled
};

struct FileProblem {
    QString fileName;
    QString path;
    FileTrouble trouble = FileTrouble::Unreadable;
    QString reason;       // in Czech, for the list of problems
    bool listed = false;  // its consultation is listed all the same

    friend bool operator==(const FileProblem &, const FileProblem &) = default;
};

// What one file gave: a consultation, or a document without a marker, or neither (a problem
// alone); a problem may come with a consultation that was still read.
struct FileOutcome {
    std::optional<JournalEntry> entry;
    std::optional<FileProblem> problem;
    bool unmarked = false;  // a readable document that carries no figure

    friend bool operator==(const FileOutcome &, const FileOutcome &) = default;
};

struct JournalCounts {
    int files = 0;          // files read so far
    int consultations = 0;
    int unmarked = 0;       // documents without a marker, left out
    int skipped = 0;        // enciphered files not opened: a wrong password or none
    int damaged = 0;        // unreadable, damaged or no text at all

    friend bool operator==(const JournalCounts &, const JournalCounts &) = default;
};

// What earlier readings found in the plain files, so that reading the folder again reads only
// the files that changed. A file counts as unchanged while its path, size and modification time
// are. Enciphered files are never kept here: their text must not outlive the reading their
// password was given for, and the next reading asks for the password again.
class JournalCache {
public:
    std::optional<FileOutcome> find(const QFileInfo &file) const;
    void store(const QFileInfo &file, const FileOutcome &outcome);
    // Drops what is known of files that a complete reading no longer found.
    void keepOnly(const QSet<QString> &paths);
    qsizetype size() const { return m_files.size(); }

private:
    struct Known {
        qint64 size = 0;
        QDateTime modified;
        FileOutcome outcome;
    };
    QHash<QString, Known> m_files;
};

// One reading of a documents folder, one file at a time, so that the caller decides when to
// yield: the window reads a few files between its events. The plain files come first, then the
// enciphered ones, each group by name. Before the first enciphered file the caller is asked for
// the one password of this reading (needsPassword()); its key is kept only until the last
// enciphered file is read, or the reading ends.
class JournalReading {
public:
    explicit JournalReading(const QString &folder, JournalCache *cache = nullptr, const QLocale &locale = QLocale());
    ~JournalReading();
    JournalReading(const JournalReading &) = delete;
    JournalReading &operator=(const JournalReading &) = delete;

    bool folderExists() const { return m_folderExists; }
    qsizetype fileCount() const { return m_files.size(); }
    qsizetype filesRead() const { return m_next; }
    qsizetype encipheredCount() const { return m_files.size() - m_firstEnciphered; }
    bool atEnd() const { return m_next >= m_files.size(); }

    // The next file is enciphered and the password question has not been answered.
    bool needsPassword() const;
    // The answer: a key opens the enciphered files, none skips every one of them.
    void setPassword(std::optional<DocumentKey> key);
    bool holdsKey() const { return m_key.has_value(); }

    // Reads the next file; not while atEnd() or needsPassword().
    FileOutcome readNext();

    const JournalCounts &counts() const { return m_counts; }
    const QList<FileProblem> &problems() const { return m_problems; }

private:
    FileOutcome readPlain(const QFileInfo &file) const;
    FileOutcome readEnciphered(const QFileInfo &file) const;
    FileOutcome outcomeOfText(const QFileInfo &file, QByteArrayView text, bool enciphered) const;
    void tally(const FileOutcome &outcome);

    JournalCache *m_cache;
    QLocale m_locale;
    bool m_folderExists = false;
    QFileInfoList m_files;
    qsizetype m_firstEnciphered = 0;
    qsizetype m_next = 0;
    bool m_passwordAnswered = false;
    std::optional<DocumentKey> m_key;
    JournalCounts m_counts;
    QList<FileProblem> m_problems;
};

// The patterns of the documents a folder holds.
QStringList documentFilePatterns();
