#include "documents/findinfiles.h"

#include "documents/directorylist.h"
#include "documents/documentcipher.h"
#include "documents/documentfiles.h"
#include "documents/documenthost.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "platform/prompts.h"

#include "platform/objectnames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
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
    // The drives are filled in when the window is first shown: reading the mounted volumes and
    // the drive icon would cost the program's start some milliseconds for a window seldom used.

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

    // Esc ends a search as "Ukončit" in the password dialog does: the window closes. Idle, the
    // window leaves the key alone.
    m_stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_stop->setEnabled(false);
    connect(m_stop, &QShortcut::activated, this, &QWidget::close);

    m_step.setSingleShot(true);
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &FindInFiles::continueSearch);

    // A click into the document makes the next search in it start at the caret.
    m_host.editor()->viewport()->installEventFilter(this);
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
    m_directories->setAccessibleName(QStringLiteral("Adresáře"));
    m_fileList->setAccessibleName(QStringLiteral("Nalezené soubory"));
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
    if (m_drives->count() == 0)
        fillDrives();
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
    m_folderChosen = true;
    m_directories->setDirectory(path);
}

// The documents folder is known once the settings are read, which is after this window is made.
void FindInFiles::chooseStartFolder()
{
    const QString documents = m_host.documentsFolder();
    if (!documents.isEmpty())
        QDir().mkpath(documents);  // when this fails the current folder serves, which is all that is lost
    setDirectory(QFileInfo(documents).isDir() ? documents : QDir::currentPath());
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
    if (m_drives->count() == 0)
        fillDrives();
    if (!m_folderChosen)
        chooseStartFolder();
    // Documents may have been saved since the window was last open.
    m_directories->setDirectory(directory());
    refreshFileList();
    searchTextChanged();
}

void FindInFiles::closeEvent(QCloseEvent *event)
{
    forgetSearchPassword();
    endSearch();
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
    endSearch();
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
    endSearch();
}

void FindInFiles::updateButtons()
{
    const bool hasText = !withoutBlanks(m_text->text()).isEmpty();
    const bool underway = m_enumeration.has_value();
    m_fromStart->setEnabled(hasText && m_fileList->count() > 0 && !underway);
    m_nextInText->setEnabled(hasText);
    m_nextFile->setEnabled(underway && !m_searching);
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
    m_enumeration.emplace(directory());
    startSearching();
}

void FindInFiles::searchNextFile()
{
    if (refusedAtLimit())
        return;
    trimSearchText();
    startSearching();
}

void FindInFiles::startSearching()
{
    Q_ASSERT(m_files && m_passwords);
    if (!m_enumeration) {
        updateButtons();
        return;
    }
    m_searching = true;
    m_stop->setEnabled(true);
    setCursor(Qt::BusyCursor);
    updateButtons();
    m_step.start();
}

// The search stops where it stands: at a file found, the enumeration stays there. The memory
// the files were read into goes, as it may have grown to the largest of them.
void FindInFiles::stopSearching()
{
    m_searching = false;
    m_step.stop();
    m_stop->setEnabled(false);
    unsetCursor();
    m_buffer.clear();
}

void FindInFiles::endSearch()
{
    stopSearching();
    m_enumeration.reset();
    updateButtons();
}

void FindInFiles::continueSearch()
{
    m_step.stop();  // a prompt's own event loop must not start the next step inside this one
    if (!m_searching)
        return;
    QElapsedTimer time;
    time.start();
    do {
        if (!examineNextFile())
            return;
    } while (std::chrono::nanoseconds(time.nsecsElapsed()) < m_stepTime);
    m_step.start();
}

// Examines the file the enumeration comes to, plain files first; false when the search stops
// there.
bool FindInFiles::examineNextFile()
{
    const std::optional<QString> path = m_enumeration->next();
    if (!path) {
        endSearch();
        m_host.prompts().information(NotFound);
        return false;
    }
    switch (examine(*path)) {
    case Examination::Match:
        stopSearching();
        openFoundFile(*path);
        updateButtons();
        return false;
    case Examination::Abandoned:
        close();
        return false;
    case Examination::NoMatch:
        break;
    }
    return m_searching;  // the search may have been ended while a prompt was shown
}

FindInFiles::Examination FindInFiles::examine(const QString &path)
{
    std::optional<qsizetype> found;
    if (documentKindOf(path) == DocumentKind::Plain) {
        if (readIntoBuffer(path))
            found = finder().find(m_buffer);
    } else {
        bool abandoned = false;
        found = findInEnciphered(path, abandoned);
        if (abandoned)
            return Examination::Abandoned;
    }
    if (!found)
        return Examination::NoMatch;
    m_findPosition = static_cast<int>(*found);
    return m_findPosition != -1 ? Examination::Match : Examination::NoMatch;
}

// A file that cannot be read is skipped after saying why, in the words of the file commands.
bool FindInFiles::readIntoBuffer(const QString &path)
{
    const std::optional<FileFailure> failure = readDocumentFile(path, m_buffer);
    if (failure)
        m_host.prompts().error(QStringLiteral("Soubor \"%1\" nelze otevřít.\n%2")
                                   .arg(QDir::toNativeSeparators(path), failure->reason));
    return !failure;
}

// Where the text stands in the enciphered file, deciphered with the search password, which is
// asked for when there is none yet and again after a wrong one. Nothing when the file is
// skipped; abandoned when the user chose "Ukončit".
std::optional<qsizetype> FindInFiles::findInEnciphered(const QString &path, bool &abandoned)
{
    if (!readIntoBuffer(path))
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
        if (!m_searching)
            return std::nullopt;
        // A password that cannot be a key opens nothing, like any wrong one.
        if (m_searchKey) {
            if (std::optional<qsizetype> found = finder().findInEnciphered(m_buffer, *m_searchKey))
                return found;
        }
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

// Made again when the text or the ticks have changed since the last file.
const DocumentTextFinder &FindInFiles::finder()
{
    const QString what = m_text->text();
    const TextSearchOptions chosen = options();
    if (!m_finder || what != m_finderText || chosen != m_finderOptions) {
        m_finder.emplace(what, chosen);
        m_finderText = what;
        m_finderOptions = chosen;
    }
    return *m_finder;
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
