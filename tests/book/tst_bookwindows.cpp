/*
 * Exercises the book's two tool windows, the contents list of the 64 hexagrams and the text
 * viewer, together with the functions that compute their places from the main window's measures.
 * init builds a fresh viewer and contents pair for every test, makes each one the other's partner
 * and gives both a fixed place; cleanup destroys them, so no window state carries over between
 * tests. Tests drive the windows with simulated keys and mouse events and watch their signals
 * through QSignalSpy. The F9, Tab and closing tests depend on the partner link to check where
 * focus goes, while the place tests call the free functions directly with no window shown.
 */
#include "book/bookcontents.h"
#include "book/bookviewer.h"
#include "book/bookwindowplaces.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace {

// Returns the child that takes the keyboard in a book window: the list for the contents and the
// text box otherwise. Any window that is not a BookContents is taken to be a BookViewer.
QWidget *controlOf(BookWindow *window)
{
    if (auto *contents = qobject_cast<BookContents *>(window))
        return contents->list();
    return static_cast<BookViewer *>(window)->textBox();
}

// Gives the centre of a row as the list currently lays it out, so a row scrolled out of view
// yields a point outside the viewport.
QPoint centreOfRow(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// As the window system delivers it: a click, then the second press as a double click.
void doubleClickRow(QListWidget *list, int row)
{
    const QPoint pos = centreOfRow(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, pos);
}

} // namespace

class TestBookWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contents_isAStayOnTopToolWindowOfTheSixtyFourEntries();
    void contents_entriesRunDownTwoColumns();
    void contents_activation_data();
    void contents_activation();
    void contents_enterWithoutSelection();
    void contents_blockedListActivatesNothing();
    void contents_setLookKeepsTheListsSize();

    void viewer_showTextSetsCaptionAndTextAndShows();
    void viewer_textIsReadOnlyPlainText();
    void viewer_copyIsEnabledOnlyWithASelection();
    void viewer_leftPressInTheTextIsReported();
    void viewer_setLook();

    void f9_data();
    void f9();
    void tab_data();
    void tab();
    void closing_givesTheVisiblePartnerTheFocus_data();
    void closing_givesTheVisiblePartnerTheFocus();
    void closing_aHiddenWindowReportsNothing();

    void defaultPlaces_data();
    void defaultPlaces();
    void restoredPlaces_data();
    void restoredPlaces();

private:
    void showBoth();

    // Both windows are owned here so that cleanup can destroy them between tests. init links them
    // to each other with raw pointers, so the two are created and destroyed together.
    std::unique_ptr<BookViewer> m_viewer;
    std::unique_ptr<BookContents> m_contents;
};

void TestBookWindows::init()
{
    m_viewer = std::make_unique<BookViewer>();
    m_contents = std::make_unique<BookContents>();
    // The partner link is what the Tab and closing tests rely on when they expect the other window
    // to become active.
    m_viewer->setPartner(m_contents.get());
    m_contents->setPartner(m_viewer.get());
    m_viewer->setPlace(QRect(300, 400, 500, 300));
    // Fixed places let every test start from the same geometry. The contents height is 164 pixels:
    // ten of the 16-pixel rows checked later, plus four.
    m_contents->setPlace(QRect(350, 15, 400, 16 * 10 + 4));
}

void TestBookWindows::cleanup()
{
    // Destroying both windows after each test means every test starts with fresh ones, with no
    // visibility or focus left over.
    m_viewer.reset();
    m_contents.reset();
}

void TestBookWindows::showBoth()
{
    // Shows the contents directly and the viewer through showText, then waits until both are
    // exposed, since the focus and activation checks need windows that are on screen.
    m_contents->showInFront();
    m_viewer->showText(QStringLiteral("       1. Hexagram:  Tvoření."), QStringLiteral("text"));
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_contents.get()));
}

