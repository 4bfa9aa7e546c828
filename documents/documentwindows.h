#pragma once

#include "documents/documenttext.h"
#include "model/figure.h"
#include "platform/prompts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DocumentHost;
class QAction;
class QActionGroup;
class QMenu;
class QTextDocument;
class QTextEdit;

// One of the nine places a document can be open in. Slot n is bound for good to the menu entry
// "Okno<n>"; a slot whose title is empty is free.
struct DocumentSlot {
    int number = 0;         // 1..9
    QString title;          // "Nový <n>" for a new document, the file's path otherwise
    // The text, with its own undo history. The editor is pointed at the current slot's; it is
    // made when the slot is taken and released when it is freed.
    std::unique_ptr<QTextDocument> document;
    std::optional<Figure> figure;  // the figure of the consultation the document carries
    QString fileName;       // the file the document belongs to; empty until it is saved
    bool modified = false;  // changes not yet saved
    int selStart = 0;       // caret and selection of the editor when the slot was last left
    int selLength = 0;
    int scrollPosition = 0; // and how far the editor was scrolled down
    LineBreaks lineBreaks;  // how the document's file ends its lines
    // A file the document does not hold whole: its text ended at a byte 0, or it is damaged.
    // Saving onto it would shorten it, so that save asks first.
    QString incompleteFile;

    QStringList lines() const;
    bool isFree() const { return title.isEmpty(); }
    bool hasFile() const { return !fileName.isEmpty(); }
};

// The open documents of the program. There is one editor; it always shows the current document,
// and the "Okno" menu lists the documents in the order they were created or opened. Each
// document keeps its own text; switching points the editor at the chosen one, after storing the
// caret, selection and scroll position of the one being left, and puts back those of the chosen
// one. A switch costs the same for a document of a million lines as for one of a single line.
// The editor's font and colours apply to every document. A document may carry the figure of its
// consultation; showing it announces that figure (currentDocumentShown), and the consultation
// takes it up again.
//
// The window it lives in provides the editor and the dialogs through DocumentHost; the caption
// and the "Okno" menu are made here, and the window shows them. Saving a document belongs to
// the file commands (DocumentFiles), which register themselves as the save handler used by the
// close questions.
class DocumentWindows : public QObject {
    Q_OBJECT

public:
    static constexpr int SlotCount = 9;

    // Makes the "&Okno" menu with its entries Okno1..Okno9 and watches the editor for edits.
    // Opens no document: the program start calls openNewDocument().
    explicit DocumentWindows(DocumentHost &host, QObject *parent = nullptr);
    ~DocumentWindows() override;

    // "&Okno": one hidden radio entry per slot, shown while the slot holds a document.
    QMenu *windowMenu() const { return m_menu.get(); }
    // The main window's caption: "Hexora  " and the current document's title, or after a save
    // "Hexora [" and its file name "]".
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // A new document "Nový <n>" with the date line and "Otázka: ", the caret after it. False,
    // after telling the user, when nine documents are open; the numbering does not advance then.
    bool openNewDocument();
    // A new, empty document in the editor's font, ready for a slot.
    std::unique_ptr<QTextDocument> newDocument() const;
    // Takes the lowest free slot for a new, empty document titled `title` and makes it current;
    // the caller fills the document and shows it. False, after telling the user, when all nine
    // are taken.
    bool createDocumentWindow(const QString &title);
    // The editor's caret, selection and scroll position into the current slot.
    void storeCurrentWindow();
    // The current slot's document into the editor; announces the figure it carries.
    void showCurrentWindow();
    void switchToWindow(int n);
    // Switches to the document created or opened last; opens a new one when none is left.
    void activateNewestWindow();
    // Asks whether to save the current document when it is modified (and saves on Yes).
    // Nothing when nothing was asked.
    std::optional<Prompts::Answer> askSaveCurrentWindow();
    // "&Zavřít": closes the current document, asking first when it is modified.
    void closeCurrentWindow();
    // The main window is about to close: asks about every modified document, in slot order.
    // False when the user keeps the program open.
    bool queryCloseProgram();
    // After a save: the current slot's title and menu entry become its file name.
    void retitleCurrentWindow();

    // The current document has changes (typing, a reading written, an edit command).
    void markModified();

    // The reading of a finished consultation: `lines` are added behind the current document's
    // text, which is shown from the top, carries `figure` from now on (a figure it carried
    // before gives way), and is modified. Like any text put in whole, it starts a new undo
    // history.
    void appendReading(const QStringList &lines, const Figure &figure);
    // An opening was tried, whether it succeeded or not: see documentChanged().
    void openingTried();

    DocumentSlot &slot(int n) { return m_slots[n - 1]; }
    const DocumentSlot &slot(int n) const { return m_slots[n - 1]; }
    DocumentSlot &currentSlot() { return slot(m_currentIndex); }
    const DocumentSlot &currentSlot() const { return slot(m_currentIndex); }
    int currentIndex() const { return m_currentIndex; }
    int openCount() const { return m_openCount; }
    quint8 newDocumentCounter() const { return m_newDocumentCounter; }
    // The slot holding the file `path` (compared letter case and all), or 0.
    int slotOfFile(const QString &path) const;
    // Where slot n's entry stands in the "Okno" menu; the greatest is the newest document.
    int menuPosition(int n) const;

    // Set by the file commands when the user cancels the Save As dialog; a close stops then.
    bool saveCancelled() const { return m_saveCancelled; }
    void setSaveCancelled(bool cancelled) { m_saveCancelled = cancelled; }

    // The current document's lines, as the editor shows them. An empty editor is a document
    // with no lines.
    QStringList editorLines() const;
    // The current document's lines joined by "\n": positions in it are the editor's positions.
    QString currentText() const;

    // Saves the current document as the close questions' "Yes" does (not from the Save menu).
    void setSaveHandler(std::function<void()> saveCurrentDocument);

signals:
    void captionChanged(const QString &caption);
    // A document became current or was opened, or one was closed, or an opening was tried: a
    // choice made on the figure of the document shown before no longer applies.
    void documentChanged();
    // The current document is in the editor now; `figure` is the figure it carries, if any.
    void currentDocumentShown(const std::optional<Figure> &figure);
    // The last document was closed. The program always keeps one: a new consultation starts.
    void lastDocumentClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *entry(int n) const;
    int checkedSlot() const;
    QString questionAboutCurrent() const;
    bool saveAfterYes();
    void showInEditor(const DocumentSlot &s);
    void restoreCaret(const DocumentSlot &s);

    DocumentHost &m_host;
    QPointer<QTextEdit> m_editor;
    std::unique_ptr<QMenu> m_menu;
    // Shown while the document that was shown is being released.
    std::unique_ptr<QTextDocument> m_blank;
    std::array<QAction *, SlotCount> m_entries{};
    QString m_caption;
    std::array<DocumentSlot, SlotCount> m_slots;
    int m_currentIndex = 1;
    int m_openCount = 0;
    quint8 m_newDocumentCounter = 0;  // one byte: after 255 the numbering starts again at 0
    bool m_closing = false;           // a close is under way: nothing is stored into the freed slot
    bool m_saveCancelled = false;
    std::function<void()> m_saveCurrentDocument;
};
