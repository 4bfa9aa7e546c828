/*
 * Exercises the find-in-files window against a temporary folder of plain and enciphered documents.
 * Each test builds a Search, which ties a FindInFiles window to a fake host, its document windows,
 * the file commands and a password asker that records each request. The test then drives the
 * window's controls by object name and checks which file is opened, what text is selected, which
 * passwords were asked for and which messages appeared. The search advances in steps on the event
 * loop, so finish() pumps events until isSearching() turns false before anything is checked.
 */
#include "documents/documentcipher.h"
#include "documents/documentfiles.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/findinfiles.h"
#include "tests/documents/fakedocumenthost.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace std::chrono_literals;

namespace {

// A first line that the editor leaves out of the shown document, so selection offsets count from
// the line after it.
const QString Marker = QStringLiteral("CHHEX:978678");
// The message each test expects when a search ends with no further match.
const QString NotFound = QStringLiteral("Zadaný text nebyl nalezen.");
// The message expected when a search would open a document while nine windows are already open.
const QString SearchLimit =
    QStringLiteral("Může být otevřeno nejvíce 9 oken. K dalšímu hledání je zapotřebí alespoň jedno okno zavřít.");

// Answers like FakePasswordAsker and keeps every request whole.
class RecordingAsker final : public PasswordAsker {
public:
    // The request is stored before the queued answer is taken, so a test can check each prompt's
    // caption, cancel text and flags even when the reply was a skip or an abort.
    PasswordReply askPassword(const PasswordRequest &request) override
    {
        requests.append(request);
        return answers.askPassword(request);
    }
    // Read from the fake asker rather than from requests; each prompt's caption appears here in
    // the order it was shown.
    QStringList captions() const { return answers.captions; }

    // The replies are queued by each test in order (answer, cancel or an Abort entry), and each
    // prompt takes the next one.
    FakePasswordAsker answers;
    // Every request seen, so the tests can count prompts and confirm that a password is reused or
    // forgotten.
    QList<PasswordRequest> requests;
};

// A folder of saved documents, the document windows and file commands of one main window, and
// the find window over that folder.
struct Search {
    // Members are built in declaration order, so dir must come before host, windows before files
    // and find, and passwords before files.
    QTemporaryDir dir;
    FakeDocumentHost host{dir.path()};
    DocumentWindows windows{host};
    RecordingAsker passwords;
    DocumentFiles files{windows, host, passwords};
    FindInFiles find{host, windows};

    // One new document is opened here, so every test starts with one open window; a search that
    // opens a file raises openCount to 2.
    Search()
    {
        host.attach(windows);
        windows.openNewDocument();
        find.useFileCommands(files, passwords);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // QVERIFY returns from this void helper on failure, so nothing is written and the calling test
    // records the failure.
    void put(const QString &name, const QStringList &lines) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encodeDocumentText(lines));
    }

    void putEnciphered(const QString &name, const QStringList &lines, const QString &password) const
    {
        // checkPassword's key is dereferenced directly, so the helper expects a password that
        // yields a key, as every password passed here does.
        const std::optional<QByteArray> file = sealDocument(encodeDocumentText(lines), *checkPassword(password).key);
        QVERIFY(file);
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*file);
    }

    template <typename T = QPushButton>
    T *control(const char *name) const
    {
        // Controls are looked up by their object names (Edit1, Button1 and so on); qFatal stops
        // the whole run if a name is missing.
        T *found = find.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    bool enabled(const char *button) const { return control(button)->isEnabled(); }

    // Lets the event loop run until the search through the files stops, as a user waits for it.
    void finish()
    {
        // Bounded at 100000 turns so that a search that never stops fails the test instead of
        // hanging it.
        for (int turn = 0; find.isSearching(); ++turn) {
            if (turn == 100000)
                QFAIL("the search does not stop");
            QCoreApplication::processEvents();
        }
    }

    void press(const char *button)
    {
        // Checking that the button is enabled first makes pressing a disabled button a test
        // failure rather than a silent no-op.
        QVERIFY2(enabled(button), button);
        control(button)->click();
        finish();
    }

    // Shows the window and searches the folder for `text` from the first file.
    void start(const QString &text)
    {
        // The window is shown first because showing it can change the folder it lists.
        find.showInFront();
        control<QLineEdit>("Edit1")->setText(text);
        press("Button1");
    }

    QString shownFile() const { return windows.currentSlot().fileName; }
    QString selection() const { return host.edit.textCursor().selectedText(); }
    int selectionStart() const { return host.edit.textCursor().selectionStart(); }
    QStringList messages() const { return host.fakePrompts.texts(); }
};

