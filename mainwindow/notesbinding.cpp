/*
 * Builds the notes window and attaches it to the hexagram panel. The file path and the look are
 * passed as lambdas that capture the window by reference, so each call reads the current
 * installation folder and appearance.
 */
#include "mainwindow/notesbinding.h"

#include "mainwindow/appearance.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/mainwindow.h"
#include "notes/note.h"
#include "notes/noteswindow.h"

NotesWindow *createNotesWindow(MainWindow &window)
{
    auto notesFile = [&window] { return notesFilePath(window.installDir()); };
    auto editorLook = [&window] {
        const Appearance &look = window.appearance();
        const FontSpec font = look.editorFont();
        return NotesWindow::Look{toQFont(font), resolveColor(font.color), resolveColor(look.editorBackground())};
    };
    auto *notes = new NotesWindow(window.prompts(), notesFile, editorLook, &window);
    window.panel().attachNotes(*notes);
    return notes;
}
