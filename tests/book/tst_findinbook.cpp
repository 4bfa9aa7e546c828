/*
 * Drives the find-in-book window through its widgets and checks what each action leaves behind:
 * the match selected in the viewer, the hexagramFound signal, the prompts shown, the button states
 * and the walk's per-place flags. Before each test, init rebuilds a viewer and a finder over the
 * embedded book and shows the finder. A test can call build again to swap in a modified book.
 * Buttons are looked up by object name and pressed only through press, which fails the test when
 * the button is disabled. Progress along the walk is read as the count of true entries in
 * searchedPatterns.
 */
#include "book/bookviewer.h"
#include "book/findinbook.h"
#include "model/hexagram.h"
#include "settings/settingsstore.h"
#include "tests/support/fakeprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {

// The prompt text and captions are compared exactly, so these must match the window's strings
// character for character.
const QString kNotFound = QStringLiteral("Zadaný text nebyl nalezen.");
const QString kOpenHexagram = QStringLiteral("Najít v otevřeném hexagramu");
const QString kNextInOpenHexagram = QStringLiteral("Najít další v otevřeném hexagramu");

// The real book with one more paragraph in hexagrams 1 and 44: a phrase found there and nowhere
// else, in the first two places of the walk.
BookText bookWithPhraseIn1And44(const QString &phrase)
{
    BookText book = BookText::embedded();
    for (HexagramNumber n : {1, 44}) {
        HexagramText text = book.hexagram(n);
        // The phrase is appended to the symbol paragraph after two blanks. This puts it inside
        // searched text and leaves the rest of the hexagram unchanged.
        text.symbol.append(QStringLiteral("  ") + phrase);
        book.setHexagram(text);
    }
    return book;
}

// Counts the true flags, which is the number of walk places searched so far. Found in place 1
// gives 1, found at hexagram 44 gives 2, found in the last place gives 64, and a search that ends
// without a find gives 0.
int placesSearched(const FindInBook &find)
{
    const auto &flags = find.searchedPatterns();
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

} // namespace

// Each private slot is one test, and QtTest runs init before it and cleanup after it. So every
// test starts with a fresh finder over the embedded book and an empty prompt record.
class TestFindInBook : public QObject {
    Q_OBJECT

    FakePrompts m_prompts;
    std::unique_ptr<BookViewer> m_viewer;
    std::unique_ptr<FindInBook> m_find;
    // Records each hexagramFound emission. The first argument is the Figure found and the second
    // is its heading, as lastFound and verifyShown read them.
    std::unique_ptr<QSignalSpy> m_found;
    // Keeps a test's modified book alive as a member while the finder built from it is in use.
    BookText m_fixture;

    void build(const BookText &book)
    {
        // The finder is destroyed before the next line replaces the viewer. This way no finder is
        // left holding the address of a viewer that has already been destroyed.
        m_find.reset();
        m_viewer = std::make_unique<BookViewer>();
        m_find = std::make_unique<FindInBook>(m_prompts, &book);
        m_find->setViewer(m_viewer.get());
        // The spy is remade on each new finder, because a spy stays bound to the object it was
        // created for.
        m_found = std::make_unique<QSignalSpy>(m_find.get(), &FindInBook::hexagramFound);
        // A finder made without this call starts hidden, as window_controls checks.
        m_find->showInFront();
    }

    QLineEdit *phrase() { return m_find->findChild<QLineEdit *>(QStringLiteral("Edit1")); }
    QPushButton *button(const char *name) { return m_find->findChild<QPushButton *>(QLatin1String(name)); }
    // Object names do not follow the buttons' roles in order. Button2 is the open-hexagram button
    // and Button3 the next-hexagram one, as the captions in window_controls_data confirm.
    QPushButton *fromStart() { return button("Button1"); }
    QPushButton *nextHexagram() { return button("Button3"); }
    QPushButton *openHexagram() { return button("Button2"); }
    QTextEdit *viewerText() { return m_viewer->textBox(); }