void TestBookWindows::contents_isAStayOnTopToolWindowOfTheSixtyFourEntries()
{
    // The tests look children up by these object names. The window starts hidden and only appears
    // through showInFront.
    QCOMPARE(m_contents->objectName(), QStringLiteral("TForm3"));
    QCOMPARE(m_contents->windowTitle(), QStringLiteral("Obsah Knihy proměn"));
    QVERIFY(m_contents->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_contents->windowType(), Qt::Tool);
    QVERIFY(!m_contents->isVisible());

    auto *list = m_contents->findChild<QListWidget *>(QStringLiteral("ListBox1"));
    QVERIFY(list);
    // Entry texts are compared as they stand, including the trailing space of the first entry.
    QCOMPARE(list->count(), 64);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1. Tvoření "));
    QCOMPARE(list->item(13)->text(), QStringLiteral("14. Bohatství"));
    QCOMPARE(list->item(63)->text(), QStringLiteral("64. Před dokončením"));
    QCOMPARE(list->toolTip(), QStringLiteral("Dvojitým kliknutím se zobrazí text vybraného hexagramu."));
    QCOMPARE(list->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(list->font().pixelSize(), 15);
}

void TestBookWindows::contents_entriesRunDownTwoColumns()
{
    m_contents->showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(m_contents.get()));
    QListWidget *list = m_contents->list();
    // Rows per column follow from the viewport height and the 16-pixel row height checked below.
    // At least two rows are needed for the column checks to mean anything.
    const int rowsPerColumn = list->viewport()->height() / 16;
    QVERIFY(rowsPerColumn > 1);
    const int columnWidth = list->viewport()->width() / 2;

    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    const QRect lastOfColumn = list->visualItemRect(list->item(rowsPerColumn - 1));
    const QRect topOfNextColumn = list->visualItemRect(list->item(rowsPerColumn));
    QCOMPARE(first.height(), 16);
    QCOMPARE(second.top() - first.top(), 16);
    QCOMPARE(lastOfColumn.left(), first.left());
    QCOMPARE(topOfNextColumn.top(), first.top());
    // Item rowsPerColumn tops the second column: it shares the top of item 0 and is shifted right
    // by half the viewport width.
    QCOMPARE(topOfNextColumn.left() - first.left(), columnWidth);
    // Two columns fill the list; the rest are reached by scrolling sideways.
    QCOMPARE(list->visualItemRect(list->item(2 * rowsPerColumn)).left() - first.left(), 2 * columnWidth);
}

void TestBookWindows::contents_activation_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("key");

    // Rows 0, 13 and 40 are each tried by double click, Return and keypad Enter, and row 63 adds
    // the last entry by Return. The key column is 0 for double clicks.
    for (int row : {0, 13, 40}) {
        QTest::addRow("double click, row %d", row) << row << false << 0;
        QTest::addRow("Return, row %d", row) << row << true << int(Qt::Key_Return);
        QTest::addRow("keypad Enter, row %d", row) << row << true << int(Qt::Key_Enter);
    }
    QTest::addRow("Return, last row") << 63 << true << int(Qt::Key_Return);
}

void TestBookWindows::contents_activation()
{
    QFETCH(int, row);
    QFETCH(bool, byEnter);
    QFETCH(int, key);

    m_contents->showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(m_contents.get()));
    QListWidget *list = m_contents->list();
    QSignalSpy activated(m_contents.get(), &BookContents::entryActivated);
    QSignalSpy withoutEntry(m_contents.get(), &BookContents::activatedWithoutEntry);

    if (byEnter) {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key(key));
    } else {
        // A double click needs the row on screen, because its point comes from the visual
        // rectangle; the keyboard path needs only the current row.
        list->scrollToItem(list->item(row));
        doubleClickRow(list, row);
    }

    QCOMPARE(activated.count(), 1);
    // The signal carries the hexagram number, which is one more than the row: row 13 gives 14.
    QCOMPARE(activated.first().first().toInt(), row + 1);
    QCOMPARE(withoutEntry.count(), 0);
}

void TestBookWindows::contents_enterWithoutSelection()
{
    m_contents->showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(m_contents.get()));
    QListWidget *list = m_contents->list();
    // A current item that is not selected (as after the list first gets the focus) is no entry.
    list->setCurrentRow(5, QItemSelectionModel::NoUpdate);
    // With no row selected, Return must report activatedWithoutEntry and no entry.
    list->clearSelection();
    QSignalSpy activated(m_contents.get(), &BookContents::entryActivated);
    QSignalSpy withoutEntry(m_contents.get(), &BookContents::activatedWithoutEntry);

    QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(withoutEntry.count(), 1);
    QCOMPARE(activated.count(), 0);
}

