#include "documents/documentfiles.h"

#include "documents/documentcipher.h"
#include "documents/documenthost.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/hexagrammarker.h"
#include "documents/passworddialog.h"
#include "documents/plaindocument.h"
#include "platform/prompts.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

namespace {

// A file's text goes into its document in pieces of this size, so that it is never held whole
// twice over, as bytes and decoded.
constexpr qsizetype PieceSize = 1 << 20;
// A document is held in an editor whose positions count up to 2^31 characters, in about four
// times the memory of its file. A larger file, or an endless one, is refused.
constexpr qint64 MaxDocumentBytes = qint64(256) << 20;

// A longer list of characters that cannot be saved tells the user no more than this many do.
constexpr qsizetype ListedCharacters = 20;

const QString WrongPassword = QStringLiteral("Chybné heslo.");
const QString NoPassword = QStringLiteral("Soubor nelze uložit. Nebylo zadáno heslo.");
const QString ConfirmationDiffers = QStringLiteral("Chybné potvrzení hesla. Opakujte znovu.");
const QString OpenLimit = QStringLiteral(
    "Může být otevřeno nejvíce 9 oken. Aby mohl být otevřen další soubor, je zapotřebí alespoň jedno okno zavřít.");
const QString NotSaved = QStringLiteral("Soubor nebyl uložen.");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The characters as a short list for a message: "☯ 中 …".
QString listed(QStringView characters)
{
    QStringList items;
    qsizetype i = 0;
    while (i < characters.size() && items.size() < ListedCharacters) {
        const qsizetype length = characters[i].isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        items.append(characters.sliced(i, length).toString());
        i += length;
    }
    if (i < characters.size())
        items.append(QStringLiteral("…"));
    return items.join(u' ');
}

bool hasExtension(const QString &path)
{
    return QFileInfo(path).fileName().contains(u'.');
}

QString cannotOpen(const QString &path, const QString &reason)
{
    return QStringLiteral("Soubor \"%1\" nelze otevřít.\n%2").arg(shown(path), reason);
}

QString zeroByteMessage(const QString &path)
{
    return QStringLiteral("Soubor \"%1\" obsahuje bajt 0 (binární data). Dokument ukazuje jen text, který mu předchází.")
        .arg(shown(path));
}

QString cannotSave(const QString &path, const QString &reason)
{
    return QStringLiteral("Soubor \"%1\" nelze uložit.\n%2").arg(shown(path), reason);
}

// A file is replaced by writing a new one and renaming it over the old; over a device or a pipe
// that would put a regular file in its place.
std::optional<QString> notARegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("Není to obyčejný soubor.");
    return std::nullopt;
}

// Why a save file could not be written whole; a full disk cuts a write short without an error.
QString writeFailure(const QSaveFile &file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("Soubor se nepodařilo zapsat celý.");
}

QString tooLarge()
{
    return QStringLiteral("Soubor je příliš velký: dokument může mít nejvýše %1 MB.").arg(MaxDocumentBytes >> 20);
}

// The wait cursor while reading, converting or writing a document, which for a large one takes
// a noticeable time. It is never shown over a question: end() gives the cursor back first.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { end(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    void end()
    {
        if (std::exchange(m_active, false))
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_active = true;
};

void fill(PlainDocumentFiller &filler, QByteArrayView text)
{
    for (qsizetype at = 0; at < text.size() && !filler.endedAtZero(); at += PieceSize)
        filler.append(text.sliced(at, std::min(PieceSize, text.size() - at)));
    filler.finish();
}

} // namespace

// A document read from a file, not yet in a slot.
struct DocumentFiles::ReadDocument {
    std::unique_ptr<QTextDocument> document;
    std::optional<Figure> figure;
    LineBreaks lineBreaks;
    // Why the document does not hold the whole file; empty when it does.
    QString incomplete;
};