    void press(QPushButton *b)
    {
        // A disabled button fails the test with its caption in the message, instead of taking a
        // click that does nothing.
        QVERIFY2(b->isEnabled(), qPrintable(b->text()));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The hexagram the last search announced; 0 when none was announced.
    HexagramNumber lastFound() const
    {
        // value<Figure> reads the figure back from the recorded QVariant, which relies on the
        // registration in initTestCase.
        return m_found->isEmpty() ? 0 : hexagramNumber(m_found->last().at(0).value<Figure>());
    }

    // The match is selected in the shown viewer, titled with the hexagram's heading.
    void verifyShown(HexagramNumber n, const QString &selected)
    {
        QCOMPARE(lastFound(), n);
        QVERIFY(m_viewer->isVisible());
        QCOMPARE(m_viewer->windowTitle(), hexagramHeading(n));
        QCOMPARE(m_found->last().at(1).toString(), hexagramHeading(n));
        // The selected text is compared as given, so callers decide whether to check it loosely or
        // exactly.
        QCOMPARE(viewerText()->textCursor().selectedText(), selected);
        // Ties the finder's reported offset to the viewer's cursor. This holds because the
        // finder's buffer equals the viewer's plain text, as searchFromStart checks.
        QCOMPARE(viewerText()->textCursor().selectionStart(), m_find->searchPosition());
    }

private slots:
    // Registers Figure so the spy can record hexagramFound's Figure argument.
    void initTestCase() { qRegisterMetaType<Figure>(); }
    void init()
    {
        // Cleared so that m_prompts.texts() in each test holds only the messages that test caused.
        m_prompts.shown.clear();
        build(BookText::embedded());
    }
    void cleanup()
    {
        // The spy goes first, then the finder, then the viewer the finder was handed.
        m_found.reset();
        m_find.reset();
        m_viewer.reset();
    }

    void window_isAStayOnTopToolWindowWithMinimizeOnly()
    {
        QCOMPARE(m_find->objectName(), QStringLiteral("TForm9"));
        QCOMPARE(m_find->windowTitle(), QStringLiteral("Najít v Knize proměn"));
        const Qt::WindowFlags flags = m_find->windowFlags();
        // The masked window type must be exactly Tool. Equal minimum and maximum sizes mean the
        // window cannot be resized.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_find->minimumSize(), m_find->maximumSize());
    }

    void window_controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Label1") << "Label1" << "Najít text:" << true;
        QTest::newRow("CheckBox1") << "CheckBox1" << "Rozlišovat malá a VELKÁ písmena" << true;
        QTest::newRow("CheckBox2") << "CheckBox2" << "Pouze celá slova" << true;
        QTest::newRow("Button1") << "Button1" << "Hledat od začátku" << false;
        QTest::newRow("Button3") << "Button3" << "Najít v dalším hexagramu" << false;
        QTest::newRow("Button2") << "Button2" << kOpenHexagram << false;
        QTest::newRow("Button4") << "Button4" << "Zavřít" << true;
    }
    void window_controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        // A fresh window: no search has run yet.
        FindInBook fresh(m_prompts);
        // Built without a book or viewer, so the checks see the initial state rather than the one
        // init prepared.
        auto *control = fresh.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // The caption is read through the text property, so labels, check boxes and buttons are
        // all handled the same way.
        const QString text = control->property("text").toString();
        QCOMPARE(text, caption);
        QCOMPARE(control->isEnabled(), enabled);
        QVERIFY(fresh.findChild<QLineEdit *>(QStringLiteral("Edit1")));
        QVERIFY(fresh.isHidden());
        // At first the position is 0 and no places are searched. A failed search later sets the
        // position to -1, as searchFromStart shows.
        QCOMPARE(fresh.searchPosition(), 0);
        QCOMPARE(placesSearched(fresh), 0);
    }

    void scalePercent_data()
    {
        // Fractions are dropped, not rounded. 442 gives 124 rather than 125, and 177, half of 354,
        // gives 49 just as 354 gives 99.
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("percent");
        QTest::newRow("designed width") << 354 << 99; // 99.99999... is cut
        QTest::newRow("one more") << 355 << 100;
        QTest::newRow("larger fonts") << 442 << 124;
        QTest::newRow("narrow") << 177 << 49;
    }
    void scalePercent()
    {
        QFETCH(int, clientWidth);
        QFETCH(int, percent);
        QCOMPARE(findWindowScalePercent(clientWidth), percent);
    }

    void phraseEdited_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("viewerShown");
        QTest::addColumn<bool>("fromStartEnabled");
        QTest::addColumn<bool>("openHexagramEnabled");
        QTest::newRow("phrase, viewer hidden") << "led" << false << true << false;
        QTest::newRow("phrase, viewer shown") << "led" << true << true << true;
        QTest::newRow("blanks only") << "   " << true << false << false;
        QTest::newRow("emptied") << "" << true << false << false;
    }
    void phraseEdited()
    {
        QFETCH(QString, text);
        QFETCH(bool, viewerShown);
        QFETCH(bool, fromStartEnabled);
        QFETCH(bool, openHexagramEnabled);

        // A successful search first enables the next-hexagram button, so the test can see the edit
        // disable it again.
        phrase()->setText(QStringLiteral("Výroky čar"));
        press(fromStart());
        QVERIFY(nextHexagram()->isEnabled());
        // Closing the viewer covers the row where the open-hexagram button must stay disabled
        // despite a valid phrase.
        if (!viewerShown)
            m_viewer->close();

        phrase()->setText(text);
        QCOMPARE(fromStart()->isEnabled(), fromStartEnabled);
        // From-start needs only a non-blank phrase. Open-hexagram needs that phrase and a visible
        // viewer as well.
        QCOMPARE(openHexagram()->isEnabled(), openHexagramEnabled);
        QVERIFY(!nextHexagram()->isEnabled()); // after every change
    }

    void searchFromStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("hexagram"); // 0: not found
        QTest::addColumn<int>("places");   // of the walk searched when found

        // Labels, headings and trigram lines are part of the searched text.
        QTest::newRow("section label, found at once") << "Výroky čar" << false << false << 1 << 1;
        QTest::newRow("other case") << "výroky čar" << false << false << 1 << 1;
        // The book writes this label with a capital V, so keeping case finds nothing anywhere.
        QTest::newRow("other case, case kept") << "výroky čar" << true << false << 0 << 0;
        QTest::newRow("heading, whole word, case kept") << "Tvoření" << true << true << 1 << 1;
        // This word stands only in hexagram 2, the last place of the walk. Every flag ends set and
        // nothing is left to walk.
        QTest::newRow("only in the last place") << "jihozápadě" << false << false << 2 << 64;
        QTest::newRow("Czech capitals") << "JIHOZÁPADĚ" << false << false << 2 << 64;
        QTest::newRow("Czech capitals, case kept") << "JIHOZÁPADĚ" << true << false << 0 << 0;
        // Hexagram 9 is the ninth place of the walk, so the first hit comes after eight misses.
        QTest::newRow("inside words") << "západ" << false << false << 9 << 9;
        QTest::newRow("inside words only, whole words") << "západ" << false << true << 0 << 0;
    }
    void searchFromStart()
    {
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(int, hexagram);
        QFETCH(int, places);

        // Each from-start press must emit circleResetRequested exactly once, whether or not
        // anything is found.
        QSignalSpy resets(m_find.get(), &FindInBook::circleResetRequested);
        m_find->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(matchCase);
        m_find->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->setChecked(wholeWords);
        phrase()->setText(text);
        press(fromStart());

        QCOMPARE(resets.size(), 1);
        // After any from-start search, even a failed one, the open-hexagram button carries the
        // "next" wording.
        QCOMPARE(openHexagram()->text(), kNextInOpenHexagram);
        if (hexagram == 0) {
            QCOMPARE(m_prompts.texts(), QStringList{kNotFound});
            QVERIFY(m_found->isEmpty());
            QCOMPARE(m_find->searchPosition(), -1);
            QCOMPARE(placesSearched(*m_find), 0); // the next walk starts from the first place
            QVERIFY(!nextHexagram()->isEnabled());
            QVERIFY(m_viewer->isHidden());
            return;
        }
        QVERIFY(m_prompts.shown.isEmpty());
        QCOMPARE(m_found->size(), 1);
        // The viewer's own selection is passed as the expected text, so this line checks hexagram,
        // title and position only. The case-insensitive comparison below checks the text itself.
        verifyShown(hexagram, viewerText()->textCursor().selectedText());
        QCOMPARE(viewerText()->textCursor().selectedText().toLower(), text.toLower());
        QCOMPARE(placesSearched(*m_find), places);
        // The walk can go on unless the hexagram found was its last.
        QCOMPARE(nextHexagram()->isEnabled(), places != 64);
        // The finder's buffer holds exactly the viewer's plain text, so searchPosition is also an
        // offset into the viewer.
        QCOMPARE(m_find->searchBuffer(), viewerText()->toPlainText());
    }

    void searchFromStart_trimsThePhrase()
    {
        phrase()->setText(QStringLiteral("  jihozápadě \t"));
        press(fromStart());
        // The trimmed phrase is written back into the box, with the trailing tab stripped along
        // with the spaces.
        QCOMPARE(phrase()->text(), QStringLiteral("jihozápadě"));
        verifyShown(2, QStringLiteral("jihozápadě"));
    }

    void nextHexagram_walksOnAndEndsWithTheMessage()
    {
        // The word is absent from the embedded book, so the only hits are the two appended
        // paragraphs at places 1 and 2.
        const QString word = QStringLiteral("Xylofonista");
        m_fixture = bookWithPhraseIn1And44(word);
        build(m_fixture);
        phrase()->setText(word);

        press(fromStart());
        verifyShown(1, word);
        QCOMPARE(placesSearched(*m_find), 1);

        press(nextHexagram());
        verifyShown(44, word);
        QCOMPARE(placesSearched(*m_find), 2);
        QVERIFY(m_prompts.shown.isEmpty());

        // The remaining 62 hexagrams hold nothing: the walk ends and starts anew.
        press(nextHexagram());
        // Still two emissions, because the failed step emits nothing.
        QCOMPARE(m_found->size(), 2);
        QCOMPARE(m_prompts.texts(), QStringList{kNotFound});
        // The flags are reset, so the next from-start press walks from place 1 again and finds
        // hexagram 1.
        QCOMPARE(placesSearched(*m_find), 0);
        QVERIFY(!nextHexagram()->isEnabled());
        QCOMPARE(m_find->searchPosition(), -1);

        press(fromStart());
        verifyShown(1, word);
        QVERIFY(nextHexagram()->isEnabled());
    }

    void nextHexagram_walkSurvivesClosingTheWindow()
    {
        const QString word = QStringLiteral("Xylofonista");
        m_fixture = bookWithPhraseIn1And44(word);
        build(m_fixture);
        phrase()->setText(word);
        press(fromStart());

        // Closing and reshowing keeps the one flag already set. Next-hexagram therefore resumes at
        // place 2 and finds 44.
        m_find->close();
        m_find->showInFront();
        QCOMPARE(placesSearched(*m_find), 1);
        press(nextHexagram());
        verifyShown(44, word);
    }

    void openHexagram_findsTheNextOccurrenceThenStartsOver()
    {
        // "jinovatk" stands twice in hexagram 2 and nowhere else.
        phrase()->setText(QStringLiteral("jinovatk"));
        press(fromStart());
        verifyShown(2, QStringLiteral("jinovatk"));
        const int first = m_find->searchPosition();
        QCOMPARE(openHexagram()->text(), kNextInOpenHexagram);

        // This press searches on from the first match within the same hexagram and emits no
        // hexagramFound.
        press(openHexagram());
        const int second = m_find->searchPosition();
        QVERIFY(second > first);
        QCOMPARE(viewerText()->textCursor().selectionStart(), second);
        QCOMPARE(viewerText()->textCursor().selectedText(), QStringLiteral("jinovatk"));
        QCOMPARE(openHexagram()->text(), kNextInOpenHexagram);
        QVERIFY(m_prompts.shown.isEmpty());

        // No occurrence follows the second one. The message is shown, the position becomes -1, the
        // caption returns to the plain wording and the selection is cleared.
        press(openHexagram());
        QCOMPARE(m_prompts.texts(), QStringList{kNotFound});
        QCOMPARE(m_find->searchPosition(), -1);
        QCOMPARE(openHexagram()->text(), kOpenHexagram);
        QVERIFY(!viewerText()->textCursor().hasSelection());

        // A press made in the -1 state searches from the start of the open text and finds the
        // first occurrence again.
        press(openHexagram());
        QCOMPARE(m_find->searchPosition(), first);
        QCOMPARE(viewerText()->textCursor().selectedText(), QStringLiteral("jinovatk"));
        QCOMPARE(openHexagram()->text(), kNextInOpenHexagram);
        QCOMPARE(m_found->size(), 1); // all of it in the open hexagram
    }

    void openHexagram_afterAClickStartsFromTheCaret()
    {
        phrase()->setText(QStringLiteral("jinovatk"));
        press(fromStart());
        const int first = m_find->searchPosition();
        press(openHexagram());
        const int second = m_find->searchPosition();
        press(openHexagram()); // nothing more: the next press would start from the beginning
        QCOMPARE(m_find->searchPosition(), -1);

        // A click in the text, the caret between the two occurrences.
        QTest::mousePress(viewerText()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(viewerText()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        // The click sets searchPosition to 0 and ends the -1 state, so the next press does not go
        // back to the text's start.
        QCOMPARE(m_find->searchPosition(), 0);
        QTextCursor caret = viewerText()->textCursor();
        caret.setPosition(first + 1); // where the click lands is up to the text's layout
        viewerText()->setTextCursor(caret);

        press(openHexagram());
        // From a caret one past the first match, the search reaches the second occurrence.
        QCOMPARE(m_find->searchPosition(), second);
    }

    void viewer_showingAndHidingSteerTheOpenHexagramButton()
    {
        phrase()->setText(QStringLiteral("jinovatk"));
        press(fromStart());
        QVERIFY(openHexagram()->isEnabled());

        // Closing the viewer disables the button and sets the position to -1, but the "next"
        // caption stays.
        m_viewer->close();
        QVERIFY(!openHexagram()->isEnabled());
        QCOMPARE(m_find->searchPosition(), -1);
        QCOMPARE(openHexagram()->text(), kNextInOpenHexagram);

        // New text in the viewer re-enables the button, because the phrase is still set. It also
        // restores the plain caption, since nothing has been searched in this text yet.
        m_viewer->showText(QStringLiteral("x"), QStringLiteral("jinovatka"));
        QVERIFY(openHexagram()->isEnabled());
        QCOMPARE(openHexagram()->text(), kOpenHexagram);

        // Put away without closing, as F9 in the main window does: no hexagram to search in.
        press(openHexagram());
        // The phrase begins the shown text, so the press finds it at offset 0.
        QCOMPARE(m_find->searchPosition(), 0);
        m_viewer->hide();
        // Hiding without closing has the same effect as closing on both the button and the
        // position.
        QVERIFY(!openHexagram()->isEnabled());
        QCOMPARE(m_find->searchPosition(), -1);
    }

    void viewer_shownWithoutPhraseLeavesTheButtonDisabled()
    {
        m_viewer->showText(QStringLiteral("x"), QStringLiteral("text"));
        // Showing the viewer leaves the button disabled both with an empty box and, further down,
        // with blanks only.
        QVERIFY(!openHexagram()->isEnabled());
        phrase()->setText(QStringLiteral(" "));
        m_viewer->hide();
        m_viewer->showText(QStringLiteral("x"), QStringLiteral("text"));
        QVERIFY(!openHexagram()->isEnabled());
    }

    void disableNextHexagram_endsTheWalksContinuation()
    {
        phrase()->setText(QStringLiteral("Výroky čar"));
        press(fromStart());
        QVERIFY(nextHexagram()->isEnabled());
        m_find->disableNextHexagram();
        QVERIFY(!nextHexagram()->isEnabled());
        // The button is disabled, but the flag for place 1 stays set.
        QCOMPARE(placesSearched(*m_find), 1);
    }

    void close_hidesAndEmptiesTheBuffer()
    {
        phrase()->setText(QStringLiteral("Výroky čar"));
        press(fromStart());
        QVERIFY(!m_find->searchBuffer().isEmpty());

        QTest::mouseClick(button("Button4"), Qt::LeftButton);
        QVERIFY(m_find->isHidden());
        // Only the buffer is emptied. The flag for place 1 stays and the viewer stays open.
        QVERIFY(m_find->searchBuffer().isEmpty());
        QCOMPARE(placesSearched(*m_find), 1);
        QVERIFY(m_viewer->isVisible()); // the viewer keeps the hexagram
    }

    void phraseBox_copyCutPaste()
    {
        QClipboard *clipboard = QApplication::clipboard();
        phrase()->setFocus();
        phrase()->setText(QStringLiteral("Země"));
        phrase()->selectAll();
        QTest::keyClick(phrase(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("Země"));

        // The clipboard is set to other text before cutting, so its return to "Země" proves the
        // cut copied the phrase.
        clipboard->setText(QStringLiteral("Nebe"));
        phrase()->selectAll();
        QTest::keyClick(phrase(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("Země"));
        QVERIFY(phrase()->text().isEmpty());

        clipboard->setText(QStringLiteral("Nebe"));
        QTest::keyClick(phrase(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(phrase()->text(), QStringLiteral("Nebe"));
        // A paste counts as an edit: the pasted non-blank phrase enables from-start.
        QVERIFY(fromStart()->isEnabled());
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestFindInBook)
#include "tst_findinbook.moc"
