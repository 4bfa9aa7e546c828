#pragma once

#include "notes/streamcontainer.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

class NoteSaveButton;
class Prompts;
class QPlainTextEdit;

// The notes window: a small tool window, always on top, showing the note of one hexagram in a
// plain-text box. The whole notes file is read when the window opens and written whole at each
// save; it is written only when the user saves (the save button, or Yes to the question asked on
// closing with changes). Closing forgets the file's contents, so every opening reads it anew.
//
// A notes file that cannot be read or is not a notes file is reported once and left alone: the
// window then shows nothing, takes no typing and refuses to save, so the notes still in that file
// are never written over.
class NotesWindow : public QWidget {
    Q_OBJECT

public:
    // The look of the document text, which the note's text follows.
    struct Look {
        QFont font;
        QColor text;
        QColor background;
    };

    // notesFile and editorLook are asked each time they are needed: the installation folder is
    // known only after the settings are read, and the document's look changes.
    NotesWindow(Prompts &prompts, std::function<QString()> notesFile, std::function<Look()> editorLook,
                QWidget *parent = nullptr);

    // Shows the note stored under key; a hexagram without a note starts with the heading line.
    // While a note is open the window keeps it and only comes to the front.
    void OpenNotes(const QString &key, const QString &heading);
    // Stores the text under the note's key and writes the notes file. False when nothing was
    // written (the reason has been shown).
    bool SaveNote();
    // The text takes the document's font colour and style and its background.
    void followEditorLook();

    bool isOpen() const { return m_open; }
    QString noteKey() const { return m_noteKey; }
    bool isModified() const { return m_modified; }
    QPlainTextEdit *memo() const { return m_memo; }
    NoteSaveButton *saveButton() const { return m_saveButton; }

signals:
    // A note was opened; the window is on its way to the screen.
    void opened();
    // The window closed; the note has been saved or given up.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void takeEditorLook(bool withSize);
    void loadNote();
    void memoChanged();
    void saveButtonClicked();
    void setModified(bool modified);
    void forgetNote();

    Prompts &m_prompts;
    std::function<QString()> m_notesFile;
    std::function<Look()> m_editorLook;
    QPlainTextEdit *m_memo;
    NoteSaveButton *m_saveButton;
    StreamContainer m_container;

    QString m_noteKey;
    QString m_noteHeading;
    bool m_open = false;
    bool m_modified = false;
    bool m_ready = false;        // loading is over: a change of the text is the user's
    bool m_fileRefused = false;  // the notes file could not be read and must not be written
};