namespace DocumentFilters {

QString openFilter()
{
    return toQtFilter(u"*.txt, *.txg|*.txt;*.txg|Textové soubory  *.txt|*.txt|Šifrované soubory  *.txg|*.txg");
}

QString saveFilter()
{
    return toQtFilter(u"Textový soubor  *.txt|*.txt|Šifrovaný soubor  *.txg|*.txg");
}

QString toQtFilter(QStringView barSeparated)
{
    const QList<QStringView> parts = barSeparated.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].toString();
        patterns.replace(u';', u' ');
        entries.append(parts[i].toString() + QStringLiteral(" (") + patterns + u')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString extensionOf(QStringView qtFilterEntry)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*(\\.[^*\\s)]+)"));
    return firstPattern.match(qtFilterEntry).captured(1);
}

} // namespace DocumentFilters

DocumentFiles::DocumentFiles(DocumentWindows &windows, DocumentHost &host, PasswordAsker &passwords)
    : m_windows(windows), m_host(host), m_passwords(passwords)
{
    m_windows.setSaveHandler([this] { saveDocument(false); });
}

DocumentFiles::~DocumentFiles()
{
    m_windows.setSaveHandler({});
}

QString DocumentFiles::documentsFolder()
{
    const QString folder = m_host.documentsFolder();
    QDir().mkpath(folder);  // when this fails the dialog starts elsewhere, which is all that is lost
    return folder;
}

void DocumentFiles::openCommand()
{
    const QString path = m_host.prompts().openFileName(documentsFolder(), DocumentFilters::openFilter());
    if (!path.isEmpty())
        openDocumentFile(path);
}

void DocumentFiles::openDocumentFile(const QString &path, const DocumentKey *searchKey)
{
    if (const int open = m_windows.slotOfFile(path)) {
        m_host.prompts().information(QStringLiteral("Soubor ") + shown(path) + QStringLiteral(" je již otevřený."));
        m_windows.switchToWindow(open);
        return;
    }
    if (m_windows.openCount() >= DocumentWindows::SlotCount) {
        m_host.prompts().information(OpenLimit);
        return;
    }

    const bool opened = documentKindOf(path) == DocumentKind::Plain ? openPlainFile(path)
                                                                     : openEncipheredFile(path, searchKey);
    if (opened) {
        DocumentSlot &s = m_windows.currentSlot();
        s.selStart = 0;
        s.selLength = 0;
        m_windows.showCurrentWindow();
        if (!m_incompleteReason.isEmpty())
            m_host.prompts().information(std::exchange(m_incompleteReason, QString()));
    }
    m_windows.openingTried();
}

bool DocumentFiles::openPlainFile(const QString &path)
{
    // Read first: a file that cannot be read takes no slot.
    std::optional<ReadDocument> document = readPlainFile(path);
    if (!document)
        return false;
    return takeSlot(path, std::move(*document));
}

std::optional<DocumentFiles::ReadDocument> DocumentFiles::readPlainFile(const QString &path)
{
    BusyCursor busy;
    QFile file(path);
    QString failure;
    ReadDocument read{m_windows.newDocument(), {}, {}, {}};
    if (file.open(QIODevice::ReadOnly)) {
        PlainDocumentFiller filler(*read.document);
        QByteArray piece(PieceSize, Qt::Uninitialized);
        qint64 total = 0;
        // To the end, not by the size: files under /proc report none.
        for (;;) {
            const qint64 got = file.read(piece.data(), piece.size());
            if (got < 0) {
                failure = file.errorString();
                break;
            }
            if (got == 0)
                break;
            total += got;
            if (total > MaxDocumentBytes) {
                failure = tooLarge();
                break;
            }
            filler.append(QByteArrayView(piece.constData(), got));
            if (filler.endedAtZero())
                break;
        }
        filler.finish();
        read.figure = filler.figure();
        read.lineBreaks = filler.lineBreaks();
        if (filler.endedAtZero())
            read.incomplete = zeroByteMessage(path);
    } else {
        failure = file.errorString();
    }
    busy.end();
    if (!failure.isEmpty()) {
        m_host.prompts().error(cannotOpen(path, failure));
        return std::nullopt;
    }
    return read;
}

