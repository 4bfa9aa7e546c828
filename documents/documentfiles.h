#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

class DocumentHost;
class DocumentKey;
class DocumentWindows;
class MissingCharacters;
struct DocumentSlot;
class PasswordAsker;
class QTextDocument;
struct PasswordCheck;

// The file dialogs' filters: a description and its patterns for each kind of file offered.
namespace DocumentFilters {
// Both kinds, plain files, enciphered files.
QString openFilter();
// Plain, enciphered; a name typed without extension gets the chosen entry's extension.
QString saveFilter();
// "description|pattern;pattern|description|pattern" as a Qt dialog filter:
// "description (pattern pattern);;description (pattern)".
QString toQtFilter(QStringView barSeparated);
// The extension of the first pattern of a Qt filter entry ("… (*.txg)" gives ".txg"); empty
// when the entry has no such pattern.
QString extensionOf(QStringView qtFilterEntry);
} // namespace DocumentFilters

// The commands that open and save documents: "&Otevřít...", "&Uložit", "Uložit &Jako...".
//
// A file whose name ends exactly in ".txt" is plain text; any other file is enciphered under a
// password asked from the user. Nothing the user typed is lost on the way: a save that does not
// complete leaves the document modified (so closing still asks), files are replaced atomically,
// and characters the file's code page cannot hold are saved only when the user agrees. A
// password and its key are held only for the length of one command and wipe themselves.
//
// Nothing of a file is lost without the user's word either: a document opened and saved
// without edits gives the same bytes back; a file whose text ends at a byte 0, or an enciphered
// file that is damaged, opens with what can be read and a word about it, and saving onto it
// asks first; and no document is saved onto the file another open document holds.
//
// A file is read in pieces straight into the document, and written from it, so that even a
// document of tens of megabytes opens and saves within a second or two; the mouse cursor shows
// the wait meanwhile.
class DocumentFiles {
public:
    // Registers itself with `windows` as the save that the close questions run.
    DocumentFiles(DocumentWindows &windows, DocumentHost &host, PasswordAsker &passwords);
    ~DocumentFiles();
    DocumentFiles(const DocumentFiles &) = delete;
    DocumentFiles &operator=(const DocumentFiles &) = delete;

    // "&Otevřít...": the open dialog, then openDocumentFile().
    void openCommand();
    // Opens `path` as a new current document, or switches to the document already holding it.
    // An enciphered file is opened with `searchKey` when one is given (the key of find in files'
    // password), else with a password the user types.
    void openDocumentFile(const QString &path, const DocumentKey *searchKey = nullptr);
    // Reads, deciphers and takes a slot for an enciphered file; false when nothing was opened.
    bool openEncipheredFile(const QString &path, const DocumentKey *searchKey);
    // "&Uložit" (fromSaveMenu true) and the saves of Save As and the close questions (false).
    void saveDocument(bool fromSaveMenu);
    // "Uložit &Jako...".
    void saveDocumentAs();

    // "Číslo hexagramu": a document is saved with the figure it carries.
    void setMarkerSaved(bool saved) { m_savesMarker = saved; }
    // The figure of the document shown is the one on the panel. A figure that is not (the
    // consultation was started anew over the document) is not saved, and the document loses it.
    void setReadingPresent(bool present) { m_readingPresent = present; }

    // The whole file, or nothing after telling the user why it cannot be read.
    std::optional<QByteArray> readFile(const QString &path);

private:
    struct ReadDocument;

    bool openPlainFile(const QString &path);
    std::optional<ReadDocument> readPlainFile(const QString &path);
    bool takeSlot(const QString &path, ReadDocument document);
    bool writeFile(const QString &path, QByteArrayView bytes);
    void tellWhyNoKey(const PasswordCheck &check, const QString &consequence);
    bool agreeToStandIns(const MissingCharacters &missing);
    bool agreeToShorten(const QString &path);
    bool savePlain(const DocumentSlot &s, const std::optional<QString> &markerLine);
    bool saveEnciphered(const DocumentSlot &s, const std::optional<QString> &markerLine);
    bool sealWithPassword(QByteArray &buffer);
    int slotHoldingFile(const QString &path) const;
    QString documentsFolder();

    DocumentWindows &m_windows;
    DocumentHost &m_host;
    PasswordAsker &m_passwords;
    bool m_savesMarker = true;
    bool m_readingPresent = false;
    // Why the document just opened does not hold its whole file, told once it is shown.
    QString m_incompleteReason;
};
