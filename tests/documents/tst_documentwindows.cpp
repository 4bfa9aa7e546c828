/*
 * Tests DocumentWindows, which keeps up to nine documents in numbered slots that all share one
 * editor. A FakeDocumentHost records what the windows do: caption, menu entries, prompts and the
 * figure shown. Each test builds a fresh Documents pair and drives it by opening, switching,
 * closing and editing. It then checks that text, undo history, caret, scroll position, figure and
 * the modified flag stay with their slot, while font and colours stay with the editor. Answers to
 * prompts are queued in the fake prompts before the call that asks, and a save handler set on the
 * windows decides what a save does.
 */
#include "documents/documentwindows.h"
#include "documents/plaindocument.h"
#include "tests/documents/fakedocumenthost.h"

#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Answer has to be a registered metatype so that closeModified can use it as a QTest data column
// and read it with QFETCH.
Q_DECLARE_METATYPE(Prompts::Answer)

namespace {

using Answer = Prompts::Answer;

// The host and the document windows, wired as the main window wires them.
struct Documents {
    // The host is declared before the windows, so it is built first and is still alive when the
    // windows take it by reference. Members are destroyed in reverse order, so the windows go
    // before the host.
    FakeDocumentHost host;
    DocumentWindows windows{host};
    // attach runs only after both members exist, which closes the loop from the host back to the
    // windows.
    Documents() { host.attach(windows); }

    // A failing QVERIFY returns only from this helper, so the calling test goes on running but has
    // already failed.
    void openNew(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(windows.openNewDocument());
    }
    // A taken slot holding `lines` and `figure`, shown in the editor.
    void showDocument(const QStringList &lines, std::optional<Figure> figure = std::nullopt)
    {
        // The slot's content is set directly and only then shown, so the editor picks up the given
        // lines and figure rather than whatever the slot was created with.
        QVERIFY(windows.createDocumentWindow(QStringLiteral("X")));
        setDocumentLines(*windows.currentSlot().document, lines);
        windows.currentSlot().figure = figure;
        windows.showCurrentWindow();
    }
};

// This builds the exact prompt text for an unsaved document with the given title. The close tests
// compare it verbatim, so it has to match the text the windows produce character for character.
QString question(const QString &title)
{
    return QStringLiteral("Soubor \" %1\" není uložen. Checete jej uložit?").arg(title);
}

} // namespace

class TestDocumentWindows : public QObject {
    Q_OBJECT

private slots:
    // A new document gets slot number 1, the title Nový 1, two lines (the fake clock's date line
    // and the question line) and an unmodified flag. Its menu entry is visible and checked.
    void newDocumentHasDateAndQuestion()
    {
        Documents d;
        QVERIFY(d.windows.openNewDocument());

        const DocumentSlot &s = d.windows.currentSlot();
        QCOMPARE(s.number, 1);
        QCOMPARE(s.title, QStringLiteral("Nový 1"));
        const QStringList expected{d.host.fakeClock.dateTimeLine(), QStringLiteral("Otázka: ")};
        QCOMPARE(s.lines(), expected);
        QCOMPARE(d.host.edit.toPlainText(), expected.join(u'\n'));
        // The caret is expected at the end of the text. For a date line of n characters that is n
        // + 1 + 8, because "Otázka: " has eight characters.
        QCOMPARE(d.host.edit.textCursor().position(), int(expected.join(u'\n').size()));
        QCOMPARE(d.host.captionText, QStringLiteral("Hexora  Nový 1"));
        QVERIFY(d.host.entries[0]->isVisible());
        QVERIFY(d.host.entries[0]->isChecked());
        QCOMPARE(d.host.entries[0]->text(), QStringLiteral("Nový 1"));
        QVERIFY(!s.modified);
        QCOMPARE(d.windows.openCount(), 1);
    }