bool DocumentFiles::takeSlot(const QString &path, ReadDocument document)
{
    m_windows.storeCurrentWindow();
    if (!m_windows.createDocumentWindow(shown(path)))
        return false;
    DocumentSlot &s = m_windows.currentSlot();
    s.fileName = path;
    s.document = std::move(document.document);
    s.figure = document.figure;
    s.lineBreaks = document.lineBreaks;
    if (!document.incomplete.isEmpty())
        s.incompleteFile = path;
    m_incompleteReason = std::move(document.incomplete);
    return true;
}

bool DocumentFiles::openEncipheredFile(const QString &path, const DocumentKey *searchKey)
{
    if (QFileInfo(path).size() > MaxDocumentBytes) {
        m_host.prompts().error(cannotOpen(path, tooLarge()));
        return false;
    }
    std::optional<QByteArray> stored;
    {
        BusyCursor busy;
        FileContents contents = readWholeFile(path);
        busy.end();
        if (contents.failure) {
            m_host.prompts().error(cannotOpen(path, contents.failure->reason));
            return false;
        }
        stored = std::move(contents.bytes);
    }

    std::optional<OpenedDocument> opened;
    if (searchKey) {
        BusyCursor busy;
        opened = openDocument(std::move(*stored), *searchKey);
    } else {
        const PasswordReply reply = m_passwords.askPassword(PasswordRequest::forOpening());
        const PasswordCheck check = checkPassword(reply.password.value());
        if (!check.key) {
            tellWhyNoKey(check, QString());
            return false;
        }
        BusyCursor busy;
        opened = openDocument(std::move(*stored), *check.key);
    }
    if (!opened) {
        m_host.prompts().information(WrongPassword);
        return false;
    }

    ReadDocument read{m_windows.newDocument(), {}, {}, {}};
    {
        BusyCursor busy;
        PlainDocumentFiller filler(*read.document);
        fill(filler, opened->text);
        opened->text = QByteArray();
        read.figure = filler.figure();
        read.lineBreaks = filler.lineBreaks();
        if (filler.endedAtZero())
            read.incomplete = zeroByteMessage(path);
    }
    if (opened->damaged)
        read.incomplete = QStringLiteral("Soubor \"%1\" je poškozený. Dokument ukazuje jen to, co se z něj podařilo přečíst.")
                              .arg(shown(path));
    return takeSlot(path, std::move(read));
}

void DocumentFiles::saveDocument(bool fromSaveMenu)
{
    DocumentSlot &s = m_windows.currentSlot();
    const QString previousName = fromSaveMenu ? s.fileName : QString();
    if (s.fileName.isEmpty()) {
        saveDocumentAs();
        return;
    }

    // The figure goes into the file only when the option asks for it and the figure is the one
    // on the panel; otherwise it leaves the document for good.
    if (!m_savesMarker || !m_readingPresent)
        s.figure.reset();
    const std::optional<QString> markerLine =
        s.figure ? std::optional(HexagramMarker::lineFor(*s.figure)) : std::nullopt;
    const bool plain = documentKindOf(s.fileName) == DocumentKind::Plain;

    bool saved = false;
    if (s.incompleteFile != s.fileName || agreeToShorten(s.fileName))
        saved = plain ? savePlain(s, markerLine) : saveEnciphered(s, markerLine);
    if (!saved) {
        s.fileName = previousName;
        return;
    }

    m_windows.setCaption(QStringLiteral("Hexora [") + shown(s.fileName) + u']');
    m_windows.retitleCurrentWindow();
    s.modified = false;
    s.incompleteFile.clear();
}