void TestBookWindows::contents_blockedListActivatesNothing()
{
    m_contents->showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(m_contents.get()));
    QListWidget *list = m_contents->list();
    list->setCurrentRow(3);
    QSignalSpy activated(m_contents.get(), &BookContents::entryActivated);
    QSignalSpy withoutEntry(m_contents.get(), &BookContents::activatedWithoutEntry);

    // While the list is disabled, neither Return nor a double click may emit either signal.
    // Enabling the list again restores activation of the current row 3, which is reported as
    // hexagram 4.
    m_contents->setListEnabled(false);
    QVERIFY(!list->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    doubleClickRow(list, 3);
    QCOMPARE(activated.count() + withoutEntry.count(), 0);

    m_contents->setListEnabled(true);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toInt(), 4);
}

void TestBookWindows::contents_setLookKeepsTheListsSize()
{
    // setLook takes the text colour first and the background colour second. The family changes,
    // while the 15-pixel size stays.
    m_contents->setLook(QStringLiteral("Arial CE"), QColor(208, 244, 232), Qt::black);
    QListWidget *list = m_contents->list();
    QCOMPARE(list->font().family(), QStringLiteral("Arial CE"));
    QCOMPARE(list->font().pixelSize(), 15);
    QCOMPARE(list->palette().color(QPalette::Text), QColor(208, 244, 232));
    QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::black));
}

void TestBookWindows::viewer_showTextSetsCaptionAndTextAndShows()
{
    QCOMPARE(m_viewer->objectName(), QStringLiteral("TForm2"));
    QVERIFY(m_viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_viewer->windowType(), Qt::Tool);
    QVERIFY(!m_viewer->isVisible());
    // shown is expected to fire only on the call that makes the viewer visible.
    QSignalSpy shown(m_viewer.get(), &BookViewer::shown);

    const QString text = QStringLiteral("\r\n\r\n  Nahoře:  Oheň, jas.\r\n  Dole:  Nebe, tvořivá síla.\r\n");
    m_viewer->showText(QStringLiteral("       14. Hexagram:  Bohatství."), text);

    QVERIFY(m_viewer->isVisible());
    QCOMPARE(m_viewer->windowTitle(), QStringLiteral("       14. Hexagram:  Bohatství."));
    auto *box = m_viewer->findChild<QTextEdit *>(QStringLiteral("RichEdit1"));
    QVERIFY(box);
    // Carriage returns are dropped, so each CRLF becomes one line break, and the caret goes to the
    // start of the text.
    QCOMPARE(box->toPlainText(), QStringLiteral("\n\n  Nahoře:  Oheň, jas.\n  Dole:  Nebe, tvořivá síla.\n"));
    QCOMPARE(box->textCursor().position(), 0);
    QCOMPARE(shown.count(), 1);

    // A second hexagram replaces the first; the viewer was showing already.
    m_viewer->showText(QStringLiteral("       2. Hexagram:  Přijetí."), QStringLiteral("b"));
    QCOMPARE(box->toPlainText(), QStringLiteral("b"));
    QCOMPARE(m_viewer->windowTitle(), QStringLiteral("       2. Hexagram:  Přijetí."));
    // The second call changes the text and the title but, with the viewer already visible, emits
    // no second shown.
    QCOMPARE(shown.count(), 1);
}

void TestBookWindows::viewer_textIsReadOnlyPlainText()
{
    QTextEdit *box = m_viewer->textBox();
    QVERIFY(box->isReadOnly());
    // The box takes no rich text, so markup passed to showText stays literal, and typed keys
    // change nothing because the box is read-only.
    QVERIFY(!box->acceptRichText());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    m_viewer->showText(QStringLiteral("x"), QStringLiteral("<b>tučně</b>"));
    QCOMPARE(box->toPlainText(), QStringLiteral("<b>tučně</b>"));
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(box->toPlainText(), QStringLiteral("<b>tučně</b>"));
}

