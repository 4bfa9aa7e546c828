#pragma once

#include <QObject>

class MainWindow;
class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QTextEdit;

// Cut, copy, paste, delete and select all for the document editor RichEdit2: the entries of the
// main menu "Ú&pravy", the editor's own popup menu PopupMenu1 and the clipboard keys. Every command
// acts only while the editor has the keyboard focus, and the document text stays plain: what is
// pasted loses its formatting and takes the editor's font, and the clipboard is left holding the
// plain text alone.
class EditCommands : public QObject {
    Q_OBJECT

public:
    // Builds PopupMenu1 as the editor's context menu and connects both menus' entries.
    explicit EditCommands(MainWindow &window);

    // The enabled states of the entries, computed each time their menu opens.
    void updateEditMenu();
    void updatePopupMenu();

    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();

    QMenu *popupMenu() const { return m_popup; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool editorHasFocus() const;
    bool hasSelection() const;
    // Runs the command of a clipboard key; false for any other key.
    bool runClipboardKey(const QKeyEvent *key);
    void showPopup(const QPoint &globalPos);

    MainWindow &m_window;
    QTextEdit *m_editor;
    QMenu *m_popup;
    QAction *m_popupCut;
    QAction *m_popupCopy;
    QAction *m_popupPaste;
    QAction *m_popupDelete;
    QAction *m_popupSelectAll;
    // A right click opens the popup when the button comes up, so that the release still reaches
    // the editor (it marks the document modified) instead of the menu.
    bool m_rightButtonHeld = false;
    bool m_popupPending = false;
};
