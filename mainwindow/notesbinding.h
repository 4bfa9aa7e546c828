#pragma once

class MainWindow;
class NotesWindow;

// The program's notes window: it keeps its file in the installation folder, writes in the
// document's look and, while it is open, holds both "Poznámky" buttons disabled.
NotesWindow *createNotesWindow(MainWindow &window);