void TestBookWindows::viewer_copyIsEnabledOnlyWithASelection()
{
    m_viewer->showText(QStringLiteral("x"), QStringLiteral("Výroky čar"));
    auto *menu = m_viewer->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    auto *copy = m_viewer->findChild<QAction *>(QStringLiteral("Kopirovat1"));
    auto *selectAll = m_viewer->findChild<QAction *>(QStringLiteral("VybratVse1"));
    QVERIFY(menu && copy && selectAll);
    QCOMPARE(copy->text(), QStringLiteral("&Kopírovat"));
    QCOMPARE(selectAll->text(), QStringLiteral("&Vybrat vše"));
    // The popup menu holds exactly these two actions, in this order.
    QCOMPARE(menu->actions(), (QList<QAction *>{copy, selectAll}));

    // Copy's enabled state is checked only after aboutToShow, the point at which the tests expect
    // it to match the current selection.
    emit menu->aboutToShow();
    QVERIFY(!copy->isEnabled());

    selectAll->trigger();
    emit menu->aboutToShow();
    QVERIFY(copy->isEnabled());
    QCOMPARE(m_viewer->textBox()->textCursor().selectedText(), QStringLiteral("Výroky čar"));

    QApplication::clipboard()->clear();
    // The clipboard is cleared first, so only the Copy action can put the selected text there.
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Výroky čar"));

    // Moving the caret to the end drops the selection, so Copy turns off again.
    m_viewer->textBox()->moveCursor(QTextCursor::End);
    emit menu->aboutToShow();
    QVERIFY(!copy->isEnabled());

    // A new text drops the old selection.
    selectAll->trigger();
    m_viewer->showText(QStringLiteral("y"), QStringLiteral("jiný text"));
    emit menu->aboutToShow();
    QVERIFY(!copy->isEnabled());
}

void TestBookWindows::viewer_leftPressInTheTextIsReported()
{
    m_viewer->showText(QStringLiteral("x"), QStringLiteral("první řádek\ndruhý řádek"));
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    QTextEdit *box = m_viewer->textBox();
    QSignalSpy clicked(m_viewer.get(), &BookViewer::textClicked);

    // Takes a point inside the second line from the caret rectangle at the start of block 1.
    const QPoint secondLine = box->cursorRect(QTextCursor(box->document()->findBlockByNumber(1))).center();
    QTest::mousePress(box->viewport(), Qt::MiddleButton, {}, secondLine);
    QTest::mouseRelease(box->viewport(), Qt::MiddleButton, {}, secondLine);
    // Only the left button reports textClicked; a middle press and release reports nothing.
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, secondLine);
    QCOMPARE(clicked.count(), 1);
    // The press still reaches the text box, which puts the caret where the user clicked.
    QCOMPARE(box->textCursor().blockNumber(), 1);
}

void TestBookWindows::viewer_setLook()
{
    QFont font(QStringLiteral("Arial CE"));
    font.setPointSize(13);
    font.setItalic(true);
    // This setLook takes a whole font, then the text colour and the background colour. Family,
    // point size and italic all carry over to the text box.
    m_viewer->setLook(font, QColor(1, 2, 3), QColor(200, 100, 50));

    QTextEdit *box = m_viewer->textBox();
    QCOMPARE(box->font().family(), QStringLiteral("Arial CE"));
    QCOMPARE(box->font().pointSize(), 13);
    QVERIFY(box->font().italic());
    QCOMPARE(box->palette().color(QPalette::Text), QColor(1, 2, 3));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(200, 100, 50));
}

