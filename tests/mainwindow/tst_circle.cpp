/*
 * Tests the main window's trigram circle. Clicking two trigram areas builds a hexagram, draws its
 * lines into the circle picture and opens the book viewer. The contents list, the band, F9 and
 * closing the viewer each bring the circle back to rest. Every test builds a fresh Table on fakes,
 * and init() first points the settings at an empty private file, so nothing carries over between
 * tests. drawnFigure reads the drawing back from Image3's pixels, giving a six-digit string that
 * can be compared with the state's figure digits. Other tests cover the right-click description
 * popup's size, place and look, and storing and restoring the book windows' places.
 */
#include "book/bookcontents.h"
#include "book/bookviewer.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/trigramcircle.h"
#include "model/hexagram.h"
#include "settings/windowfit.h"
#include "platform/descriptionpopup.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/resourcelookup.h"
#include "settings/settingsstore.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace {

// The centre of the 345 x 305 circle picture: x of a whole line and of the pieces of a broken
// one, and the y of each position (the lower trigram's lines, then the upper one's).
constexpr int kMiddleX = 172;
constexpr int kLeftPieceX = 163;
constexpr int kRightPieceX = 182;
// Both piece points sit on either side of kMiddleX, so a whole line blackens them too; kLineY runs
// upward, and the wider step from 163 to 150 separates the lower trigram's three positions from
// the upper one's.
constexpr int kLineY[6] = {179, 171, 163, 150, 142, 134};

void press(QWidget *widget, Qt::MouseButton button)
{
    // A full press-and-release pair at the centre, so the area is reached whether it reacts to the
    // press or to the release; the position lies inside the widget whatever its size.
    QTest::mousePress(widget, button, {}, widget->rect().center());
    QTest::mouseRelease(widget, button, {}, widget->rect().center());
}

QStringList viewerLines(const BookViewer &viewer)
{
    // Splitting on '\n' and stripping any '\r' turns CRLF text into lines that compare directly
    // with the literals the tests look for.
    QStringList lines = viewer.textBox()->toPlainText().split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.remove(QLatin1Char('\r'));
    return lines;
}

} // namespace

class TestCircle : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;

    // place is 1-based to match the names PaintBox1..8, so place 1 is PaintBox[0]; a place outside
    // 1..8 would index outside the array.
    static void clickPlace(Table &t, int place, Qt::MouseButton button = Qt::LeftButton)
    {
        press(t.controls().PaintBox[place - 1], button);
    }

    // The arrangement is chosen through its menu item, as a user would: FuSi for Fu Xi, Wen for
    // King Wen. Tests that skip this run with whatever arrangement the window starts in.
    static void arrange(Table &t, bool fuXi)
    {
        (fuXi ? t.window->menu().FuSi : t.window->menu().Wen)->trigger();
    }

    // The circle picture, drawn at (x, y), differs from a freshly loaded one.
    static bool drawnAt(Table &t, int x, int y)
    {
        // The reference picture follows the FuSi item's checked state, so drawnAt must read the
        // picture of the arrangement currently shown. Converting to RGB32 gives opaque qRgb values
        // that can be compared with the shown picture's pixels and with pure black.
        const QString name = t.window->menu().FuSi->isChecked() ? QStringLiteral("FuSi1") : QStringLiteral("Wen1");
        const QImage fresh = ResourceLookup::picture(name).convertToFormat(QImage::Format_RGB32);
        const QImage &now = t.controls().Image3->picture();
        // A point counts as drawn only if it changed and is now pure black, so a point that is
        // already black in the fresh picture can never read as drawn.
        return now.pixel(x, y) != fresh.pixel(x, y) && now.pixel(x, y) == qRgb(0, 0, 0);
    }

    // The six positions as they are drawn in the centre: 9 whole, 6 broken, 0 nothing.
    static QString drawnFigure(Table &t)
    {
        QString digits;
        for (int y : kLineY) {
            // The middle is tested first because a whole line also blackens both piece points. A
            // broken line leaves the middle gap untouched and gives 6. If only one piece is black,
            // or none, the position reads 0, so a half-drawn line never passes as broken.
            if (drawnAt(t, kMiddleX, y))
                digits += QLatin1Char('9');
            else if (drawnAt(t, kLeftPieceX, y) && drawnAt(t, kRightPieceX, y))
                digits += QLatin1Char('6');
            else
                digits += QLatin1Char('0');
        }
        return digits;
    }

