#pragma once

#include <QObject>

class Prompts;
class QAction;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QTextEdit;

// The five editing commands, each one action shown in both the main menu "Ú&pravy" and the
// editor's popup menu.
struct EditActions {
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QAction *remove = nullptr;
    QAction *selectAll = nullptr;
};

// Cut, copy, paste, delete and select all for the document editor RichEdit2: the entries of the
// main menu "Ú&pravy", the editor's own popup menu PopupMenu1 and the clipboard keys. Every command
// acts only while the editor has the keyboard focus, and the document text stays plain: what is
// pasted loses its formatting and takes the editor's font, and the clipboard is left holding the
// plain text alone.
class EditCommands : public QObject {
    Q_OBJECT

public:
    // Builds PopupMenu1 of the same actions as the editor's context menu and connects them.
    // memo: the hidden plain-text box the paste runs its text through.
    EditCommands(QTextEdit &editor, QPlainTextEdit &memo, Prompts &prompts, const EditActions &actions,
                 QObject *parent = nullptr);

    // The enabled states of the entries, computed each time their menu opens.
    void updateEditMenu();
    void updatePopupMenu();

    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();

    QMenu *popupMenu() const { return m_popup; }

    // Printing lays its pages out in the memo while a job runs; the paste waits for it.
    void setMemoBusy(bool busy) { m_memoBusy = busy; }

signals:
    // A command changed the document.
    void documentEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool editorHasFocus() const;
    bool hasSelection() const;
    // Runs the command of a clipboard key; false for any other key.
    bool runClipboardKey(const QKeyEvent *key);
    void showPopup(const QPoint &globalPos);

    QTextEdit *m_editor;
    QPlainTextEdit &m_memo;
    Prompts &m_prompts;
    EditActions m_actions;
    QMenu *m_popup;
    bool m_memoBusy = false;
    // A right click opens the popup when the button comes up, so that the release still reaches
    // the editor (it marks the document modified) instead of the menu.
    bool m_rightButtonHeld = false;
    bool m_popupPending = false;
};