    // After nine documents the tenth is refused with one prompt. The counter, the current slot,
    // the caption and the shown document all stay as they were.
    void tenthDocumentIsRefused()
    {
        Documents d;
        d.openNew(9);
        const int shown = int(d.host.shown.size());

        QVERIFY(!d.windows.openNewDocument());
        QCOMPARE(d.host.fakePrompts.texts(),
                 QStringList{QStringLiteral("Může být otevřeno nejvíce 9 oken. Aby mohlo být otevřeno nové okno, "
                                            "je zapotřebí alespoň jedno okno zavřít.")});
        QCOMPARE(d.windows.newDocumentCounter(), quint8(9));
        QCOMPARE(d.windows.openCount(), 9);
        QCOMPARE(d.windows.currentIndex(), 9);
        QCOMPARE(d.host.captionText, QStringLiteral("Hexora  Nový 9"));
        // The count of shown documents is compared so the test knows the refusal did not re-show
        // anything.
        QCOMPARE(int(d.host.shown.size()), shown);  // nothing of the document shown changed

        // Once a slot is freed, opening works again. The title continues from the counter (Nový
        // 10) instead of reusing the freed number 9.
        d.windows.closeCurrentWindow();
        QVERIFY(d.windows.openNewDocument());
        QCOMPARE(d.windows.currentSlot().title, QStringLiteral("Nový 10"));
    }

    // Closing the last open document asks the host to start a new consultation. Because the
    // counter keeps counting, the replacement is titled Nový 2.
    void closingTheOnlyDocumentOpensANewOne()
    {
        Documents d;
        d.openNew(1);
        d.windows.closeCurrentWindow();

        QVERIFY(d.host.calls.contains(QStringLiteral("startNewConsultation")));
        QCOMPARE(d.windows.openCount(), 1);
        QCOMPARE(d.windows.currentIndex(), 1);
        QCOMPARE(d.windows.currentSlot().title, QStringLiteral("Nový 2"));
        QCOMPARE(d.host.captionText, QStringLiteral("Hexora  Nový 2"));
        QCOMPARE(d.host.menuTexts(), QStringList{QStringLiteral("Nový 2")});
    }

    // The menu is ordered by when documents were opened, not by slot number. A document that lands
    // in a low slot is still listed last.
    void menuListsDocumentsOldestFirst()
    {
        Documents d;
        d.openNew(3);  // A, B, C in slots 1, 2, 3
        QCOMPARE(d.host.menuTexts(), (QStringList{"Nový 1", "Nový 2", "Nový 3"}));

        // Closing the current slot 3 leaves slot 2 current and checks its menu entry, which is
        // entries[1].
        d.windows.closeCurrentWindow();  // C
        QCOMPARE(d.windows.currentIndex(), 2);
        QVERIFY(d.host.entries[1]->isChecked());
        QCOMPARE(d.host.captionText, QStringLiteral("Hexora  Nový 2"));

        d.windows.switchToWindow(1);
        d.windows.closeCurrentWindow();  // A
        QCOMPARE(d.windows.currentIndex(), 2);

        // Slot 1 is the lowest free slot, so D takes it. Its menu position is still greater than
        // that of slot 2, which was opened earlier.
        QVERIFY(d.windows.openNewDocument());  // D takes the lowest free slot, listed last
        QCOMPARE(d.windows.currentIndex(), 1);
        QCOMPARE(d.host.menuTexts(), (QStringList{"Nový 2", "Nový 4"}));
        QVERIFY(d.windows.menuPosition(1) > d.windows.menuPosition(2));
    }

