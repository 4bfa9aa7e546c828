#include "documents/findinfiles.h"

#include "documents/directorylist.h"
#include "documents/documentcipher.h"
#include "documents/documentfiles.h"
#include "documents/documenthost.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/hexagrammarker.h"
#include "platform/prompts.h"

#include "platform/objectnames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString NotFound = QStringLiteral("Zadaný text nebyl nalezen.");
const QString SearchLimit =
    QStringLiteral("Může být otevřeno nejvíce 9 oken. K dalšímu hledání je zapotřebí alespoň jedno okno zavřít.");
const QString WrongPasswordIn = QStringLiteral("Chybné heslo v souboru: ");

constexpr int PathRole = Qt::UserRole;

// The text without leading and trailing blanks (spaces and control characters).
QString withoutBlanks(const QString &text)
{
    const auto blank = [](QChar c) { return c.unicode() <= u' '; };
    const auto begin = std::find_if_not(text.cbegin(), text.cend(), blank);
    const auto end = std::find_if_not(text.crbegin(), std::make_reverse_iterator(begin), blank).base();
    return QString(begin, end - begin);
}

// A document's text as the editor will show it, where the positions of a match must hold: the
// marker line stays hidden, and a line break counts as one character.
QString shownText(const QStringList &fileLines)
{
    return HexagramMarker::fromFileLines(fileLines).lines.join(u'\n');
}

} // namespace

QPoint defaultFindInFilesPlace(int mainWindowHeight)
{
    return QPoint(9, static_cast<int>(mainWindowHeight * 0.09666));
}

FindInFiles::FindInFiles(DocumentHost &host, DocumentWindows &windows, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Hledat"));
    createControls();
    fillDrives();

    connect(m_text, &QLineEdit::textChanged, this, &FindInFiles::searchTextChanged);
    connect(m_directories, &DirectoryList::directoryChanged, this, &FindInFiles::directoryChanged);
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { m_directories->setDirectory(m_drives->itemData(index).toString()); });
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &FindInFiles::updateButtons);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &FindInFiles::openSelectedFile);
    connect(m_fromStart, &QPushButton::clicked, this, &FindInFiles::searchFilesFromStart);
    connect(m_nextInText, &QPushButton::clicked, this, &FindInFiles::findNextInDocument);
    connect(m_nextFile, &QPushButton::clicked, this, &FindInFiles::searchNextFile);
    connect(m_open, &QPushButton::clicked, this, &FindInFiles::openSelectedFile);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // A click into the document makes the next search in it start at the caret.
    m_host.editor()->viewport()->installEventFilter(this);

    const QString documents = m_host.documentsFolder();
    setDirectory(QFileInfo(documents).isDir() ? documents : QDir::currentPath());
}

FindInFiles::~FindInFiles()
{
    forgetSearchPassword();
}

void FindInFiles::createControls()
{
    auto *textLabel = named(new QLabel(QStringLiteral("Hledaný text:"), this), "Label1");
    // Ctrl+C, Ctrl+X and Ctrl+V act in the field itself: the main window's editing shortcuts
    // belong to that window and do not reach this one.
    m_text = named(new QLineEdit(this), "Edit1");
    textLabel->setBuddy(m_text);
    m_matchCase = named(new QCheckBox(QStringLiteral("Rozlišovat malá a VELKÁ písmena"), this), "CheckBox1");
    m_wholeWords = named(new QCheckBox(QStringLiteral("Pouze celá slova"), this), "CheckBox2");

    auto *folderLabel = named(new QLabel(QStringLiteral("Hledat v adresáři:"), this), "Label2");
    m_directories = named(new DirectoryList(this), "DirectoryListBox1");
    folderLabel->setBuddy(m_directories);
    m_drives = named(new QComboBox(this), "DriveComboBox1");
    m_fileList = named(new QListWidget(this), "FileListBox1");
    m_directories->setFixedSize(210, 170);
    m_fileList->setFixedSize(190, 197);

    m_fromStart = named(new QPushButton(QStringLiteral("> V souborech < "), this), "Button1");
    m_nextInText = named(new QPushButton(QStringLiteral("V zobrazeném textu >"), this), "Button2");
    m_nextFile = named(new QPushButton(QStringLiteral("V dalším souboru >>"), this), "Button5");
    m_open = named(new QPushButton(QStringLiteral("Otevřít soubor"), this), "Button4");
    m_close = named(new QPushButton(QStringLiteral("Zavřít"), this), "Button3");
    for (QPushButton *button : {m_fromStart, m_nextInText, m_nextFile, m_open})
        button->setEnabled(false);

    auto *folders = new QVBoxLayout;
    folders->addWidget(m_directories);
    folders->addWidget(m_drives);
    auto *places = new QHBoxLayout;
    places->addLayout(folders);
    places->addWidget(m_fileList, 0, Qt::AlignTop);

    auto *form = new QVBoxLayout;
    form->addWidget(textLabel);
    form->addWidget(m_text);
    form->addWidget(m_matchCase);
    form->addWidget(m_wholeWords);
    form->addSpacing(6);
    form->addWidget(folderLabel);
    form->addLayout(places);

    auto *buttons = new QVBoxLayout;
    buttons->addSpacing(textLabel->sizeHint().height());
    for (QPushButton *button : {m_fromStart, m_nextInText, m_nextFile, m_open})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The drives are the mounted volumes; choosing one moves the folder
// list to its root.
void FindInFiles::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    }
    roots.sort();
    roots.removeDuplicates();
    const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QString &root : roots)
        m_drives->addItem(drive, QDir::toNativeSeparators(root), root);
}

