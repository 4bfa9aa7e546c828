#include "book/bookviewer.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/mainmenu.h"
#include "model/hexagram.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

Figure figure(const char *digits)
{
    return *Figure::fromDigits(QString::fromLatin1(digits));
}

} // namespace

// The table without a mouse: the circle's places, the panel picture's lines, the panel itself and
// the paper, each reached by the keyboard focus; and what an assistive technology reads and does
// on the drawn controls.
class TestTableKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    std::unique_ptr<Table> m_table;

    Table &t() { return *m_table; }
    template <typename T> T *control(const char *name) { return t().window->findChild<T *>(QLatin1String(name)); }
    PictureBox *panelPicture() { return control<PictureBox>("Image4"); }

    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
    }

    // A finished consultation's figure on the shown panel, the keyboard on its picture.
    void consult(const char *digits)
    {
        t().state().primaryFigure = figure(digits);
        t().state().readingPresent = true;
        t().window->panel().redraw();
        t().window->panel().setPanelVisible(true);
        focus(panelPicture());
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<PrivateSettings>();
        m_table = std::make_unique<Table>();
        t().window->show();
        QVERIFY(QTest::qWaitForWindowActive(t().window.get()));
    }
    void cleanup()
    {
        m_table.reset();
        m_settings.reset();
    }

    // Right and Down go clockwise, Left and Up back, round the whole circle.
    void circleArrowsGoRound()
    {
        auto &areas = t().controls().PaintBox;
        focus(areas[0]);
        QTest::keyClick(areas[0], Qt::Key_Right);
        QVERIFY(areas[1]->hasFocus());
        QTest::keyClick(areas[1], Qt::Key_Down);
        QVERIFY(areas[2]->hasFocus());
        QTest::keyClick(areas[2], Qt::Key_Up);
        QTest::keyClick(areas[1], Qt::Key_Left);
        QTest::keyClick(areas[0], Qt::Key_Left);
        QVERIFY(areas[7]->hasFocus());
        QTest::keyClick(areas[7], Qt::Key_Right);
        QVERIFY(areas[0]->hasFocus());
    }

    // Space chooses as a left click does, the menu key describes as a right click does; the
    // places' names follow the choice.
    void circleSpaceChoosesMenuKeyDescribes()
    {
        t().menu().FuSi->trigger();
        auto &areas = t().controls().PaintBox;
        focus(areas[0]);  // Heaven at the top
        QTest::keyClick(areas[0], Qt::Key_Menu);
        QVERIFY(t().controls().RichView1->isVisible());
        QVERIFY(t().controls().RichView1->accessibleDescription().startsWith(QStringLiteral("Nebe - plození")));
        QTest::keyClick(areas[0], Qt::Key_Space);
        QCOMPARE(t().state().circleState, CircleState::LowerChosen);
        QVERIFY(!t().controls().RichView1->isVisible());
        QVERIFY(areas[0]->accessibleName().endsWith(QStringLiteral("vybrán jako dolní trigram")));
        focus(areas[4]);  // Earth at the bottom
        QTest::keyClick(areas[4], Qt::Key_Return);
        QCOMPARE(t().state().circleState, CircleState::Showing);
        QCOMPARE(hexagramNumber(t().state().currentFigure), 11);
        QVERIFY(areas[4]->accessibleName().endsWith(QStringLiteral("vybrán jako horní trigram")));
        QVERIFY(t().controls().Image3->accessibleDescription().contains(QStringLiteral("hexagram 11")));
    }

    // Up goes to the line above; Space selects and unselects a changing line and nothing else.
    void panelLinesByKeys()
    {
        consult("977688");  // hexagram 11, lines 1 and 4 changing
        PictureBox *picture = panelPicture();
        auto *fromLines = control<PictureButton>("MMExplorerButton1");
        QCOMPARE(t().window->panel().keyboardLine(), 1);
        QTest::keyClick(picture, Qt::Key_Space);
        QCOMPARE(t().state().selectedLines, (LineSelection{true, false, false, false, false, false}));
        QVERIFY(fromLines->isEnabled());
        QTest::keyClick(picture, Qt::Key_Up);
        QTest::keyClick(picture, Qt::Key_Space);  // line 2 does not change: nothing to select
        QTest::keyClick(picture, Qt::Key_Up);
        QTest::keyClick(picture, Qt::Key_Up);
        QCOMPARE(t().window->panel().keyboardLine(), 4);
        QTest::keyClick(picture, Qt::Key_Space);
        QCOMPARE(t().state().selectedLines, (LineSelection{true, false, false, true, false, false}));
        QCOMPARE(picture->currentPart(), 3);
        QCOMPARE(picture->accessibleParts()[3].name, QStringLiteral("4. čára: 6, starý jin, vybraná"));
        QTest::keyClick(picture, Qt::Key_End);
        QTest::keyClick(picture, Qt::Key_Up);  // stays on the top line
        QCOMPARE(t().window->panel().keyboardLine(), 6);
        QTest::keyClick(picture, Qt::Key_Home);
        QTest::keyClick(picture, Qt::Key_Space);
        QTest::keyClick(picture, Qt::Key_Down);
        QCOMPARE(t().window->panel().keyboardLine(), 1);
        QTest::keyClick(picture, Qt::Key_End);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(picture, Qt::Key_Down);
        QTest::keyClick(picture, Qt::Key_Space);
        QCOMPARE(t().state().selectedLines, (LineSelection{}));
        QVERIFY(!fromLines->isEnabled());
    }

    // Enter on a focused panel button shows its hexagram, as a click does.
    void panelButtonByEnter()
    {
        consult("977688");
        auto *developing = control<PictureButton>("MMExplorerButton2");
        focus(developing);
        QTest::keyClick(developing, Qt::Key_Return);
        QTRY_COMPARE(hexagramNumber(t().state().currentFigure), 32);
        QCOMPARE(t().window->book().viewer().windowTitle(), hexagramHeading(32));
    }

    // The arrows on the focused header move the panel, Shift by single pixels.
    void panelMovesByKeys()
    {
        consult("977688");
        CollapsePanel *panel = t().controls().MMCollapsePanel1;
        auto *header = panel->findChild<QWidget *>(QStringLiteral("header"));
        QVERIFY(header);
        panel->move(200, 200);
        focus(header);
        QTest::keyClick(header, Qt::Key_Right);
        QTest::keyClick(header, Qt::Key_Down);
        QCOMPARE(panel->pos(), QPoint(210, 210));
        QTest::keyClick(header, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(panel->pos(), QPoint(209, 210));
        for (int i = 0; i < 100; ++i)
            QTest::keyClick(header, Qt::Key_Up);
        QCOMPARE(panel->pos(), QPoint(209, 0));  // never past the table's edge
    }

    // By hand, Space on the paper draws a line as a click on it does; the paper says so.
    void paperBySpace()
    {
        t().menu().Rucne->trigger();
        PictureBox *paper = t().controls().Image2;
        focus(paper);
        QTest::keyClick(paper, Qt::Key_Space);
        QCOMPARE(t().state().linesDrawn, 1);
        QCOMPARE(paper->accessibleName(), QStringLiteral("Papír, 1 čára; poslední 1. čára: 9, starý jang"));
        QTest::keyClick(paper, Qt::Key_Space, Qt::AltModifier);  // a command, not a line
        QCOMPARE(t().state().linesDrawn, 1);
    }

    // Tab types a tab into the document; Ctrl+Tab leaves it for the table's controls, from where
    // Shift+Tab comes back.
    void ctrlTabLeavesTheDocument()
    {
        QTextEdit *editor = t().controls().RichEdit2;
        focus(editor);
        QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next && next != editor);
        QVERIFY(next->isVisible());
        QCOMPARE(next->window(), t().window.get());
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), editor);
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != editor);
        const QString before = editor->toPlainText();
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->toPlainText(), before + u'\t');
    }

    // By computer, a spent coin's button passes the keyboard to the next coin, and the third to
    // the paper, which tells the new line; never to the document, where Space would be typed.
    void keyboardStaysWithTheThrow()
    {
        auto &buttons = t().controls().Button;
        PictureBox *paper = t().controls().Image2;
        const QString document = t().controls().RichEdit2->toPlainText();
        focus(buttons[1]);
        QTest::keyClick(buttons[1], Qt::Key_Space);
        QTest::keyClick(buttons[1], Qt::Key_Space);
        QVERIFY(!buttons[1]->isEnabled());
        QVERIFY(buttons[2]->hasFocus());
        QTest::keyClick(buttons[2], Qt::Key_Space);
        QTest::keyClick(buttons[2], Qt::Key_Space);
        QVERIFY(buttons[0]->hasFocus());
        QTest::keyClick(buttons[0], Qt::Key_Space);
        QTest::keyClick(buttons[0], Qt::Key_Space);
        QCOMPARE(t().state().linesDrawn, 1);
        QVERIFY(paper->hasFocus());
        QVERIFY(paper->accessibleName().startsWith(QStringLiteral("Papír, 1 čára; poslední 1. čára: ")));
        QCOMPARE(t().controls().RichEdit2->toPlainText(), document);
    }

    // An assistive technology finds the drawn controls with their roles and can act on them.
    void accessibleInterfaces()
    {
        consult("977688");
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(panelPicture());
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::List);
        QCOMPARE(picture->childCount(), 6);
        QAccessibleInterface *line4 = picture->child(3);
        QCOMPARE(line4->role(), QAccessible::ListItem);
        QCOMPARE(picture->indexOfChild(line4), 3);
        QVERIFY(line4->state().checkable);
        QVERIFY(!line4->state().checked);
        QVERIFY(!picture->child(1)->state().checkable);
        line4->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(t().state().selectedLines[3], true);
        QVERIFY(picture->child(3)->state().checked);
        QCOMPARE(picture->child(3)->text(QAccessible::Name), QStringLiteral("4. čára: 6, starý jin, vybraná"));

        QAccessibleInterface *place = QAccessible::queryAccessibleInterface(t().controls().PaintBox[0]);
        QCOMPARE(place->role(), QAccessible::Button);
        QVERIFY(!place->text(QAccessible::Name).isEmpty());
        place->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t().state().circleState, CircleState::LowerChosen);

        QAccessibleInterface *coin = QAccessible::queryAccessibleInterface(t().controls().AnimatedImage[0]);
        QCOMPARE(coin->role(), QAccessible::Graphic);
        QCOMPARE(coin->text(QAccessible::Name), QStringLiteral("Mince 1: čeká na hod"));
    }
};

QTEST_MAIN(TestTableKeyboard)
#include "tst_tablekeyboard.moc"