void TestBookWindows::f9_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    // closes says whether F9 with these modifiers must hide the window. Every row without Ctrl
    // closes; of the rows with Ctrl, only those that also hold Shift or Alt close. The keypad flag
    // alone does not change the result.
    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {
        {"F9", Qt::NoModifier, true},
        {"Ctrl+F9", Qt::ControlModifier, false},
        {"Ctrl+Shift+F9", Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+Alt+F9", Qt::ControlModifier | Qt::AltModifier, true},
        {"Shift+F9", Qt::ShiftModifier, true},
        {"Alt+F9", Qt::AltModifier, true},
        {"keypad flag only", Qt::KeypadModifier, true},
        {"Ctrl with keypad flag", Qt::ControlModifier | Qt::KeypadModifier, false},
    };
    // Each case runs against both windows, giving rows such as "viewer, F9" and "contents,
    // Ctrl+F9".
    for (bool viewer : {true, false}) {
        for (const auto &c : cases) {
            QTest::addRow("%s, %s", viewer ? "viewer" : "contents", c.name)
                << viewer << c.modifiers << c.closes;
        }
    }
}

void TestBookWindows::f9()
{
    QFETCH(bool, viewer);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    BookWindow *window = viewer ? static_cast<BookWindow *>(m_viewer.get()) : m_contents.get();
    window->showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy closed(window, &BookWindow::closed);

    // The key goes to the window's own control rather than to the window.
    QTest::keyClick(controlOf(window), Qt::Key_F9, modifiers);

    // A closing F9 hides the window and emits closed once. Otherwise the window stays visible and
    // nothing is emitted.
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QVERIFY(window); // closing only hides
}

void TestBookWindows::tab_data()
{
    QTest::addColumn<bool>("fromViewer");
    QTest::addColumn<bool>("partnerVisible");
    QTest::addColumn<int>("key");

    QTest::newRow("viewer to contents") << true << true << int(Qt::Key_Tab);
    QTest::newRow("contents to viewer") << false << true << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab, contents to viewer") << false << true << int(Qt::Key_Backtab);
    QTest::newRow("viewer, contents hidden") << true << false << int(Qt::Key_Tab);
    QTest::newRow("contents, viewer hidden") << false << false << int(Qt::Key_Tab);
}

void TestBookWindows::tab()
{
    QFETCH(bool, fromViewer);
    QFETCH(bool, partnerVisible);
    QFETCH(int, key);

    showBoth();
    // to is the partner that Tab or Shift+Tab is expected to activate; Shift+Tab is tried only
    // from the contents.
    BookWindow *from = fromViewer ? static_cast<BookWindow *>(m_viewer.get()) : m_contents.get();
    BookWindow *to = fromViewer ? static_cast<BookWindow *>(m_contents.get()) : m_viewer.get();
    // With the partner hidden, the key must leave the first window active and must not show the
    // partner.
    if (!partnerVisible)
        to->hide();
    // The starting window is activated and its control focused before the key, so the later checks
    // see only the change the key causes.
    from->activateWindow();
    controlOf(from)->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(from));

    QTest::keyClick(controlOf(from), Qt::Key(key));

    if (partnerVisible) {
        QVERIFY(QTest::qWaitForWindowActive(to));
        QCOMPARE(QApplication::focusWidget(), controlOf(to));
    } else {
        QVERIFY(!to->isVisible());
        QCOMPARE(QApplication::activeWindow(), from);
    }
}

void TestBookWindows::closing_givesTheVisiblePartnerTheFocus_data()
{
    QTest::addColumn<bool>("closeViewer");
    QTest::newRow("viewer closed") << true;
    QTest::newRow("contents closed") << false;
}

void TestBookWindows::closing_givesTheVisiblePartnerTheFocus()
{
    QFETCH(bool, closeViewer);

    showBoth();
    BookWindow *closing = closeViewer ? static_cast<BookWindow *>(m_viewer.get()) : m_contents.get();
    BookWindow *partner = closeViewer ? static_cast<BookWindow *>(m_contents.get()) : m_viewer.get();
    closing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(closing));

    // close must hide the window and hand activation and focus to the partner's control.
    closing->close();

    QVERIFY(!closing->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(partner));
    QCOMPARE(QApplication::focusWidget(), controlOf(partner));
}

void TestBookWindows::closing_aHiddenWindowReportsNothing()
{
    // The viewer starts hidden, so closing it now must not emit closed.
    QSignalSpy closed(m_viewer.get(), &BookWindow::closed);
    m_viewer->close();
    QCOMPARE(closed.count(), 0);

    m_viewer->showInFront();
    bool hiddenWhenReported = false;
    // The slot records visibility at the moment closed fires, which shows the window is already
    // hidden when the signal goes out.
    connect(m_viewer.get(), &BookWindow::closed, this,
            [&] { hiddenWhenReported = !m_viewer->isVisible(); });
    m_viewer->close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(hiddenWhenReported);
}

