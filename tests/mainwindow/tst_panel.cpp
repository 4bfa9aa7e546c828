/*
 * Tests the hexagram panel after a finished reading. consult places the figure on the shown panel.
 * The tests press lines on Image4 and click panel and circle PictureButtons by object name. They
 * then check which hexagram the book viewer shows and the circle state. Other tests cover line
 * selection and its red marking, hit areas and cursors, and the command that shows the panel
 * again. The last ones cover the panel's paper after a metal change and the panel's place after a
 * reset. init gives each test a PrivateSettings and a shown Table; cleanup releases them in
 * reverse order.
 */
#include "book/bookviewer.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/mainmenu.h"
#include "model/hexagram.h"
#include "platform/collapsepanel.h"
#include "platform/cursors.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/resourcelookup.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

Figure figure(const char *digits)
{
    // The result of fromDigits is dereferenced unchecked, so callers pass only valid six-digit
    // figures.
    return *Figure::fromDigits(QString::fromLatin1(digits));
}

int redPixels(const QImage &picture, const QRect &area)
{
    // Counts pixels that are exactly pure red inside the area, bounds included. A null QRect has
    // right below left, so it counts 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixel(x, y) == qRgb(255, 0, 0);
    return count;
}

bool sameCursor(const QCursor &a, const QCursor &b)
{
    // Compares pixel contents and hot spots, so two separately built cursors with the same picture
    // count as equal.
    return a.pixmap().toImage() == b.pixmap().toImage() && a.hotSpot() == b.hotSpot();
}

} // namespace

class TestPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    std::unique_ptr<Table> m_table;

    Table &t() { return *m_table; }
    PictureBox *picture() { return t().window->findChild<PictureBox *>(QStringLiteral("Image4")); }
    PictureButton *button(const QString &name) { return t().window->findChild<PictureButton *>(name); }

    // A finished consultation's figure on the shown panel.
    void consult(const char *digits)
    {
        t().state().primaryFigure = figure(digits);
        t().state().readingPresent = true;
        t().window->panel().redraw();
        t().window->panel().setPanelVisible(true);
    }

    void pressLine(int position)
    {
        // Positions are 1-based. A line with no hit area (a line that does not change) is pressed
        // at a fixed point instead.
        const QRect area = t().state().lineHitAreas[position - 1];
        QTest::mousePress(picture(), Qt::LeftButton, {}, area.isNull() ? QPoint(52, 120) : area.center());
    }

    void click(const QString &name)
    {
        PictureButton *b = button(name);
        // The failure message names the button; the null check comes first so the enabled check
        // never dereferences null.
        QVERIFY2(b, qPrintable(name));
        QVERIFY2(b->isEnabled(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void verifyShown(HexagramNumber expected)
    {
        QCOMPARE(hexagramNumber(t().state().currentFigure), expected);
        QCOMPARE(t().state().circleState, CircleState::Showing);
        // A shown hexagram must agree in three places: the current figure, the circle state, and
        // the viewer's title.
        QCOMPARE(t().window->book().viewer().windowTitle(), hexagramHeading(expected));
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<PrivateSettings>();
        m_table = std::make_unique<Table>();
        t().window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t().window.get()));
    }
    void cleanup()
    {
        m_table.reset();
        m_settings.reset();
    }

    void derivedHexagrams_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("hexagram");
        QTest::newRow("Z čar, line 1") << QList<int>{1} << "MMExplorerButton1" << 46;
        QTest::newRow("Z čar, line 4") << QList<int>{4} << "MMExplorerButton1" << 34;
        QTest::newRow("Z čar, lines 1 and 4") << QList<int>{1, 4} << "MMExplorerButton1" << 32;
        QTest::newRow("developing") << QList<int>{} << "MMExplorerButton2" << 32;
        QTest::newRow("nuclear") << QList<int>{} << "MMExplorerButton3" << 54;
        QTest::newRow("opposite") << QList<int>{} << "ExplorerButton5" << 12;
        QTest::newRow("reversed") << QList<int>{} << "ExplorerButton6" << 12;
        // The developing hexagram ignores the selection and still gives 32.
        QTest::newRow("developing, the selection aside") << QList<int>{4} << "MMExplorerButton2" << 32;
    }
    void derivedHexagrams()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, button);
        QFETCH(int, hexagram);
        consult("977688");  // hexagram 11, lines 1 and 4 changing
        for (int position : selected)
            pressLine(position);
        click(button);
        verifyShown(hexagram);
        // Deriving changes only the viewer; the primary figure stays as consulted.
        QCOMPARE(t().state().primaryFigure, figure("977688"));
    }

    void circleButtonsChainFromTheViewer_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("panelButton");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("circleButton");
        QTest::addColumn<int>("second");
        // The circle buttons derive from what the viewer shows, so the second click works on the
        // first result: 64 gives back 63, and 12 gives back 11.
        QTest::newRow("nuclear 63 -> 64 -> 63") << "787876" << "MMExplorerButton3" << 64 << "ExplorerButton1" << 63;
        QTest::newRow("reversed 11 -> 12 -> 11") << "977688" << "ExplorerButton6" << 12 << "ExplorerButton3" << 11;
        QTest::newRow("opposite 11 -> 12 -> 11") << "977688" << "ExplorerButton5" << 12 << "ExplorerButton2" << 11;
    }
    void circleButtonsChainFromTheViewer()
    {
        QFETCH(QString, primary);
        QFETCH(QString, panelButton);
        QFETCH(int, first);
        QFETCH(QString, circleButton);
        QFETCH(int, second);
        consult(qPrintable(primary));
        click(panelButton);
        verifyShown(first);
        click(circleButton);
        verifyShown(second);
    }

    void aLowerTrigramChosenByHandIsCleared()
    {
        consult("977688");
        // A press on one trigram leaves the circle half chosen; a panel button must still show its
        // hexagram in the Showing state.
        QTest::mousePress(t().controls().PaintBox[2], Qt::LeftButton);
        QCOMPARE(t().state().circleState, CircleState::LowerChosen);
        click(QStringLiteral("ExplorerButton6"));
        verifyShown(12);
    }

    void nothingIsDerivedWhileAFigureIsThrown()
    {
        consult("977688");
        // Two lines thrown and a partial figure: panel buttons must do nothing, and the viewer
        // stays hidden.
        t().state().linesDrawn = 2;
        t().state().currentFigure = figure("978888");
        click(QStringLiteral("ExplorerButton6"));
        QCOMPARE(t().state().currentFigure, figure("978888"));
        QVERIFY(!t().window->book().viewer().isVisible());
    }

    void selectionToggles()
    {
        consult("977688");
        PictureButton *fromLines = button(QStringLiteral("MMExplorerButton1"));
        const QRect line1 = t().state().lineHitAreas[0];
        QVERIFY(!fromLines->isEnabled());
        QCOMPARE(redPixels(picture()->picture(), line1), 0);

        pressLine(1);
        QCOMPARE(t().state().selectedLines, (LineSelection{true, false, false, false, false, false}));
        QVERIFY(fromLines->isEnabled());
        QVERIFY(redPixels(picture()->picture(), line1) > 0);

        pressLine(4);
        pressLine(1);
        QCOMPARE(t().state().selectedLines, (LineSelection{false, false, false, true, false, false}));
        QCOMPARE(redPixels(picture()->picture(), line1), 0);
        QVERIFY(fromLines->isEnabled());

        // Removing the last selected line disables MMExplorerButton1 again.
        pressLine(4);
        QVERIFY(!fromLines->isEnabled());
        // A press beside every line selects nothing.
        QTest::mousePress(picture(), Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(t().state().selectedLines, LineSelection{});
    }

    void hitAreasAndCursors()
    {
        consult("977688");
        const auto &areas = t().state().lineHitAreas;
        for (int i : {1, 2, 4, 5})
            QVERIFY(areas[i].isNull());
        QVERIFY(!areas[0].isNull() && !areas[3].isNull());
        QVERIFY(sameCursor(picture()->cursor(), hexoraCursor(CursorKind::GreenArrow)));
        t().window->panel().pointerMovedTo(areas[3].center());
        QVERIFY(sameCursor(picture()->cursor(), hexoraCursor(CursorKind::RedArrow)));
        // The edge of an area is outside it.
        t().window->panel().pointerMovedTo(QPoint(areas[3].left(), areas[3].center().y()));
        QVERIFY(sameCursor(picture()->cursor(), hexoraCursor(CursorKind::GreenArrow)));
    }

    void aFigureWithoutChangingLines()
    {
        // 787878 has no changing lines, so no hit areas exist, the developing button is off, and
        // the fallback press selects nothing.
        consult("787878");
        for (const QRect &area : t().state().lineHitAreas)
            QVERIFY(area.isNull());
        QVERIFY(!button(QStringLiteral("MMExplorerButton2"))->isEnabled());
        pressLine(1);
        QCOMPARE(t().state().selectedLines, LineSelection{});
        QVERIFY(!button(QStringLiteral("MMExplorerButton1"))->isEnabled());
        // The nuclear hexagram needs no changing line, so its button stays on.
        QVERIFY(button(QStringLiteral("MMExplorerButton3"))->isEnabled());
    }

    void showPanelCommand()
    {
        consult("977688");
        CollapsePanel *panel = t().controls().MMCollapsePanel1;
        // The panel's own close button hides it; the menu then offers to show it again.
        panel->findChild<QAbstractButton *>(QStringLiteral("closeButton"))->click();
        QVERIFY(!panel->isVisible());
        emit t().window->menu().settings->aboutToShow();
        QVERIFY(t().window->menu().ZobrazitPanelDH->isEnabled());
        t().window->menu().ZobrazitPanelDH->trigger();
        QVERIFY(panel->isVisible());
    }

    void panelPaperRedrawsOnlyWithAReading_data()
    {
        QTest::addColumn<bool>("readingPresent");
        QTest::newRow("reading present") << true;
        QTest::newRow("no reading") << false;
    }
    void panelPaperRedrawsOnlyWithAReading()
    {
        QFETCH(bool, readingPresent);
        consult("977688");
        t().state().readingPresent = readingPresent;
        const QImage golden = ResourceLookup::picture(QStringLiteral("Papir1"));
        const QImage silver = ResourceLookup::picture(QStringLiteral("Papir2"));
        // A point of the sheet away from its torn edge and from the lines.
        const QPoint sheet(20, 20);
        QCOMPARE(picture()->picture().pixel(sheet), silver.pixel(sheet));
        t().window->menu().ZlatistyPanelHex->trigger();
        // The paper is redrawn in gold only while a reading is present; without one the silver
        // stays.
        QCOMPARE(picture()->picture().pixel(sheet), (readingPresent ? golden : silver).pixel(sheet));
    }

    void restoreDefaultsPlacesThePanelByTheCircle()
    {
        t().window->menu().PuvodniNastaveni->trigger();
        const QRect circle = t().controls().Image3->geometry();
        // After the reset the panel sits 20 pixels left of the circle's right edge and 10 below
        // its top.
        QCOMPARE(t().controls().MMCollapsePanel1->pos(), QPoint(circle.x() + circle.width() - 20, circle.y() + 10));
    }
};

QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
