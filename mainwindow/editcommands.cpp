#include "mainwindow/editcommands.h"

#include "platform/prompts.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

const QString PrintingMessage = QStringLiteral("Text nelze vložit, protože probíhá tisk.");

// Plain text as the clipboard carries it. The raw text keeps non-breaking spaces, which the
// documents store; only the editor's block and line separators become line breaks.
QString withLineBreaks(QString raw)
{
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

EditCommands::EditCommands(QTextEdit &editor, QPlainTextEdit &memo, Prompts &prompts, const EditActions &actions,
                           QObject *parent)
    : QObject(parent)
    , m_editor(&editor)
    , m_memo(memo)
    , m_prompts(prompts)
    , m_actions(actions)
{
    m_popup = new QMenu(m_editor);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->addActions({actions.cut, actions.copy, actions.paste, actions.remove});
    m_popup->addSeparator();
    m_popup->addAction(actions.selectAll);

    connect(actions.cut, &QAction::triggered, this, &EditCommands::cut);
    connect(actions.copy, &QAction::triggered, this, &EditCommands::copy);
    connect(actions.paste, &QAction::triggered, this, &EditCommands::paste);
    connect(actions.remove, &QAction::triggered, this, &EditCommands::deleteSelection);
    connect(actions.selectAll, &QAction::triggered, this, &EditCommands::selectAll);
    connect(m_popup, &QMenu::aboutToShow, this, &EditCommands::updatePopupMenu);

    // Installed after the document windows' watch on the editor, so this filter sees the
    // editor's events first and the clipboard keys never count as typing.
    m_editor->installEventFilter(this);
    m_editor->viewport()->installEventFilter(this);
}

bool EditCommands::editorHasFocus() const
{
    return m_editor->hasFocus();
}

bool EditCommands::hasSelection() const
{
    return m_editor->textCursor().hasSelection();
}

// The actions are shared by both menus; each menu sets them as it opens.
void EditCommands::updateEditMenu()
{
    const bool focused = editorHasFocus();
    const bool selected = focused && hasSelection();
    m_actions.cut->setEnabled(selected);
    m_actions.copy->setEnabled(selected);
    m_actions.remove->setEnabled(selected);
    m_actions.paste->setEnabled(focused && clipboardHasText());
    m_actions.selectAll->setEnabled(focused);
}

// The popup belongs to the editor, so the focus is not asked about.
void EditCommands::updatePopupMenu()
{
    const bool selected = hasSelection();
    m_actions.cut->setEnabled(selected);
    m_actions.copy->setEnabled(selected);
    m_actions.remove->setEnabled(selected);
    m_actions.paste->setEnabled(clipboardHasText());
    m_actions.selectAll->setEnabled(true);
}

// Cut and copy put plain text on the clipboard, as the documents are plain text: the editor's
// colours and font do not travel into other programs.
void EditCommands::cut()
{
    if (!editorHasFocus())
        return;
    QTextCursor caret = m_editor->textCursor();
    if (caret.hasSelection()) {
        QGuiApplication::clipboard()->setText(withLineBreaks(caret.selection().toRawText()));
        caret.removeSelectedText();
        m_editor->setTextCursor(caret);
    }
    emit documentEdited();
}

void EditCommands::copy()
{
    if (!editorHasFocus())
        return;
    const QTextCursor caret = m_editor->textCursor();
    if (caret.hasSelection())
        QGuiApplication::clipboard()->setText(withLineBreaks(caret.selection().toRawText()));
}

void EditCommands::deleteSelection()
{
    if (!editorHasFocus())
        return;
    QTextCursor caret = m_editor->textCursor();
    caret.removeSelectedText();
    m_editor->setTextCursor(caret);
    emit documentEdited();
}

void EditCommands::selectAll()
{
    if (editorHasFocus())
        m_editor->selectAll();
}

void EditCommands::paste()
{
    if (!editorHasFocus())
        return;
    // Printing lays its pages out in Memo1, which the paste needs too.
    if (m_memoBusy) {
        m_prompts.information(PrintingMessage);
        return;
    }
    // Without text there is nothing to paste, and whatever else the clipboard holds (a picture)
    // is left alone.
    if (!clipboardHasText())
        return;

    // Memo1 takes the clipboard's text only; the clipboard then gets that text back as plain
    // text alone, so formatted text or pictures copied with it are gone.
    m_memo.clear();
    m_memo.paste();
    const QString text = withLineBreaks(m_memo.document()->toRawText());
    m_memo.clear();
    QGuiApplication::clipboard()->setText(text);

    // An empty format: the text takes the editor's own font and colour.
    QTextCursor caret = m_editor->textCursor();
    caret.insertText(text, QTextCharFormat());
    m_editor->setTextCursor(caret);
    m_editor->ensureCursorVisible();
    emit documentEdited();
}

bool EditCommands::runClipboardKey(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Cut))
        cut();
    else if (key->matches(QKeySequence::Copy))
        copy();
    else if (key->matches(QKeySequence::Paste))
        paste();
    else
        return false;
    return true;
}

void EditCommands::showPopup(const QPoint &globalPos)
{
    m_popupPending = false;
    m_popup->popup(globalPos);
}

bool EditCommands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The clipboard keys stay with the editor while it has the focus; elsewhere they reach the
        // menu's entries, whose commands then do nothing.
        if (watched == m_editor) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy)
                || key->matches(QKeySequence::Paste)) {
                key->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (watched == m_editor && runClipboardKey(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_rightButtonHeld = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            m_rightButtonHeld = false;
            if (m_popupPending)
                showPopup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
        break;  // the document windows still see the release
    case QEvent::ContextMenu: {
        auto *request = static_cast<QContextMenuEvent *>(event);
        // Some systems ask for the menu while the right button is still down: wait for it to
        // come up. The menu key asks with no button held.
        if (request->reason() == QContextMenuEvent::Mouse && m_rightButtonHeld)
            m_popupPending = true;
        else
            showPopup(request->globalPos());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