QString wrongPasswordIn(const QString &path)
{
    return QStringLiteral("Chybné heslo v souboru: ") + QDir::toNativeSeparators(path);
}

} // namespace

class TestFindInFiles : public QObject {
    Q_OBJECT

private slots:
    void windowAtStart()
    {
        Search s;
        // Before the window is first shown, only Button3 is enabled, no position has been found
        // and the window is hidden.
        QCOMPARE(s.find.objectName(), QStringLiteral("Form10"));
        QCOMPARE(s.find.windowTitle(), QStringLiteral("Hledat"));
        QCOMPARE(s.control("Button1")->text(), QStringLiteral("> V souborech < "));
        QCOMPARE(s.find.findPosition(), 0);
        for (const char *button : {"Button1", "Button2", "Button4", "Button5"})
            QVERIFY2(!s.enabled(button), button);
        QVERIFY(s.enabled("Button3"));
        QVERIFY(!s.find.isVisible());
    }

    // The documents folder is known once the settings are read, after the window is made; the
    // window goes there when it is first shown, creating the folder as the file dialogs do, and
    // stays in the folder the user chose from then on. A folder that cannot be made leaves the
    // current one.
    void startsInTheDocumentsFolder_data()
    {
        QTest::addColumn<QString>("documents");
        QTest::addColumn<bool>("made");
        QTest::newRow("under hidden folders") << QStringLiteral(".local/share/Hexora/Data") << true;
        QTest::newRow("cannot be made") << QStringLiteral("soubor/Data") << false;
    }

