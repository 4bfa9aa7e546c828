/*
 * Tests the file commands of the document windows with Qt Test: opening and saving plain and
 * enciphered documents, the questions and errors they show, and the password dialog. Each test
 * builds a Files fixture, which wires a FakeDocumentHost, a DocumentWindows, a FakePasswordAsker
 * and a DocumentFiles together inside a temporary folder. Answers to questions, file names for the
 * file dialogs and replies for the password dialog are queued on these objects before a command
 * runs, and the command takes them in turn. The test then compares what they recorded, such as
 * texts shown and captions asked, along with the bytes on disk. After every test, cleanup checks
 * that no override cursor is left and resets the promptsWhileBusy counter.
 */
#include "documents/documentcipher.h"
#include "documents/documentfiles.h"
#include "documents/documenttext.h"
#include "documents/documentwindows.h"
#include "documents/hexagrammarker.h"
#include "documents/passworddialog.h"
#include "documents/plaindocument.h"
#include "tests/documents/fakedocumenthost.h"
#include "tests/support/filesizelimit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

// Registers Answer with the meta-type system so that data functions can use it as a column type
// and the tests can read it back with QFETCH.
Q_DECLARE_METATYPE(Prompts::Answer)

namespace {

using Answer = Prompts::Answer;

// The marker line the fixture turns into a figure through HexagramMarker::figureIn. plainFile
// expects it as the first line of the file when marker saving is on.
const QString Marker = QStringLiteral("CHHEX:978678");
// A one-line reading with letters outside ASCII, so comparing file bytes also checks the code page
// conversion.
const QString Reading = QStringLiteral("Výklad: Čekání");
// The password used both by the file commands and by the direct cipher calls in putSealed and
// decipher. Both must derive the same key, or the round trips fail.
const QString Password = QStringLiteral("tajné heslo");

// Dereferences the optional that toCodePage1250 returns, so callers pass only text the code page
// can hold. The result gives the exact bytes a file is expected to contain.
QByteArray cp1250(const QString &text)
{
    return *toCodePage1250(text);
}

// The document windows and file commands of one main window, with files in a temporary folder.
struct Files {
    // Removed with its contents when the fixture goes out of scope, so each test starts with an
    // empty folder.
    QTemporaryDir dir;
    // The host's documents folder is "Data" inside the temporary folder and is not created here.
    // dialogsOfferBothKindsInTheDocumentsFolder checks that it exists after an open dialog.
    FakeDocumentHost host{dir.filePath(QStringLiteral("Data"))};
    // Members are built in declaration order, and each takes references to the ones above it.
    // Reordering host, windows, passwords and files would hand out references to objects not yet
    // built.
    DocumentWindows windows{host};
    FakePasswordAsker passwords;
    DocumentFiles files{windows, host, passwords};

    // Attaching the host before opening the first document means every test starts with one open,
    // unnamed document. Later checks rely on this: openCount() is 1, currentIndex() is 1 and the
    // caption reads "Hexora  Nový 1".
    Files()
    {
        host.attach(windows);
        windows.openNewDocument();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // A missing file and an empty one both give an empty array, so tests that must tell them apart
    // use QFile::exists instead.
    QByteArray contents(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A file holding `text` in the documents' code page.
    void put(const QString &name, const QString &text) const
    {
        // Writes through cp1250, so text a test puts on disk has the same encoding the file
        // commands read.
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cp1250(text));
    }

    // The current document after a consultation: the reading in the editor, the figure on the
    // panel.
    void writeReading()
    {
        // Puts the document into the state a finished consultation leaves. The reading is in the
        // editor, the figure is on the slot, the window is shown and marked modified, and the file
        // commands are told a reading is present.
        setDocumentLines(*windows.currentSlot().document, {Reading});
        windows.currentSlot().figure = HexagramMarker::figureIn(Marker);
        windows.showCurrentWindow();
        windows.markModified();
        files.setReadingPresent(true);
    }

    void saveAs(const QString &name)
    {
        // The file dialog takes this queued name. For a .txg name the caller must queue the
        // password and its confirmation before calling.
        host.fakePrompts.fileNames.enqueue(path(name));
        files.saveDocumentAs();
    }

    void open(const QString &name)
    {
        // Queues the name for the open dialog and runs the Open command, just as saveAs does for
        // Save As.
        host.fakePrompts.fileNames.enqueue(path(name));
        files.openCommand();
    }

    // Writes the bytes unchanged, with no code page step. Comparing the written count against the
    // size catches a short write.
    void putBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // An enciphered file made by the cipher itself, apart from the file commands.
    void putSealed(const QString &name, const QByteArray &text) const
    {
        // Seals with the key derived from Password, so the file is made by the cipher alone and
        // its reading can be tested apart from the save path.
        const std::optional<QByteArray> sealed = sealDocument(text, *checkPassword(Password).key);
        QVERIFY(sealed);
        putBytes(name, *sealed);
    }
};

// What the cipher itself reads from an enciphered file, apart from the file commands.
std::optional<OpenedDocument> decipher(const QByteArray &stored)
{
    // Reads a sealed file with the same key as putSealed. The result carries the text and a
    // damaged flag, which the tests compare against what the editor shows.
    return openDocument(stored, *checkPassword(Password).key);
}

} // namespace

// Each private slot is a test that Qt Test runs in turn. A slot named with the _data suffix
// supplies rows, and its test runs once per row.
class TestDocumentFiles : public QObject {
    Q_OBJECT

private slots:
    // Whatever a test did, no wait cursor is left behind and no question came up under one.
    void cleanup()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        // std::exchange resets the counter to zero before comparing, so a count left by one test
        // cannot also fail the next.
        QCOMPARE(std::exchange(promptsWhileBusy, 0), 0);
    }

