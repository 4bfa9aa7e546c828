#pragma once

#include "documents/documentcipher.h"
#include "documents/passworddialog.h"
#include "platform/textsearch.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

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
// A tool window that stays on top and does not block the main window; created hidden, it lives as
// long as the program.
class FindInFiles : public QWidget {
    Q_OBJECT

public:
    // Starts in the documents folder (the current folder when that does not exist).
    FindInFiles(DocumentHost &host, DocumentWindows &windows, QWidget *parent = nullptr);
    ~FindInFiles() override;

    // The file commands and the password dialog come into being after this window; it needs
    // them only once a search runs.
    void useFileCommands(DocumentFiles &files, PasswordAsker &passwords);

    // "Najít v souborech...": shows the window, or brings it to the front.
    void showInFront();

    QString directory() const;
    void setDirectory(const QString &path);

    // Where the last occurrence starts in the text it was found in; -1 after a search that found
    // nothing; 0 at start and after a click into the document, so that the next search in the
    // shown document starts at the caret.
    int findPosition() const { return m_findPosition; }

    TextSearchOptions options() const;

public slots:
    void searchFilesFromStart(); // "> V souborech < "
    void searchNextFile();       // "V dalším souboru >>"
    void findNextInDocument();   // "V zobrazeném textu >"
    void openSelectedFile();     // "Otevřít soubor", or a double click in the file list

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Phase { Plain, Enciphered };
    enum class Examination { NoMatch, Match, Abandoned };

    // The files of one phase in the order they are visited, and the one reached.
    struct FileEnumeration {
        Phase phase = Phase::Plain;
        QStringList names;
        qsizetype next = 0;
    };

    void createControls();
    void fillDrives();
    void directoryChanged();
    void refreshFileList();
    void searchTextChanged();
    void updateButtons();

    bool refusedAtLimit();
    void trimSearchText();
    void startPhase(Phase phase);
    void endSearch();
    void searchOnward();
    Examination examine(const QString &path);
    std::optional<QStringList> readPlain(const QString &path);
    std::optional<QStringList> readEnciphered(const QString &path, bool &abandoned);
    std::optional<QStringList> openWithSearchPassword(const QByteArray &stored) const;
    PasswordResult askSearchPassword(const QString &fileName);
    void forgetSearchPassword();
    void openFoundFile(const QString &path);
    void selectMatch(int length);
    QString pathOf(const QString &name) const;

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

    int m_findPosition = 0;
    // The search password, from its entry until the window closes. It is held as its key; a
    // password given that cannot be a key is held as none, and fails every file like any wrong
    // password.
    bool m_hasSearchPassword = false;
    std::optional<DocumentKey> m_searchKey;
    // Open from the start of a search until it ends; while a found file is shown, it stands at
    // that file and the search can go on from there.
    std::optional<FileEnumeration> m_enumeration;
};