    // The "soubor" file blocks the "soubor/Data" row, since no folder can be created beneath a
    // file, so the directory falls back to the current path.
    void startsInTheDocumentsFolder()
    {
        QFETCH(QString, documents);
        QFETCH(bool, made);
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath(QStringLiteral("soubor"))).open(QIODevice::WriteOnly));
        FakeDocumentHost host;
        DocumentWindows windows{host};
        FindInFiles find{host, windows};
        QCOMPARE(find.directory(), QString());

        host.folder = dir.filePath(documents);  // the settings are read
        find.showInFront();
        QCOMPARE(find.directory(), made ? host.folder : QDir::currentPath());
        QCOMPARE(QFileInfo(host.folder).isDir(), made);

        // After the user picks a folder, closing and showing the window again keeps that folder
        // instead of returning to the documents folder.
        find.setDirectory(dir.path());
        find.close();
        find.showInFront();
        QCOMPARE(find.directory(), QDir(dir.path()).absolutePath());
    }

    void defaultPlaceFollowsTheMainWindowsHeight()
    {
        // With a main window height of 1000 the expected place is (9, 96).
        QCOMPARE(defaultFindInFilesPlace(1000), QPoint(9, 96));
    }

    // The list holds only .txt and .txg files, sorted by name, so poznámka.dat is left out and
    // C.txg comes after A.txt and B.txt.
    void fileListAndOpeningTheSelectedFile()
    {
        Search s;
        s.put(QStringLiteral("B.txt"), {QStringLiteral("Bé")});
        s.put(QStringLiteral("A.txt"), {QStringLiteral("Á")});
        s.putEnciphered(QStringLiteral("C.txg"), {QStringLiteral("Cé")}, QStringLiteral("heslo"));
        s.put(QStringLiteral("poznámka.dat"), {QStringLiteral("jiné")});
        s.find.showInFront();

        auto *list = s.control<QListWidget>("FileListBox1");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        QCOMPARE(names, QStringList({QStringLiteral("A.txt"), QStringLiteral("B.txt"), QStringLiteral("C.txg")}));
        QVERIFY(!s.enabled("Button4"));

        // Button4 is enabled only once a row is selected; opening a plain file asks for no
        // password.
        list->setCurrentRow(1);
        QVERIFY(s.enabled("Button4"));
        s.press("Button4");
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("B.txt")));
        QCOMPARE(s.host.edit.toPlainText(), QStringLiteral("Bé"));
        QVERIFY(s.passwords.requests.isEmpty());

        // Another folder: its files, and a search there starts afresh.
        QDir(s.dir.path()).mkdir(QStringLiteral("prázdná"));
        // The new folder is empty, so the list clears and Button4 becomes disabled again.
        s.find.setDirectory(s.path(QStringLiteral("prázdná")));
        QCOMPARE(list->count(), 0);
        QVERIFY(!s.enabled("Button4"));
    }

    // Plain files are searched before enciphered ones; the match is selected as the editor shows
    // the document, without its marker line.
    void plainFilesFirstThenEnciphered()
    {
        Search s;
        // A.txt has no match. In B.txt the marker line is hidden, so the match sits in "Otázka:
        // Kámen v řece" at offset 8, after the eight characters of "Otázka: ".
        s.put(QStringLiteral("A.txt"), {QStringLiteral("Otázka: zítra"), QStringLiteral("Nic tu není.")});
        s.put(QStringLiteral("B.txt"), {Marker, QStringLiteral("Otázka: Kámen v řece"), QStringLiteral("Druhý kámen")});
        s.putEnciphered(QStringLiteral("C.txg"), {QStringLiteral("Kámen mudrců")}, QStringLiteral("heslo"));

        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("B.txt")));
        QCOMPARE(s.selection(), QStringLiteral("Kámen"));
        QCOMPARE(s.selectionStart(), 8);
        QCOMPARE(s.find.findPosition(), 8);
        QVERIFY(s.passwords.requests.isEmpty());
        // After a match, Button5 continues to the next file and Button1 stays disabled until the
        // search ends.
        QVERIFY(s.enabled("Button5"));
        QVERIFY(!s.enabled("Button1"));

        s.passwords.answers.answer(QStringLiteral("heslo"));
        s.press("Button5");
        QCOMPARE(s.passwords.captions(), QStringList{QStringLiteral("Heslo - C.txg")});
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C.txg")));
        QCOMPARE(s.selection(), QStringLiteral("Kámen"));
        QCOMPARE(s.selectionStart(), 0);

        // No file is left, so the not-found message appears. The three open windows are the
        // starting one, B.txt and C.txg.
        s.press("Button5");
        QCOMPARE(s.messages(), QStringList{NotFound});
        QCOMPARE(s.windows.openCount(), 3);
        QVERIFY(!s.enabled("Button5"));
        QVERIFY(s.enabled("Button1"));
    }

    // A search prompt offers a skip as its cancel button and also an abort, and it hides the typed
    // text.
    void searchPasswordRequest()
    {
        Search s;
        s.putEnciphered(QStringLiteral("C.txg"), {QStringLiteral("Kámen")}, QStringLiteral("heslo"));
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.passwords.requests.size(), 1);
        const PasswordRequest &asked = s.passwords.requests.first();
        QCOMPARE(asked.caption, QStringLiteral("Heslo - C.txg"));
        QCOMPARE(asked.cancelText, QStringLiteral("Přeskočit"));
        QVERIFY(asked.offerAbort);
        QCOMPARE(asked.hiddenText, std::optional<bool>(true));
    }

    // One password serves every enciphered file while the window is open.
    void passwordAskedOnce()
    {
        Search s;
        s.putEnciphered(QStringLiteral("C1.txg"), {QStringLiteral("první kámen")}, QStringLiteral("heslo"));
        s.putEnciphered(QStringLiteral("C2.txg"), {QStringLiteral("druhý kámen")}, QStringLiteral("heslo"));
        // The surrounding spaces are expected not to matter: files sealed with "heslo" still open.
        s.passwords.answers.answer(QStringLiteral("  heslo "));
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C1.txg")));
        s.press("Button5");
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C2.txg")));
        QCOMPARE(s.selection(), QStringLiteral("kámen"));
        // The second enciphered file uses the stored password, so only one request is made.
        QCOMPARE(s.passwords.requests.size(), 1);
        QVERIFY(s.messages().isEmpty());
    }

    // A file named ".TXT" in capitals is listed with the plain files but read as enciphered; the
    // enciphered files are searched after it all the same.
    void capitalExtensionIsEnciphered()
    {
        Search s;
        s.put(QStringLiteral("M.txt"), {QStringLiteral("nic")});
        // Z.TXT holds no match, but the password given for it is kept and opens Q.txg without
        // another prompt.
        s.putEnciphered(QStringLiteral("Z.TXT"), {QStringLiteral("také nic")}, QStringLiteral("heslo"));
        s.putEnciphered(QStringLiteral("Q.txg"), {QStringLiteral("kámen")}, QStringLiteral("heslo"));
        s.passwords.answers.answer(QStringLiteral("heslo"));
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.passwords.captions(), QStringList{QStringLiteral("Heslo - Z.TXT")});
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("Q.txg")));
        QVERIFY(s.messages().isEmpty());
    }

    void searchOptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("found");
        // The rows cover each combination: case-insensitive matching finds "KAMENY", matching case
        // rejects it, whole words rejects "Kamen" inside "KAMENY" and "Kameny", and the exact
        // whole word "Kameny" is found.
        QTest::newRow("small letters find capitals") << "kameny" << false << false << true;
        QTest::newRow("with letter case") << "kameny" << true << false << false;
        QTest::newRow("part of a word") << "Kamen" << false << true << false;
        QTest::newRow("a whole word") << "Kameny" << true << true << true;
    }

    void searchOptions()
    {
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(bool, found);
        Search s;
        s.put(QStringLiteral("O.txt"), {QStringLiteral("KAMENY leží u cesty."), QStringLiteral("Kameny.")});
        s.control<QCheckBox>("CheckBox1")->setChecked(matchCase);
        s.control<QCheckBox>("CheckBox2")->setChecked(wholeWords);
        s.start(text);
        // A found match opens the file next to the starting window, giving 2; otherwise only the
        // starting window remains and the not-found message appears.
        QCOMPARE(s.windows.openCount(), found ? 2 : 1);
        QCOMPARE(s.messages(), found ? QStringList() : QStringList{NotFound});
    }

    void noFileHoldsTheText()
    {
        Search s;
        s.put(QStringLiteral("A.txt"), {QStringLiteral("Otázka")});
        s.put(QStringLiteral("prázdný.txt"), {});
        s.host.edit.setPlainText(QStringLiteral("kámen v editoru"));  // an empty file is not the editor
        // The surrounding spaces are expected to be stripped from the field before searching. The
        // editor's own text must not count as the contents of the empty file.
        s.start(QStringLiteral(" kámen  "));
        QCOMPARE(s.control<QLineEdit>("Edit1")->text(), QStringLiteral("kámen"));
        QCOMPARE(s.messages(), QStringList{NotFound});
        QCOMPARE(s.windows.openCount(), 1);
        QVERIFY(s.passwords.requests.isEmpty());
        // With nothing found, Button1 is enabled again and Button5 is disabled.
        QVERIFY(s.enabled("Button1"));
        QVERIFY(!s.enabled("Button5"));
    }

    void nextMatchInTheShownDocument()
    {
        Search s;
        s.put(QStringLiteral("B.txt"), {QStringLiteral("Otázka: Kámen v řece"), QStringLiteral("Druhý kámen")});
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.selectionStart(), 8);

        // Button2 searches onward in the shown document. Line one has 20 characters plus a
        // paragraph break, and "Druhý " adds 6, so the second match starts at 27.
        s.press("Button2");
        QCOMPARE(s.selectionStart(), 27);
        QCOMPARE(s.selection(), QStringLiteral("kámen"));
        QVERIFY(s.messages().isEmpty());

        // Past the last match the not-found message appears and findPosition is set to -1, which
        // marks that the next search starts again at the top.
        s.press("Button2");
        QCOMPARE(s.messages(), QStringList{NotFound});
        QCOMPARE(s.find.findPosition(), -1);

        // After nothing was found the search starts at the top again...
        s.press("Button2");
        QCOMPARE(s.selectionStart(), 8);
        // The second press finds 27 and the third reaches the end again, so findPosition returns
        // to -1.
        s.press("Button2");
        s.press("Button2");
        QCOMPARE(s.find.findPosition(), -1);

        // ...unless the user clicked into the document: then it starts at the caret.
        QTest::mousePress(s.host.edit.viewport(), Qt::LeftButton);
        // A click in the viewport sets findPosition to 0, which makes the next search start at the
        // caret instead of the top.
        QCOMPARE(s.find.findPosition(), 0);
        QTextCursor caret(s.host.edit.document());
        // Position 20 is the end of the first line, past the match at 8, so the next match found
        // is the one at 27.
        caret.setPosition(20);
        s.host.edit.setTextCursor(caret);
        s.press("Button2");
        QCOMPARE(s.selectionStart(), 27);
    }

    // A password that cannot be a key is held like any wrong one.
    void wrongPasswordThenSkip_data()
    {
        // Each row is a password expected to fail on C1.txg, whether it is simply wrong or cannot
        // become a key at all.
        QTest::addColumn<QString>("wrong");
        QTest::newRow("wrong") << QStringLiteral("špatné");
        QTest::newRow("outside the code page") << QStringLiteral("jedno☯");
        QTest::newRow("256 characters") << QString(256, u'h');
        QTest::newRow("refused key") << QStringLiteral("heslo31495");
    }

    void wrongPasswordThenSkip()
    {
        QFETCH(QString, wrong);
        Search s;
        const QString c1 = s.path(QStringLiteral("C1.txg"));
        const QString c2 = s.path(QStringLiteral("C2.txg"));
        s.putEnciphered(QStringLiteral("C1.txg"), {QStringLiteral("kámen")}, QStringLiteral("jedno"));
        s.putEnciphered(QStringLiteral("C2.txg"), {QStringLiteral("kámen")}, QStringLiteral("druhé"));
        s.passwords.answers.answer(wrong);
        // The replies are taken in order: the wrong one for C1, a skip at C1's second prompt, then
        // C2's own password.
        s.passwords.answers.cancel();  // "Přeskočit"
        s.passwords.answers.answer(QStringLiteral("druhé"));
        s.start(QStringLiteral("kámen"));

        // The wrong password is tried on the next file before anything is asked.
        QCOMPARE(s.passwords.captions(), QStringList({QStringLiteral("Heslo - C1.txg"), QStringLiteral("Heslo - C1.txg"),
                                                      QStringLiteral("Heslo - C2.txg")}));
        // Trace: C1 rejects the wrong password and is named, then asked again and skipped. C2
        // first tries the stored wrong password, is named, and is then asked and opened with
        // "druhé".
        QCOMPARE(s.messages(), QStringList({wrongPasswordIn(c1), wrongPasswordIn(c2)}));
        QCOMPARE(s.shownFile(), c2);
        QCOMPARE(s.windows.openCount(), 2);
    }

    void skipAtTheFirstPrompt()
    {
        Search s;
        s.putEnciphered(QStringLiteral("C1.txg"), {QStringLiteral("kámen")}, QStringLiteral("jedno"));
        s.putEnciphered(QStringLiteral("C2.txg"), {QStringLiteral("kámen")}, QStringLiteral("jedno"));
        // Skipping a prompt keeps no password, so C2 is asked for it separately.
        s.passwords.answers.cancel();
        s.passwords.answers.answer(QStringLiteral("jedno"));
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.passwords.captions(), QStringList({QStringLiteral("Heslo - C1.txg"), QStringLiteral("Heslo - C2.txg")}));
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C2.txg")));
        QVERIFY(s.messages().isEmpty());
    }

    void endClosesTheWindowAndForgetsThePassword_data()
    {
        QTest::addColumn<bool>("wrongFirst");
        QTest::newRow("at the first prompt") << false;
        QTest::newRow("after a wrong password") << true;
    }

    void endClosesTheWindowAndForgetsThePassword()
    {
        QFETCH(bool, wrongFirst);
        Search s;
        s.putEnciphered(QStringLiteral("C1.txg"), {QStringLiteral("kámen")}, QStringLiteral("jedno"));
        if (wrongFirst)
            s.passwords.answers.answer(QStringLiteral("špatné"));
        // An Abort reply ends the search: the window hides, nothing opens and no not-found message
        // appears.
        s.passwords.answers.replies.enqueue({PasswordResult::Abort, QString()});  // "Ukončit"
        s.start(QStringLiteral("kámen"));
        QVERIFY(!s.find.isVisible());
        QCOMPARE(s.windows.openCount(), 1);
        QVERIFY(!s.messages().contains(NotFound));
        QVERIFY(!s.enabled("Button5"));

        // The next search must ask again because the abort forgot the password; exactly one more
        // request is expected.
        const qsizetype asked = s.passwords.requests.size();
        s.passwords.answers.answer(QStringLiteral("jedno"));
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.passwords.requests.size(), asked + 1);
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C1.txg")));
    }

    void passwordForgottenWhenTheWindowCloses()
    {
        Search s;
        s.putEnciphered(QStringLiteral("C1.txg"), {QStringLiteral("kámen")}, QStringLiteral("jedno"));
        s.putEnciphered(QStringLiteral("C2.txg"), {QStringLiteral("kámen")}, QStringLiteral("jedno"));
        s.passwords.answers.answer(QStringLiteral("jedno"));
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C1.txg")));

        // Button3 closes the window, which ends the search and forgets the password.
        s.press("Button3");
        QVERIFY(!s.find.isVisible());
        QVERIFY(!s.enabled("Button5"));

        // Shown again, the search starts from the first file and needs the password anew.
        s.find.showInFront();
        QVERIFY(!s.enabled("Button5"));
        s.passwords.answers.answer(QStringLiteral("jedno"));
        // The new search starts again at C1.txg, which is still open from the first search, so the
        // user is told it is already open. The password request count rises to 2.
        s.press("Button1");
        QCOMPARE(s.passwords.requests.size(), 2);
        QCOMPARE(s.messages(), QStringList{QStringLiteral("Soubor %1 je již otevřený.")
                                               .arg(QDir::toNativeSeparators(s.path(QStringLiteral("C1.txg"))))});
    }

    void changingTheTextEndsTheSearch()
    {
        Search s;
        s.put(QStringLiteral("A.txt"), {QStringLiteral("kámen")});
        s.put(QStringLiteral("B.txt"), {QStringLiteral("kámen")});
        s.start(QStringLiteral("kámen"));
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("A.txt")));
        QVERIFY(s.enabled("Button5"));

        // Any change to the search text ends the search, so Button5 is disabled; text that is not
        // blank keeps Button1 enabled.
        s.control<QLineEdit>("Edit1")->setText(QStringLiteral("kámen "));
        QVERIFY(!s.enabled("Button5"));
        QVERIFY(s.enabled("Button1"));
        // Text that is only blank leaves nothing to search for, so every search button is
        // disabled.
        s.control<QLineEdit>("Edit1")->setText(QStringLiteral(" "));
        for (const char *button : {"Button1", "Button2", "Button5"})
            QVERIFY2(!s.enabled(button), button);
    }

    // The files are searched in steps with the event loop in between, so that the program
    // answers during a long search; the buttons that would start another one wait for its end.
    void searchRunsInSteps()
    {
        Search s;
        s.put(QStringLiteral("A.txt"), {QStringLiteral("nic")});
        s.put(QStringLiteral("B.txt"), {QStringLiteral("nic")});
        s.put(QStringLiteral("C.txt"), {QStringLiteral("kámen")});
        // A step time of zero makes each step examine one file, so continueSearch can advance the
        // search by hand.
        s.find.setStepTime(0ms);  // a file a step
        s.find.showInFront();
        s.control<QLineEdit>("Edit1")->setText(QStringLiteral("kámen"));
        // The click starts the search without waiting for it; while it runs, Button1 and Button5
        // are disabled but Button2 is still enabled.
        s.control("Button1")->click();
        QVERIFY(s.find.isSearching());
        QVERIFY(!s.enabled("Button1"));
        QVERIFY(!s.enabled("Button5"));
        QVERIFY(s.enabled("Button2"));

        s.find.continueSearch();
        s.find.continueSearch();
        QVERIFY(s.find.isSearching());
        QCOMPARE(s.windows.openCount(), 1);
        QCOMPARE(s.find.findPosition(), -1);  // the last file examined holds nothing

        // This step reaches C.txt, which matches, so the search stops and C.txt is shown.
        s.find.continueSearch();
        QVERIFY(!s.find.isSearching());
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C.txt")));
        QVERIFY(s.enabled("Button5"));
        QVERIFY(!s.enabled("Button1"));
    }

    // Esc or closing the window ends a search as "Ukončit" does: the window closes and forgets
    // the password. A new search text or another folder ends it and the window stays. Either way
    // nothing more is opened or said, and the next search starts from the first file.
    void endingASearchUnderWay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("windowStays");
        QTest::newRow("Esc") << QStringLiteral("Esc") << false;
        QTest::newRow("Zavřít") << QStringLiteral("Button3") << false;
        QTest::newRow("new search text") << QStringLiteral("text") << true;
        QTest::newRow("another folder") << QStringLiteral("folder") << true;
    }

    void endingASearchUnderWay()
    {
        QFETCH(QString, how);
        QFETCH(bool, windowStays);
        Search s;
        QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("jinde")));
        s.put(QStringLiteral("A.txt"), {QStringLiteral("nic")});
        s.putEnciphered(QStringLiteral("C1.txg"), {QStringLiteral("nic")}, QStringLiteral("heslo"));
        s.putEnciphered(QStringLiteral("C2.txg"), {QStringLiteral("kámen")}, QStringLiteral("heslo"));
        s.passwords.answers.answer(QStringLiteral("heslo"));
        s.find.setStepTime(0ms);
        s.find.showInFront();
        // The key click below needs the window to be active to reach it.
        QVERIFY(QTest::qWaitForWindowActive(&s.find));
        QTest::keyClick(&s.find, Qt::Key_Escape);  // without a search, Esc leaves the window alone
        QVERIFY(s.find.isVisible());

        s.control<QLineEdit>("Edit1")->setText(QStringLiteral("kámen"));
        s.control("Button1")->click();
        // At this point the plain file is done and one password prompt has been answered, while
        // the search is still under way.
        s.find.continueSearch();
        s.find.continueSearch();
        QCOMPARE(s.passwords.requests.size(), 1);
        QVERIFY(s.find.isSearching());

        if (how == u"Esc")
            QTest::keyClick(&s.find, Qt::Key_Escape);
        else if (how == u"Button3")
            s.control("Button3")->click();
        else if (how == u"text")
            s.control<QLineEdit>("Edit1")->setText(QStringLiteral("kámen "));
        else
            s.find.setDirectory(s.path(QStringLiteral("jinde")));
        QVERIFY(!s.find.isSearching());
        // A few event loop turns give any pending step a chance to run, proving that nothing more
        // is opened or said.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(s.windows.openCount(), 1);
        QVERIFY(s.messages().isEmpty());
        QCOMPARE(s.find.isVisible(), windowStays);
        QVERIFY(!s.enabled("Button5"));
        // The test expects Button1 to be disabled after moving to the empty "jinde" folder, and
        // enabled in each other case.
        QCOMPARE(s.enabled("Button1"), how != u"folder");

        s.find.showInFront();
        s.find.setDirectory(s.dir.path());
        s.passwords.answers.answer(QStringLiteral("heslo"));
        s.press("Button1");
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("C2.txg")));
        // If the window stayed open the password was kept and no new request is made; if it
        // closed, one more request is expected.
        QCOMPARE(s.passwords.requests.size(), windowStays ? 1 : 2);
    }

