#include "documents/documentwindows.h"

#include "documents/documenthost.h"
#include "documents/plaindocument.h"
#include "platform/clock.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

const QString CaptionPrefix = QStringLiteral("Hexora  ");
const QString NewDocumentPrefix = QStringLiteral("Nový ");
const QString QuestionLine = QStringLiteral("Otázka: ");
const QString LimitMessage = QStringLiteral(
    "Může být otevřeno nejvíce 9 oken. Aby mohlo být otevřeno nové okno, je zapotřebí alespoň jedno okno zavřít.");

// A title shown as a menu entry: an ampersand in a path is text, not a shortcut mark.
QString menuText(const QString &title)
{
    QString text = title;
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

QStringList DocumentSlot::lines() const
{
    return document ? documentLines(*document) : QStringList();
}

DocumentWindows::DocumentWindows(DocumentHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_editor(host.editor())
    , m_menu(std::make_unique<QMenu>(QStringLiteral("&Okno")))
    , m_blank(std::make_unique<QTextDocument>())
{
    m_menu->setObjectName(QStringLiteral("Okno"));
    auto *group = new QActionGroup(m_menu.get());
    for (int n = 1; n <= SlotCount; ++n) {
        QAction *a = m_menu->addAction(QString());
        a->setObjectName(QStringLiteral("Okno%1").arg(n));
        a->setCheckable(true);
        a->setVisible(false);
        group->addAction(a);
        m_entries[n - 1] = a;
        slot(n).number = n;
        connect(a, &QAction::triggered, this, [this, n] { switchToWindow(n); });
    }
    m_editor->installEventFilter(this);
    m_editor->viewport()->installEventFilter(this);
}

// The editor may outlive the documents; it is left with one of its own.
DocumentWindows::~DocumentWindows()
{
    if (m_editor)
        m_editor->setDocument(nullptr);
}

QAction *DocumentWindows::entry(int n) const
{
    return m_entries[n - 1];
}

void DocumentWindows::setCaption(const QString &caption)
{
    m_caption = caption;
    emit captionChanged(caption);
}

bool DocumentWindows::openNewDocument()
{
    storeCurrentWindow();
    ++m_newDocumentCounter;
    if (!createDocumentWindow(NewDocumentPrefix + QString::number(m_newDocumentCounter))) {
        --m_newDocumentCounter;
        return false;
    }
    DocumentSlot &s = currentSlot();
    setDocumentLines(*s.document, {m_host.clock().dateTimeLine(), QuestionLine});
    showInEditor(s);
    QTextCursor caret(s.document.get());
    caret.movePosition(QTextCursor::End);  // the end of "Otázka: ", the last line
    m_editor->setTextCursor(caret);
    return true;
}

std::unique_ptr<QTextDocument> DocumentWindows::newDocument() const
{
    return newPlainDocument(m_editor->font(), m_editor->document()->defaultTextOption());
}

bool DocumentWindows::createDocumentWindow(const QString &title)
{
    if (m_openCount >= SlotCount) {
        m_host.prompts().information(LimitMessage);
        return false;
    }
    ++m_openCount;
    const auto free = std::find_if(m_slots.begin(), m_slots.end(), [](const DocumentSlot &s) { return s.isFree(); });
    Q_ASSERT(free != m_slots.end());
    m_currentIndex = free->number;

    // The newest document's entry stands last, so the menu lists documents oldest first.
    QAction *a = entry(m_currentIndex);
    m_menu->removeAction(a);
    m_menu->addAction(a);
    a->setText(menuText(title));
    a->setChecked(true);
    a->setVisible(true);

    free->title = title;
    free->document = newDocument();
    free->figure.reset();
    free->scrollPosition = 0;
    free->lineBreaks = LineBreaks();
    free->incompleteFile.clear();
    setCaption(CaptionPrefix + title);
    return true;
}

void DocumentWindows::storeCurrentWindow()
{
    DocumentSlot &s = currentSlot();
    if (m_closing || s.isFree())
        return;
    if (m_editor->document() != s.document.get())
        return;  // not shown yet: nothing of the editor belongs to it
    const QTextCursor caret = m_editor->textCursor();
    s.selStart = caret.selectionStart();
    s.selLength = caret.selectionEnd() - caret.selectionStart();
    s.scrollPosition = m_editor->verticalScrollBar()->value();
}

void DocumentWindows::showCurrentWindow()
{
    emit documentChanged();
    const DocumentSlot &s = currentSlot();
    showInEditor(s);
    restoreCaret(s);
    m_editor->verticalScrollBar()->setValue(s.scrollPosition);
    emit currentDocumentShown(s.figure);
}

// The editor's font is every document's font; a document that was away while it changed
// takes it now.
void DocumentWindows::showInEditor(const DocumentSlot &s)
{
    if (s.document->defaultFont() != m_editor->font())
        s.document->setDefaultFont(m_editor->font());
    m_editor->setDocument(s.document.get());
}

void DocumentWindows::restoreCaret(const DocumentSlot &s)
{
    const int end = s.document->characterCount() - 1;
    QTextCursor caret(s.document.get());
    caret.setPosition(std::clamp(s.selStart, 0, end));
    caret.setPosition(std::clamp(s.selStart + s.selLength, 0, end), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(caret);
}

void DocumentWindows::switchToWindow(int n)
{
    if (slot(n).isFree())
        return;
    storeCurrentWindow();
    m_currentIndex = n;
    entry(n)->setChecked(true);
    setCaption(CaptionPrefix + slot(n).title);
    showCurrentWindow();
}

void DocumentWindows::activateNewestWindow()
{
    int newest = 0;
    int newestPosition = -1;
    for (int n = SlotCount; n >= 1; --n) {
        if (!entry(n)->isVisible())
            continue;
        const int position = menuPosition(n);
        if (position > newestPosition) {
            newest = n;
            newestPosition = position;
        }
    }
    if (newest != 0)
        switchToWindow(newest);
    else
        emit lastDocumentClosed();
}

int DocumentWindows::menuPosition(int n) const
{
    return int(m_menu->actions().indexOf(entry(n)));
}

int DocumentWindows::slotOfFile(const QString &path) const
{
    for (const DocumentSlot &s : m_slots) {
        if (!s.isFree() && !s.fileName.isEmpty() && s.fileName == path)
            return s.number;
    }
    return 0;
}

int DocumentWindows::checkedSlot() const
{
    for (int n = 1; n <= SlotCount; ++n) {
        if (entry(n)->isChecked() && !slot(n).isFree())
            return n;
    }
    return 0;
}

// The question names what the caption shows after "Hexora ": a blank and the title after a
// switch, the file name in brackets right after a save.
QString DocumentWindows::questionAboutCurrent() const
{
    return QStringLiteral("Soubor \"") + m_caption.mid(7) + QStringLiteral("\" není uložen. Checete jej uložit?");
}

// Runs the save the user asked for; true when the document is safely saved. A save can be
// abandoned in many ways (Save As cancelled, no password, a failed write); in all of them the
// document is still modified, and closing it now would lose it.
bool DocumentWindows::saveAfterYes()
{
    if (m_saveCurrentDocument)
        m_saveCurrentDocument();
    return !m_saveCancelled && !currentSlot().modified;
}

std::optional<Prompts::Answer> DocumentWindows::askSaveCurrentWindow()
{
    if (currentSlot().isFree() || !currentSlot().modified)
        return std::nullopt;
    const Prompts::Answer answer = m_host.prompts().askYesNoCancel(questionAboutCurrent());
    if (answer == Prompts::Answer::Yes && m_saveCurrentDocument)
        m_saveCurrentDocument();
    return answer;
}

void DocumentWindows::closeCurrentWindow()
{
    m_saveCancelled = false;
    m_closing = true;
    const int n = checkedSlot();
    if (n == 0) {
        m_closing = false;
        emit documentChanged();
        return;
    }
    m_currentIndex = n;

    const std::optional<Prompts::Answer> answer = askSaveCurrentWindow();
    const bool keep = answer == Prompts::Answer::Cancel || m_saveCancelled
                      || (answer == Prompts::Answer::Yes && slot(n).modified);
    if (keep) {
        m_saveCancelled = false;
        m_closing = false;
        return;
    }

    DocumentSlot &s = slot(n);
    const std::unique_ptr<QTextDocument> released = std::move(s.document);
    s.figure.reset();
    s.title.clear();
    s.fileName.clear();
    s.modified = false;
    entry(n)->setVisible(false);
    entry(n)->setText(QString());

    activateNewestWindow();  // `closing` keeps the editor out of the freed slot
    if (m_editor->document() == released.get())
        m_editor->setDocument(m_blank.get());
    --m_openCount;
    m_closing = false;
}

bool DocumentWindows::queryCloseProgram()
{
    m_saveCancelled = false;
    for (int n = 1; n <= SlotCount; ++n) {
        if (slot(n).isFree() || !slot(n).modified)
            continue;
        switchToWindow(n);  // the user sees the document asked about
        switch (m_host.prompts().askYesNoCancel(questionAboutCurrent())) {
        case Prompts::Answer::Yes:
            if (!saveAfterYes()) {
                m_saveCancelled = false;
                return false;
            }
            break;
        case Prompts::Answer::Cancel:
            return false;
        case Prompts::Answer::No:
            break;
        }
    }
    return true;
}

void DocumentWindows::retitleCurrentWindow()
{
    storeCurrentWindow();
    DocumentSlot &s = currentSlot();
    s.title = s.fileName;
    entry(s.number)->setText(menuText(s.title));
}

void DocumentWindows::markModified()
{
    if (!currentSlot().isFree())
        currentSlot().modified = true;
}

void DocumentWindows::appendReading(const QStringList &lines, const Figure &figure)
{
    DocumentSlot &s = currentSlot();
    appendDocumentLines(*s.document, lines);
    s.document->clearUndoRedoStacks();
    m_editor->setTextCursor(QTextCursor(s.document.get()));

    s.figure = figure;
    markModified();
}

void DocumentWindows::openingTried()
{
    emit documentChanged();
}

QStringList DocumentWindows::editorLines() const
{
    return currentSlot().lines();
}

QString DocumentWindows::currentText() const
{
    const DocumentSlot &s = currentSlot();
    return s.document ? documentText(*s.document) : QString();
}

void DocumentWindows::setSaveHandler(std::function<void()> saveCurrentDocument)
{
    m_saveCurrentDocument = std::move(saveCurrentDocument);
}

// The edits that mark a document modified: a key that types a character (Backspace and Enter
// too, cursor keys not), the Delete key, and the mouse buttons that edit: the right one opens
// the editing menu, the middle one pastes the selection, and a drop moves or inserts text.
bool DocumentWindows::eventFilter(QObject *watched, QEvent *event)
{
    QTextEdit *editor = m_editor;
    if (!editor)
        return false;
    if (watched == editor) {
        if (event->type() == QEvent::KeyPress) {
            if (!static_cast<QKeyEvent *>(event)->text().isEmpty())
                markModified();
        } else if (event->type() == QEvent::KeyRelease) {
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete)
                markModified();
        }
    } else if (watched == editor->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            if (button == Qt::RightButton || button == Qt::MiddleButton)
                markModified();
        } else if (event->type() == QEvent::Drop) {
            markModified();
        }
    }
    return QObject::eventFilter(watched, event);
}