    // Closing a slot empties it completely: no document, no file name, and a hidden menu entry
    // with empty text. The editor moves on to slot 1's own document and text.
    void closedSlotKeepsNothingOfTheEditor()
    {
        Documents d;
        d.openNew(2);
        // The text is typed into slot 2 only, so afterwards the editor showing slot 1's lines
        // proves it was given a different document.
        d.host.edit.setPlainText(QStringLiteral("druhý"));
        d.windows.closeCurrentWindow();

        const DocumentSlot &freed = d.windows.slot(2);
        QVERIFY(freed.isFree());
        QVERIFY(!freed.document);
        QVERIFY(freed.fileName.isEmpty());
        QVERIFY(!d.host.entries[1]->isVisible());
        QVERIFY(d.host.entries[1]->text().isEmpty());
        QCOMPARE(d.windows.currentIndex(), 1);
        QCOMPARE(d.host.edit.document(), d.windows.slot(1).document.get());
        QCOMPARE(d.host.edit.toPlainText(), d.windows.slot(1).lines().join(u'\n'));
        QCOMPARE(d.windows.openCount(), 1);
    }

    // The figure a document carries comes back with it, and never as text in the editor.
    void figureStaysWithItsDocumentAcrossSwitches()
    {
        // Figure::fromDigits returns an optional, which is dereferenced here. A documentChanges
        // count above zero shows the editor was handed the slot's document.
        Documents d;
        const Figure figure = *Figure::fromDigits(u"978678");
        d.showDocument({QStringLiteral("Výklad")}, figure);
        QCOMPARE(d.host.shownFigure(), figure);
        QVERIFY(d.host.documentChanges > 0);

        // The edit is made while slot 1 is shown. The switch away then has to keep it, as the
        // later lines() comparison checks.
        d.host.edit.setPlainText(QStringLiteral("Výklad upravený"));
        d.openNew(1);
        d.windows.switchToWindow(1);
        QCOMPARE(d.host.shownFigure(), figure);
        QCOMPARE(d.windows.slot(1).lines(), QStringList{QStringLiteral("Výklad upravený")});
        d.windows.switchToWindow(2);
        // Slot 2 was opened fresh and carries no figure, so switching to it clears the shown
        // figure instead of leaving the old one on screen.
        QCOMPARE(d.host.shownFigure(), std::nullopt);  // "Nový 1" carries none
        d.windows.switchToWindow(1);
        QCOMPARE(d.host.edit.toPlainText(), QStringLiteral("Výklad upravený"));
    }

    // A reading follows the document's text and replaces its figure: one figure, never two.
    void readingReplacesTheFigure()
    {
        // The text typed before the reading stays. The reading's empty first line puts a blank
        // line between that text and "Výklad".
        Documents d;
        d.showDocument({QStringLiteral("Otázka: ")}, *Figure::fromDigits(u"777777"));
        d.host.edit.moveCursor(QTextCursor::End);
        QTest::keyClicks(&d.host.edit, QStringLiteral("kdy?"));
        const Figure second = *Figure::fromDigits(u"999999");
        // The second figure replaces the first one on the slot, and the reading marks the document
        // modified.
        d.windows.appendReading({QString(), QStringLiteral("Výklad")}, second);

        QCOMPARE(d.windows.currentSlot().figure, second);
        QVERIFY(d.windows.currentSlot().modified);
        QCOMPARE(d.host.edit.toPlainText(), QStringLiteral("Otázka: kdy?\n\nVýklad"));
        // After a reading the caret goes to the very start of the text.
        QCOMPARE(d.host.edit.textCursor().position(), 0);
        // No undo is left after a reading, not even for the typing done before it.
        QVERIFY(!d.host.edit.document()->isUndoAvailable());  // the reading is not undone in pieces
    }

    // In an empty document the reading starts on the first line, with no line break in front of
    // it.
    void readingIntoAnEmptyDocumentStartsAtItsFirstLine()
    {
        Documents d;
        d.showDocument({});
        d.windows.appendReading({QStringLiteral("Výklad")}, *Figure::fromDigits(u"999999"));
        QCOMPARE(d.windows.editorLines(), QStringList{QStringLiteral("Výklad")});
    }