private slots:
    void init() { m_settings = std::make_unique<PrivateSettings>(); }
    void cleanup() { m_settings.reset(); }

    // Each row gives the arrangement, the 1-based places of the lower and upper trigram, the
    // expected six digits and the heading. From the rows: in Fu Xi, place 1 gives 999 and place 5
    // gives 666; in King Wen, place 1 gives 969, place 2 gives 666 and place 4 gives 999.
    void choosingAPair_data()
    {
        QTest::addColumn<bool>("fuXi");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("caption");
        // This row compares against a literal heading rather than hexagramHeading(11), which pins
        // the exact spacing and wording of the heading format itself.
        QTest::newRow("Fu Xi: Heaven below, Earth above")
            << true << 1 << 5 << "999666" << "       11. Hexagram:  Prosperita (mír).";
        QTest::newRow("King Wen: Fire below, Earth above")
            << false << 1 << 2 << "969666" << hexagramHeading(36);
        QTest::newRow("King Wen: Heaven below and above") << false << 4 << 4 << "999999" << hexagramHeading(1);
    }
    void choosingAPair()
    {
        QFETCH(bool, fuXi);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, figure);
        QFETCH(QString, caption);
        Table t;
        arrange(t, fuXi);
        const auto &buttons = t.controls().ExplorerButton;

        // After one click only the lower trigram is known. The state holds three digits and the
        // drawing shows three lines with 000 above them. The explorer buttons stay disabled and
        // the viewer stays hidden until the pair is complete.
        clickPlace(t, lower);
        QCOMPARE(t.state().circleState, CircleState::LowerChosen);
        QCOMPARE(t.state().currentFigure.toDigits().left(3), figure.left(3));
        QCOMPARE(drawnFigure(t), figure.left(3) + QStringLiteral("000"));
        QVERIFY(!buttons[0]->isEnabled());
        QVERIFY(!t.window->book().viewer().isVisible());

        // The second click completes the pair. The full figure is drawn, the same heading reaches
        // both the state and the viewer's title, and every explorer button is enabled. Finding the
        // sixth-place saying shows that the viewer was given the hexagram's text, not just its
        // title.
        clickPlace(t, upper);
        QCOMPARE(t.state().circleState, CircleState::Showing);
        QCOMPARE(t.state().currentFigure.toDigits(), figure);
        QCOMPARE(drawnFigure(t), figure);
        QCOMPARE(t.state().currentHeading, caption);
        BookViewer &viewer = t.window->book().viewer();
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), caption);
        QVERIFY(viewerLines(viewer).contains(QStringLiteral("Proměnná čára na šestém místě, nahoře.")));
        for (PictureButton *button : buttons)
            QVERIFY(button->isEnabled());
    }

    // A third click after a complete pair starts a new lower trigram: the old six lines give way
    // to 969 and 000 above, and the buttons are disabled again. In Fu Xi, places 7 and then 3 give
    // 969696, which is hexagram 63.
    void thirdChoiceStartsANewPair()
    {
        Table t;
        arrange(t, true);
        clickPlace(t, 1);
        clickPlace(t, 5);
        clickPlace(t, 7);  // Fire
        QCOMPARE(t.state().circleState, CircleState::LowerChosen);
        QCOMPARE(t.state().currentFigure.toDigits().left(3), QStringLiteral("969"));
        QCOMPARE(drawnFigure(t), QStringLiteral("969000"));
        for (PictureButton *button : t.controls().ExplorerButton)
            QVERIFY(!button->isEnabled());
        clickPlace(t, 3);  // Water
        QCOMPARE(t.state().currentFigure.toDigits(), QStringLiteral("969696"));
        QCOMPARE(t.window->book().viewer().windowTitle(), hexagramHeading(63));
    }

    // No arrangement is chosen, since the band's clearing does not depend on it. One click leaves
    // the circle at LowerChosen, and the band returns it to Idle with nothing drawn.
    void bandClearsTheCircle()
    {
        Table t;
        clickPlace(t, 1);
        press(t.controls().PaintBox9, Qt::LeftButton);
        QCOMPARE(t.state().circleState, CircleState::Idle);
        QCOMPARE(drawnFigure(t), QStringLiteral("000000"));
    }

    // Switching the arrangement after a complete pair keeps the Showing state but loads a clean
    // picture. drawnFigure then compares against the FuSi picture and reads 000000. The next click
    // starts a new pair, and place 1 in Fu Xi gives 999.
    void arrangementItemKeepsTheState()
    {
        Table t;
        clickPlace(t, 1);
        clickPlace(t, 2);
        t.window->menu().FuSi->trigger();
        QCOMPARE(t.state().circleState, CircleState::Showing);
        QCOMPARE(drawnFigure(t), QStringLiteral("000000"));  // the new picture is clean
        clickPlace(t, 1);                                    // the next choice starts anew
        QCOMPARE(t.state().circleState, CircleState::LowerChosen);
        QCOMPARE(t.state().currentFigure.toDigits().left(3), QStringLiteral("999"));
    }

    // The rows cross both arrangements with and without a half-chosen pair; every row must end at
    // hexagram 14 through the contents list.
    void contentsEntry_data()
    {
        QTest::addColumn<bool>("fuXi");
        QTest::addColumn<bool>("halfChosenFirst");
        QTest::newRow("Fu Xi") << true << false;
        QTest::newRow("King Wen") << false << false;
        QTest::newRow("Fu Xi, a lower trigram chosen") << true << true;
        QTest::newRow("King Wen, a lower trigram chosen") << false << true;
    }
    void contentsEntry()
    {
        QFETCH(bool, fuXi);
        QFETCH(bool, halfChosenFirst);
        Table t;
        arrange(t, fuXi);
        if (halfChosenFirst)
            clickPlace(t, 3);
        t.window->menu().ObsahKnihy->trigger();
        BookContents &contents = t.window->book().contents();
        QVERIFY(contents.isVisible());
        // Row 13 is the fourteenth entry because rows count from zero; checking its text first
        // confirms the list order before Return opens it.
        QCOMPARE(contents.list()->item(13)->text(), QStringLiteral("14. Bohatství"));
        contents.list()->setCurrentRow(13);
        QTest::keyClick(contents.list(), Qt::Key_Return);

        QCOMPARE(t.window->book().viewer().windowTitle(), QStringLiteral("       14. Hexagram:  Bohatství."));
        QCOMPARE(hexagramNumber(t.state().currentFigure), 14);
        // Choosing from the contents sets the figure and the Showing state even when a lower
        // trigram was already chosen on the circle.
        QCOMPARE(t.state().circleState, CircleState::Showing);
    }

    // The same contents are reached through the SoupisHex item and opened with Enter instead of
    // Return. The test then checks the layout of hexagram 1's line sayings in the viewer text.
    void contentsEntryOfTheFirstHexagram()
    {
        Table t;
        t.window->menu().SoupisHex->trigger();
        QListWidget *list = t.window->book().contents().list();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Enter);

        const QStringList lines = viewerLines(t.window->book().viewer());
        const qsizetype sayings = lines.indexOf(QStringLiteral("  Výroky čar:"));
        // indexOf gives -1 when the sayings heading is missing, and requiring > 0 turns that into
        // a failure rather than a wrong index below.
        QVERIFY(sayings > 0);
        QCOMPARE(lines.at(sayings + 2), QStringLiteral("Proměnná čára na všech místech."));
        const QStringList headings{QStringLiteral("Proměnná čára na prvním místě, úplně dole."),
                                   QStringLiteral("Proměnná čára na druhém místě."),
                                   QStringLiteral("Proměnná čára na třetím místě."),
                                   QStringLiteral("Proměnná čára na čtvrtém místě."),
                                   QStringLiteral("Proměnná čára na pátém místě."),
                                   QStringLiteral("Proměnná čára na šestém místě, nahoře.")};
        // Starting at the all-places saying means each per-place heading must come after it and
        // after the one before. A missing heading gives -1, which fails the > check.
        qsizetype previous = sayings + 2;
        for (const QString &heading : headings) {
            const qsizetype at = lines.indexOf(heading);
            QVERIFY2(at > previous, qPrintable(heading));
            previous = at;
        }
    }

    // The third click leaves a lower trigram chosen. Return with no list entry selected then only
    // puts the circle back to Idle with a clean picture, and the viewer keeps the earlier
    // hexagram's title.
    void enterWithoutEntryOnlyResetsTheCircle()
    {
        Table t;
        clickPlace(t, 1);
        clickPlace(t, 2);
        const QString caption = t.window->book().viewer().windowTitle();
        clickPlace(t, 3);
        t.window->menu().ObsahKnihy->trigger();
        QListWidget *list = t.window->book().contents().list();
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(t.state().circleState, CircleState::Idle);
        QCOMPARE(drawnFigure(t), QStringLiteral("000000"));
        QCOMPARE(t.window->book().viewer().windowTitle(), caption);
    }

    // Closing the viewer window undoes the whole pair: the state goes to Idle, the drawing is
    // cleared and every explorer button is disabled again.
    void closingTheViewerResetsTheCircle()
    {
        Table t;
        clickPlace(t, 1);
        clickPlace(t, 2);
        t.window->book().viewer().close();
        QVERIFY(!t.window->book().viewer().isVisible());
        QCOMPARE(t.state().circleState, CircleState::Idle);
        QCOMPARE(drawnFigure(t), QStringLiteral("000000"));
        for (PictureButton *button : t.controls().ExplorerButton)
            QVERIFY(!button->isEnabled());
    }

    // With a book window shown Tab moves there and types nothing; without one it is typed.
    void tabInTheDocument()
    {
        Table t;
        // The window is shown so that the key clicks go through real focus handling. Without a
        // book window, Tab types one tab character. With the viewer visible, Tab leaves the count
        // at one.
        t.window->show();
        QTextEdit *editor = t.controls().RichEdit2;
        editor->setPlainText(QStringLiteral("ab"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->toPlainText().count(u'\t'), 1);

        clickPlace(t, 1);
        clickPlace(t, 2);  // the viewer shows the hexagram
        QVERIFY(t.window->book().viewer().isVisible());
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->toPlainText().count(u'\t'), 1);
    }

    // closeByF9 is called directly instead of sending the key. The first call, with the viewer
    // shown, hides the viewer and the contents but keeps Showing; the second call, with no viewer
    // shown, resets the circle to Idle.
    void f9InTheMainWindow()
    {
        Table t;
        clickPlace(t, 1);
        clickPlace(t, 2);
        t.window->menu().ObsahKnihy->trigger();
        // The viewer goes and the circle keeps its hexagram; the contents go too.
        t.window->book().closeByF9();
        QVERIFY(!t.window->book().viewer().isVisible());
        QVERIFY(!t.window->book().contents().isVisible());
        QCOMPARE(t.state().circleState, CircleState::Showing);
        // With no viewer shown, F9 clears the circle.
        t.window->book().closeByF9();
        QCOMPARE(t.state().circleState, CircleState::Idle);
    }

    // The Rucne item followed by a paper click draws the first line of a figure by hand. While
    // that throw is open, both ways into the contents are disabled, and Zrusit1 cancels the throw
    // and enables them again.
    void contentsAreBlockedDuringAThrow()
    {
        Table t;
        t.window->menu().Rucne->trigger();
        t.flow().paperClicked();  // the first line of a figure
        QVERIFY(!t.window->book().contents().list()->isEnabled());
        QVERIFY(!t.window->menu().SoupisHex->isEnabled());
        t.window->menu().Zrusit1->trigger();
        QVERIFY(t.window->book().contents().list()->isEnabled());
        QVERIFY(t.window->menu().SoupisHex->isEnabled());
    }

    // topOffset is the popup's distance below its area's top edge. textHeights is the popup height
    // in text lines, one more than the number of paragraphs. measured is the line whose width,
    // plus 10, gives the popup width. For example, Earth at Fu Xi place 5 is 6 lines tall and sits
    // 35 below its area.
    void descriptionSize_data()
    {
        QTest::addColumn<bool>("fuXi");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("topOffset");
        QTest::addColumn<int>("textHeights");
        QTest::addColumn<QString>("measured");
        const QString earth = QStringLiteral("  Země - rození, pasivní princip  ");
        const QString fire = QStringLiteral("  Oheň - slunce, světlo, lpění. ");
        QTest::newRow("Fu Xi, Earth at the bottom") << true << 5 << 35 << 6 << earth;
        QTest::newRow("King Wen, Earth top right") << false << 2 << 46 << 6 << earth;
        QTest::newRow("Fu Xi, Fire on the left") << true << 7 << 44 << 3 << fire;
        QTest::newRow("King Wen, Fire at the top") << false << 1 << 35 << 3 << fire;
        QTest::newRow("Fu Xi, Heaven") << true << 1 << 35 << 5 << QStringLiteral("  Nebe - plození, aktivní princip  ");
        QTest::newRow("King Wen, Heaven") << false << 4 << 50 << 5 << QStringLiteral("  Nebe - plození, aktivní princip ");
        QTest::newRow("Fu Xi, Mountain") << true << 4 << 50 << 5 << QStringLiteral("  rozhraní mezi vnějším a vnitřním, ");
    }
    void descriptionSize()
    {
        QFETCH(bool, fuXi);
        QFETCH(int, place);
        QFETCH(int, topOffset);
        QFETCH(int, textHeights);
        QFETCH(QString, measured);
        Table t;
        arrange(t, fuXi);
        DescriptionPopup *popup = t.controls().RichView1;

        clickPlace(t, place, Qt::RightButton);
        QVERIFY(!popup->isHidden());
        // For Earth, textHeights is 6, so the popup is six text heights tall while holding five
        // paragraphs, the first of which is only two spaces.
        QCOMPARE(popup->height(), popup->textHeight() * textHeights);
        QCOMPARE(popup->width(), popup->textWidth(measured) + 10);
        const QRect area = t.controls().PaintBox[place - 1]->geometry();
        // The x position is always 50 left of the area's left edge, whatever the place; only the
        // vertical offset varies by row.
        QCOMPARE(popup->pos(), QPoint(area.left() - 50, area.top() + topOffset));
        const auto paragraphs = popup->paragraphs();
        QCOMPARE(paragraphs.size(), textHeights - 1);
        QCOMPARE(paragraphs.first().text, QStringLiteral("  "));
        for (const auto &paragraph : paragraphs)
            QCOMPARE(paragraph.style, 6);
        QCOMPARE(t.state().circleState, CircleState::Idle);  // a description chooses nothing
    }

    // The queued choice answers the Font1 prompt. The popup's style 6 takes the family and the
    // colour but keeps its own point size of 10, not the chosen 14.
    void descriptionFollowsTheDocumentLook()
    {
        Table t;
        t.prompts.fonts.enqueue(Prompts::FontChoice{QFont(QStringLiteral("DejaVu Serif"), 14), QColor(Qt::yellow)});
        t.window->menu().Font1->trigger();
        const DescriptionPopup::TextStyle style = t.controls().RichView1->style(6);
        QCOMPARE(style.font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(style.font.pointSize(), 10);
        QCOMPARE(style.color, QColor(Qt::yellow));
    }

    void noDescriptionWhileLinesAreThrown()
    {
        Table t;
        // Blocking the areas and setting linesDrawn stand in for a throw in progress. A right
        // click shows nothing. A left click changes nothing: the lower digits stay 888, not the
        // 999 (Fu Xi) or 969 (King Wen) that place 1 would give.
        t.window->circle().setAreasBlocked(true);
        t.state().linesDrawn = 2;
        clickPlace(t, 1, Qt::RightButton);
        QVERIFY(t.controls().RichView1->isHidden());
        clickPlace(t, 1);
        QCOMPARE(t.state().circleState, CircleState::Idle);
        QCOMPARE(t.state().currentFigure.toDigits().left(3), QStringLiteral("888"));
    }

    // Every target gets a left press. The right press is added for all targets but PaintBox4,
    // since a right press on a trigram area would show that area's own description instead.
    void descriptionIsPutAway_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        for (const char *target : {"Image1", "Image2", "Image3", "PaintBox9", "AnimatedImage2", "RichView1", "PaintBox4"}) {
            QTest::addRow("left on %s", target) << QString::fromLatin1(target) << Qt::LeftButton;
            if (QByteArray(target) != "PaintBox4")  // a right press on a trigram shows its own
                QTest::addRow("right on %s", target) << QString::fromLatin1(target) << Qt::RightButton;
        }
    }
    void descriptionIsPutAway()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        Table t;
        t.window->show();
        // The window must be shown and exposed so that the popup can actually become visible and
        // the presses reach real widgets.
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        clickPlace(t, 1, Qt::RightButton);
        DescriptionPopup *popup = t.controls().RichView1;
        QVERIFY(!popup->isHidden());
        auto *widget = t.window->findChild<QWidget *>(target);
        QVERIFY(widget);
        // Away from the trigram areas and the buttons that lie over the pictures.
        const QPoint corner(2, 2);
        // PaintBox4 is pressed at its centre, so that a left press on a different trigram area
        // also puts away place 1's description.
        QTest::mousePress(widget, button, {}, target == QLatin1String("PaintBox4") ? widget->rect().center() : corner);
        QVERIFY(!popup->isVisible());
        // Hiding the popup must also empty its paragraphs, so no old description lingers for the
        // next one.
        QVERIFY(popup->paragraphs().isEmpty());
    }

    // The background colour and then the font and colour are chosen through their menu items. Both
    // book windows take the colours and the family. The viewer takes the 14-point size, while the
    // list keeps its own pixel size.
    void bookWindowsFollowTheDocumentLook()
    {
        Table t;
        t.prompts.colors.enqueue(QColor(10, 20, 30));
        t.window->menu().Barvapozad1->trigger();
        t.prompts.fonts.enqueue(Prompts::FontChoice{QFont(QStringLiteral("DejaVu Serif"), 14), QColor(200, 100, 0)});
        t.window->menu().Font1->trigger();

        const QTextEdit *text = t.window->book().viewer().textBox();
        QCOMPARE(text->palette().color(QPalette::Base), QColor(10, 20, 30));
        QCOMPARE(text->palette().color(QPalette::Text), QColor(200, 100, 0));
        QCOMPARE(text->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(text->font().pointSize(), 14);
        const QListWidget *list = t.window->book().contents().list();
        QCOMPARE(list->palette().color(QPalette::Base), QColor(10, 20, 30));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(200, 100, 0));
        QCOMPARE(list->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(list->font().pixelSize(), 15);  // the list keeps its own size
    }

    void storedPlacesAreApplied()
    {
        {
            // The store is written and closed inside its own block, before the window that reads
            // the same file is built. F2Left and F2Top move the viewer to 40,50 and leave its
            // default size. A string under F3Top leaves the contents at their default place, and
            // the window reports the bad type as a startup problem.
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(true));
            store.writeInteger(QStringLiteral("F2Left"), 40);
            store.writeInteger(QStringLiteral("F2Top"), 50);
            store.writeString(QStringLiteral("F3Top"), QStringLiteral("oops"));
            store.close();
        }
        Table t;
        const MainWindowMeasures main = measuresOf(*t.window);
        const QRect viewer = t.window->book().viewerPlace();
        QCOMPARE(viewer.topLeft(), QPoint(40, 50));
        QCOMPARE(viewer.size(), defaultViewerPlace(main).size());
        QCOMPARE(t.window->book().contentsPlace(), defaultContentsPlace(main));
        QVERIFY(t.window->startupProblems().contains(QStringLiteral("Invalid data type for 'F3Top'")));
    }

    void savingAndRestoringPlaces()
    {
        Table t;
        BookViewer &viewer = t.window->book().viewer();
        viewer.setPlace(QRect(11, 22, 333, 444));
        // Saving through UlozNas1 must raise no prompt. The viewer's place is then stored exactly.
        // F3Top and F9Left hold fixed values, and F9Top and F10Top hold fractions of the main
        // window height, truncated by int().
        t.window->menu().UlozNas1->trigger();
        QVERIFY(t.prompts.shown.isEmpty());
        {
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(false));
            QCOMPARE(store.readInteger(QStringLiteral("F2Left")), 11);
            QCOMPARE(store.readInteger(QStringLiteral("F2Top")), 22);
            QCOMPARE(store.readInteger(QStringLiteral("F2Width")), 333);
            QCOMPARE(store.readInteger(QStringLiteral("F2Height")), 444);
            const MainWindowMeasures main = measuresOf(*t.window);
            QCOMPARE(store.readInteger(QStringLiteral("F3Top")), 15);
            QCOMPARE(store.readInteger(QStringLiteral("F9Left")), 9);
            QCOMPARE(store.readInteger(QStringLiteral("F9Top")), int(0.56333 * main.height));
            QCOMPARE(store.readInteger(QStringLiteral("F10Top")), int(0.09666 * main.height));
            store.close();
        }

        // PuvodniNastaveni computes the restored places from the main window's measures and the
        // primary screen height. The result is then fitted onto the available screens with a
        // minimum size of 150 by 100, which is what the expected values repeat.
        t.window->menu().PuvodniNastaveni->trigger();
        const MainWindowMeasures main = measuresOf(*t.window);
        // Back where the program first put them, kept on the screen.
        const auto onScreen = [](const QRect &place) { return fitWindowPlace(place, availableScreenAreas(), QSize(150, 100)); };
        QCOMPARE(viewer.place(), onScreen(restoredViewerPlace(main, QGuiApplication::primaryScreen()->geometry().height())));
        QCOMPARE(t.window->book().contentsPlace(), onScreen(restoredContentsPlace(main)));
    }
};

// QTEST_MAIN creates the application and runs each private slot with its data rows; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCircle)
#include "tst_circle.moc"
