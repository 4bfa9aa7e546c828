#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DocumentFiles;
class DocumentWindows;

// What `hexora [VOLBY] [SOUBOR...]` asks for. Qt's own options (-platform, -style …) are not
// taken: everything on the command line is the program's, so a file is never mistaken for one.
struct CommandLine {
    enum class Action {
        Run,      // start, then open `files`
        Help,     // print helpText() and end well
        Version,  // print versionText() and end well
        Usage,    // an option the program does not know: print usageText() and end with 2
    };

    Action action = Action::Run;
    QStringList files;      // as given, in order
    QString unknownOption;  // with Usage

    // `arguments` as main() has them, the program's name first. Options are read in order and
    // the first one that ends the program decides; after "--" every argument is a file.
    static CommandLine parse(const QStringList &arguments);
};

// The texts the command line prints, in Czech like everything else the program shows.
QString helpText();
QString versionText();
QString usageText(const QString &unknownOption);
QString noDisplayText();

// Whether the environment names a display for Qt to show windows on: the platform set in
// QT_QPA_PLATFORM when it draws without a window system (offscreen, minimal, linuxfb, eglfs, vnc)
// or is unknown here, else an X or Wayland display in DISPLAY or WAYLAND_DISPLAY. A named display
// may still turn out unreachable; main() catches that when the application is made.
bool environmentNamesDisplay(const std::function<QString(const char *)> &variable);

// Opens the files named on the command line as the open command does, each as a new document
// (a relative path is taken from the current directory), with the same messages and, for an
// enciphered one, the password question. Once every document slot is taken, the next file not
// open yet gets the message about the limit and the remaining ones are not tried.
void openNamedDocuments(DocumentFiles &files, const DocumentWindows &windows, const QStringList &paths);
