#include "documents/documentfiles.h"

#include "documents/documentcipher.h"
#include "documents/documenthost.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/hexagrammarker.h"
#include "documents/passworddialog.h"
#include "platform/prompts.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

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

} // namespace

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

    bool opened = false;
    if (documentKindOf(path) == DocumentKind::Plain) {
        // Read first: a file that cannot be read takes no slot.
        if (const std::optional<QByteArray> bytes = readFile(path)) {
            m_windows.storeCurrentWindow();
            opened = m_windows.createDocumentWindow(shown(path));
            if (opened) {
                DocumentSlot &s = m_windows.currentSlot();
                s.fileName = path;
                HexagramMarker::MarkedLines document = HexagramMarker::fromFileLines(decodeDocumentText(*bytes));
                s.lines = std::move(document.lines);
                s.figure = document.figure;
            }
        }
    } else {
        opened = openEncipheredFile(path, searchKey);
    }
    if (opened) {
        DocumentSlot &s = m_windows.currentSlot();
        s.selStart = 0;
        s.selLength = 0;
        m_windows.showCurrentWindow();
    }
    m_windows.openingTried();
}

bool DocumentFiles::openEncipheredFile(const QString &path, const DocumentKey *searchKey)
{
    std::optional<QByteArray> stored = readFile(path);
    if (!stored)
        return false;

    std::optional<OpenedDocument> opened;
    if (searchKey) {
        opened = openDocument(std::move(*stored), *searchKey);
    } else {
        const PasswordReply reply = m_passwords.askPassword(PasswordRequest::forOpening());
        const PasswordCheck check = checkPassword(reply.password.value());
        if (!check.key) {
            tellWhyNoKey(check, QString());
            return false;
        }
        opened = openDocument(std::move(*stored), *check.key);
    }
    if (!opened) {
        m_host.prompts().information(WrongPassword);
        return false;
    }
    HexagramMarker::MarkedLines document = HexagramMarker::fromFileLines(decodeDocumentText(opened->text));
    document.lines.append(QStringLiteral(" "));

    m_windows.storeCurrentWindow();
    if (!m_windows.createDocumentWindow(shown(path)))
        return false;
    DocumentSlot &s = m_windows.currentSlot();
    s.fileName = path;
    s.lines = std::move(document.lines);
    s.figure = document.figure;
    return true;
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
    s.lines = m_windows.editorLines();
    const QStringList lines = HexagramMarker::toFileLines(s.lines, s.figure);

    bool saved = false;
    if (agreeToStandIns(lines)) {
        if (documentKindOf(s.fileName) == DocumentKind::Plain)
            saved = writeFile(s.fileName, encodeDocumentText(lines));
        else
            saved = saveEnciphered(s.fileName, lines);
    }
    if (!saved) {
        s.fileName = previousName;
        return;
    }

    m_windows.setCaption(QStringLiteral("Hexora [") + shown(s.fileName) + u']');
    m_windows.retitleCurrentWindow();
    s.modified = false;
}

bool DocumentFiles::saveEnciphered(const QString &path, const QStringList &lines)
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

    const std::optional<QByteArray> file = sealDocument(encodeDocumentText(lines), *check.key);
    if (!file) {
        // Such a key would leave the text readable; it is never written that way.
        m_host.prompts().information(QStringLiteral("Toto heslo nelze k zašifrování použít. Zvolte prosím jiné heslo. ")
                                     + NotSaved);
        return false;
    }
    return writeFile(path, *file);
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
bool DocumentFiles::agreeToStandIns(const QStringList &lines)
{
    const QString missing = charactersOutsideCodePage(lines.join(u'\n'));
    if (missing.isEmpty())
        return true;
    const QString question = QStringLiteral("Dokument obsahuje znaky, které nelze do souboru uložit: %1\n"
                                            "Uložit jej s otazníkem (?) místo každého z nich? Při volbě Ne se dokument neuloží.")
                                 .arg(listed(missing));
    return m_host.prompts().askYesNo(question) == Prompts::Answer::Yes;
}

void DocumentFiles::saveDocumentAs()
{
    QString selectedFilter = DocumentFilters::saveFilter().section(QStringLiteral(";;"), 0, 0);
    QString path = m_host.prompts().saveFileName(documentsFolder(), DocumentFilters::saveFilter(), &selectedFilter);
    if (path.isEmpty()) {
        m_windows.setSaveCancelled(true);
        return;
    }
    if (!hasExtension(path)) {
        // The dialog asked about overwriting the name as typed, not the one completed here.
        path += DocumentFilters::extensionOf(selectedFilter);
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
        m_host.prompts().error(
            QStringLiteral("Soubor \"%1\" nelze otevřít.\n%2").arg(shown(path), contents.failure->reason));
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

// Replaces the file only once the whole text is written, so a failure leaves the old file whole.
bool DocumentFiles::writeFile(const QString &path, QByteArrayView bytes)
{
    const std::optional<FileFailure> failure = writeWholeFile(path, bytes);
    if (failure)
        m_host.prompts().error(QStringLiteral("Soubor \"%1\" nelze uložit.\n%2").arg(shown(path), failure->reason));
    return !failure;
}