    void dialogsOfferBothKindsInTheDocumentsFolder()
    {
        // The open filter first offers both extensions together, then each kind alone. The save
        // filter offers only the two kinds.
        QCOMPARE(DocumentFilters::openFilter(),
                 QStringLiteral("*.txt, *.txg (*.txt *.txg);;Textové soubory  *.txt (*.txt);;Šifrované soubory  *.txg (*.txg)"));
        QCOMPARE(DocumentFilters::saveFilter(),
                 QStringLiteral("Textový soubor  *.txt (*.txt);;Šifrovaný soubor  *.txg (*.txg)"));
        // extensionOf returns the extension, dot included, of the filter entry it is given.
        QCOMPARE(DocumentFilters::extensionOf(u"Šifrovaný soubor  *.txg (*.txg)"), QStringLiteral(".txg"));

        Files f;
        // No file name is queued, so the dialog reports a cancel.
        f.files.openCommand();  // cancelled
        QCOMPARE(f.host.fakePrompts.lastDirectory, f.host.folder);
        QCOMPARE(f.host.fakePrompts.lastFilter, DocumentFilters::openFilter());
        QVERIFY(QDir(f.host.folder).exists());
        // A cancelled open adds no window: only the fixture's own document is open.
        QCOMPARE(f.windows.openCount(), 1);
    }

    void plainFile_data()
    {
        QTest::addColumn<bool>("markerChecked");
        QTest::newRow("with the figure") << true;
        QTest::newRow("without the figure") << false;
    }

    void plainFile()
    {
        QFETCH(bool, markerChecked);
        Files f;
        // Marker saving is chosen before the reading is written and saved, so the first line of
        // the file depends on this row.
        f.files.setMarkerSaved(markerChecked);
        f.writeReading();
        f.saveAs(QStringLiteral("a.txt"));

        const QString path = f.path(QStringLiteral("a.txt"));
        // The expected file is the marker line, when it is saved, followed by the reading, each
        // line ending in CR LF.
        const QString text = (markerChecked ? Marker + QStringLiteral("\r\n") : QString()) + Reading + QStringLiteral("\r\n");
        QCOMPARE(f.contents(QStringLiteral("a.txt")), cp1250(text));
        QCOMPARE(f.host.captionText, QStringLiteral("Hexora [%1]").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(f.windows.currentSlot().title, path);
        QCOMPARE(f.host.entries[0]->text(), path);
        QVERIFY(!f.windows.currentSlot().modified);
        // With marker saving off, the save also clears the figure from the slot, so the document
        // no longer has one.
        QCOMPARE(f.windows.currentSlot().figure.has_value(), markerChecked);  // dropped for good

        f.windows.closeCurrentWindow();
        f.open(QStringLiteral("a.txt"));
        QCOMPARE(f.windows.currentSlot().fileName, path);
        QCOMPARE(f.host.captionText, QStringLiteral("Hexora  ") + path);
        QCOMPARE(f.host.edit.toPlainText(), Reading);
        // An opened document puts the cursor at the start of the text.
        QCOMPARE(f.host.edit.textCursor().position(), 0);
        QCOMPARE(f.host.shownFigure().has_value(), markerChecked);
        QVERIFY(!f.windows.currentSlot().modified);
    }

    void encipheredFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("markerChecked");
        QTest::newRow(".txg") << "a.txg" << true;
        QTest::newRow(".txg without the figure") << "a.txg" << false;
        // This row's name has the plain extension in capitals. The checks below still expect an
        // enciphered file for it, as for the other rows.
        QTest::newRow(".TXT in capitals") << "a.TXT" << true;
    }

