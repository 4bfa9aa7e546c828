/*
 * Reads a documents folder one file at a time into consultations, problems and counts. The
 * constructor lists the plain files first, then the enciphered ones. The caller loops over
 * readNext and answers needsPassword once, through setPassword, before the first enciphered file.
 * Plain files are looked up in a JournalCache and read only when changed. Enciphered files are
 * always read with the key. Each outcome goes through outcomeOfText for its checks and through
 * tally into the counts and the problem list.
 */
#include "journal/journalreading.h"

#include "documents/documenttext.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Problems are unlisted by default; callers pass true when a consultation was still read from the
// file.
FileProblem problemOf(const QFileInfo &file, FileTrouble trouble, const QString &reason, bool listed = false)
{
    return FileProblem{file.fileName(), file.filePath(), trouble, reason, listed};
}

// Text in code page 1250 with letters beyond ASCII is practically never valid UTF-8, so a file
// that is both was written by something else than this program.
bool looksLikeUtf8(QByteArrayView text)
{
    // Pure ASCII is valid in both encodings and proves nothing, so it never counts as UTF-8.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(text);
    return !utf8.hasError();
}

} // namespace

QStringList documentFilePatterns()
{
    return {QStringLiteral("*.txt"), QStringLiteral("*.txg")};
}

std::optional<FileOutcome> JournalCache::find(const QFileInfo &file) const
{
    const auto known = m_files.constFind(file.filePath());
    // Any change of size or modification time makes the stored outcome stale, and the file is read
    // again.
    if (known == m_files.cend() || known->size != file.size() || known->modified != file.lastModified())
        return std::nullopt;
    return known->outcome;
}

void JournalCache::store(const QFileInfo &file, const FileOutcome &outcome)
{
    m_files.insert(file.filePath(), Known{file.size(), file.lastModified(), outcome});
}

void JournalCache::keepOnly(const QSet<QString> &paths)
{
    m_files.removeIf([&paths](const auto &known) { return !paths.contains(known.key()); });
}

