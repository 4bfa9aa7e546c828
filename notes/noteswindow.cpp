/*
 * A tool window that edits one hexagram's note, which is kept in a StreamContainer. OpenNotes sets
 * the key and the heading. loadNote then reads the whole notes file into the container and puts
 * either the stored note or a fresh heading into the text box. SaveNote puts the text back under
 * the key and writes the whole container out. The m_ready flag tells text set by loading apart
 * from typing, so only the user's edits mark the note modified, and setModified keeps the save
 * button's face in step. Closing asks about unsaved changes, and forgetNote empties the container
 * so that the next opening reads the file again.
 */
#include "notes/noteswindow.h"

#include "documents/documenttext.h"
#include "notes/note.h"
#include "notes/notesavebutton.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Poznámky");
// Saving with the button flips the caption between these two.
const QString OtherCaption = QStringLiteral("Poznámky ");
const QString SaveQuestion = QStringLiteral("Poznámka není uložena. Checete ji uložit?");
const QString FileLeftAlone = QStringLiteral("Poznámky z něj nelze zobrazit ani uložit; soubor zůstává beze změny.");

// The window as it was designed; its place is not stored.
constexpr QPoint DesignedPlace(308, 193);
constexpr QSize DesignedSize(435, 300);

} // namespace

NotesWindow::NotesWindow(Prompts &prompts, std::function<QString()> notesFile, std::function<Look()> editorLook,
                         QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_prompts(prompts)
    , m_notesFile(std::move(notesFile))
    , m_editorLook(std::move(editorLook))
    , m_memo(new QPlainTextEdit(this))
    , m_saveButton(new NoteSaveButton(this))
{
    setObjectName(QStringLiteral("Pozn_F11"));
    setWindowTitle(Caption);
    m_memo->setAccessibleName(QStringLiteral("Text poznámky"));
    move(DesignedPlace);
    resize(DesignedSize);

    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // long lines wrap
    m_saveButton->setObjectName(QStringLiteral("UlozitPoznamky"));

    // The save button stands where a caption button would: at the top right, above the text.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 1, 2, 1);
    buttonRow->addStretch();
    buttonRow->addWidget(m_saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttonRow);
    layout->addWidget(m_memo);

    // Loading fires textChanged too; memoChanged ignores those signals through m_ready.
    connect(m_memo, &QPlainTextEdit::textChanged, this, &NotesWindow::memoChanged);
    connect(m_saveButton, &QAbstractButton::clicked, this, &NotesWindow::saveButtonClicked);
}

void NotesWindow::OpenNotes(const QString &key, const QString &heading)
{
    if (m_open) {
        // One note at a time: the one on show might hold unsaved changes.
        raise();
        activateWindow();
        return;
    }
    m_noteKey = key;
    m_noteHeading = heading;
    // The document's size is taken only here, on opening; later calls through followEditorLook
    // leave the size as it is.
    takeEditorLook(true);
    // m_ready goes false before loadNote, so the textChanged signals from clear() and
    // setPlainText() do not mark the note modified.
    m_ready = false;
    m_open = true;
    emit opened();
    loadNote();
    show();
    raise();
    activateWindow();
}

void NotesWindow::loadNote()
{
    // Each load starts writable, so a refusal left over from an earlier opening does not carry
    // over.
    m_fileRefused = false;
    m_memo->setReadOnly(false);
    m_memo->clear();
    const QString path = m_notesFile();
    // A missing file is not an error: the container is still empty, as it was constructed or as
    // forgetNote left it, and the note starts new.
    if (QFileInfo::exists(path)) {
        QString error;
        // On failure the container stays empty and the box stays empty and read-only, so there is
        // nothing to type into and nothing to save.
        if (!m_container.LoadContainer(path, &error)) {
            m_fileRefused = true;
            m_memo->setReadOnly(true);
            setModified(false);
            m_prompts.error(error + u'\n' + FileLeftAlone);
            return;
        }
    }
    if (const auto stored = m_container.GetStream(m_noteKey)) {
        m_memo->setPlainText(noteTextFromBytes(*stored));
    } else {
        // A new note: its heading and an empty line to write on. The container takes it at once,
        // the file only when the user saves.
        m_memo->setPlainText(m_noteHeading + u'\n');
        // A heading H becomes the text H followed by a line end, stored as the bytes of H followed
        // by CR LF.
        m_container.PutStream(m_noteKey, noteBytesFromText(m_memo->toPlainText()));
    }
    // The caret goes to the end, onto the empty line after the heading.
    m_memo->moveCursor(QTextCursor::End);
    setModified(false);
    m_ready = true;
}

bool NotesWindow::SaveNote()
{
    // With no note open there is no key to store the text under.
    if (!m_open)
        return false;
    const QString path = m_notesFile();
    // A refused file is never written: the container holds nothing from it, so writing would
    // replace all the notes the file holds with this single note.
    if (m_fileRefused) {
        m_prompts.error(QStringLiteral("Poznámku nelze uložit: soubor poznámek \"%1\" se nepodařilo přečíst "
                                       "a program jej nepřepíše, aby nepřišel o poznámky, které jsou v něm uloženy.")
                            .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const QString text = m_memo->toPlainText();
    // Characters that code page 1250 cannot hold would be stored as "?", so the user must agree
    // first; any answer but Yes leaves the file untouched.
    const QString missing = charactersOutsideCodePage(text);
    if (!missing.isEmpty()) {
        const QString question = QStringLiteral("Poznámka obsahuje znaky, které nelze do souboru uložit: %1\n"
                                                "Uložit ji s otazníkem (?) místo každého z nich? Při volbě Ne se poznámka neuloží.")
                                     .arg(missing);
        if (m_prompts.askYesNo(question) != Prompts::Answer::Yes)
            return false;
    }
    // The container takes the text even when the write below fails.
    m_container.PutStream(m_noteKey, noteBytesFromText(text));
    QString error;
    if (!m_container.SaveContainer(path, &error)) {
        m_prompts.error(error);
        return false;
    }
    setModified(false);
    return true;
}

void NotesWindow::saveButtonClicked()
{
    SaveNote();
    // The caption flips on every click, whether or not SaveNote succeeded.
    setWindowTitle(windowTitle() == OtherCaption ? Caption : OtherCaption);
}

void NotesWindow::memoChanged()
{
    // Only the first change after loading calls setModified; later keystrokes find m_modified
    // already true.
    if (m_ready && !m_modified)
        setModified(true);
}

void NotesWindow::setModified(bool modified)
{
    m_modified = modified;
    m_saveButton->setModified(modified);
}

void NotesWindow::followEditorLook()
{
    takeEditorLook(false);
}

void NotesWindow::takeEditorLook(bool withSize)
{
    const Look look = m_editorLook();
    // The name stays the window's own; colour, style and, on opening, the size follow the document.
    QFont font = m_memo->font();
    font.setBold(look.font.bold());
    font.setItalic(look.font.italic());
    font.setUnderline(look.font.underline());
    font.setStrikeOut(look.font.strikeOut());
    if (withSize) {
        // QFont reports a point size of -1 when its size was set in pixels, so the pixel size is
        // tried next; with neither, the memo keeps the size it has.
        if (look.font.pointSizeF() > 0)
            font.setPointSizeF(look.font.pointSizeF());
        else if (look.font.pixelSize() > 0)
            font.setPixelSize(look.font.pixelSize());
    }
    m_memo->setFont(font);
    // Text and Base are the palette roles a QPlainTextEdit uses for its text and its background.
    QPalette palette = m_memo->palette();
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::Base, look.background);
    m_memo->setPalette(palette);
}

void NotesWindow::closeEvent(QCloseEvent *event)
{
    // A window with no open note, or with no changes, closes without a question.
    if (m_open && m_modified) {
        switch (m_prompts.askYesNoCancel(SaveQuestion)) {
        case Prompts::Answer::Yes:
            // A failed save has already shown its reason; ignoring the event keeps the window open
            // with the typed text.
            if (!SaveNote()) {
                event->ignore();  // the note is not on disk yet: it stays on show
                return;
            }
            break;
        case Prompts::Answer::No:
            break;
        case Prompts::Answer::Cancel:
            event->ignore();
            return;
        }
    }
    // Every accepted close forgets the note, so the next OpenNotes loads it afresh.
    if (m_open)
        forgetNote();
    event->accept();
}

void NotesWindow::forgetNote()
{
    // m_ready goes false before clear(), so emptying the box does not mark the note modified;
    // closed is emitted before the container and the text are cleared.
    m_open = false;
    m_ready = false;
    emit closed();
    m_container.ClearContainer();
    m_memo->clear();
    m_memo->setReadOnly(false);
    setModified(false);
    m_fileRefused = false;
}
