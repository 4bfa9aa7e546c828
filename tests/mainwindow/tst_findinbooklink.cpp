/*
 * Checks how the find-in-book window, the book viewer and the trigram circle keep each other in
 * step. A found hexagram is drawn on the circle and shown in the viewer with the phrase selected,
 * while a failed search clears the circle. Hiding or closing the viewer disables the search inside
 * a hexagram, and a figure half-thrown in a consultation is left alone. Also checks that the
 * phrase box and the viewer keep their own clipboard keys, and that the find window's place is
 * read from, saved to and reset in the settings store.
 */
#include "book/bookviewer.h"
#include "book/findinbook.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/trigramcircle.h"
#include "model/hexagram.h"
#include "platform/picturebutton.h"
#include "settings/settingsstore.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTest>

class TestFindInBookLink : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    std::unique_ptr<Table> m_table;

    Table &t() { return *m_table; }
    FindInBook &find() { return t().window->findInBook(); }
    BookViewer &viewer() { return t().window->book().viewer(); }
    QLineEdit *phrase() { return find().findChild<QLineEdit *>(QStringLiteral("Edit1")); }
    // Buttons are found by object name among the find window's children.
    QPushButton *button(const char *name) { return find().findChild<QPushButton *>(QLatin1String(name)); }

    void searchFromStart(const QString &text)
    {
        phrase()->setText(text);
        // Button1 starts the search at the beginning of the book; it must be enabled for the click
        // to count.
        QPushButton *fromStart = button("Button1");
        QVERIFY(fromStart->isEnabled());
        QTest::mouseClick(fromStart, Qt::LeftButton);
    }

    bool circleButtonsEnabled()
    {
        // The first circle button stands for all of them.
        return t().controls().ExplorerButton[0]->isEnabled();
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<PrivateSettings>();
        m_table = std::make_unique<Table>();
    }
    void cleanup()
    {
        m_table.reset();
        m_settings.reset();
    }

    void createdHiddenAndShownByTheMenu()
    {
        QCOMPARE(find().parentWidget(), t().window.get());
        QVERIFY(find().isHidden());
        QAction *command = t().window->menu().NajitVKnize;
        QCOMPARE(command->text(), QStringLiteral("&Najít v Knize proměn..."));
        QVERIFY(command->isEnabled());
        command->trigger();
        QVERIFY(find().isVisible());
    }

    void foundHexagramIsDrawnOnTheCircle()
    {
        // A half-chosen pair does not take part: the circle is cleared first.
        t().window->circle().chooseTrigram(Trigram::Water);
        // One trigram chosen leaves the circle waiting for its pair.
        QCOMPARE(t().state().circleState, CircleState::LowerChosen);

        searchFromStart(QStringLiteral("jihozápadě")); // hexagram 2 only
        // Hexagram 2 is six 6 digits.
        QCOMPARE(t().state().currentFigure.toDigits(), QStringLiteral("666666"));
        QCOMPARE(t().state().currentHeading, hexagramHeading(2));
        QCOMPARE(t().state().circleState, CircleState::Showing);
        QVERIFY(circleButtonsEnabled());
        QVERIFY(viewer().isVisible());
        QCOMPARE(viewer().windowTitle(), hexagramHeading(2));
        QCOMPARE(viewer().textBox()->textCursor().selectedText(), QStringLiteral("jihozápadě"));
    }

    void notFoundLeavesTheCircleEmpty()
    {
        searchFromStart(QStringLiteral("Výroky čar"));
        // A phrase that is found first puts the circle in Showing, so the failed search that
        // follows has something to clear.
        QCOMPARE(t().state().circleState, CircleState::Showing);
        searchFromStart(QStringLiteral("Xylofonista"));
        QCOMPARE(t().prompts.texts(), QStringList{QStringLiteral("Zadaný text nebyl nalezen.")});
        QCOMPARE(t().state().circleState, CircleState::Idle);
        QVERIFY(!circleButtonsEnabled());
    }

    void pairChosenOnTheCircleEndsTheWalk()
    {
        searchFromStart(QStringLiteral("Výroky čar"));
        QVERIFY(button("Button3")->isEnabled());
        t().window->circle().chooseTrigram(Trigram::Fire);
        // One trigram chosen is not yet a pair, so Button3 stays enabled.
        QVERIFY(button("Button3")->isEnabled());
        t().window->circle().chooseTrigram(Trigram::Fire);
        QVERIFY(!button("Button3")->isEnabled());
        // Fire chosen twice gives hexagram 30.
        QCOMPARE(hexagramNumber(t().state().currentFigure), 30);
    }

    void viewerPutAwayByF9()
    {
        searchFromStart(QStringLiteral("jihozápadě"));
        QVERIFY(button("Button2")->isEnabled());
        t().window->book().closeByF9();
        QVERIFY(viewer().isHidden());
        // The circle keeps its hexagram; the find has no open hexagram to search in.
        QCOMPARE(t().state().circleState, CircleState::Showing);
        QVERIFY(!button("Button2")->isEnabled());
        // -1 means there is no position to continue the search from.
        QCOMPARE(find().searchPosition(), -1);
    }

    void viewerClosed()
    {
        searchFromStart(QStringLiteral("jihozápadě"));
        viewer().close();
        QCOMPARE(t().state().circleState, CircleState::Idle);
        QVERIFY(!button("Button2")->isEnabled());
        QCOMPARE(find().searchPosition(), -1);

        // Shown again through the circle, the viewer has an open hexagram to search in.
        t().window->circle().chooseTrigram(Trigram::Earth);
        t().window->circle().chooseTrigram(Trigram::Earth);
        QVERIFY(viewer().isVisible());
        QVERIFY(button("Button2")->isEnabled());
    }

    void consultationFigureIsLeftAloneDuringAThrow()
    {
        // Two lines drawn means a throw is under way.
        t().state().currentFigure = *Figure::fromDigits(u"978888");
        t().state().linesDrawn = 2;
        searchFromStart(QStringLiteral("jihozápadě"));
        QCOMPARE(viewer().windowTitle(), hexagramHeading(2));
        QCOMPARE(t().state().currentFigure.toDigits(), QStringLiteral("978888"));
        // The viewer shows the found hexagram, but neither the figure nor the circle is touched.
        QCOMPARE(t().state().circleState, CircleState::Idle);
    }

    void phraseBoxKeepsItsClipboardKeys()
    {
        // The main window's editing commands must not take the keys from the phrase box.
        MainMenu &menu = t().window->menu();
        // Enabled first, so these actions would take the keys if they could.
        for (QAction *a : {menu.Copy1, menu.Cut1, menu.Paste1})
            a->setEnabled(true);
        QSignalSpy pasted(menu.Paste1, &QAction::triggered);
        find().showInFront();
        phrase()->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("Země"));
        QTest::keyClick(phrase(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(phrase()->text(), QStringLiteral("Země"));
        // Paste1 never fires; the phrase box did the paste itself.
        QCOMPARE(pasted.size(), 0);
    }

    // Ctrl+C in the viewer copies the viewer's selection, not the document's: each window's copy
    // key belongs to that window.
    void viewerCopiesItsOwnSelection()
    {
        t().window->show();
        t().controls().RichEdit2->setPlainText(QStringLiteral("Otázka: jaro"));
        t().controls().RichEdit2->selectAll();
        MainMenu &menu = t().window->menu();
        menu.Copy1->setEnabled(true);
        searchFromStart(QStringLiteral("jihozápadě"));  // found, selected in the viewer
        QTextEdit *text = viewer().textBox();
        viewer().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer()));
        text->setFocus();
        // Cleared, so only the viewer's own copy can put text here.
        QApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("jihozápadě"));
    }

    void storedPlaceIsApplied()
    {
        // The table is destroyed first, so the store is written before the next table reads it.
        m_table.reset();
        {
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(true));
            store.writeInteger(QStringLiteral("F9Left"), 40);
            // A string where an integer is expected: the top falls back to its default and a
            // startup problem is recorded.
            store.writeString(QStringLiteral("F9Top"), QStringLiteral("oops"));
        }
        m_table = std::make_unique<Table>();
        const MainWindowMeasures main = measuresOf(*t().window);
        // The default top is 0.56333 of the window height; for a height of 600 that is
        // int(337.998), so 337.
        QCOMPARE(find().pos(), QPoint(40, int(0.56333 * main.height)));
        QVERIFY(t().window->startupProblems().contains(QStringLiteral("Invalid data type for 'F9Top'")));
    }

    void savingAndRestoringThePlace()
    {
        find().move(31, 42);
        // Saving the settings writes the find window's place under F9Left and F9Top.
        t().window->menu().UlozNas1->trigger();
        {
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(false));
            QCOMPARE(store.readInteger(QStringLiteral("F9Left")), 31);
            QCOMPARE(store.readInteger(QStringLiteral("F9Top")), 42);
        }
        t().window->menu().PuvodniNastaveni->trigger();
        const MainWindowMeasures main = measuresOf(*t().window);
        // Restoring the defaults moves the window back to a left of 9 and the height-based top.
        QCOMPARE(find().pos(), QPoint(9, int(0.56333 * main.height)));
    }
};

QTEST_MAIN(TestFindInBookLink)
#include "tst_findinbooklink.moc"
