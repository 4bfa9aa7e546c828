#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The main window's own keys: F1..F8 for the places of the trigram circle (with Ctrl for their
// descriptions), F9 for the book windows, F12 for a line on the paper, Esc and Tab. They act
// when the key comes up, wherever the focus is in the main window, and ordinary typing is never
// taken away from the editor: a key is only seen, never swallowed.
class TableKeys : public QObject {
    Q_OBJECT

public:
    // Watches the key releases of `window`'s own top-level window.
    explicit TableKeys(QWidget *window);

    // The command of a released key; true when the key is one of the window's commands.
    bool keyReleased(const QKeyEvent *event);

signals:
    // F1..F8: click chooses the trigram at the place, describe shows its description.
    void trigramKey(int place, bool click, bool describe);
    void closeBookWindowsKey();  // F9
    void paperKey();             // F12
    void escapeKey();
    void tabKey();               // Tab and Shift+Tab

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