    void encipheredFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, markerChecked);
        Files f;
        f.files.setMarkerSaved(markerChecked);
        f.writeReading();
        // The first reply has blanks around the password and the confirmation has none. The save
        // goes through, so surrounding blanks are trimmed before the two are compared.
        f.passwords.answer(QStringLiteral("  ") + Password + u' ');  // blanks around it do not count
        f.passwords.answer(Password);
        f.saveAs(name);

        // A save asks twice: once for the password and once for its confirmation.
        QCOMPARE(f.passwords.captions, (QStringList{"Heslo", "Potvrzení hesla"}));
        const QByteArray stored = f.contents(name);
        // The stored file is whole 8-byte blocks, more than one of them, and the reading cannot be
        // found in it as plain bytes.
        QCOMPARE(stored.size() % 8, 0);
        QVERIFY(stored.size() > 8);
        QVERIFY(!stored.contains(cp1250(Reading)));
        QVERIFY(!f.windows.currentSlot().modified);

        f.windows.closeCurrentWindow();
        // Opening asks only once, with no confirmation.
        f.passwords.answer(Password);
        f.open(name);
        QCOMPARE(f.windows.currentSlot().lines(), QStringList{Reading});
        QCOMPARE(f.windows.currentSlot().figure.has_value(), markerChecked);
        QCOMPARE(f.host.edit.toPlainText(), Reading);
        QCOMPARE(f.host.shownFigure().has_value(), markerChecked);
        QCOMPARE(f.windows.currentSlot().fileName, f.path(name));
    }

    // Opened and saved without an edit, a file keeps every byte, cycle after cycle: its line
    // breaks, its last line with or without one, the marker, bytes the code page leaves
    // unassigned. The enciphered files are made and read back by the cipher alone.
    void savingUnchangedKeepsEveryByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("figure");
        // Czech text with a blank line inside, every line ending in CR LF. The marked row adds the
        // marker line in front.
        const QByteArray czech = cp1250(QStringLiteral("Otázka: kůň?\r\n\r\nVýklad: Čekání\r\n"));
        const QByteArray marked = "CHHEX:978678\r\n" + czech;
        QTest::newRow("plain") << "a.txt" << czech << false;
        QTest::newRow("plain with the figure") << "a.txt" << marked << true;
        QTest::newRow("plain, LF alone") << "a.txt" << QByteArray("CHHEX:978678\nOtazka\n\nVyklad\n") << true;
        QTest::newRow("plain, CR alone") << "a.txt" << QByteArray("Otazka\r\rVyklad\r") << false;
        QTest::newRow("plain, last line without a break") << "a.txt" << QByteArray("Otazka\r\nVyklad") << false;
        // Bytes the code page leaves unassigned must come back unchanged, even though they have no
        // character.
        QTest::newRow("plain, unassigned bytes") << "a.txt" << QByteArray("\x81\x83\x88\x90\x98\xa0\r\n") << false;
        QTest::newRow("plain, empty") << "a.txt" << QByteArray() << false;
        QTest::newRow("enciphered") << "a.txg" << czech << false;
        QTest::newRow("enciphered with the figure") << "a.txg" << marked << true;
        QTest::newRow("enciphered, last line without a break") << "a.txg" << QByteArray("Otazka\r\nVyklad") << false;
    }

    void savingUnchangedKeepsEveryByte()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(bool, figure);
        // Only the .txg extension, in lower case, decides which rows are sealed and which are
        // written raw.
        const bool enciphered = name.endsWith(QStringLiteral(".txg"));
        Files f;
        if (enciphered)
            f.putSealed(name, text);
        else
            f.putBytes(name, text);
        const QByteArray stored = f.contents(name);

        // Two cycles, so the second opens the file the first one saved and checks that nothing
        // drifts across repeated saves.
        for (int cycle = 0; cycle < 2; ++cycle) {
            // One password is queued to open and two to save. An enciphered row uses all three.
            f.passwords.answer(Password);
            f.open(name);
            QCOMPARE(f.host.shownFigure().has_value(), figure);
            f.files.setReadingPresent(figure);  // as the consultation takes up a figure shown
            f.passwords.answer(Password);
            f.passwords.answer(Password);
            f.files.saveDocument(true);
            // An unchanged document saves without any question or message.
            QVERIFY(f.host.fakePrompts.shown.isEmpty());
            QVERIFY(!f.windows.currentSlot().modified);
            QCOMPARE(f.contents(name), stored);
            if (enciphered)
                QCOMPARE(decipher(f.contents(name))->text, text);
            f.windows.closeCurrentWindow();
        }
    }

    // Only the text before a byte 0 can be a document. The user hears of it when opening, and
    // a save that would cut the file there asks first.
    void fileWithAByteZero_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("plain, cut") << "a.txt" << Answer::Yes;
        QTest::newRow("plain, kept") << "a.txt" << Answer::No;
        QTest::newRow("enciphered, cut") << "a.txg" << Answer::Yes;
    }

    void fileWithAByteZero()
    {
        QFETCH(QString, name);
        QFETCH(Answer, answer);
        const bool enciphered = name.endsWith(QStringLiteral(".txg"));
        // A byte 0 inside the second line. Everything from it onward is outside the document.
        const QByteArray text = QByteArray("Otazka\r\npred nulou") + '\0' + QByteArray("za nulou\r\n");
        Files f;
        if (enciphered)
            f.putSealed(name, text);
        else
            f.putBytes(name, text);
        const QByteArray stored = f.contents(name);
        // The messages show the path with native separators.
        const QString path = QDir::toNativeSeparators(f.path(name));

        f.passwords.answer(Password);
        f.open(name);
        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Soubor \"%1\" obsahuje bajt 0 (binární data). "
                                            "Dokument ukazuje jen text, který mu předchází.").arg(path)});
        // The editor holds only the text before the 0, with its CR LF shown as a single line
        // break.
        QCOMPARE(f.host.edit.toPlainText(), QStringLiteral("Otazka\npred nulou"));
        // Cleared so the next comparison sees only the question the save asks.
        f.host.fakePrompts.shown.clear();

        // Answers the question about losing the part after the 0.
        f.host.fakePrompts.answers.enqueue(answer);
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        f.files.saveDocument(true);
        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Dokument neobsahuje celý soubor \"%1\": část, kterou nešlo přečíst jako text, "
                                            "by se uložením ztratila. Chcete jej přesto uložit?").arg(path)});
        // Answering No writes nothing and keeps the document's file name.
        if (answer == Answer::No) {
            QCOMPARE(f.contents(name), stored);
            QCOMPARE(f.windows.currentSlot().fileName, f.path(name));  // a save from the menu keeps it
            return;
        }
        const QByteArray cut("Otazka\r\npred nulou");
        // Answering Yes leaves only the bytes before the 0. The last line keeps having no break,
        // because that part had none.
        QCOMPARE(enciphered ? decipher(f.contents(name))->text : f.contents(name), cut);

        // The file is the document now: the next save has nothing to ask.
        f.host.fakePrompts.shown.clear();
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        f.files.saveDocument(true);
        QVERIFY(f.host.fakePrompts.shown.isEmpty());
    }

    // A file that never ends, like one of zeros, opens as what it holds before its first 0.
    void endlessFileOfZeros()
    {
        Files f;
        // The skip comes after the fixture is built, so its temporary folder is still removed.
        if (!QFile::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        // A link to /dev/zero gives a file that never ends. Opening can only finish if reading
        // stops at the first byte, which is a 0.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), f.path(QStringLiteral("nuly.txt"))));
        f.open(QStringLiteral("nuly.txt"));
        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        QVERIFY(f.host.fakePrompts.texts().first().contains(QStringLiteral("bajt 0")));
        // A second window opens even so, with an empty document.
        QCOMPARE(f.windows.openCount(), 2);
        QVERIFY(f.windows.editorLines().isEmpty());
    }

    // A damaged enciphered file opens with what the cipher can read of it, and says so.
    void damagedEncipheredFile()
    {
        Files f;
        const QByteArray text = cp1250(QStringLiteral("první\r\ndruhý\r\ntřetí a poslední\r\n"));
        f.putSealed(QStringLiteral("a.txg"), text);
        QByteArray stored = f.contents(QStringLiteral("a.txg"));
        // Dropping the last 8 bytes removes one whole block, because the sealed file is made of
        // 8-byte blocks.
        stored.chop(8);  // cut short, as by a failed copy
        f.putBytes(QStringLiteral("a.txg"), stored);
        // The cipher still returns text for the shortened file but flags it as damaged. The test
        // uses this result as the expectation for the editor.
        const std::optional<OpenedDocument> readable = decipher(stored);
        QVERIFY(readable && readable->damaged);

        f.passwords.answer(Password);
        f.open(QStringLiteral("a.txg"));
        const QString path = QDir::toNativeSeparators(f.path(QStringLiteral("a.txg")));
        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Soubor \"%1\" je poškozený. Dokument ukazuje jen to, co se z něj "
                                            "podařilo přečíst.").arg(path)});
        // The editor's lines equal the cipher's text run through decodeDocumentText, and they
        // include the first line.
        QCOMPARE(f.windows.editorLines(), decodeDocumentText(readable->text));
        QVERIFY(f.windows.editorLines().contains(QStringLiteral("první")));

        f.host.fakePrompts.shown.clear();
        // No is queued for the question the save asks about a damaged file.
        f.host.fakePrompts.answers.enqueue(Answer::No);
        f.files.saveDocument(true);
        // Exactly one yes/no question is shown, and after No the file keeps its shortened bytes.
        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        QCOMPARE(f.host.fakePrompts.shown[0].kind, FakePrompts::Shown::YesNo);
        QCOMPARE(f.contents(QStringLiteral("a.txg")), stored);
    }

    // Two documents saved onto one file would overwrite each other's text: Save As refuses a
    // file another document holds, under its own name or another (a link to it).
    void saveAsOntoAFileOpenElsewhere_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the same name") << "a.txt" << true;
        QTest::newRow("a link to it") << "odkaz.txt" << true;
        QTest::newRow("a file no document holds") << "b.txt" << false;
    }

    void saveAsOntoAFileOpenElsewhere()
    {
        QFETCH(QString, target);
        QFETCH(bool, refused);
        Files f;
        f.put(QStringLiteral("a.txt"), QStringLiteral("první\r\n"));
        // QFile::link makes odkaz.txt a symbolic link to a.txt, so one file is reached under two
        // names.
        QVERIFY(QFile::link(f.path(QStringLiteral("a.txt")), f.path(QStringLiteral("odkaz.txt"))));
        f.open(QStringLiteral("a.txt"));
        const int first = f.windows.currentIndex();
        // A second document is opened and modified, and it has no file name yet.
        QVERIFY(f.windows.openNewDocument());
        f.host.edit.setPlainText(QStringLiteral("druhý"));
        f.windows.markModified();

        // The close asks whether to save. Yes leads to Save As, which takes the file name queued
        // on the next line.
        f.host.fakePrompts.answers.enqueue(Answer::Yes);  // the close question
        f.host.fakePrompts.fileNames.enqueue(f.path(target));
        f.windows.closeCurrentWindow();  // Yes runs Save As, as the document has no file yet

        if (!refused) {
            QCOMPARE(f.contents(target), cp1250(QStringLiteral("druhý\r\n")));
            // When Save As is allowed, the text is written and the window closes, so the first
            // document is current again.
            QCOMPARE(f.windows.currentIndex(), first);
            return;
        }
        QCOMPARE(f.host.fakePrompts.texts().last(),
                 QStringLiteral("Soubor \"%1\" je otevřený v jiném okně. Dokument nebyl uložen: zvolte jiný název, "
                                "nebo nejprve zavřete okno s tímto souborem.")
                     .arg(QDir::toNativeSeparators(f.path(target))));
        QCOMPARE(f.contents(QStringLiteral("a.txt")), cp1250(QStringLiteral("první\r\n")));
        // When Save As is refused, the close stops. The second document stays open and modified,
        // with no file name, and its text is unchanged.
        QVERIFY(f.windows.currentIndex() != first);  // the close stopped: still open, still unsaved
        QVERIFY(f.windows.currentSlot().modified);
        QVERIFY(f.windows.currentSlot().fileName.isEmpty());
        QCOMPARE(f.host.edit.toPlainText(), QStringLiteral("druhý"));
        // The first document's own text is left untouched by the refused save.
        QCOMPARE(f.windows.slot(first).lines(), QStringList{QStringLiteral("první")});
    }

    // A save renames a new file over the old one; over a pipe or a device that would leave a
    // regular file in its place.
    void savingOntoWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "roura.txt";
        QTest::newRow("enciphered") << "roura.txg";
    }

    void savingOntoWhatIsNoFile()
    {
        QFETCH(QString, name);
        Files f;
        const QByteArray pipe = QFile::encodeName(f.path(name));
        // mkfifo puts a named pipe where the document is to be saved.
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        f.host.edit.setPlainText(QStringLiteral("text"));
        f.windows.markModified();
        // Two replies are queued for the password and its confirmation. Only the enciphered row
        // needs them.
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        f.saveAs(name);

        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Soubor \"%1\" nelze uložit.\nNení to obyčejný soubor.")
                                 .arg(QDir::toNativeSeparators(f.path(name)))});
        struct stat status {};
        // After the refusal the path is still a pipe, not a regular file put in its place.
        QCOMPARE(stat(pipe.constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        // The document stays modified, because nothing was saved.
        QVERIFY(f.windows.currentSlot().modified);
    }

    void savingOntoItsOwnFileUnderAnotherName()
    {
        Files f;
        f.put(QStringLiteral("a.txt"), QStringLiteral("první\r\n"));
        QVERIFY(QFile::link(f.path(QStringLiteral("a.txt")), f.path(QStringLiteral("odkaz.txt"))));
        f.open(QStringLiteral("a.txt"));
        // The edit is not marked modified, yet Save As still writes the text.
        f.host.edit.setPlainText(QStringLiteral("opravený"));
        f.saveAs(QStringLiteral("odkaz.txt"));
        // Saving through a link to the document's own file is not refused and shows nothing.
        QVERIFY(f.host.fakePrompts.shown.isEmpty());
        // The write reaches a.txt through the link, with CR LF added after the text.
        QCOMPARE(f.contents(QStringLiteral("a.txt")), cp1250(QStringLiteral("opravený\r\n")));
    }

    void wrongPasswordOpensNothing()
    {
        Files f;
        f.writeReading();
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        f.saveAs(QStringLiteral("a.txg"));
        f.windows.closeCurrentWindow();
        const int before = f.windows.openCount();

        // A password other than the one used for the save.
        f.passwords.answer(QStringLiteral("jiné heslo"));
        f.open(QStringLiteral("a.txg"));
        QCOMPARE(f.host.fakePrompts.texts(), QStringList{QStringLiteral("Chybné heslo.")});
        QCOMPARE(f.windows.openCount(), before);
        // slotOfFile gives 0 when no window holds the file, so the failed open leaves no slot
        // behind.
        QCOMPARE(f.windows.slotOfFile(f.path(QStringLiteral("a.txg"))), 0);

        // No reply is queued. The test comment names this as Storno, and the count of shown
        // messages stays at one.
        f.open(QStringLiteral("a.txg"));  // Storno: nothing is said
        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        QCOMPARE(f.windows.openCount(), before);
    }

    void searchPasswordOpensWithoutAsking()
    {
        Files f;
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        f.saveAs(QStringLiteral("a.txg"));
        f.windows.closeCurrentWindow();
        // Cleared so that only dialogs asked while opening would appear.
        f.passwords.captions.clear();

        const PasswordCheck check = checkPassword(Password);
        // Given a key, openDocumentFile opens the enciphered file without a password dialog or any
        // message.
        f.files.openDocumentFile(f.path(QStringLiteral("a.txg")), &*check.key);
        QVERIFY(f.windows.slotOfFile(f.path(QStringLiteral("a.txg"))) != 0);
        QVERIFY(f.passwords.captions.isEmpty());
        QVERIFY(f.host.fakePrompts.shown.isEmpty());
    }

    void sameFileIsOpenedOnce()
    {
        Files f;
        f.put(QStringLiteral("a.txt"), "malé\r\n");
        f.put(QStringLiteral("A.txt"), "velké\r\n");
        f.open(QStringLiteral("a.txt"));
        const int first = f.windows.currentIndex();
        // A new document becomes current, so switching back to the first one can be seen.
        f.windows.openNewDocument();

        // Opening a file that is already open shows a message and makes its window current. The
        // count stays 3: the fixture's document, a.txt and the new one.
        f.open(QStringLiteral("a.txt"));
        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Soubor %1 je již otevřený.").arg(QDir::toNativeSeparators(f.path("a.txt")))});
        QCOMPARE(f.windows.currentIndex(), first);
        QCOMPARE(f.windows.openCount(), 3);

        // A.txt differs from a.txt only in letter case. It opens as a fourth window showing its
        // own text.
        f.open(QStringLiteral("A.txt"));  // another letter case is another file
        QCOMPARE(f.windows.openCount(), 4);
        QCOMPARE(f.host.edit.toPlainText(), QStringLiteral("velké"));
    }

    void tenthFileIsRefused()
    {
        Files f;
        f.put(QStringLiteral("a.txt"), "a\r\n");
        // Eight more documents join the fixture's one, making nine windows.
        for (int i = 1; i < 9; ++i)
            f.windows.openNewDocument();
        // Opening a file would need a tenth window. It is refused with a message and the count
        // stays 9.
        f.open(QStringLiteral("a.txt"));
        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Může být otevřeno nejvíce 9 oken. Aby mohl být otevřen další soubor, "
                                            "je zapotřebí alespoň jedno okno zavřít.")});
        QCOMPARE(f.windows.openCount(), 9);
    }

    void unreadableFileTakesNoSlot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "chybí.txt";
        QTest::newRow("enciphered") << "chybí.txg";
    }

    void unreadableFileTakesNoSlot()
    {
        QFETCH(QString, name);
        Files f;
        // The file does not exist. No name is queued other than this one.
        f.open(name);
        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        QCOMPARE(f.host.fakePrompts.shown[0].kind, FakePrompts::Shown::Error);
        // The error starts with a fixed line about opening and may go on with a reason, so only
        // the start is compared.
        QVERIFY(f.host.fakePrompts.shown[0].text.startsWith(
            QStringLiteral("Soubor \"%1\" nelze otevřít.\n").arg(QDir::toNativeSeparators(f.path(name)))));
        QCOMPARE(f.windows.openCount(), 1);
        // The fixture's document stays current, and the open asked for no password.
        QCOMPARE(f.windows.currentIndex(), 1);
        QVERIFY(f.passwords.captions.isEmpty());  // no password asked for a file that is not there
    }

    void abandonedSave_data()
    {
        QTest::addColumn<int>("route");  // 0 "&Uložit", 1 "Uložit &Jako...", 2 the close question
        QTest::addColumn<int>("reply");  // 0 Storno, 1 OK with only blanks, 2 confirmation differs
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("nameKept");

        // An empty message stands for a row in which nothing is said beyond the dialog itself.
        const QString none;
        const QString noPassword = QStringLiteral("Soubor nelze uložit. Nebylo zadáno heslo.");
        const QString differs = QStringLiteral("Chybné potvrzení hesla. Opakujte znovu.");
        QTest::newRow("Save, Storno") << 0 << 0 << none << true;
        QTest::newRow("Save, no password") << 0 << 1 << noPassword << true;
        QTest::newRow("Save, confirmation differs") << 0 << 2 << differs << true;
        QTest::newRow("Save As, Storno") << 1 << 0 << none << false;
        QTest::newRow("Save As, confirmation differs") << 1 << 2 << differs << false;
        QTest::newRow("closing, Storno") << 2 << 0 << none << false;
    }

    void abandonedSave()
    {
        QFETCH(int, route);
        QFETCH(int, reply);
        QFETCH(QString, message);
        QFETCH(bool, nameKept);
        Files f;
        const QString name = f.path(QStringLiteral("a.txg"));
        f.windows.currentSlot().fileName = name;
        f.host.edit.setPlainText(QStringLiteral("rozepsané"));
        f.windows.markModified();
        // A single OK holding only blanks counts as no password once trimmed. Reply 2 differs only
        // in letter case, and reply 0 queues nothing.
        if (reply == 1) {
            f.passwords.replies.enqueue({PasswordResult::Ok, QStringLiteral("   ")});
        } else if (reply == 2) {
            f.passwords.answer(QStringLiteral("heslo"));
            f.passwords.answer(QStringLiteral("Heslo"));
        }

        switch (route) {
        case 0: f.files.saveDocument(true); break;
        case 1: f.saveAs(QStringLiteral("a.txg")); break;
        // Yes to the close question starts a save. The question is removed from the record so that
        // only what follows is compared.
        case 2:
            f.host.fakePrompts.answers.enqueue(Answer::Yes);
            f.windows.closeCurrentWindow();
            f.host.fakePrompts.shown.removeFirst();  // the question itself
            break;
        }

        QCOMPARE(f.host.fakePrompts.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // In every row no file is written, the one document stays open and modified, and its text
        // is unchanged.
        QVERIFY(!QFile::exists(name));
        QCOMPARE(f.windows.openCount(), 1);
        QVERIFY(f.windows.currentSlot().modified);  // still open, still asking to be saved
        QCOMPARE(f.host.edit.toPlainText(), QStringLiteral("rozepsané"));
        // Only the Save route keeps the file name set before. The other routes leave the slot with
        // none.
        QCOMPARE(f.windows.currentSlot().fileName, nameKept ? name : QString());
    }

    void cancelledSaveAsChangesNothing()
    {
        Files f;
        f.windows.markModified();
        // No name is queued, so the dialog cancels. saveCancelled() reports it, and nothing is
        // shown.
        f.files.saveDocument(true);  // no file name yet: Save As, whose dialog is cancelled
        QVERIFY(f.windows.saveCancelled());
        QVERIFY(f.host.fakePrompts.shown.isEmpty());
        QVERIFY(f.windows.currentSlot().fileName.isEmpty());
        QVERIFY(f.windows.currentSlot().modified);
        // The caption still names the unnamed document, because the failed save did not rename it.
        QCOMPARE(f.host.captionText, QStringLiteral("Hexora  Nový 1"));
    }

    void closingSavesOnYes()
    {
        Files f;
        f.windows.currentSlot().fileName = f.path(QStringLiteral("a.txt"));
        f.host.edit.setPlainText(QStringLiteral("hotovo"));
        f.windows.markModified();
        f.host.fakePrompts.answers.enqueue(Answer::Yes);
        // queryCloseProgram returns true once the Yes answer has saved the modified document. The
        // text is written with a CR LF break.
        QVERIFY(f.windows.queryCloseProgram());
        QCOMPARE(f.contents(QStringLiteral("a.txt")), QByteArray("hotovo\r\n"));
    }

    void failedWriteKeepsEverything_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("folder is a file") << false;
        QTest::newRow("read-only folder") << true;
    }

    void failedWriteKeepsEverything()
    {
        QFETCH(bool, readOnlyFolder);
        // The superuser can write into read-only folders, so that row is skipped there.
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        Files f;
        QString path;
        if (readOnlyFolder) {
            // An old file is put into a folder that is then left without write permission for its
            // owner.
            QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("ro")));
            f.put(QStringLiteral("ro/a.txt"), "staré\r\n");
            QFile::setPermissions(f.path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
            path = f.path(QStringLiteral("ro/a.txt"));
        } else {
            // A regular file named soubor is made, so a path inside it has a file, not a folder,
            // as its parent.
            f.put(QStringLiteral("soubor"), QString());
            path = f.path(QStringLiteral("soubor/a.txt"));
        }
        f.windows.currentSlot().fileName = path;
        f.host.edit.setPlainText(QStringLiteral("nové"));
        f.windows.markModified();

        f.files.saveDocument(true);
        // Permissions are restored before any check, so the temporary folder can still be removed
        // if a check fails.
        if (readOnlyFolder)
            QFile::setPermissions(f.path(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        const FakePrompts::Shown &error = f.host.fakePrompts.shown.first();
        QCOMPARE(error.kind, FakePrompts::Shown::Error);
        const QString head = QStringLiteral("Soubor \"%1\" nelze uložit.\n").arg(QDir::toNativeSeparators(path));
        // The error must go on past its first line with a reason. QVERIFY2 prints the whole text
        // when it does not.
        QVERIFY2(error.text.startsWith(head) && error.text.size() > head.size(), qPrintable(error.text));
        QVERIFY(f.windows.currentSlot().modified);
        QCOMPARE(f.windows.currentSlot().fileName, path);
        // The failed save keeps the document modified, under its file name, and the caption
        // unchanged.
        QCOMPARE(f.host.captionText, QStringLiteral("Hexora  Nový 1"));
        if (readOnlyFolder)
            QCOMPARE(f.contents(QStringLiteral("ro/a.txt")), cp1250(QStringLiteral("staré\r\n")));
    }

    // A full disk cuts the new text short: the old file stays whole and the document unsaved.
    void diskFullKeepsTheOldFile()
    {
        Files f;
        f.put(QStringLiteral("a.txt"), QStringLiteral("staré\r\n"));
        const QString path = f.path(QStringLiteral("a.txt"));
        f.windows.currentSlot().fileName = path;
        // 4000 characters, well above the 1000-byte limit set below.
        f.host.edit.setPlainText(QString(4000, QLatin1Char('x')));
        f.windows.markModified();
        {
            // The limit holds only inside this block, so reading the file back afterwards is not
            // limited.
            const FileSizeLimit diskFull(1000);
            f.files.saveDocument(true);
        }
        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        QVERIFY(f.host.fakePrompts.shown.first().text.startsWith(
            QStringLiteral("Soubor \"%1\" nelze uložit.\n").arg(QDir::toNativeSeparators(path))));
        QVERIFY(f.windows.currentSlot().modified);
        // The old file keeps its contents whole even though the new text could not be written.
        QCOMPARE(f.contents(QStringLiteral("a.txt")), cp1250(QStringLiteral("staré\r\n")));
    }

    void charactersOutsideTheCodePage_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("save with question marks") << Answer::Yes;
        QTest::newRow("do not save") << Answer::No;
    }

    void charactersOutsideTheCodePage()
    {
        QFETCH(Answer, answer);
        Files f;
        f.windows.currentSlot().fileName = f.path(QStringLiteral("a.txt"));
        // The yin-yang sign and the CJK character are outside the code page, while the euro sign
        // is inside it.
        f.host.edit.setPlainText(QStringLiteral("Jin☯ a jang, 中 a ☯ €"));  // the euro sign is in the code page
        f.windows.markModified();
        f.host.fakePrompts.answers.enqueue(answer);

        f.files.saveDocument(true);
        QCOMPARE(f.host.fakePrompts.shown.size(), 1);
        QCOMPARE(f.host.fakePrompts.shown[0].kind, FakePrompts::Shown::YesNo);
        // The question lists the characters the code page lacks, each only once, in the order they
        // first appear. The yin-yang sign comes twice in the text but once in the list.
        QVERIFY(f.host.fakePrompts.shown[0].text.contains(QStringLiteral(": ☯ 中\n")));
        if (answer == Answer::Yes) {
            // After Yes, each missing character is written as a question mark, the euro sign is
            // kept, and the document is saved.
            QCOMPARE(f.contents(QStringLiteral("a.txt")), cp1250(QStringLiteral("Jin? a jang, ? a ? €\r\n")));
            QVERIFY(!f.windows.currentSlot().modified);
        } else {
            QVERIFY(!QFile::exists(f.path(QStringLiteral("a.txt"))));
            QVERIFY(f.windows.currentSlot().modified);
        }
        // Whatever the answer, the editor keeps the original characters.
        QCOMPARE(f.host.edit.toPlainText(), QStringLiteral("Jin☯ a jang, 中 a ☯ €"));
    }

    // Every reason the password rule gives, as the save tells it. A password that cannot be a
    // key is refused before the confirmation; a key the cipher refuses only when enciphering.
    void unusablePasswordSavesNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("captions");
        const QStringList first{QStringLiteral("Heslo")};
        const QStringList both{QStringLiteral("Heslo"), QStringLiteral("Potvrzení hesla")};
        // 255 characters are accepted: both dialogs are asked and the file is saved. 256 are
        // refused after the first dialog.
        QTest::newRow("255 characters") << QString(255, u'h') << QString() << both;
        QTest::newRow("256 characters") << QString(256, u'h')
                                        << QStringLiteral("Heslo může mít nejvýše 255 znaků. Soubor nebyl uložen.") << first;
        // The refusal lists the characters outside the code page, each once, and stops before the
        // confirmation is asked.
        QTest::newRow("outside the code page")
            << QStringLiteral("jin☯jang☯中") << QStringLiteral("Heslo obsahuje znaky, které v něm nelze použít: ☯ 中. Soubor nebyl uložen.")
            << first;
        // This password passes both dialogs and is refused only when the text is enciphered.
        QTest::newRow("refused key")
            << QStringLiteral("heslo31495")
            << QStringLiteral("Toto heslo nelze k zašifrování použít. Zvolte prosím jiné heslo. Soubor nebyl uložen.") << both;
    }

    void unusablePasswordSavesNothing()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QStringList, captions);
        // An empty message marks the row expected to save.
        const bool saved = message.isEmpty();
        Files f;
        f.windows.currentSlot().fileName = f.path(QStringLiteral("a.txg"));
        f.windows.markModified();
        f.passwords.answer(password);
        f.passwords.answer(password);

        f.files.saveDocument(true);
        QCOMPARE(QFile::exists(f.path(QStringLiteral("a.txg"))), saved);
        QCOMPARE(f.windows.currentSlot().modified, !saved);
        QCOMPARE(f.host.fakePrompts.texts(), saved ? QStringList() : QStringList{message});
        QCOMPARE(f.passwords.captions, captions);
    }

    void unusablePasswordOpensNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("256 characters") << QString(256, u'h') << QStringLiteral("Heslo může mít nejvýše 255 znaků.");
        // The message lists only the one character outside the code page. The leading blank causes
        // no complaint.
        QTest::newRow("outside the code page")
            << QStringLiteral(" ☯ heslo") << QStringLiteral("Heslo obsahuje znaky, které v něm nelze použít: ☯.");
        // When opening, a refused key is reported as a wrong password.
        QTest::newRow("refused key") << QStringLiteral("heslo31495") << QStringLiteral("Chybné heslo.");
    }

    void unusablePasswordOpensNothing()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        Files f;
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        f.saveAs(QStringLiteral("a.txg"));
        f.windows.closeCurrentWindow();
        const int before = f.windows.openCount();

        f.passwords.answer(password);
        f.open(QStringLiteral("a.txg"));
        QCOMPARE(f.host.fakePrompts.texts(), QStringList{message});
        QCOMPARE(f.windows.openCount(), before);
    }

    void typedNameGetsTheFilterExtension_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << 0 << "dopis.txt";
        QTest::newRow("enciphered") << 1 << "dopis.txg";
    }

    void typedNameGetsTheFilterExtension()
    {
        QFETCH(int, filter);
        QFETCH(QString, expected);
        Files f;
        // Picks the entry of the save filter at this index, for example index 1 gives the
        // enciphered file entry. The fake dialog reports it as the chosen filter.
        f.host.fakePrompts.selectedFilters.enqueue(DocumentFilters::saveFilter().section(QStringLiteral(";;"), filter, filter));
        f.passwords.answer(Password);
        f.passwords.answer(Password);
        // A name typed without an extension gets the chosen filter's extension, and no file
        // without one is made.
        f.saveAs(QStringLiteral("dopis"));
        QCOMPARE(f.windows.currentSlot().fileName, f.path(expected));
        QVERIFY(QFile::exists(f.path(expected)));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("dopis"))));
    }

    void completedNameAsksBeforeReplacing_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("replace") << Answer::Yes;
        QTest::newRow("keep") << Answer::No;
    }

    void completedNameAsksBeforeReplacing()
    {
        QFETCH(Answer, answer);
        Files f;
        f.put(QStringLiteral("dopis.txt"), "starý\r\n");
        // The edit is not marked modified. Save As writes it anyway once replacing is allowed.
        f.host.edit.setPlainText(QStringLiteral("nový"));
        f.host.fakePrompts.answers.enqueue(answer);
        f.saveAs(QStringLiteral("dopis"));

        // The completed name points to an existing file, so a replace question is asked with the
        // full completed path.
        QCOMPARE(f.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Soubor \"%1\" již existuje. Chcete jej nahradit?")
                                 .arg(QDir::toNativeSeparators(f.path(QStringLiteral("dopis.txt"))))});
        QCOMPARE(f.contents(QStringLiteral("dopis.txt")), answer == Answer::Yes ? cp1250("nový\r\n") : cp1250("starý\r\n"));
        // Answering No leaves the old text and reports the save as cancelled.
        QCOMPARE(f.windows.saveCancelled(), answer != Answer::Yes);
    }

    void passwordDialogControls()
    {
        PasswordDialog dialog;
        // The dialog and its controls are found by object name, so renaming them breaks these
        // lookups.
        QCOMPARE(dialog.objectName(), QStringLiteral("PasswordDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Heslo"));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("Label1"));
        auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        auto *entry = dialog.findChild<QLineEdit *>(QStringLiteral("Password"));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"));
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("CancelBtn"));
        auto *abort = dialog.findChild<QPushButton *>(QStringLiteral("Button1"));
        QVERIFY(label && check && entry && ok && cancel && abort);
        QCOMPARE(label->text(), QStringLiteral("Zadejte heslo (rozlišovat malá a velká písmena):"));
        QCOMPARE(check->text(), QStringLiteral("Použít skrytý text (****)"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(cancel->text(), QStringLiteral("Storno"));
        QCOMPARE(abort->text(), QStringLiteral("Ukončit"));

        // A confirming request changes the title and label, hides the abort button and starts with
        // OK disabled.
        dialog.prepare(PasswordRequest::forConfirming());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Potvrzení hesla"));
        QCOMPARE(label->text(), QStringLiteral("Opakujte heslo (rozlišovat malá a velká písmena):"));
        QVERIFY(abort->isHidden());
        QVERIFY(!ok->isEnabled());
        // OK is enabled only once the text holds something other than blanks. An empty entry,
        // spaces or a tab keep it disabled, while " a " enables it.
        const QList<std::pair<QString, bool>> typings{{"", false}, {"   ", false}, {"\t", false}, {" a ", true}};
        for (const auto &[typed, enabled] : typings) {
            entry->setText(typed);
            QCOMPARE(ok->isEnabled(), enabled);
        }

        // Checking the box hides the typed text. Unchecking it clears the entry before showing it
        // again.
        check->setChecked(true);
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        check->setChecked(false);  // what was typed unseen is cleared, not shown
        QVERIFY(entry->text().isEmpty());
        QCOMPARE(entry->echoMode(), QLineEdit::Normal);
        dialog.hide();
    }

    void passwordDialogAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("password");
        // OK returns the typed text as it was, blanks included. Storno and Ukončit return an empty
        // password.
        QTest::newRow("OK") << "OKBtn" << int(PasswordResult::Ok) << " heslo ";
        QTest::newRow("Storno") << "CancelBtn" << int(PasswordResult::Cancel) << "";
        QTest::newRow("Ukončit") << "Button1" << int(PasswordResult::Abort) << "";
    }

    void passwordDialogAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(QString, password);
        PasswordDialog dialog;
        auto *entry = dialog.findChild<QLineEdit *>(QStringLiteral("Password"));
        // The opening request is given its own caption and cancel text, and the abort button is
        // offered.
        PasswordRequest request = PasswordRequest::forOpening();
        request.caption = QStringLiteral("Heslo - a.txg");
        request.cancelText = QStringLiteral("Přeskočit");
        request.offerAbort = true;

        // Runs inside the dialog's own event loop; what it sees is checked once the loop is over.
        bool visible = false;
        QString caption;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        bool abortOffered = false;
        // A zero-delay single shot runs only once askPassword's event loop is running. It records
        // what is shown, types the text and clicks the button for this row.
        QTimer::singleShot(0, &dialog, [&] {
            visible = dialog.isVisible();
            caption = dialog.windowTitle();
            echo = entry->echoMode();
            abortOffered = dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->isVisible();
            QTest::keyClicks(entry, QStringLiteral(" heslo "));
            QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        });
        // askPassword returns only after the click. The dialog is then reset: entry emptied, title
        // and cancel text restored, abort button hidden again.
        const PasswordReply reply = dialog.askPassword(request);

        QVERIFY(visible);
        QCOMPARE(caption, QStringLiteral("Heslo - a.txg"));
        // A dialog asked for opening hides the password as it is typed.
        QCOMPARE(echo, QLineEdit::Password);
        QVERIFY(abortOffered);
        QCOMPARE(int(reply.result), result);
        QCOMPARE(reply.password.value(), password);
        QVERIFY(entry->text().isEmpty());  // nothing stays in the dialog
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Heslo"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("CancelBtn"))->text(), QStringLiteral("Storno"));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->isHidden());
    }
};

// QTEST_MAIN provides main, which creates the application object and runs every test in
// TestDocumentFiles.
QTEST_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