    // An empty text has zero lines, not one empty line, and it shows no figure. Switching away and
    // back keeps it that way.
    void emptyDocumentHasNoFirstLine()
    {
        Documents d;
        d.showDocument({});
        QVERIFY(d.host.edit.toPlainText().isEmpty());
        QCOMPARE(d.host.shownFigure(), std::nullopt);
        d.openNew(1);
        d.windows.switchToWindow(1);
        QVERIFY(d.windows.slot(1).lines().isEmpty());
    }

    void caretAndSelectionComeBack()
    {
        Documents d;
        d.openNew(1);
        d.host.edit.setPlainText(QStringLiteral("abcdef\nghij"));
        QTextCursor c(d.host.edit.document());
        // Setting position 8 first and then 3 with KeepAnchor gives anchor 8 and position 3. The
        // slot stores this as start 3 and length 5.
        c.setPosition(8);
        c.setPosition(3, QTextCursor::KeepAnchor);  // selected backwards
        d.host.edit.setTextCursor(c);

        d.openNew(1);
        d.windows.switchToWindow(1);

        // Only the start and end of the restored selection are compared, not its direction.
        const QTextCursor back = d.host.edit.textCursor();
        QCOMPARE(back.selectionStart(), 3);
        QCOMPARE(back.selectionEnd(), 8);
        QCOMPARE(d.windows.slot(1).selStart, 3);
        QCOMPARE(d.windows.slot(1).selLength, 5);
    }

    // The editor is pointed at each document's own text; its edits and their undo history stay
    // with that document.
    void eachDocumentKeepsItsOwnUndo()
    {
        // After openNew(2), slot 2 is current, so " druhy" lands at the end of its question line
        // and gives two spaces after the colon.
        Documents d;
        d.openNew(2);
        QTest::keyClicks(&d.host.edit, QStringLiteral(" druhy"));
        d.windows.switchToWindow(1);
        QTest::keyClicks(&d.host.edit, QStringLiteral(" prvni"));
        const QString second = d.windows.slot(2).lines().last();
        QCOMPARE(second, QStringLiteral("Otázka:  druhy"));

        d.windows.switchToWindow(2);
        d.windows.switchToWindow(1);
        // A single undo removes all of " prvni", leaving slot 1's line as created. Slot 2's text
        // is untouched.
        d.host.edit.undo();
        QCOMPARE(d.windows.editorLines().last(), QStringLiteral("Otázka: "));
        QCOMPARE(d.windows.slot(2).lines().last(), second);

        d.windows.switchToWindow(2);
        QCOMPARE(d.host.edit.document(), d.windows.slot(2).document.get());
        d.host.edit.undo();
        QCOMPARE(d.windows.editorLines().last(), QStringLiteral("Otázka: "));
        // Once the typing is undone, no undo is left, so a document's starting lines are not part
        // of its undo history.
        QVERIFY(!d.host.edit.document()->isUndoAvailable());
    }

    void modifiedFlagStaysWithItsDocument()
    {
        Documents d;
        d.openNew(2);
        // The key goes to slot 2, the current one, so only slot 2 may come back marked modified.
        QTest::keyClick(&d.host.edit, Qt::Key_A);
        d.windows.switchToWindow(1);
        QVERIFY(!d.windows.currentSlot().modified);
        d.windows.switchToWindow(2);
        QVERIFY(d.windows.currentSlot().modified);
    }

    // Font and colours belong to the editor: a document shown after they changed has them too.
    void editorLookAppliesToEveryDocument()
    {
        // The font is set on the editor while slot 2 is shown. Slot 1 takes it on when switched
        // to, and so does a document opened afterwards.
        Documents d;
        d.openNew(2);
        QFont font = d.host.edit.font();
        font.setPixelSize(31);
        d.host.edit.setFont(font);
        d.windows.switchToWindow(1);
        QCOMPARE(d.host.edit.document()->defaultFont(), font);
        QCOMPARE(d.windows.slot(1).document->defaultFont(), font);

        QVERIFY(d.windows.openNewDocument());  // a new one takes it from the start
        QCOMPARE(d.host.edit.document()->defaultFont(), font);
    }

