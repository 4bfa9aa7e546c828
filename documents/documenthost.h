#pragma once

class Clock;
class Prompts;
class QString;
class QTextEdit;

// What the document windows, the file commands, printing and the find in files need of the
// window they live in: the one editor that shows the current document, the dialogs, the clock
// for the date line and the folder documents are saved in. The main window implements it; tests
// use a small fake.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual QTextEdit *editor() = 0;  // RichEdit2
    virtual Prompts &prompts() = 0;
    virtual const Clock &clock() const = 0;
    // Where the open and save dialogs and the find in files start.
    virtual QString documentsFolder() const = 0;
};
