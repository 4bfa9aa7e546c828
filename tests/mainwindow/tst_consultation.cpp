/*
 * Drives a main window built on a fake clock, fake prompts and a fake sound player through whole
 * consultations, then checks the consultation state, menu items, paper pixels and document text
 * that result. ConsultationTable extends the Table fixture with the moves a user makes. A computer
 * throw sets the fake clock between two clicks on a coin's button. A turn by hand is a click
 * followed by animation ticks. Paper clicks go through the widget or straight to the flow. Each
 * test builds its own table, and init points the settings file at a removed path first, so no
 * stored settings carry from one test to the next.
 */
#include "book/reading.h"
#include "documents/documentwindows.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/linedrawing.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/trigramcircle.h"
#include "platform/collapsepanel.h"
#include "platform/cursors.h"
#include "platform/descriptionpopup.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/resourcelookup.h"
#include "tests/mainwindow/tablefixture.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/fakesoundplayer.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

namespace {

// Dereferences the optional that Figure::fromDigits returns, so callers pass only six-digit
// literals such as "789678" that form a figure.
Figure figure(const char *digits)
{
    return *Figure::fromDigits(QString::fromLatin1(digits));
}

// Compares the widget's cursor with the one hexoraCursor gives for kind by turning both pixmaps
// into images, so the check rests on the pictures themselves.
bool showsCursor(const QWidget *widget, CursorKind kind)
{
    return widget->cursor().pixmap().toImage() == hexoraCursor(kind).pixmap().toImage();
}

} // namespace

// A main window on fakes, and the moves of a consultation: coins thrown by computer between two
// clock readings, coins turned by hand tick by tick, clicks on the paper.
struct ConsultationTable : Table {
    ConsultationTable() : Table(1) {}
    // Coins are numbered 1 to 3 here and the control arrays from 0, so button(1) is Button[0];
    // coin and the coins array in state() follow the same shift.
    QPushButton *button(int k) { return controls().Button[k - 1]; }
    FrameStripPicture *coin(int k) { return controls().AnimatedImage[k - 1]; }
    // Tests that need the picture as it stood before a later action copy it into a QImage of their
    // own, as the nine-document test does before triggering New1.
    const QImage &paper() { return controls().Image2->picture(); }

    // By computer: start and stop coin k so that it lands on value (2: same clock unit, 3: the next).
    void throwCoin(int k, int value)
    {
        // Both readings fall in the same minute. No step between them gives 2, like the 10.000 to
        // 10.029 row of coinByComputer, and a 60 ms step gives 3, like its "next unit" row.
        clock.setTime(12, 0, 10, 0);
        button(k)->click();
        clock.setTime(12, 0, 10, value == 2 ? 0 : 60);
        button(k)->click();
    }
    // The line's value is 6 plus the number of coins showing 3.
    static int coinValueFor(int k, int lineValue) { return k <= lineValue - 6 ? 3 : 2; }
    // Throws coins 1 to 3 in order, each from a clock reset to 12:00:10.000. For 8 coins 1 and 2
    // land on 3 and coin 3 on 2, so the coins sum to the line value; 6 gives three 2s and 9 three
    // 3s.
    void throwLine(int lineValue)
    {
        for (int k = 1; k <= 3; ++k)
            throwCoin(k, coinValueFor(k, lineValue));
    }
    // By hand: one click on the coin's button and the six ticks of its turn.
    void turnCoin(int k)
    {
        // Six ticks carry a coin by hand from frame 0 to frame 6 of its seven frames, which ends
        // the turn. The tick is shared by all coins, so this holds only while no other coin is
        // turning; setCoinsByHand turns one coin at a time.
        button(k)->click();
        for (int i = 0; i < 6; ++i)
            flow().animationTick();
    }
    // Turns only the coins whose value differs from the one the line needs, relying on each turn
    // switching a coin between 3 and 2. By hand the coins start at 3, so a 9 needs no turn and a 6
    // needs three.
    void setCoinsByHand(int lineValue)
    {
        for (int k = 1; k <= 3; ++k)
            if (state().coins[k - 1].coinValue != coinValueFor(k, lineValue))
                turnCoin(k);
    }
    // Goes through a real mouse click on the Image2 widget, unlike flow().paperClicked(), which
    // most tests call directly.
    void clickPaper() { QTest::mouseClick(controls().Image2, Qt::LeftButton); }
    void releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key release goes to the native window handle, which exists only once the window is
        // shown, so every test using this shows the window first.
        QTest::keyRelease(window->windowHandle(), key, modifiers);
    }
};

