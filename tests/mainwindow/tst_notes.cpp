/*
 * Tests the notes window opened from the hexagram panel's ExplorerButton7 or from the circle's
 * ExplorerButton[3]. Each test gets a new temporary directory named by HEXORA_DATA_DIR, a
 * PrivateSettings and a shown Table. Notes live in Poznamky.str in that directory, read and
 * written through StreamContainer under the figure's stable digits. consult puts a finished
 * reading straight into the state, and showOnCircle chooses two trigrams. The tests check the
 * note's key and heading, button enabling, saving, the Yes/No/Cancel close question, a failed
 * write, a damaged file and the editor's look.
 */
#include "mainwindow/appearance.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/trigramcircle.h"
#include "model/hexagram.h"
#include "notes/note.h"
#include "notes/notesavebutton.h"
#include "notes/noteswindow.h"
#include "notes/streamcontainer.h"
#include "platform/picturebutton.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The exact question text that the fake prompts must record when an unsaved note is closed.
const QString SaveQuestion = QStringLiteral("Poznámka není uložena. Checete ji uložit?");

// Gives an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestNotes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_installDir;
    // Created in init after HEXORA_DATA_DIR is set, and released in cleanup before the directory.
    std::unique_ptr<PrivateSettings> m_settings;
    std::unique_ptr<Table> m_table;

    // Valid only between init and cleanup, while m_table holds a Table.
    Table &t() { return *m_table; }
    NotesWindow &notes() { return t().window->notes(); }
    QPlainTextEdit *memo() { return notes().memo(); }
    // Found by object name among the window's children. The result is null if no such button
    // exists.
    PictureButton *panelButton() { return t().window->findChild<PictureButton *>(QStringLiteral("ExplorerButton7")); }
    PictureButton *circleButton() { return t().controls().ExplorerButton[3]; }
    QString notesFile() const { return m_installDir->filePath(QStringLiteral("Poznamky.str")); }

    // A finished consultation of the figure, its panel shown.
    void consult(const char *digits)
    {
        // fromDigits is dereferenced unchecked, so only valid digit strings may be passed.
        t().state().primaryFigure = *Figure::fromDigits(QString::fromLatin1(digits));
        t().state().readingPresent = true;
        // Redrawn before it is shown, so the panel reflects the new figure and the reading flag.
        t().window->panel().redraw();
        t().window->panel().setPanelVisible(true);
    }

    // The hexagram of the two trigrams in the viewer, as two clicks on the circle make it.
    void showOnCircle(Trigram lower, Trigram upper)
    {
        // The first choice sets the lower trigram and the second the upper, as two clicks on the
        // circle would.
        t().window->circle().chooseTrigram(lower);
        t().window->circle().chooseTrigram(upper);
    }

    void click(QAbstractButton *button)
    {
        // If the button is disabled, the test fails and this helper returns without clicking.
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickSave()
    {
        // Clicks the centre of the save button's hitArea rather than the centre of the widget.
        QTest::mouseClick(notes().saveButton(), Qt::LeftButton, {}, notes().saveButton()->hitArea().center());
    }

    QByteArray storedNote(const QString &key)
    {
        // The marker strings differ from any stored note, including an empty one, so a missing
        // file or key shows plainly in a failed comparison.
        StreamContainer stored;
        if (!stored.LoadContainer(notesFile()))
            return "(no file)";
        return stored.GetStream(key).value_or("(no note)");
    }

private slots:
    void init()
    {
        // A new directory for each test, made before the environment variable is set and the Table
        // is built, so each window sees only this test's files.
        m_installDir = std::make_unique<QTemporaryDir>();
        qputenv("HEXORA_DATA_DIR", m_installDir->path().toLocal8Bit());
        m_settings = std::make_unique<PrivateSettings>();
        m_table = std::make_unique<Table>();
        t().window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t().window.get()));
    }
    void cleanup()
    {
        // The window goes first, then the settings, then the directory, so nothing in the window
        // outlives the folder it writes to.
        m_table.reset();
        m_settings.reset();
        m_installDir.reset();
    }

    void panelButtonOpensThePrimaryHexagram()
    {
        consult("977688");  // hexagram 11; its stable kind is 7 7 7 8 8 8
        click(panelButton());
        QVERIFY(notes().isOpen());
        QVERIFY(notes().isVisible());
        QCOMPARE(notes().windowTitle(), QStringLiteral("Poznámky"));
        // The changing lines take their stable kind: 9 becomes 7 and 6 becomes 8, so 977688 is
        // stored under 777888.
        QCOMPARE(notes().noteKey(), QStringLiteral("777888"));
        QCOMPARE(memo()->toPlainText(), hexagramHeading(11) + u'\n');
        QCOMPARE(memo()->textCursor().blockNumber(), 1);  // the caret waits on the empty second line
        QVERIFY(!notes().isModified());
    }

    void circleButtonOpensTheViewersHexagram()
    {
        showOnCircle(Trigram::Fire, Trigram::Water);  // hexagram 63
        QCOMPARE(hexagramNumber(t().state().currentFigure), 63);
        click(circleButton());
        // Fire below and water above give 787878, the key of hexagram 63.
        QCOMPARE(notes().noteKey(), QStringLiteral("787878"));
        QCOMPARE(memo()->toPlainText(), t().state().currentHeading + u'\n');
        QVERIFY(memo()->toPlainText().startsWith(QStringLiteral("       63. Hexagram:")));
    }

    void buttonsWaitWhileTheWindowIsOpen()
    {
        consult("777777");
        showOnCircle(Trigram::Heaven, Trigram::Heaven);
        click(circleButton());
        QVERIFY(!panelButton()->isEnabled());
        QVERIFY(!circleButton()->isEnabled());
        // Another hexagram on the circle enables its other buttons, not the notes button.
        showOnCircle(Trigram::Earth, Trigram::Earth);
        QVERIFY(t().controls().ExplorerButton[0]->isEnabled());
        QVERIFY(!circleButton()->isEnabled());

        // Nothing was typed, so close succeeds without a question and no file is created.
        QVERIFY(notes().close());
        QVERIFY(!notes().isOpen());
        QVERIFY(panelButton()->isEnabled());
        QVERIFY(circleButton()->isEnabled());
        QVERIFY(t().prompts.shown.isEmpty());  // nothing typed, nothing asked
        QVERIFY(!QFile::exists(notesFile()));  // and nothing written
    }

    void circleButtonStaysOffWithoutAHexagram()
    {
        consult("777777");
        click(panelButton());
        QVERIFY(notes().close());
        QVERIFY(panelButton()->isEnabled());
        // Only the panel comes back, because the circle shows no hexagram.
        QVERIFY(!circleButton()->isEnabled());  // the circle shows no hexagram
    }

    void saveButtonWritesAllNotes()
    {
        StreamContainer existing;
        // Two notes already on disk must survive a save of a third.
        existing.PutStream(QStringLiteral("777777"), "první");
        existing.PutStream(QStringLiteral("888888"), "druhá");
        QVERIFY(existing.SaveContainer(notesFile()));

        consult("787777");
        click(panelButton());
        QTest::keyClicks(memo(), QStringLiteral("Zlutoucky "));
        // Inserted directly rather than typed, so the stored bytes include non-ASCII text.
        memo()->insertPlainText(QStringLiteral("kůň"));
        QVERIFY(notes().isModified());
        QVERIFY(notes().saveButton()->isModified());  // the face shows there is something to save

        clickSave();
        QVERIFY(!notes().isModified());
        QVERIFY(!notes().saveButton()->isModified());
        // After a save the caption gains a trailing space; the next save below flips it back.
        QCOMPARE(notes().windowTitle(), QStringLiteral("Poznámky "));
        QCOMPARE(storedNote(QStringLiteral("787777")),
                 noteBytesFromText(hexagramHeading(hexagramNumber(t().state().primaryFigure)) + QStringLiteral("\nZlutoucky kůň")));
        StreamContainer written;
        QVERIFY(written.LoadContainer(notesFile()));
        // The rewritten file holds the old notes and the new one, listed in sorted key order.
        QCOMPARE(written.names(), QStringList({"777777", "787777", "888888"}));
        QCOMPARE(written.GetStream(QStringLiteral("888888")), QByteArray("druhá"));

        // Saving again without a change still writes, and flips the caption back.
        QFile::remove(notesFile());
        clickSave();
        QVERIFY(QFile::exists(notesFile()));
        QCOMPARE(notes().windowTitle(), QStringLiteral("Poznámky"));
    }

    void storedNoteOpensAsSaved()
    {
        StreamContainer existing;
        // An empty stored note counts as saved text, so the window opens empty with no heading
        // added.
        existing.PutStream(QStringLiteral("777777"), QByteArray());  // emptied and saved by the user
        QVERIFY(existing.SaveContainer(notesFile()));
        consult("977777");
        click(panelButton());
        QCOMPARE(notes().noteKey(), QStringLiteral("777777"));
        QCOMPARE(memo()->toPlainText(), QString());
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<bool>("saved");
        // Yes closes and writes the note, No closes without a file, and Cancel keeps the window
        // open and the panel button disabled.
        QTest::newRow("Yes") << int(Prompts::Answer::Yes) << false << true;
        QTest::newRow("No") << int(Prompts::Answer::No) << false << false;
        QTest::newRow("Cancel") << int(Prompts::Answer::Cancel) << true << false;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        QFETCH(bool, saved);
        consult("777777");
        click(panelButton());
        QTest::keyClicks(memo(), QStringLiteral("x"));
        t().prompts.answers.enqueue(Prompts::Answer(answer));
        notes().close();
        QCOMPARE(t().prompts.shown, QList<FakePrompts::Shown>({{FakePrompts::Shown::YesNoCancel, SaveQuestion}}));
        QCOMPARE(notes().isOpen(), stillOpen);
        QCOMPARE(notes().isVisible(), stillOpen);
        QCOMPARE(panelButton()->isEnabled(), !stillOpen);
        QCOMPARE(QFile::exists(notesFile()), saved);
        if (saved)
            QCOMPARE(storedNote(QStringLiteral("777777")), noteBytesFromText(hexagramHeading(1) + QStringLiteral("\nx")));
        if (!stillOpen)
            QCOMPARE(memo()->toPlainText(), QString());
    }

    void failedSaveKeepsTheWindowOpen()
    {
        // The save answered with Yes cannot create the file, so a second prompt, the error,
        // follows the question.
        m_installDir->remove();  // the installation folder is gone, so nothing can be created in it
        consult("777777");
        click(panelButton());
        QTest::keyClicks(memo(), QStringLiteral("x"));
        t().prompts.answers.enqueue(Prompts::Answer::Yes);
        // close reports failure, and the note stays open and modified, so the typed text is not
        // lost.
        QVERIFY(!notes().close());
        QVERIFY(notes().isOpen());
        QVERIFY(notes().isModified());
        QCOMPARE(t().prompts.shown.size(), 2);
        QVERIFY(t().prompts.shown[1].text.startsWith(QStringLiteral("Cannot create file ")
                                                     + QDir::toNativeSeparators(notesFile())));
    }

    void damagedFileIsLeftAlone()
    {
        const QByteArray damaged = "  not a notes file";
        QFile file(notesFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        consult("777777");
        click(panelButton());
        // Opening reports one error naming the file, and shows an empty, read-only memo instead of
        // the damaged content.
        QCOMPARE(t().prompts.shown.size(), 1);
        QCOMPARE(t().prompts.shown[0].kind, FakePrompts::Shown::Error);
        QVERIFY(t().prompts.shown[0].text.contains(QDir::toNativeSeparators(notesFile())));
        QVERIFY(notes().isOpen());
        QCOMPARE(memo()->toPlainText(), QString());
        QVERIFY(memo()->isReadOnly());

        clickSave();
        QCOMPARE(t().prompts.shown.size(), 2);
        QCOMPARE(t().prompts.shown[1].kind, FakePrompts::Shown::Error);
        // The memo was never modified, so closing asks nothing, and the damaged bytes stay on disk
        // unchanged.
        QVERIFY(notes().close());  // nothing to ask about
        QCOMPARE(t().prompts.shown.size(), 2);
        QCOMPARE(readFile(notesFile()), damaged);
    }

    void textFollowsTheDocumentsLook()
    {
        FontSpec font{QStringLiteral("Arial CE"), 14, true, true, false, false, rgbValue(0, 0, 200)};
        // The memo takes the style, size and colours of the document's look, but keeps its own
        // font family.
        t().window->appearance().setEditorLook(font, clWhite);
        consult("777777");
        click(panelButton());
        QCOMPARE(memo()->font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(memo()->font().bold());
        QVERIFY(memo()->font().italic());
        QCOMPARE(memo()->font().pointSize(), 14);
        QCOMPARE(memo()->palette().color(QPalette::Text), QColor(0, 0, 200));
        QCOMPARE(memo()->palette().color(QPalette::Base), QColor(Qt::white));

        // "Původní nastavení" while the window is open: the document's colours and regular style.
        t().menu().PuvodniNastaveni->trigger();
        QVERIFY(!memo()->font().bold());
        QCOMPARE(memo()->palette().color(QPalette::Text), QColor(208, 244, 232));
        QCOMPARE(memo()->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(memo()->font().family(), QStringLiteral("MS Sans Serif"));
    }

    void unsavedNoteIsAskedAboutWhenTheProgramCloses()
    {
        consult("777777");
        click(panelButton());
        QTest::keyClicks(memo(), QStringLiteral("x"));
        t().prompts.answers.enqueue(Prompts::Answer::Cancel);
        // Closing the program runs the notes' question first; Cancel stops the close, and only
        // that one question is shown.
        QVERIFY(!t().window->close());
        QVERIFY(notes().isOpen());
        QCOMPARE(t().prompts.texts(), QStringList({SaveQuestion}));
    }
};

// Generates main() for these tests; the .moc include is required for the Q_OBJECT class defined
// here.
QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