JournalReading::JournalReading(const QString &folder, JournalCache *cache, const QLocale &locale)
    : m_cache(cache), m_locale(locale)
{
    const QDir dir(folder);
    m_folderExists = dir.exists();
    // With no folder, no files are listed, so the reading is at its end at once.
    if (!m_folderExists)
        return;
    // Hidden files are documents too, as the find in files sees them.
    const QFileInfoList all =
        dir.entryInfoList(documentFilePatterns(), QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QFileInfoList enciphered;
    for (const QFileInfo &file : all) {
        if (documentKindOf(file.fileName()) == DocumentKind::Plain)
            m_files.append(file);
        else
            enciphered.append(file);
    }
    // Marks the first enciphered index: with 5 plain and 2 enciphered files, indices 5 and 6 are
    // the enciphered ones.
    m_firstEnciphered = m_files.size();
    m_files.append(enciphered);
}

JournalReading::~JournalReading() = default;

bool JournalReading::needsPassword() const
{
    // The question is asked once: after any answer, even no key, it does not come back during this
    // reading.
    return !atEnd() && m_next >= m_firstEnciphered && !m_passwordAnswered;
}

void JournalReading::setPassword(std::optional<DocumentKey> key)
{
    m_passwordAnswered = true;
    m_key = std::move(key);
}

FileOutcome JournalReading::readNext()
{
    Q_ASSERT(!atEnd() && !needsPassword());
    QFileInfo file = m_files[m_next];
    // The listing's sizes and times may be older than the file.
    file.refresh();
    const bool enciphered = m_next >= m_firstEnciphered;
    // The index advances before the file is read, so a file that fails still counts as read, and
    // atEnd() below already reflects it.
    ++m_next;

    FileOutcome outcome;
    // Enciphered files bypass the cache entirely, so their text is never stored beyond this call.
    if (enciphered) {
        outcome = readEnciphered(file);
    } else if (std::optional<FileOutcome> known = m_cache ? m_cache->find(file) : std::nullopt) {
        outcome = std::move(*known);
    } else {
        outcome = readPlain(file);
        // A file that could not be read may be readable next time.
        if (m_cache && !(outcome.problem && outcome.problem->trouble == FileTrouble::Unreadable))
            m_cache->store(file, outcome);
    }
    tally(outcome);

    // After the last file, the key is dropped, and the cache keeps only this listing's plain
    // files, so deleted or renamed files fall out of it.
    if (atEnd()) {
        m_key.reset();
        if (m_cache) {
            QSet<QString> plain;
            for (qsizetype i = 0; i < m_firstEnciphered; ++i)
                plain.insert(m_files[i].filePath());
            m_cache->keepOnly(plain);
        }
    }
    return outcome;
}

FileOutcome JournalReading::readPlain(const QFileInfo &file) const
{
    const FileContents contents = readWholeFile(file.filePath());
    if (contents.failure)
        return {std::nullopt, problemOf(file, FileTrouble::Unreadable, QStringLiteral("Soubor nelze přečíst: ") + contents.failure->reason)};
    return outcomeOfText(file, contents.bytes, false);
}

FileOutcome JournalReading::readEnciphered(const QFileInfo &file) const
{
    if (!m_key)
        return {std::nullopt, problemOf(file, FileTrouble::NoPassword, QStringLiteral("Šifrovaný dokument přeskočen: heslo nebylo zadáno."))};
    FileContents contents = readWholeFile(file.filePath());
    if (contents.failure)
        return {std::nullopt, problemOf(file, FileTrouble::Unreadable, QStringLiteral("Soubor nelze přečíst: ") + contents.failure->reason)};
    // A file shorter than one check block cannot be an enciphered document, so it is reported
    // before the key is tried.
    if (contents.bytes.size() < DocumentCipher::CheckBlockSize)
        return {std::nullopt, problemOf(file, FileTrouble::NotEnciphered, QStringLiteral("Soubor je příliš krátký na šifrovaný dokument."))};
    const std::optional<OpenedDocument> opened = openDocument(std::move(contents.bytes), *m_key);
    // openDocument gives nothing when the key does not fit, and that is reported as a wrong
    // password.
    if (!opened)
        return {std::nullopt, problemOf(file, FileTrouble::WrongPassword, QStringLiteral("Šifrovaný dokument přeskočen: chybné heslo."))};
    FileOutcome outcome = outcomeOfText(file, opened->text, true);
    // A cut-off end is reported only when no other problem was found; the consultation stays
    // listed if one was read.
    if (opened->damaged && !outcome.problem) {
        outcome.problem = problemOf(file, FileTrouble::Damaged,
                                    QStringLiteral("Konec souboru je poškozený; jeho poslední řádek chybí."),
                                    outcome.entry.has_value());
    }
    return outcome;
}

FileOutcome JournalReading::outcomeOfText(const QFileInfo &file, QByteArrayView text, bool enciphered) const
{
    FileOutcome outcome;
    // The file's modification time is handed over for a document without a date line, which the
    // model marks in italics.
    outcome.entry = entryFromFileLines(decodeDocumentText(text), file.lastModified(), m_locale);
    if (outcome.entry) {
        outcome.entry->fileName = file.fileName();
        outcome.entry->path = file.filePath();
        outcome.entry->enciphered = enciphered;
    }
    const bool listed = outcome.entry.has_value();
    // A byte 0 outranks the UTF-8 check, and only a file with neither problem and no consultation
    // is marked unmarked. So a file with a byte 0 and no consultation is not counted as unmarked.
    if (text.contains('\0')) {
        // The line reader stops at the byte 0, as opening the document does.
        outcome.problem = problemOf(file, FileTrouble::NotText,
                                    listed ? QStringLiteral("Soubor obsahuje bajt 0; text za ním se nečte.")
                                           : QStringLiteral("Soubor není textový dokument."),
                                    listed);
    } else if (listed && looksLikeUtf8(text)) {
        outcome.problem = problemOf(file, FileTrouble::NotCodePage1250,
                                    QStringLiteral("Text je zřejmě v kódování UTF-8, ne Windows-1250; "
                                                   "písmena s diakritikou se zobrazí nesprávně."),
                                    true);
    } else if (!listed) {
        outcome.unmarked = true;
    }
    return outcome;
}

void JournalReading::tally(const FileOutcome &outcome)
{
    ++m_counts.files;
    if (outcome.entry)
        ++m_counts.consultations;
    if (outcome.unmarked)
        ++m_counts.unmarked;
    if (outcome.problem) {
        // Wrong or missing passwords count as skipped, and read failures as damaged. The UTF-8
        // warning goes to neither count but still joins the problem list.
        switch (outcome.problem->trouble) {
        case FileTrouble::WrongPassword:
        case FileTrouble::NoPassword:
            ++m_counts.skipped;
            break;
        case FileTrouble::Unreadable:
        case FileTrouble::NotText:
        case FileTrouble::NotEnciphered:
        case FileTrouble::Damaged:
            ++m_counts.damaged;
            break;
        case FileTrouble::NotCodePage1250:
            break;
        }
        m_problems.append(*outcome.problem);
    }
}