#ifdef Q_OS_UNIX
    // A file that cannot be read is named with the reason and skipped; one that is not a file at
    // all, such as a pipe, does not keep the search waiting for a writer.
    void unreadableFileSkipped()
    {
        Search s;
        const QString pipe = s.path(QStringLiteral("fronta"));
        // A pipe with no writer would block an ordinary open; A.txt links to it so it is listed as
        // a plain file.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, s.path(QStringLiteral("A.txt"))));
        s.put(QStringLiteral("B.txt"), {QStringLiteral("kámen")});
        s.start(QStringLiteral("kámen"));
        // The message names the file with native separators and gives the reason, and the search
        // goes on to B.txt.
        QCOMPARE(s.messages(), QStringList{QStringLiteral("Soubor \"%1\" nelze otevřít.\nNejde o obyčejný soubor.")
                                               .arg(QDir::toNativeSeparators(s.path(QStringLiteral("A.txt"))))});
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("B.txt")));
    }
#endif

    void limitOfNineDocuments()
    {
        Search s;
        s.put(QStringLiteral("A.txt"), {QStringLiteral("kámen a kámen")});
        s.put(QStringLiteral("B.txt"), {QStringLiteral("kámen")});
        // The starting window plus seven new ones makes eight open windows.
        for (int n = 2; n <= 8; ++n)
            QVERIFY(s.windows.openNewDocument());

        s.start(QStringLiteral("kámen"));  // eight open: the ninth is the file found
        QCOMPARE(s.windows.openCount(), 9);
        QCOMPARE(s.shownFile(), s.path(QStringLiteral("A.txt")));

        // The limit message appears instead of the next file, and Button5 stays enabled so the
        // search can go on once a window is closed.
        s.press("Button5");
        QCOMPARE(s.messages(), QStringList{SearchLimit});
        QVERIFY(s.enabled("Button5"));
        s.control<QLineEdit>("Edit1")->setText(QStringLiteral("kámen "));
        // A fresh search with new text is also stopped by the limit, so the message appears a
        // second time.
        s.press("Button1");
        QCOMPARE(s.messages(), QStringList({SearchLimit, SearchLimit}));

        s.press("Button2");  // the shown document can still be searched
        // In "kámen a kámen" the second match starts at 8, after "kámen a ", and it is found
        // without any new message.
        QCOMPARE(s.selectionStart(), 8);
        QCOMPARE(s.messages().size(), 2);
    }
};

// The window, its controls and the event loop all need a running application, which this macro
// provides before it runs the slots.
QTEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