    void scrollPositionComesBack()
    {
        Documents d;
        // A fixed size of 300 by 200 pixels with 500 lines makes the scroll range large enough to
        // stop partway down.
        d.host.edit.resize(300, 200);
        QStringList lines;
        for (int i = 0; i < 500; ++i)
            lines << QStringLiteral("řádek %1").arg(i);
        d.showDocument(lines);
        QScrollBar *bar = d.host.edit.verticalScrollBar();
        QVERIFY(bar->maximum() > 1000);
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();

        d.openNew(1);
        // A newly opened document starts at the top instead of inheriting the previous scroll
        // value.
        QCOMPARE(bar->value(), 0);
        d.windows.switchToWindow(1);
        QCOMPARE(bar->value(), scrolled);
    }

    // Each edit number selects a case in editsMarkModified's switch, and the row gives whether
    // that input has to mark the document modified.
    void editsMarkModified_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("modified");

        QTest::newRow("letter") << 0 << true;
        QTest::newRow("Backspace") << 1 << true;
        QTest::newRow("Enter") << 2 << true;
        QTest::newRow("cursor key") << 3 << false;
        // Only a release is sent for Delete, with no press, and that alone is expected to mark the
        // document modified.
        QTest::newRow("Delete released") << 4 << true;
        QTest::newRow("right button") << 5 << true;
        QTest::newRow("left button") << 6 << false;
        QTest::newRow("middle button pastes") << 7 << true;
    }

    void editsMarkModified()
    {
        QFETCH(int, edit);
        QFETCH(bool, modified);
        Documents d;
        d.openNew(1);
        QTextEdit *e = &d.host.edit;
        // Mouse clicks go to the viewport, the widget that receives mouse input in a QTextEdit.
        QWidget *surface = e->viewport();
        switch (edit) {
        case 0: QTest::keyClick(e, Qt::Key_A); break;
        case 1: QTest::keyClick(e, Qt::Key_Backspace); break;
        case 2: QTest::keyClick(e, Qt::Key_Return); break;
        case 3: QTest::keyClick(e, Qt::Key_Left); break;
        case 4: QTest::keyRelease(e, Qt::Key_Delete); break;
        case 5: QTest::mouseClick(surface, Qt::RightButton); break;
        case 6: QTest::mouseClick(surface, Qt::LeftButton); break;
        case 7: QTest::mouseClick(surface, Qt::MiddleButton); break;
        }
        QCOMPARE(d.windows.currentSlot().modified, modified);
    }

    // When the document is unmodified, closing it asks nothing and simply frees the slot.
    void closeAsksOnlyAboutModified()
    {
        Documents d;
        d.openNew(2);
        d.windows.closeCurrentWindow();
        QVERIFY(d.host.fakePrompts.shown.isEmpty());
        QCOMPARE(d.windows.openCount(), 1);
    }

    void closeModified_data()
    {
        QTest::addColumn<Answer>("answer");
        // Only No, and Yes followed by a successful save, let the slot close. Every other row
        // keeps it open.
        QTest::addColumn<int>("saveOutcome");  // 0 saved, 1 save failed, 2 Save As cancelled
        QTest::addColumn<bool>("closed");

        QTest::newRow("Cancel") << Answer::Cancel << 0 << false;
        QTest::newRow("No") << Answer::No << 0 << true;
        QTest::newRow("Yes, saved") << Answer::Yes << 0 << true;
        QTest::newRow("Yes, save failed") << Answer::Yes << 1 << false;
        QTest::newRow("Yes, Save As cancelled") << Answer::Yes << 2 << false;
    }

    void closeModified()
    {
        QFETCH(Answer, answer);
        QFETCH(int, saveOutcome);
        QFETCH(bool, closed);
        Documents d;
        int saves = 0;
        // The handler counts saves, which the test checks after the close. Outcome 0 clears the
        // modified flag, 1 leaves it set, and 2 raises the cancelled flag.
        d.windows.setSaveHandler([&] {
            ++saves;
            if (saveOutcome == 0)
                d.windows.currentSlot().modified = false;
            else if (saveOutcome == 2)
                d.windows.setSaveCancelled(true);
        });
        d.openNew(2);
        d.host.edit.setPlainText(QStringLiteral("rozepsaný"));
        // The flag is set explicitly, so the question is asked no matter how setPlainText affects
        // it.
        d.windows.markModified();
        d.host.fakePrompts.answers.enqueue(answer);

        d.windows.closeCurrentWindow();
        QCOMPARE(d.host.fakePrompts.texts(), QStringList{question(QStringLiteral("Nový 2"))});
        QCOMPARE(saves, answer == Answer::Yes ? 1 : 0);
        QCOMPARE(d.windows.slot(2).isFree(), closed);
        // The cancelled flag is expected to be back to false after the close in every row,
        // including the one whose save raised it.
        QVERIFY(!d.windows.saveCancelled());
        if (closed)
            return;

        // Kept open and current; later switches store and restore it as before.
        QCOMPARE(d.windows.currentIndex(), 2);
        QVERIFY(d.windows.slot(2).modified);
        d.windows.switchToWindow(1);
        d.windows.switchToWindow(2);
        QCOMPARE(d.host.edit.toPlainText(), QStringLiteral("rozepsaný"));
    }

    void programCloseAsksInSlotOrder_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("mayClose");
        QTest::addColumn<int>("questions");

        QTest::newRow("No to both") << QList{Answer::No, Answer::No} << true << true << 2;
        QTest::newRow("Cancel at the first") << QList{Answer::Cancel} << true << false << 1;
        QTest::newRow("Yes, saved") << QList{Answer::Yes, Answer::No} << true << true << 2;
        QTest::newRow("Yes, not saved") << QList{Answer::Yes} << false << false << 1;
    }

    void programCloseAsksInSlotOrder()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, saveSucceeds);
        QFETCH(bool, mayClose);
        QFETCH(int, questions);
        Documents d;
        d.windows.setSaveHandler([&] {
            if (saveSucceeds)
                d.windows.currentSlot().modified = false;
        });
        d.openNew(5);
        // Slots 4 and 2 are marked modified in that order, and slot 5 is left current. The
        // questions still have to come in slot order, 2 before 4.
        d.windows.switchToWindow(4);
        d.windows.markModified();
        d.windows.switchToWindow(2);
        d.windows.markModified();
        d.windows.switchToWindow(5);
        for (Answer a : answers)
            d.host.fakePrompts.answers.enqueue(a);

        QCOMPARE(d.windows.queryCloseProgram(), mayClose);
        // mid trims the expected questions to those asked. Cancel, or a Yes whose save fails,
        // stops after the first question.
        const QStringList expected = QStringList{question(QStringLiteral("Nový 2")), question(QStringLiteral("Nový 4"))}.mid(0, questions);
        QCOMPARE(d.host.fakePrompts.texts(), expected);
        // The slot asked about is made current and stays current, so the index ends at 4 after two
        // questions and at 2 after one.
        QCOMPARE(d.windows.currentIndex(), questions == 2 ? 4 : 2);
    }

    void retitleShowsTheFileName()
    {
        Documents d;
        d.openNew(1);
        d.windows.currentSlot().fileName = QStringLiteral("/data/A&B.txt");
        d.windows.retitleCurrentWindow();
        QCOMPARE(d.windows.currentSlot().title, QStringLiteral("/data/A&B.txt"));
        // The menu entry doubles the ampersand because Qt reads a single & in action text as a
        // shortcut marker, while the title keeps the name unchanged.
        QCOMPARE(d.host.entries[0]->text(), QStringLiteral("/data/A&&B.txt"));
    }
};

// QTEST_MAIN is used here, not the appless form, because the tests create widgets and send them
// key and mouse events.
QTEST_MAIN(TestDocumentWindows)
#include "tst_documentwindows.moc"