// The text goes into the file as it is encoded, so that it is never held twice; the file is
// replaced only once all of it is written and the user has agreed to any stand-ins.
bool DocumentFiles::savePlain(const DocumentSlot &s, const std::optional<QString> &markerLine)
{
    BusyCursor busy;
    QSaveFile file(s.fileName);
    std::optional<QString> failure = notARegularFile(s.fileName);
    if (!failure && !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failure = file.errorString();
    MissingCharacters missing;
    if (!failure) {
        bool complete = true;
        writeDocumentBytes(*s.document, markerLine, s.lineBreaks, missing, [&](QByteArrayView piece) {
            complete = complete && file.write(piece.data(), piece.size()) == piece.size();
        });
        if (!complete)
            failure = writeFailure(file);
    }
    busy.end();
    if (failure) {
        m_host.prompts().error(cannotSave(s.fileName, *failure));
        return false;
    }
    if (!agreeToStandIns(missing))
        return false;  // the new text is discarded with the save file
    BusyCursor committing;
    if (!file.commit()) {
        committing.end();
        m_host.prompts().error(cannotSave(s.fileName, writeFailure(file)));
        return false;
    }
    return true;
}

// The cipher works on the whole text at once: it is written straight behind the check block
// and enciphered there in place.
bool DocumentFiles::saveEnciphered(const DocumentSlot &s, const std::optional<QString> &markerLine)
{
    QByteArray buffer = documentBuffer({});
    MissingCharacters missing;
    {
        BusyCursor busy;
        appendDocumentBytes(buffer, *s.document, markerLine, s.lineBreaks, missing, DocumentCipher::MaxTrailerSize);
    }
    return agreeToStandIns(missing) && sealWithPassword(buffer) && writeFile(s.fileName, buffer);
}

// Asks for the password twice and enciphers `buffer` (the check block and the text) under it.
bool DocumentFiles::sealWithPassword(QByteArray &buffer)
{
    const PasswordReply first = m_passwords.askPassword(PasswordRequest::forSaving());
    const PasswordCheck check = checkPassword(first.password.value());
    if (check.verdict == PasswordVerdict::Empty) {
        if (first.result == PasswordResult::Ok)
            m_host.prompts().information(NoPassword);
        return false;
    }
    if (!check.key) {
        tellWhyNoKey(check, NotSaved);
        return false;
    }

    const PasswordReply second = m_passwords.askPassword(PasswordRequest::forConfirming());
    if (passwordWithoutBlanks(second.password.value()) != passwordWithoutBlanks(first.password.value())) {
        if (second.result == PasswordResult::Ok)
            m_host.prompts().information(ConfirmationDiffers);
        return false;
    }

    BusyCursor busy;
    if (!sealDocumentBuffer(buffer, *check.key)) {
        // Such a key would leave the text readable; it is never written that way.
        busy.end();
        m_host.prompts().information(QStringLiteral("Toto heslo nelze k zašifrování použít. Zvolte prosím jiné heslo. ")
                                     + NotSaved);
        return false;
    }
    return true;
}

// The document holds only part of the file it would replace.
bool DocumentFiles::agreeToShorten(const QString &path)
{
    const QString question = QStringLiteral("Dokument neobsahuje celý soubor \"%1\": část, kterou nešlo přečíst jako text, "
                                            "by se uložením ztratila. Chcete jej přesto uložit?")
                                 .arg(shown(path));
    return m_host.prompts().askYesNo(question) == Prompts::Answer::Yes;
}

// Why the password has no key, followed by the consequence when there is one. A password of
// nothing but blanks needs no word: the user typed none, or cancelled.
void DocumentFiles::tellWhyNoKey(const PasswordCheck &check, const QString &consequence)
{
    QString reason;
    switch (check.verdict) {
    case PasswordVerdict::TooLong:
        reason = QStringLiteral("Heslo může mít nejvýše %1 znaků.").arg(MaxPasswordLength);
        break;
    case PasswordVerdict::OutsideCodePage:
        reason = QStringLiteral("Heslo obsahuje znaky, které v něm nelze použít: %1.").arg(listed(check.refusedCharacters));
        break;
    case PasswordVerdict::Usable:
    case PasswordVerdict::Empty:
    case PasswordVerdict::RefusedKey:
        return;
    }
    m_host.prompts().information(consequence.isEmpty() ? reason : reason + u' ' + consequence);
}

// Characters the code page lacks would reach the file as "?". The user decides whether that is
// acceptable before anything is written.
bool DocumentFiles::agreeToStandIns(const MissingCharacters &missing)
{
    if (missing.isEmpty())
        return true;
    const QString question = QStringLiteral("Dokument obsahuje znaky, které nelze do souboru uložit: %1\n"
                                            "Uložit jej s otazníkem (?) místo každého z nich? Při volbě Ne se dokument neuloží.")
                                 .arg(listed(missing.characters()));
    return m_host.prompts().askYesNo(question) == Prompts::Answer::Yes;
}

void DocumentFiles::saveDocumentAs()
{
    QString selectedFilter = DocumentFilters::saveFilter().section(QStringLiteral(";;"), 0, 0);
    const QString typed = m_host.prompts().saveFileName(documentsFolder(), DocumentFilters::saveFilter(), &selectedFilter);
    QString path = typed;
    if (path.isEmpty()) {
        m_windows.setSaveCancelled(true);
        return;
    }
    if (!hasExtension(path))
        path += DocumentFilters::extensionOf(selectedFilter);
    // Two documents saved onto one file would overwrite each other's text.
    if (const int holder = slotHoldingFile(path); holder != 0 && holder != m_windows.currentIndex()) {
        m_host.prompts().information(
            QStringLiteral("Soubor \"%1\" je otevřený v jiném okně. Dokument nebyl uložen: zvolte jiný název, "
                           "nebo nejprve zavřete okno s tímto souborem.")
                .arg(shown(path)));
        m_windows.setSaveCancelled(true);
        return;
    }
    if (path != typed) {
        // The dialog asked about overwriting the name as typed, not the one completed here.
        if (QFileInfo::exists(path)
            && m_host.prompts().askYesNo(QStringLiteral("Soubor \"%1\" již existuje. Chcete jej nahradit?").arg(shown(path)))
                   != Prompts::Answer::Yes) {
            m_windows.setSaveCancelled(true);
            return;
        }
    }
    m_windows.currentSlot().fileName = path;
    saveDocument(false);
    m_windows.setSaveCancelled(false);
}

std::optional<QByteArray> DocumentFiles::readFile(const QString &path)
{
    FileContents contents = readWholeFile(path);
    if (contents.failure) {
        m_host.prompts().error(cannotOpen(path, contents.failure->reason));
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

// The slot holding the file at `path`, also under another name of the same file (a link), or 0.
int DocumentFiles::slotHoldingFile(const QString &path) const
{
    if (const int n = m_windows.slotOfFile(path))
        return n;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return 0;
    for (int n = 1; n <= DocumentWindows::SlotCount; ++n) {
        const DocumentSlot &s = m_windows.slot(n);
        if (!s.isFree() && s.hasFile() && QFileInfo(s.fileName).canonicalFilePath() == canonical)
            return n;
    }
    return 0;
}

// Replaces the file only once the whole text is written, so a failure leaves the old file whole.
bool DocumentFiles::writeFile(const QString &path, QByteArrayView bytes)
{
    std::optional<QString> failure = notARegularFile(path);
    if (!failure) {
        BusyCursor busy;
        if (const std::optional<FileFailure> written = writeWholeFile(path, bytes))
            failure = written->reason;
    }
    if (failure)
        m_host.prompts().error(cannotSave(path, *failure));
    return !failure;
}