void TestBookWindows::defaultPlaces_data()
{
    // Each row gives the main window's client width, client height and full height, and the viewer
    // and contents rectangles expected from them.
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("viewer");   // left, top, width, height
    QTest::addColumn<QRect>("contents");

    // 1024 × 0.36375 = 372.48, 705 × 0.54348 = 383.15, 768 × 0.45652 = 350.61,
    // 1024 × 0.4395 = 450.05, 1024 × 0.44625 = 456.96: all cut down.
    QTest::newRow("1024 x 768") << 1024 << 705 << 768
                                << QRect(372, 383, 652, 350) << QRect(450, 15, 456, 738);
    // 800 × 0.36375 and 800 × 0.44625 are whole numbers and stay so.
    QTest::newRow("800 x 640, whole products") << 800 << 600 << 640
                                << QRect(291, 326, 509, 292) << QRect(351, 15, 357, 610);
    // 1920 × 0.36375 = 698.4, 1017 × 0.54348 = 552.7, 1080 × 0.45652 = 493.04, 1920 × 0.4395 =
    // 843.84 and 1920 × 0.44625 = 856.8, each cut down. In every row the viewer width is the
    // client width less its left, e.g. 1920 − 698 = 1222, and the contents height is the full
    // height less 30, e.g. 1080 − 30 = 1050.
    QTest::newRow("1920 x 1080") << 1920 << 1017 << 1080
                                 << QRect(698, 552, 1222, 493) << QRect(843, 15, 856, 1050);
}

void TestBookWindows::defaultPlaces()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, height);
    QFETCH(QRect, viewer);
    QFETCH(QRect, contents);

    // The measures are given as client width, client height and full height, in that order.
    const MainWindowMeasures main{clientWidth, clientHeight, height};
    QCOMPARE(defaultViewerPlace(main), viewer);
    QCOMPARE(defaultContentsPlace(main), contents);
}

void TestBookWindows::restoredPlaces_data()
{
    // Heights are written as formulas: for 1024 x 768 the viewer is 705 − (768 − 383) = 320 high
    // and the contents 705 + 26 = 731 high.
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("height");
    // The screen height equals the full height in every row.
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QRect>("viewer");
    QTest::addColumn<QRect>("contents");

    // Viewer height: CH − (screen height − top). Contents top: H × 0.035, height CH + top.
    QTest::newRow("1024 x 768") << 1024 << 705 << 768 << 768
                                << QRect(372, 383, 652, 705 - (768 - 383))
                                << QRect(450, 26, 456, 705 + 26);
    QTest::newRow("800 x 640") << 800 << 600 << 640 << 640
                               << QRect(291, 326, 509, 600 - (640 - 326))
                               << QRect(351, 22, 357, 600 + 22);
    // Contents tops: 1080 × 0.035 = 37.8 is cut to 37, 768 gives 26.88 → 26 and 640 gives 22.4 →
    // 22. The viewer's left, top and width, and the contents' left and width, match the default
    // places for the same measures.
    QTest::newRow("1920 x 1080") << 1920 << 1017 << 1080 << 1080
                                 << QRect(698, 552, 1222, 1017 - (1080 - 552))
                                 << QRect(843, 37, 856, 1017 + 37);
}

void TestBookWindows::restoredPlaces()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, height);
    QFETCH(int, screenHeight);
    QFETCH(QRect, viewer);
    QFETCH(QRect, contents);

    const MainWindowMeasures main{clientWidth, clientHeight, height};
    // Only the viewer's restored place uses the screen height; the contents place comes from the
    // main window measures alone.
    QCOMPARE(restoredViewerPlace(main, screenHeight), viewer);
    QCOMPARE(restoredContentsPlace(main), contents);
}

QTEST_MAIN(TestBookWindows)
#include "tst_bookwindows.moc"
