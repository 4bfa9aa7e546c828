#pragma once

#include "documents/documentcipher.h"
#include "documents/filesearch.h"
#include "documents/passworddialog.h"
#include "platform/textsearch.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class DirectoryList;
class DocumentFiles;
class DocumentHost;
class DocumentWindows;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShortcut;

// Where the window opens when no place is stored: 9 pixels from the left edge, at 0.09666 of the
// main window's outer height (cut toward zero).
QPoint defaultFindInFilesPlace(int mainWindowHeight);

// "Hledat": looks for a text in the saved documents of one folder, the plain ".txt" files first
// and the enciphered ".txg" files after them, and opens the first file holding it as a document
// with the occurrence selected. From there the next occurrence in the shown document, or the next
// file holding the text, can be looked for.
//
// Enciphered files are read with one password, asked when the first of them is reached and
// kept only while the window is open: closing the window, also by "Ukončit" in the password
// dialog, forgets it. It is held in this window alone, as its key, made once for all the files,
// and handed to the file commands only for opening a file found.
//
// A search through many files runs in steps, with the event loop between them, so that the
// program answers while it goes on; Esc in this window, or closing it, stops it.
//
// A tool window that stays on top and does not block the main window; created hidden, it lives as
// long as the program.
class FindInFiles : public QWidget {
    Q_OBJECT

public:
    FindInFiles(DocumentHost &host, DocumentWindows &windows, QWidget *parent = nullptr);
    ~FindInFiles() override;

    // The file commands and the password dialog come into being after this window; it needs
    // them only once a search runs.
    void useFileCommands(DocumentFiles &files, PasswordAsker &passwords);

    // "Najít v souborech...": shows the window, or brings it to the front.
    void showInFront();

    // The folder searched. Until the window is first shown, or a folder is set, none: the
    // documents folder is known only once the settings are read, and the window starts there
    // (creating it, as the file dialogs do; the current folder when that fails).
    QString directory() const;
    void setDirectory(const QString &path);

    // Where the last occurrence starts in the text it was found in; -1 after a search that found
    // nothing; 0 at start and after a click into the document, so that the next search in the
    // shown document starts at the caret.
    int findPosition() const { return m_findPosition; }

    TextSearchOptions options() const;

    // From the start of a search through the files until it stops at a file holding the text,
    // at the end of the files, or when the user ends it.
    bool isSearching() const { return m_searching; }
    // How long one step of a search goes on before the event loop gets its turn; with zero,
    // each step examines one file.
    void setStepTime(std::chrono::milliseconds time) { m_stepTime = time; }

public slots:
    void searchFilesFromStart(); // "> V souborech < "
    void searchNextFile();       // "V dalším souboru >>"
    void findNextInDocument();   // "V zobrazeném textu >"
    void openSelectedFile();     // "Otevřít soubor", or a double click in the file list
    // One step of the search under way: the window's timer runs it; tests may, to move a
    // search on by hand.
    void continueSearch();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Examination { NoMatch, Match, Abandoned };

    void createControls();
    void fillDrives();
    void directoryChanged();
    void refreshFileList();
    void searchTextChanged();
    void updateButtons();

    bool refusedAtLimit();
    void trimSearchText();
    void chooseStartFolder();
    void startSearching();
    void stopSearching();
    void endSearch();
    bool examineNextFile();
    Examination examine(const QString &path);
    bool readIntoBuffer(const QString &path);
    std::optional<qsizetype> findInEnciphered(const QString &path, bool &abandoned);
    const DocumentTextFinder &finder();
    PasswordResult askSearchPassword(const QString &fileName);
    void forgetSearchPassword();
    void openFoundFile(const QString &path);
    void selectMatch(int length);

    DocumentHost &m_host;
    DocumentWindows &m_windows;
    DocumentFiles *m_files = nullptr;
    PasswordAsker *m_passwords = nullptr;

    QLineEdit *m_text = nullptr;            // Edit1
    QCheckBox *m_matchCase = nullptr;       // CheckBox1
    QCheckBox *m_wholeWords = nullptr;      // CheckBox2
    DirectoryList *m_directories = nullptr; // DirectoryListBox1
    QComboBox *m_drives = nullptr;          // DriveComboBox1
    QListWidget *m_fileList = nullptr;      // FileListBox1
    QPushButton *m_fromStart = nullptr;     // Button1
    QPushButton *m_nextInText = nullptr;    // Button2
    QPushButton *m_nextFile = nullptr;      // Button5
    QPushButton *m_open = nullptr;          // Button4
    QPushButton *m_close = nullptr;         // Button3
    QShortcut *m_stop = nullptr;            // Esc while a search runs

    int m_findPosition = 0;
    // The search password, from its entry until the window closes. It is held as its key; a
    // password given that cannot be a key is held as none, and fails every file like any wrong
    // password.
    bool m_hasSearchPassword = false;
    std::optional<DocumentKey> m_searchKey;
    // Open from the start of a search until it ends; while a found file is shown, it stands at
    // that file and the search can go on from there.
    std::optional<DocumentFolderWalk> m_enumeration;
    bool m_searching = false;
    QTimer m_step;
    std::chrono::milliseconds m_stepTime{15};
    bool m_folderChosen = false;

    // The search text and options as the finder was made for them.
    std::optional<DocumentTextFinder> m_finder;
    QString m_finderText;
    TextSearchOptions m_finderOptions;
    // The file examined; during a search its memory serves one file after another.
    QByteArray m_buffer;
};