void FindInFiles::useFileCommands(DocumentFiles &files, PasswordAsker &passwords)
{
    m_files = &files;
    m_passwords = &passwords;
}

void FindInFiles::showInFront()
{
    show();
    raise();
    activateWindow();
}

QString FindInFiles::directory() const
{
    return m_directories->directory();
}

void FindInFiles::setDirectory(const QString &path)
{
    m_directories->setDirectory(path);
}

TextSearchOptions FindInFiles::options() const
{
    return {m_matchCase->isChecked(), m_wholeWords->isChecked()};
}

void FindInFiles::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // restored from the task bar: nothing to start over
    // Documents may have been saved since the window was last open.
    m_directories->setDirectory(directory());
    refreshFileList();
    searchTextChanged();
}

void FindInFiles::closeEvent(QCloseEvent *event)
{
    forgetSearchPassword();
    m_enumeration.reset();
    updateButtons();
    event->accept();
}

bool FindInFiles::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_host.editor()->viewport())
        m_findPosition = 0;
    return QWidget::eventFilter(watched, event);
}

void FindInFiles::directoryChanged()
{
    m_enumeration.reset();
    {
        const QSignalBlocker quiet(m_drives);
        m_drives->setCurrentIndex(m_drives->findData(QStorageInfo(directory()).rootPath()));
    }
    refreshFileList();
}

void FindInFiles::refreshFileList()
{
    m_fileList->clear();
    const QFileIconProvider icons;
    const QFileInfoList files = QDir(directory()).entryInfoList({QStringLiteral("*.txt"), QStringLiteral("*.txg")},
                                                                 QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        auto *item = new QListWidgetItem(icons.icon(file), file.fileName(), m_fileList);
        item->setData(PathRole, file.absoluteFilePath());
    }
    updateButtons();
}

// A new search text starts over: the search under way cannot go on with it.
void FindInFiles::searchTextChanged()
{
    m_enumeration.reset();
    updateButtons();
}

void FindInFiles::updateButtons()
{
    const bool hasText = !withoutBlanks(m_text->text()).isEmpty();
    const bool underway = m_enumeration.has_value();
    m_fromStart->setEnabled(hasText && m_fileList->count() > 0 && !underway);
    m_nextInText->setEnabled(hasText);
    m_nextFile->setEnabled(underway);
    m_open->setEnabled(!m_fileList->selectedItems().isEmpty());
}

void FindInFiles::openSelectedFile()
{
    Q_ASSERT(m_files);
    const QList<QListWidgetItem *> selected = m_fileList->selectedItems();
    if (!selected.isEmpty())
        m_files->openDocumentFile(selected.first()->data(PathRole).toString());
}

// A file found is opened as a new document; with nine open, nothing is searched.
bool FindInFiles::refusedAtLimit()
{
    if (m_windows.openCount() < DocumentWindows::SlotCount)
        return false;
    m_host.prompts().information(SearchLimit);
    return true;
}

// The files are searched for the text without its blanks, which the field then shows too.
void FindInFiles::trimSearchText()
{
    const QString text = withoutBlanks(m_text->text());
    if (text != m_text->text())
        m_text->setText(text);
}

void FindInFiles::searchFilesFromStart()
{
    if (refusedAtLimit())
        return;
    trimSearchText();
    startPhase(Phase::Plain);
    searchOnward();
}

void FindInFiles::searchNextFile()
{
    if (refusedAtLimit())
        return;
    trimSearchText();
    searchOnward();
}

void FindInFiles::startPhase(Phase phase)
{
    // Hidden files are searched too; the file list shows only the others.
    const QString pattern = phase == Phase::Plain ? QStringLiteral("*.txt") : QStringLiteral("*.txg");
    const QStringList names =
        QDir(directory()).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    m_enumeration = FileEnumeration{phase, names, 0};
}

void FindInFiles::endSearch()
{
    m_enumeration.reset();
    updateButtons();
}

// Goes through the files from where the enumeration stands, plain files first, and stops at the
// first one that holds the search text.
void FindInFiles::searchOnward()
{
    Q_ASSERT(m_files && m_passwords);
    while (m_enumeration) {
        FileEnumeration &files = *m_enumeration;
        if (files.next == files.names.size()) {
            if (files.phase == Phase::Plain) {
                startPhase(Phase::Enciphered);
                continue;
            }
            endSearch();
            m_host.prompts().information(NotFound);
            return;
        }
        const QString path = pathOf(files.names[files.next++]);
        switch (examine(path)) {
        case Examination::Match:
            openFoundFile(path);
            updateButtons();
            return;
        case Examination::Abandoned:
            close();
            return;
        case Examination::NoMatch:
            break;
        }
    }
    updateButtons();
}

