#pragma once

#include "book/bookwindow.h"
#include "model/hexagram.h"

class QColor;
class QListWidget;

// The contents of the book: the 64 hexagrams in two columns. Activating an entry asks the
// program to show that hexagram in the book viewer (through the trigram circle).
class BookContents : public BookWindow {
    Q_OBJECT

public:
    explicit BookContents(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }

public slots:
    // The list is blocked while the lines of a consultation are being thrown.
    void setListEnabled(bool enabled);
    // The document's colours and font name, which the list follows; the list keeps its own size.
    void setLook(const QString &fontName, const QColor &text, const QColor &background);

signals:
    // An entry was double-clicked, or Enter was pressed on the selected entry.
    void entryActivated(HexagramNumber hexagram);
    // Enter was pressed while no entry was selected.
    void activatedWithoutEntry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activateSelectedEntry();
    void fitTwoColumns();

    QListWidget *m_list = nullptr; // ListBox1
};