// QTest runs each private slot as a test, calling init before each one. Slots ending in _data
// supply rows that their namesake fetches with QFETCH or checks with QTEST.
class TestConsultation : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Pixels of the paper: dark where a line or mark is drawn, untouched paper elsewhere.
    static bool dark(const QImage &paper, int x, int y) { return qGray(paper.pixel(x, y)) < 80; }
    // Exact pixel equality with the Papir1 picture at plain density, so coordinates are logical
    // pixels of a 105 by 161 paper. dark() instead takes any gray level below 80.
    static bool clean(const QImage &paper, int x, int y)
    {
        // Loaded once on the first call and kept for the whole run, converted to RGB32 so its
        // pixel values take the same form as the paper's.
        static const QImage fresh = ResourceLookup::picture(QStringLiteral("Papir1")).convertToFormat(QImage::Format_RGB32);
        return paper.pixel(x, y) == fresh.pixel(x, y);
    }

private slots:
    // Deletes the settings file and points HEXORA_SETTINGS at it before every test, so each window
    // starts from settings that are not on disk.
    void init()
    {
        const QString settings = m_dir.filePath(QStringLiteral("Hexora2.1.reg"));
        QFile::remove(settings);
        qputenv("HEXORA_SETTINGS", settings.toLocal8Bit());
    }

    void byComputerFromQuestionToReadingAndNext()
    {
        ConsultationTable t;
        // Pocitacem is ticked at start, which is why throwLine can be used without choosing a
        // mode.
        QVERIFY(t.menu().Pocitacem->isChecked());
        // The question text is captured before throwing, so the expected editor text is exactly
        // the question followed by the appended reading.
        const QStringList question = t.documents().editorLines();
        for (int value : {7, 8, 9, 6, 7, 8})
            t.throwLine(value);

        // The digits follow the throwing order, the first line thrown being the first digit.
        const Figure expectedFigure = figure("789678");
        QCOMPARE(t.state().primaryFigure, expectedFigure);
        QCOMPARE(t.state().currentFigure, expectedFigure);
        // Only the start of the heading is checked, including its seven leading spaces.
        QVERIFY(t.state().currentHeading.startsWith(QStringLiteral("       63. Hexagram:")));
        ReadingText expected = question;
        // The first option is false here and true in the hand test, which triggers VvojHexagram
        // first; the same helper builds the expected text in both.
        appendConsultationReading(expected, expectedFigure, ReadingOptions{false, true});
        QCOMPARE(t.documents().editorLines(), expected);
        QCOMPARE(t.controls().RichEdit2->textCursor().position(), 0);
        const DocumentSlot &slot = t.documents().currentSlot();
        QCOMPARE(slot.lines(), expected);
        QCOMPARE(slot.figure, Figure::fromDigits(u"789678"));
        QVERIFY(slot.modified);
        QVERIFY(t.state().readingPresent);
        // A single sound is played for the whole consultation, not one per line or coin.
        QCOMPARE(t.sound.played.size(), 1);

        // Finished: the coins and the paper wait for "&Nový"; the mode stays locked.
        QCOMPARE(t.state().linesDrawn, 0);
        QVERIFY(!t.button(1)->isEnabled() && !t.button(2)->isEnabled() && !t.button(3)->isEnabled());
        QVERIFY(!t.menu().Zrusit1->isEnabled());
        QVERIFY(!t.menu().Nastavovatmince1->isEnabled());
        QVERIFY(t.menu().SoupisHex->isEnabled());
        QVERIFY(!t.window->circle().areasBlocked());
        QVERIFY(!t.controls().MMCollapsePanel1->isHidden());

        // New1 opens the next untitled document, numbered 2, unlocks the coins and the mode item,
        // hides the panel and hands back clean paper at the first line's place.
        t.menu().New1->trigger();
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Hexora  Nový 2"));
        QVERIFY(t.button(1)->isEnabled() && t.menu().Nastavovatmince1->isEnabled());
        QVERIFY(t.controls().MMCollapsePanel1->isHidden());
        QVERIFY(!t.state().readingPresent && !t.state().throwStarted);
        QVERIFY(clean(t.paper(), 35, 120));
        // Six lines of three 2s give the figure 666666, showing that the table works again after
        // New1.
        for (int i = 0; i < 6; ++i)
            t.throwLine(6);
        QCOMPARE(t.documents().currentSlot().figure, Figure::fromDigits(u"666666"));
    }

    // Same consultation by hand with VvojHexagram triggered: coins are turned to the needed values
    // and the paper is clicked through the widget, once per line.
    void byHandWithTurnsAndTheDevelopingSection()
    {
        ConsultationTable t;
        t.menu().VvojHexagram->trigger();
        t.menu().Rucne->trigger();
        const QStringList question = t.documents().editorLines();
        const QList<int> values{9, 8, 7, 6, 7, 8};
        for (int i = 0; i < values.size(); ++i) {
            t.setCoinsByHand(values[i]);
            t.clickPaper();
            // Checked after the first line only, while the figure is under way.
            if (i == 0) {  // under way: the circle, the contents and the paper choice are blocked
                QVERIFY(t.menu().Zrusit1->isEnabled());
                QVERIFY(t.window->circle().areasBlocked());
                QVERIFY(!t.menu().SoupisHex->isEnabled());
                QVERIFY(!t.menu().PapVykrCar->isEnabled());
                QVERIFY(t.menu().Nastavovatmince1->isEnabled());  // by hand the mode may still change
            }
        }
        const Figure expectedFigure = figure("987678");
        QCOMPARE(t.state().primaryFigure, expectedFigure);
        // With VvojHexagram triggered, currentFigure holds developingFigure of the primary figure
        // rather than the primary figure itself.
        QCOMPARE(t.state().currentFigure, developingFigure(expectedFigure));
        ReadingText expected = question;
        appendConsultationReading(expected, expectedFigure, ReadingOptions{true, true});
        QCOMPARE(t.documents().editorLines(), expected);
        QCOMPARE(t.documents().currentSlot().figure, Figure::fromDigits(u"987678"));
        // Once six lines are drawn the paper refuses clicks and shows the BlockedHand cursor.
        QVERIFY(!t.flow().paperTakesClicks());
        QVERIFY(showsCursor(t.controls().Image2, CursorKind::BlockedHand));
    }

    // Every row starts in minute 0 and stops in minute 1; the first three rows still give the
    // values their names state for the seconds and milliseconds alone. The last two start just
    // before a minute ends and stop just after it, differing only in the stop milliseconds.
    void coinByComputer_data()
    {
        QTest::addColumn<int>("startSecond");
        QTest::addColumn<int>("startMs");
        QTest::addColumn<int>("stopSecond");
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<int>("value");
        QTest::newRow("within one clock unit") << 10 << 0 << 10 << 29 << 2;
        QTest::newRow("half a unit rounds to even") << 10 << 0 << 10 << 30 << 2;
        QTest::newRow("next unit") << 10 << 0 << 10 << 60 << 3;
        QTest::newRow("across the minute, odd") << 59 << 990 << 0 << 100 << 3;   // 999 then 2
        QTest::newRow("across the minute, even") << 59 << 990 << 0 << 50 << 2;   // 999 then 1
    }
    // The first click on coin 2 starts it spinning, marks the throw as started and locks
    // Nastavovatmince1; the second click lands it.
    void coinByComputer()
    {
        QFETCH(int, startSecond);
        QFETCH(int, startMs);
        QFETCH(int, stopSecond);
        QFETCH(int, stopMs);
        QFETCH(int, value);
        ConsultationTable t;
        t.clock.setTime(12, 0, startSecond, startMs);
        t.button(2)->click();
        QVERIFY(t.coin(2)->isSpinning());
        QVERIFY(t.state().throwStarted);
        QVERIFY(!t.menu().Nastavovatmince1->isEnabled());
        // The stop time moves to minute 1, one minute after the start set above.
        t.clock.setTime(12, 1, stopSecond, stopMs);
        t.button(2)->click();
        const Coin &coin = t.state().coins[1];
        QCOMPARE(int(coin.coinValue), value);
        QCOMPARE(coin.state, CoinState::Still);
        QVERIFY(!t.coin(2)->isSpinning());
        // A coin that lands on 2 rests on frame 0 and one on 3 on frame 6.
        QCOMPARE(t.coin(2)->frame(), value == 2 ? 0 : 6);
        QVERIFY(!t.button(2)->isEnabled());
        QVERIFY(t.menu().Zrusit1->isEnabled());  // a landed coin can be cancelled
        // One landed coin makes no line, so linesDrawn stays 0.
        QCOMPARE(t.state().linesDrawn, 0);
    }

    // By hand the coins start at 3, so each paper click without turns records a 9. The F12 release
    // acts as the sixth click here and completes 999999.
    void byHandSixPaperClicksGiveNines()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        QVERIFY(showsCursor(t.controls().Image2, CursorKind::Hand));
        t.window->show();
        for (int i = 0; i < 5; ++i)
            t.flow().paperClicked();
        t.releaseKey(Qt::Key_F12);
        QCOMPARE(t.state().primaryFigure, figure("999999"));
        QCOMPARE(t.documents().currentSlot().figure, Figure::fromDigits(u"999999"));
        QVERIFY(t.documents().editorLines().contains(QStringLiteral("Proměnná čára na všech místech.")));
        // The finished figure takes no seventh line, and linesDrawn stays 0.
        t.flow().paperClicked();  // the finished paper takes no more lines
        QCOMPARE(t.state().linesDrawn, 0);
    }

    // Shows that all turning coins share one tick counter: a new turn restarts the count for every
    // coin that is turning.
    void sharedTickRestartsTurns()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        t.button(1)->click();
        for (int i = 0; i < 3; ++i)
            t.flow().animationTick();
        QCOMPARE(t.coin(1)->frame(), 3);
        // Coin 1 stood at frame 3; after the restart its next tick shows frame 1, not 4.
        t.button(2)->click();  // the shared tick starts again from 0
        t.flow().animationTick();
        QCOMPARE(t.coin(1)->frame(), 1);
        QCOMPARE(t.coin(2)->frame(), 1);
        // Five more ticks take both coins from frame 1 to frame 6, so both end Turned together and
        // the timer stops.
        for (int i = 0; i < 5; ++i)
            t.flow().animationTick();
        QCOMPARE(t.coin(1)->frame(), 6);
        QCOMPARE(t.coin(2)->frame(), 6);
        QCOMPARE(t.state().coins[0].state, CoinState::Turned);
        QCOMPARE(t.state().coins[1].state, CoinState::Turned);
        QVERIFY(!t.controls().Timer1->isActive());  // nothing turns

        // A click on a turned coin runs its frames back down: two ticks go from 6 to 4.
        t.button(1)->click();  // back towards "1"
        QVERIFY(t.controls().Timer1->isActive());
        t.flow().animationTick();
        t.flow().animationTick();
        QCOMPARE(t.coin(1)->frame(), 4);
        // Clicking again mid-turn restarts the turn back from frame 6, so one tick gives 5.
        t.button(1)->click();  // a click while turning back restarts the turn back
        t.flow().animationTick();
        QCOMPARE(t.coin(1)->frame(), 5);
        // Coin 1 already reads 3 while its turn back is still under way; coin 2, turned once,
        // reads 2.
        QCOMPARE(t.state().coins[0].coinValue, quint8(3));
        QCOMPARE(t.state().coins[1].coinValue, quint8(2));
    }

    void linesOnThePaper()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        QCOMPARE(t.paper().size(), QSize(105, 161));
        for (int value : {7, 8, 9, 6, 7, 8}) {
            for (int k = 1; k <= 3; ++k)
                t.state().coins[k - 1].coinValue = quint8(ConsultationTable::coinValueFor(k, value));
            t.flow().paperClicked();
        }
        const QImage &p = t.paper();
        // Bottom up, 15 pixels apart within a trigram and 20 between them; x = 30..75.
        for (int y : {120, 105, 90, 70, 55, 40}) {
            // Each line must be dark near both ends and clean 5 pixels above and below at x 35.
            QVERIFY2(dark(p, 35, y) && dark(p, 73, y), qPrintable(QString::number(y)));
            QVERIFY2(clean(p, 35, y - 5) && clean(p, 35, y + 5), qPrintable(QString::number(y)));
        }
        // At the centre x 52 the kinds differ: a 7 is whole with no mark 6 pixels above, an 8
        // leaves paper in its gap, a 9 is whole with a ring reaching y 83, and a 6 has a cross in
        // the gap but clean paper 6 above.
        QVERIFY(dark(p, 52, 120) && clean(p, 52, 114));  // 7: whole line, no mark
        QVERIFY(clean(p, 52, 105) && dark(p, 43, 105) && dark(p, 62, 105));  // 8: the gap is paper
        QVERIFY(dark(p, 52, 90) && dark(p, 52, 83));  // 9: whole line and the ring's top
        QVERIFY(dark(p, 52, 70) && clean(p, 52, 64));  // 6: the cross in the gap
        QVERIFY(dark(p, 52, 55));
        QVERIFY(clean(p, 52, 40));
    }

    // On a paper of twice the density the figure lies where it lies on the plain paper, in logical
    // pixels, drawn with twice the detail: each probe's four pixels are as dark or as clean as the
    // plain paper's one, and a click selects the same areas.
    void linesOnADensePaperLieAtTheSameLogicalPlaces()
    {
        // Draws the same six lines on a plain and a double-density Papir1 and compares each line's
        // returned area and every probe pixel.
        constexpr auto canvas = QImage::Format_ARGB32_Premultiplied;
        QImage plain = ResourceLookup::picture(QStringLiteral("Papir1")).convertToFormat(canvas);
        QImage dense = ResourceLookup::picture(QStringLiteral("Papir1"), 2).convertToFormat(canvas);
        // The dense picture has twice the pixels on each side but the same 105 by 161 size in
        // device-independent pixels.
        QCOMPARE(dense.size(), QSize(210, 322));
        QCOMPARE(dense.deviceIndependentSize(), QSizeF(105, 161));
        LineDrawing how;
        const int values[6] = {7, 8, 9, 6, 7, 8};
        for (int pos = 1; pos <= 6; ++pos) {
            const QRect plainArea = drawLine(plain, lineFromDigit(values[pos - 1]), pos, how);
            // drawLine returns the same rectangle on both papers, so the areas it reports are in
            // logical pixels.
            QCOMPARE(drawLine(dense, lineFromDigit(values[pos - 1]), pos, how), plainArea);
        }
        // Eleven probes at the line centres, plus four per line position below, give 35 probes in
        // all.
        QList<QPoint> probes{{52, 120}, {52, 114}, {52, 105}, {43, 105}, {62, 105}, {52, 90}, {52, 83},
                             {52, 70}, {52, 64}, {52, 55}, {52, 40}};
        for (int y : {120, 105, 90, 70, 55, 40})
            probes += {QPoint(35, y), QPoint(73, y), QPoint(35, y - 5), QPoint(35, y + 5)};
        int darkProbes = 0;
        for (const QPoint probe : probes) {
            const bool isDark = dark(plain, probe.x(), probe.y());
            darkProbes += isDark;
            // Logical pixel (x, y) covers the dense pixels 2x to 2x+1 and 2y to 2y+1, and each of
            // the four must match the plain verdict.
            for (const QPoint part : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                QVERIFY2(dark(dense, 2 * probe.x() + part.x(), 2 * probe.y() + part.y()) == isDark,
                         qPrintable(QStringLiteral("%1, %2").arg(probe.x()).arg(probe.y())));
        }
        // Requires more than 10 dark and more than 10 clean probes, so the comparison cannot pass
        // on all-dark or all-clean pictures.
        QVERIFY(darkProbes > 10 && darkProbes < probes.size() - 10);
    }

    // Lands coin 1 on 3, sets coin 2 spinning, then cancels with Zrusit1 and checks that every
    // coin and control is back at its start while the editor is untouched.
    void cancelAfterTheFirstLandedCoin()
    {
        ConsultationTable t;
        const QStringList question = t.documents().editorLines();
        t.throwCoin(1, 3);
        t.button(2)->click();  // coin 2 is spinning
        QVERIFY(t.menu().Zrusit1->isEnabled());
        t.menu().Zrusit1->trigger();
        QVERIFY(!t.menu().Zrusit1->isEnabled());
        QVERIFY(!t.state().throwStarted);
        QVERIFY(t.menu().Nastavovatmince1->isEnabled());
        for (int k = 1; k <= 3; ++k) {
            // spinStart is copied from the state itself, so only the value 0 and the Still state
            // are compared.
            QCOMPARE(t.state().coins[k - 1], (Coin{0, CoinState::Still, t.state().coins[k - 1].spinStart}));
            QVERIFY(t.button(k)->isEnabled());
            QVERIFY(!t.coin(k)->isSpinning());
            QCOMPARE(t.coin(k)->frame(), 0);
        }
        QCOMPARE(t.documents().editorLines(), question);
    }

    // Two lines by hand, then an Escape release drops them: no lines left, clean paper at both
    // places, unblocked circle and menus, and the same editor text and title.
    void escapeCancelsLinesUnderWay()
    {
        ConsultationTable t;
        t.window->show();
        t.menu().Rucne->trigger();
        const QStringList question = t.documents().editorLines();
        t.flow().paperClicked();
        t.flow().paperClicked();
        t.releaseKey(Qt::Key_Escape);
        QCOMPARE(t.state().linesDrawn, 0);
        QVERIFY(!t.menu().Zrusit1->isEnabled());
        QVERIFY(clean(t.paper(), 35, 120) && clean(t.paper(), 35, 105));
        QVERIFY(!t.window->circle().areasBlocked());
        QVERIFY(t.menu().SoupisHex->isEnabled() && t.menu().PapVykrCar->isEnabled());
        QVERIFY(t.flow().paperTakesClicks());
        QCOMPARE(t.documents().editorLines(), question);
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Hexora  Nový 1"));
    }

    // With two lines drawn and eight more documents opened, New1 refuses with the prompt about the
    // nine-window limit. Only the line selection is cleared; the rest of the state, the paper and
    // the lines under way remain.
    void newAtTheNineDocumentLimitKeepsTheFigure()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        t.flow().paperClicked();
        t.flow().paperClicked();
        for (int i = 0; i < 8; ++i)
            QVERIFY(t.documents().openNewDocument());
        t.state().selectedLines[2] = true;
        ConsultationState before = t.state();
        // The selection set below is the one field New1 is expected to clear, so it is emptied in
        // the copy compared against.
        before.selectedLines = {};
        const QImage paper = t.paper();
        t.menu().New1->trigger();
        QVERIFY(t.prompts.texts().last().startsWith(QStringLiteral("Může být otevřeno nejvíce 9 oken.")));
        QCOMPARE(t.state(), before);
        QCOMPARE(t.paper(), paper);
        QVERIFY(t.flow().paperTakesClicks());
        QVERIFY(t.menu().Zrusit1->isEnabled());
    }

    // The rows pair a file name with a caption form. A bracketed caption expects a bracketed
    // message, a plain caption a message with three spaces before the name, and a new document no
    // message.
    void writeToFileQuestion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("saved document") << QStringLiteral("/data/otazka.txt") << QStringLiteral("Hexora [/data/otazka.txt]")
                                        << QStringList{QStringLiteral("Zapsat do souboru  [/data/otazka.txt]?")};
        QTest::newRow("opened document") << QStringLiteral("/data/otazka.txt") << QStringLiteral("Hexora  /data/otazka.txt")
                                         << QStringList{QStringLiteral("Zapsat do souboru   /data/otazka.txt?")};
        QTest::newRow("new document") << QString() << QStringLiteral("Hexora  Nový 1") << QStringList();
    }
    // The first four paper clicks show no prompt. The fifth shows the message, which the sixth
    // does not repeat, and a prompt that does show is of the Information kind.
    void writeToFileQuestion()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QStringList, messages);
        ConsultationTable t;
        t.documents().currentSlot().fileName = file;
        t.documents().setCaption(caption);
        t.menu().Rucne->trigger();
        for (int i = 0; i < 4; ++i)
            t.flow().paperClicked();
        QVERIFY(t.prompts.shown.isEmpty());
        t.flow().paperClicked();
        QCOMPARE(t.prompts.texts(), messages);
        t.flow().paperClicked();
        QCOMPARE(t.prompts.texts(), messages);
        if (!messages.isEmpty())
            QCOMPARE(t.prompts.shown.first().kind, FakePrompts::Shown::Information);
    }

    // A document without a figure frees throwing again, except what a figure under way holds.
    void shownDocumentUnlocksThrowing_data()
    {
        QTest::addColumn<int>("setUp");  // 0 a reading was shown, 1 a throw by computer began, 2 lines by hand
        QTest::addColumn<bool>("throwModeEnabled");
        QTest::addColumn<bool>("linePaperEnabled");

        QTest::newRow("after a reading") << 0 << true << true;
        QTest::newRow("throw by computer begun") << 1 << false << true;
        QTest::newRow("lines drawn by hand") << 2 << true << false;
    }
    // Each set-up leaves the window in a different state before a document without a figure is
    // shown; showing 777777 first locks both the mode item and coin 1.
    void shownDocumentUnlocksThrowing()
    {
        QFETCH(int, setUp);
        ConsultationTable t;
        switch (setUp) {
        case 0:
            t.flow().showDocumentFigure(Figure::fromDigits(u"777777"));
            QVERIFY(!t.menu().Nastavovatmince1->isEnabled());
            QVERIFY(!t.button(1)->isEnabled());
            break;
        case 1:
            t.menu().Pocitacem->trigger();
            t.button(1)->click();  // the first coin spins
            break;
        case 2:
            t.menu().Rucne->trigger();
            for (int i = 0; i < 3; ++i)
                t.flow().paperClicked();
            break;
        }
        t.flow().showDocumentFigure(std::nullopt);
        // Coin 1 is spinning in set-up 1, so only there may its button stay disabled.
        QVERIFY(t.button(1)->isEnabled() || setUp == 1);
        QVERIFY(!t.state().readingPresent);
        QVERIFY(t.controls().MMCollapsePanel1->isHidden());
        // Nastavovatmince1 stays locked only while a throw by computer has begun, and PapVykrCar
        // only while lines by hand are under way.
        QTEST(t.menu().Nastavovatmince1->isEnabled(), "throwModeEnabled");
        QTEST(t.menu().PapVykrCar->isEnabled(), "linePaperEnabled");
    }

    // Switches from Rucne to Pocitacem after one line by hand and checks the coin frames, the coin
    // value, the paper and the recorded lines in each mode.
    void throwModeItems()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        QVERIFY(t.menu().Rucne->isChecked() && !t.menu().Pocitacem->isChecked());
        // A coin by hand has 7 frames and starts at value 3; by computer it has 12 frames and
        // value 0.
        QCOMPARE(t.coin(1)->frameCount(), 7);
        QCOMPARE(t.state().coins[0].coinValue, quint8(3));
        t.flow().paperClicked();

        // Between lines by hand the mode may change; the line recorded stays.
        t.menu().Pocitacem->trigger();
        // The items are exclusive: ticking one unticks the other.
        QVERIFY(t.menu().Pocitacem->isChecked() && !t.menu().Rucne->isChecked());
        QCOMPARE(t.coin(1)->frameCount(), 12);
        QCOMPARE(t.state().coins[0].coinValue, quint8(0));
        QVERIFY(!t.flow().paperTakesClicks());
        QVERIFY(showsCursor(t.controls().Image2, CursorKind::BlockedHand));
        QCOMPARE(t.state().linesDrawn, 1);
        t.menu().Pocitacem->trigger();  // ticking the ticked item keeps it ticked
        QVERIFY(t.menu().Pocitacem->isChecked());

        // In this mode paper clicks add nothing; only the throw below adds the second line.
        t.flow().paperClicked();  // by computer the paper records nothing
        QCOMPARE(t.state().linesDrawn, 1);
        t.throwLine(7);
        QCOMPARE(t.state().linesDrawn, 2);
        QCOMPARE(t.state().currentFigure.at(2), LineValue::YoungYang);
        QVERIFY(!t.menu().Nastavovatmince1->isEnabled());
    }

    // The slot starts with an old figure 777777 and one line of question text. Six clicks by hand
    // replace the figure with 999999, keep the question as the first line and leave no line
    // containing "CHHEX:".
    void readingReplacesAnOldFigure()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        t.documents().currentSlot().figure = Figure::fromDigits(u"777777");
        t.controls().RichEdit2->setPlainText(QStringLiteral("Stará otázka"));
        for (int i = 0; i < 6; ++i)
            t.flow().paperClicked();
        const DocumentSlot &slot = t.documents().currentSlot();
        QCOMPARE(slot.figure, Figure::fromDigits(u"999999"));
        QCOMPARE(slot.lines().first(), QStringLiteral("Stará otázka"));
        QVERIFY(!slot.lines().join(u'\n').contains(QStringLiteral("CHHEX:")));
    }

    // Six clicks finish a figure; triggering Rucne again, though already ticked, clears the paper,
    // so the next click draws only at the first line's place.
    void nextFigureWithoutNewStartsOnCleanPaper()
    {
        ConsultationTable t;
        t.menu().Rucne->trigger();
        for (int i = 0; i < 6; ++i)
            t.flow().paperClicked();
        QVERIFY(dark(t.paper(), 35, 105));
        t.menu().Rucne->trigger();  // the set-up hands the paper back
        t.flow().paperClicked();
        QVERIFY(dark(t.paper(), 35, 120));
        QVERIFY(clean(t.paper(), 35, 105));
        QCOMPARE(t.state().linesDrawn, 1);
    }

    // click tells whether the release leaves the circle in LowerChosen, and description whether
    // RichView1 becomes visible. F1 alone does only the first, Ctrl+F1 only the second, Ctrl+F4
    // both, and Alt+F4 or A neither.
    void functionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("click");
        QTest::addColumn<bool>("description");
        const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << true << false;
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << false << true;
        QTest::newRow("Ctrl+Shift+F1") << int(Qt::Key_F1) << (ctrl | shift) << true << false;
        QTest::newRow("Alt+F2") << int(Qt::Key_F2) << alt << true << false;
        QTest::newRow("F4") << int(Qt::Key_F4) << 0 << true << false;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << false << false;
        QTest::newRow("Alt+Shift+F4") << int(Qt::Key_F4) << (alt | shift) << true << false;
        QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << true << true;
        QTest::newRow("Shift+F8") << int(Qt::Key_F8) << shift << true << false;
        QTest::newRow("Ctrl+Alt+F8") << int(Qt::Key_F8) << (ctrl | alt) << true << false;
        QTest::newRow("A") << int(Qt::Key_A) << 0 << false << false;
    }
    void functionKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, click);
        QFETCH(bool, description);
        ConsultationTable t;
        t.window->show();
        t.releaseKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(t.state().circleState == CircleState::LowerChosen, click);
        QCOMPARE(t.controls().RichView1->isVisible(), description);
    }

    void f9ClearsTheCircle_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("F9") << 0 << true;
        QTest::newRow("Shift+F9") << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+F9") << int(Qt::ControlModifier) << false;
    }
    // leftClick(1) sets the circle to LowerChosen first; F9 and Shift+F9 return it to Idle, while
    // Ctrl+F9 leaves the choice in place.
    void f9ClearsTheCircle()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, cleared);
        ConsultationTable t;
        t.window->show();
        t.window->circle().leftClick(1);
        t.releaseKey(Qt::Key_F9, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(t.state().circleState, cleared ? CircleState::Idle : CircleState::LowerChosen);
    }

    // An Escape release hides the description that showDescription opened.
    void escapeHidesTheDescription()
    {
        ConsultationTable t;
        t.window->show();
        t.window->circle().showDescription(3);
        QVERIFY(t.controls().RichView1->isVisible());
        t.releaseKey(Qt::Key_Escape);
        QVERIFY(!t.controls().RichView1->isVisible());
    }
};

// QTEST_MAIN supplies main for the test class, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
