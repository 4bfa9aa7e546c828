#pragma once

#include "book/bookwindow.h"

class QAction;
class QColor;
class QFont;
class QMenu;
class QTextEdit;

// The book viewer: the full text of one hexagram in a read-only text box, the hexagram's heading
// as the caption. The trigram circle, the derived-hexagram buttons and the search in the book
// show their hexagram here; the user only reads, selects and copies.
class BookViewer : public BookWindow {
    Q_OBJECT

public:
    explicit BookViewer(QWidget *parent = nullptr);

    // Replaces caption and text (the caret goes to the start) and brings the viewer to the front.
    void showText(const QString &caption, const QString &text);

    // The text box, for the search in the book: it searches the text and selects the match.
    QTextEdit *textBox() const { return m_text; }

public slots:
    // The document's font and colours, which the viewer's text follows.
    void setLook(const QFont &font, const QColor &text, const QColor &background);

signals:
    // The viewer became visible.
    void shown();
    // The left mouse button was pressed in the text; the caret is where the next search in the
    // open hexagram starts.
    void textClicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updatePopupMenu();
    void showPopupMenu(const QPoint &pos);

    QTextEdit *m_text = nullptr; // RichEdit1
    QMenu *m_popupMenu = nullptr;  // PopupMenu1
    QAction *m_copy = nullptr;     // Kopirovat1
    QAction *m_selectAll = nullptr; // VybratVse1
};