FindInFiles::Examination FindInFiles::examine(const QString &path)
{
    std::optional<QStringList> lines;
    if (documentKindOf(path) == DocumentKind::Plain) {
        lines = readPlain(path);
    } else {
        bool abandoned = false;
        lines = readEnciphered(path, abandoned);
        if (abandoned)
            return Examination::Abandoned;
    }
    if (!lines)
        return Examination::NoMatch;
    m_findPosition = static_cast<int>(findText(shownText(*lines), m_text->text(), 0, options()));
    return m_findPosition != -1 ? Examination::Match : Examination::NoMatch;
}

std::optional<QStringList> FindInFiles::readPlain(const QString &path)
{
    const std::optional<QByteArray> bytes = m_files->readFile(path);
    if (!bytes)
        return std::nullopt;
    return decodeDocumentText(*bytes);
}

// Deciphers the file with the search password, asking for it when there is none yet and again
// after a wrong one. Nothing when the file is skipped; abandoned when the user chose "Ukončit".
std::optional<QStringList> FindInFiles::readEnciphered(const QString &path, bool &abandoned)
{
    const std::optional<QByteArray> stored = m_files->readFile(path);
    if (!stored)
        return std::nullopt;
    const QString fileName = QFileInfo(path).fileName();
    if (!m_hasSearchPassword) {
        const PasswordResult answer = askSearchPassword(fileName);
        if (!m_hasSearchPassword) {
            abandoned = answer == PasswordResult::Abort;
            return std::nullopt;
        }
    }
    for (;;) {
        if (std::optional<QStringList> lines = openWithSearchPassword(*stored))
            return lines;
        m_host.prompts().information(WrongPasswordIn + QDir::toNativeSeparators(path));
        // Skipped, the wrong password stays and is tried on the next enciphered file first.
        const PasswordResult answer = askSearchPassword(fileName);
        if (answer != PasswordResult::Ok) {
            abandoned = answer == PasswordResult::Abort;
            return std::nullopt;
        }
        if (!m_hasSearchPassword)
            return std::nullopt;
    }
}

std::optional<QStringList> FindInFiles::openWithSearchPassword(const QByteArray &stored) const
{
    if (!m_searchKey)
        return std::nullopt;  // no document can be enciphered under that password
    const std::optional<OpenedDocument> opened = openDocument(stored, *m_searchKey);
    if (!opened)
        return std::nullopt;
    return decodeDocumentText(opened->text);
}

// Asks for the password of the enciphered files; only OK replaces the one held.
PasswordResult FindInFiles::askSearchPassword(const QString &fileName)
{
    PasswordRequest request = PasswordRequest::forOpening();
    request.caption = QStringLiteral("Heslo - ") + fileName;
    request.cancelText = QStringLiteral("Přeskočit");
    request.offerAbort = true;
    const PasswordReply reply = m_passwords->askPassword(request);
    if (reply.result == PasswordResult::Ok) {
        PasswordCheck check = checkPassword(reply.password.value());
        m_hasSearchPassword = check.verdict != PasswordVerdict::Empty;
        m_searchKey = std::move(check.key);
    }
    return reply.result;
}

void FindInFiles::forgetSearchPassword()
{
    m_hasSearchPassword = false;
    m_searchKey.reset();
}

void FindInFiles::openFoundFile(const QString &path)
{
    if (documentKindOf(path) == DocumentKind::Plain)
        m_files->openDocumentFile(path);
    else
        m_files->openDocumentFile(path, m_searchKey ? &*m_searchKey : nullptr);
    selectMatch(static_cast<int>(m_text->text().size()));
}

// Goes on behind the occurrence selected, or after a search that found nothing, from the top.
void FindInFiles::findNextInDocument()
{
    // Blanks around the text are dropped here too, as the search through the files drops them.
    const QString what = withoutBlanks(m_text->text());
    qsizetype from = 0;
    if (m_findPosition != -1) {
        m_findPosition = m_host.editor()->textCursor().selectionStart();
        from = m_findPosition + what.size();
    }
    m_findPosition = static_cast<int>(findText(m_windows.currentText(), what, from, options()));
    selectMatch(static_cast<int>(what.size()));
    if (m_findPosition == -1)
        m_host.prompts().information(NotFound);
}

void FindInFiles::selectMatch(int length)
{
    QTextEdit *editor = m_host.editor();
    editor->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    if (m_findPosition < 0)
        return;  // nothing found: the caret stays where it is
    const int end = editor->document()->characterCount() - 1;
    QTextCursor caret(editor->document());
    caret.setPosition(std::min(m_findPosition, end));
    caret.setPosition(std::min(m_findPosition + length, end), QTextCursor::KeepAnchor);
    editor->setTextCursor(caret);
}

QString FindInFiles::pathOf(const QString &name) const
{
    return QDir(directory()).filePath(name);
}
