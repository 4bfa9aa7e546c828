/*
 * Drives the main window through the Table fixture and checks the menu, the appearance, the table
 * layout, the prompts and the fake sound player. Each test builds a Table, sometimes with an
 * integer that the seconds-based tests use as the clock's second. It then triggers menu actions,
 * consultation steps or key presses, and compares the result with expected values. init points
 * HEXORA_SETTINGS at a fixed file in a temporary directory and deletes that file. Each test
 * therefore starts with no settings file, or with one that writeSettings wrote before the Table
 * was built. Pure functions such as splashWaitIsOver and computeMainLayout are checked against
 * data rows with worked numbers.
 */
#include "book/findinbook.h"
#include "mainwindow/appearance.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/splash.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/resourcelookup.h"
#include "platform/tiledpicture.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"
#include "tests/mainwindow/tablefixture.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/fakesoundplayer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// The table shows the named wood.
bool showsWood(Table &t, const char *name)
{
    // QImage equality compares pixel contents, so this holds only when Image1 shows exactly the
    // named resource picture.
    return t.controls().Image1->picture() == ResourceLookup::picture(QLatin1String(name));
}

} // namespace

// Each private slot is one test case run by QTest, and every *_data slot feeds rows to the slot of
// the same name through QFETCH.
class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the settings file. init sets it, and writeSettings and the round-trip tests read or
    // write it directly.
    QString m_settings;

    // If the store cannot be opened, QVERIFY marks the test failed and returns from this helper
    // only. Otherwise fill writes values and close runs before any Table reads the file.
    void writeSettings(const std::function<void(SettingsStore &)> &fill)
    {
        SettingsStore store(m_settings);
        QVERIFY(store.open(true));
        fill(store);
        store.close();
    }

private slots:
    void init()
    {
        // m_dir lives as long as the test object, so every test uses the same path, and the
        // removal below makes it start absent.
        m_settings = m_dir.filePath(QStringLiteral("Hexora2.1.reg"));
        QFile::remove(m_settings);
        // Set before any Table is built, so the window saves to and loads from this file.
        // saveThenLoadRoundTrip and settingsErrorIsShownAndStartGoesOn depend on that.
        qputenv("HEXORA_SETTINGS", m_settings.toLocal8Bit());
    }

    // Alt with a key is a command; one that no enabled accelerator takes types nothing anywhere:
    // not a spent coin's number into the document, not a letter into a find field.
    void altKeysTypeNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("spent coin's number") << "RichEdit2" << int(Qt::Key_1);
        QTest::newRow("letter of no accelerator") << "RichEdit2" << int(Qt::Key_K);
        QTest::newRow("into the find in the book") << "Edit1" << int(Qt::Key_H);
    }
    void altKeysTypeNothing()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        Table t;
        // Switches to Rucne before the six paperClicked calls, one per line, which leave the coin
        // buttons spent.
        t.menu().Rucne->trigger();
        for (int line = 0; line < 6; ++line)
            t.flow().paperClicked();  // the coin buttons are spent now
        QLineEdit *phrase = t.window->findInBook().findChild<QLineEdit *>(QStringLiteral("Edit1"));
        // The row's field name picks either the find-in-book line edit or the document editor as
        // the key target.
        QWidget *target = field == u"Edit1" ? static_cast<QWidget *>(phrase) : t.controls().RichEdit2;
        // Captures by reference and reads the chosen widget afresh on each call, so before and
        // after are compared on live text.
        const auto text = [&] { return target == phrase ? phrase->text() : t.controls().RichEdit2->toPlainText(); };
        const QString before = text();
        QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(text(), before);
        // The plain key must change the text; otherwise the unchanged check above would also pass
        // on a widget that accepts no typing at all.
        QTest::keyClick(target, Qt::Key_A);  // plain typing still types
        QVERIFY(text() != before);
    }

    // Rows trace the minute wrap: 59 to 0 is one second and not over, while 59 to 1 and 58 to 0
    // are two seconds and over. Ten to twelve shows that two elapsed seconds end the wait.
    void splashWait_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("now");
        QTest::addColumn<bool>("over");
        QTest::newRow("same second") << 10 << 10 << false;
        QTest::newRow("one second") << 10 << 11 << false;
        QTest::newRow("two seconds") << 10 << 12 << true;
        QTest::newRow("59 to 0") << 59 << 0 << false;
        QTest::newRow("59 to 1") << 59 << 1 << true;
        QTest::newRow("58 to 0") << 58 << 0 << true;
    }
    void splashWait()
    {
        QFETCH(int, start);
        QFETCH(int, now);
        QFETCH(bool, over);
        QCOMPARE(splashWaitIsOver(start, now), over);
    }

    // The window is activated by showing it, and then an extra ActivationChange event is sent. The
    // spy must still count exactly one firstActivation.
    void splashGoesAtFirstActivationOnly()
    {
        Table t;
        QSignalSpy first(t.window.get(), &MainWindow::firstActivation);
        t.window->show();
        QApplication::setActiveWindow(t.window.get());
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        t.window->activateWindow();
        QEvent change(QEvent::ActivationChange);
        QApplication::sendEvent(t.window.get(), &change);
        QCOMPARE(first.count(), 1);
        QVERIFY(t.window->state().activatedOnce);
    }

    // A 1280x977 window with a 345x305 circle picture and a 105x161 paper. The sizes of the circle
    // and the paper pass through unchanged, and the positions come from the fractions in the
    // trailing comments.
    void layoutFigures()
    {
        const MainLayout l = computeMainLayout(QSize(1280, 977), QSize(345, 305), QSize(105, 161));
        QCOMPARE(l.circle, QRect(26, 14, 345, 305));        // trunc(0.02039 * 1280), trunc(0.01513 * 977)
        QCOMPARE(l.band, QRect(26, 14, 345, 33));           // trunc(0.1082 * 305)
        QCOMPARE(l.coins[0], QRect(78, 651, 65, 67));       // trunc(0.06115 * 1280), trunc(0.667 * 977)
        QCOMPARE(l.coins[2].left(), 286);                   // trunc(0.22421 * 1280)
        QCOMPARE(l.coinButtons[0], QRect(86, 738, 48, 30)); // 78 + trunc(8.5), 651 + 67 + 20
        QCOMPARE(l.paper, QRect(456, 651, 105, 161));       // trunc(0.35669 * 1280), trunc(0.66667 * 977)
        QCOMPARE(l.editor, QRect(665, 14, 614, 953));       // trunc(0.51975 * 1280), 977 - 14 - 10
        // 29 = 26 + 3 and 289 = 14 + 305 - 27 - 3, so the first 27-pixel button sits 3 pixels
        // inside the circle's lower left corner. Later buttons step 29 pixels to the right.
        QCOMPARE(l.circleButtons[0], QRect(29, 289, 27, 27));
        QCOMPARE(l.circleButtons[2].left(), 29 + 2 * 29);
        QCOMPARE(l.circleButtons[3].left(), 26 + 345 - 27 - 3);
        // cx = 198.5, cy = 166.5; top and bottom areas from the picture's height alone.
        QCOMPARE(l.trigramAreas[0], QRect(178, 72, 41, 33));
        // Area 0 is 41 wide and starts at 178, which centres it on cx: 178 + 41 / 2 = 198.5.
        QCOMPARE(l.trigramAreas[1], QRect(228, 96, 41, 41));
        QCOMPARE(l.trigramAreas[2], QRect(258, 148, 33, 41));
        QCOMPARE(l.trigramAreas[4], QRect(178, 224, 41, 33));
        QCOMPARE(l.trigramAreas[6], QRect(108, 148, 33, 41));
    }

    // The circle, the paper, the coins and the panel lie on the table and cast their shadows on it;
    // a coin in the air casts its shadow further away than one lying still.
    void whatLiesOnTheTableCastsShadows()
    {
        Table t;
        TableControls &c = t.controls();
        QVERIFY(!c.Image3->dropShadow().isNull());
        QVERIFY(!c.Image2->dropShadow().isNull());
        QVERIFY(!c.MMCollapsePanel1->dropShadow().isNull());
        // Each coin is stopped again after its spinning shadow is measured, so the next coin and
        // later tests see resting coins.
        for (FrameStripPicture *coin : c.AnimatedImage) {
            QVERIFY(coin->isResting());
            const QRect resting = coin->dropShadow().area(coin->pos());
            coin->startSpin();
            const QRect spinning = coin->dropShadow().area(coin->pos());
            coin->stopSpin();
            QVERIFY(spinning.bottom() > resting.bottom() && spinning.right() > resting.right());
        }
    }

    // The table is laid out once for the maximised window; afterwards the window can be restored
    // and made smaller, and nothing on the table moves.
    void resizingMovesNothing()
    {
        Table t;
        // The layout is computed once for the maximised size before the window is shown; the
        // resize below must not redo it.
        t.window->layoutTable(QSize(1280, 977));
        const QRect editor = t.controls().RichEdit2->geometry();
        t.window->show();
        t.window->resize(900, 700);
        QCOMPARE(t.controls().RichEdit2->geometry(), editor);
        // The minimum size hint must be below 900x700, or Qt would clamp the resize and the size
        // comparison below would fail for another reason.
        QVERIFY(t.window->minimumSizeHint().width() < 900);
        QVERIFY(t.window->minimumSizeHint().height() < 700);
        QCOMPARE(t.window->size(), QSize(900, 700));
    }

    // The first maximised showing lays the table out for the real client area, below the menu
    // and inside the frame the window manager gives it.
    void layoutFollowsTheMaximisedClientArea()
    {
        Table t;
        t.window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        // Image1 covers the client area, so its size stands for the space the editor must fit
        // into.
        const QSize client = t.controls().Image1->size();
        QVERIFY(t.controls().RichEdit2->geometry().bottom() < client.height());
        QVERIFY(t.controls().RichEdit2->geometry().right() < client.width());
        // The geometry applied to the editor must equal the stored layout, which shows the
        // maximised showing replaced the layout rather than adding to it.
        QCOMPARE(t.window->tableLayout().editor, t.controls().RichEdit2->geometry());
    }

    void designedStateWithoutKey()
    {
        // No settings file exists here (init removed it), so this is the designed state. VykladDH
        // is checked but stays disabled while VvojHexagram is unticked.
        Table t(5);
        MainMenu &m = t.menu();
        QVERIFY(m.Wen->isChecked());
        QVERIFY(!m.FuSi->isChecked());
        QVERIFY(m.Pocitacem->isChecked());
        QVERIFY(m.Stribro->isChecked());
        QVERIFY(m.NahodaD->isChecked());
        QVERIFY(m.Nahoda->isChecked());
        QVERIFY(m.ZlatistyObrTrig->isChecked() && m.ZlatistyVykrCar->isChecked() && m.StrbrPanelHex->isChecked());
        QVERIFY(m.CisHexagramu->isChecked() && !m.VvojHexagram->isChecked() && m.VykladDH->isChecked());
        QVERIFY(!m.VykladDH->isEnabled());
        QCOMPARE(t.window->appearance().editorBackground(), clWindow);
        QCOMPARE(t.window->appearance().editorFont().color, clWindowText);
        QVERIFY(t.prompts.shown.isEmpty());
        QCOMPARE(t.window->windowTitle().left(6), QStringLiteral("Hexora"));
    }

    void defaultsWhenKeyHasNoValues()
    {
        // An empty fill creates a settings file with no values. The defaults then differ from the
        // missing-file case: FuSi instead of Wen, and a black editor background.
        writeSettings([](SettingsStore &) {});
        Table t;
        QVERIFY(t.menu().FuSi->isChecked());
        QVERIFY(!t.menu().Wen->isChecked());
        QCOMPARE(t.window->appearance().editorBackground(), clBlack);
        QCOMPARE(t.window->appearance().editorFont().color, documentTextColor);
        QCOMPARE(t.controls().Image3->picture().size(), QSize(345, 305));
    }

    void storedValuesAreApplied()
    {
        // Each stored key should turn on one menu item checked below: FS false gives Wen, PC false
        // gives Rucne, CisDr 3 gives Drevo3 and its wood, and CisZv 2 gives Zvonek.
        writeSettings([](SettingsStore &s) {
            s.writeBool(QStringLiteral("FS"), false);
            s.writeBool(QStringLiteral("PC"), false);
            s.writeInteger(QStringLiteral("CisDr"), 3);
            s.writeInteger(QStringLiteral("CisZv"), 2);
            s.writeBool(QStringLiteral("SMince"), false);
            s.writeBool(QStringLiteral("Rychle"), true);
            s.writeBool(QStringLiteral("VyvHex"), true);
            // The stored font string should give a navy, bold editor font, as the last two checks
            // expect.
            s.writeString(QStringLiteral("FontM1"), QStringLiteral("Arial CE,12,1010,clNavy"));
        });
        Table t;
        MainMenu &m = t.menu();
        QVERIFY(m.Wen->isChecked());
        QVERIFY(m.Rucne->isChecked());
        QVERIFY(m.Drevo3->isChecked());
        QVERIFY(showsWood(t, "Stul3Velky"));
        QVERIFY(m.Zvonek->isChecked());
        QCOMPARE(t.sound.sound(), QStringLiteral("Zvonek"));
        QVERIFY(m.Zlato->isChecked());
        QVERIFY(m.RychleOtaceni->isChecked());
        QVERIFY(m.VykladDH->isEnabled());
        QCOMPARE(t.window->appearance().editorFont().color, clNavy);
        QVERIFY(t.window->appearance().editorFont().bold);
    }

    void settingsErrorIsShownAndStartGoesOn()
    {
        writeSettings([](SettingsStore &s) {
            // FontM1 is stored as an integer where a string is read, and ColorM1 holds text that
            // is not a number. Both should be collected as problems rather than stop the start.
            s.writeInteger(QStringLiteral("FontM1"), 7);
            s.writeString(QStringLiteral("ColorM1"), QStringLiteral("$zz"));
        });
        Table t;
        // Nothing is shown while the window is built (the splash would hide it); once the window
        // is on the screen, one message lists every value.
        QVERIFY(t.prompts.shown.isEmpty());
        // A failed read falls back to the same default as an empty file, so FuSi is checked.
        QVERIFY(t.menu().FuSi->isChecked());
        const QStringList problems{QStringLiteral("Invalid data type for 'FontM1'"),
                                   QStringLiteral("'$zz' is not a valid integer value")};
        QCOMPARE(t.window->startupProblems(), problems);
        t.window->reportStartupProblems();
        QCOMPARE(t.prompts.texts(), QStringList{settingsProblemsText(problems, m_settings)});
        // A second report shows nothing new; the count stays at one message.
        t.window->reportStartupProblems();
        QCOMPARE(t.prompts.shown.size(), 1);
    }

    void saveThenLoadRoundTrip()
    {
        QStringList before;
        {
            Table t;
            t.menu().Drevo2->trigger();
            t.menu().StrbrObrTrig->trigger();
            t.menu().Harfa2->trigger();
            t.menu().VvojHexagram->trigger();
            t.menu().Zlato->trigger();
            t.menu().UlozNas1->trigger();
            QVERIFY(t.prompts.shown.isEmpty());
        }
        QFile file(m_settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // The file is plain text with lines like "name"=dword:hex, and Drevo2 is stored as CisDr
        // 2.
        QVERIFY(saved.contains("\"CisDr\"=dword:00000002"));
        QVERIFY(!saved.contains("\"Dir\""));

        Table t;
        QVERIFY(t.menu().Drevo2->isChecked());
        QVERIFY(t.menu().StrbrObrTrig->isChecked());
        QVERIFY(t.menu().Harfa2->isChecked());
        QVERIFY(t.menu().VvojHexagram->isChecked() && t.menu().VykladDH->isEnabled());
        QVERIFY(t.menu().Zlato->isChecked());
        QVERIFY(t.menu().Wen->isChecked());  // the designed arrangement was saved as it stood
    }

    void restoreDefaults()
    {
        Table t;
        // Several items are changed first, so that PuvodniNastaveni has something to reset.
        t.menu().Drevo1->trigger();
        t.menu().Zvonky->trigger();
        t.menu().Zlato->trigger();
        t.menu().RychleOtaceni->trigger();
        t.menu().PuvodniNastaveni->trigger();
        QVERIFY(t.menu().NahodaD->isChecked());
        QVERIFY(t.menu().Nahoda->isChecked());
        QVERIFY(t.menu().Stribro->isChecked());
        QVERIFY(!t.menu().RychleOtaceni->isChecked());
        QVERIFY(t.menu().Wen->isChecked());  // the arrangement stays
        QCOMPARE(t.window->appearance().editorBackground(), clBlack);
        QCOMPARE(t.window->appearance().editorFont().color, documentTextColor);
        // The wood in use stays until a wood item is picked again.
        QVERIFY(showsWood(t, "Stul1Velky"));
    }

    void randomWoodBySeconds_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("wood");
        // Each row builds a Table at the given second and expects that second's wood on the table
        // at start.
        QTest::newRow("12:00:01 Stul1") << 1 << "Stul1Velky";
        QTest::newRow("12:00:04 Stul4") << 4 << "Stul4Velky";
        QTest::newRow("12:00:59 Stul3") << 59 << "Stul3Velky";
        QTest::newRow("12:00:02 Stul2") << 2 << "Stul2Velky";
    }
    void randomWoodBySeconds()
    {
        QFETCH(int, second);
        QFETCH(QString, wood);
        Table t(second);
        QVERIFY(showsWood(t, qPrintable(wood)));
    }

    // At start the clock picks the wood decoding ahead; the seconds may move on before the table
    // asks for it, and the table still takes that wood. Later picks follow the clock again.
    void randomWoodAtStartIsTheOneDecodingAhead()
    {
        // Builds the menu, clock, sounds and prompts by hand, with no Table, so the clock can be
        // moved between the moment Appearance is made and the first wood read.
        QMenuBar bar;
        QMenu windowMenu;
        const MainMenu menu(&bar, &windowMenu);
        menu.NahodaD->setChecked(true);
        FakeClock clock;
        clock.setTime(12, 0, 2);
        FakeSoundPlayer sound;
        FakePrompts prompts;
        const Appearance look(menu, clock, sound, prompts);
        // Preloading the second-2 wood stands for the picture already decoded ahead when the clock
        // read 2.
        ResourceLookup::preload(QStringLiteral("Stul2Velky"), QSize(40, 30));
        // The clock has moved on to 3 before the wood is asked for, yet the first read must still
        // give the second-2 picture.
        clock.setTime(12, 0, 3);
        const QImage first = look.tableWood(1).read(QSize(40, 30));
        QCOMPARE(first, ResourceLookup::picture(QStringLiteral("Stul2Velky")).copy(0, 0, 40, 30));
        // The second read follows the clock again and gives the second-3 wood.
        const QImage next = look.tableWood(1).read(QSize(40, 30));
        QCOMPARE(next, ResourceLookup::picture(QStringLiteral("Stul3Velky")).copy(0, 0, 40, 30));
    }

    void randomSoundBySeconds_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("sound");
        QTest::newRow("0 Hrom") << 0 << "Hrom";
        QTest::newRow("1 Zvonky") << 1 << "Zvonky";
        QTest::newRow("59 Harfa2") << 59 << "Harfa2";
        QTest::newRow("33 Harfa1") << 33 << "Harfa1";
    }
    void randomSoundBySeconds()
    {
        QFETCH(int, second);
        QFETCH(QString, sound);
        Table t(second);
        QCOMPARE(t.sound.sound(), sound);
        // Picking the sound at start only selects it; nothing is played until an item is chosen.
        QVERIFY(t.sound.played.isEmpty());
    }

    void soundItems()
    {
        Table t(1);
        t.menu().Zadny->trigger();
        QVERIFY(t.sound.played.isEmpty());
        // With Zadny chosen, even an explicit play request plays nothing.
        t.window->appearance().playChosenSound();
        QVERIFY(t.sound.played.isEmpty());
        t.clock.setTime(12, 0, 3);
        // At second 3, choosing Nahoda picks and plays Harfa1 once; choosing a named item then
        // plays that item.
        t.menu().Nahoda->trigger();
        QCOMPARE(t.sound.played, QStringList({QStringLiteral("Harfa1")}));
        t.menu().Hrom->trigger();
        QCOMPARE(t.sound.played.last(), QStringLiteral("Hrom"));
    }

    void blackFontOnBlackBackground_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<ColorValue>("result");
        // Only black on black is replaced by documentTextColor; black on white and red on black
        // keep the chosen colour.
        QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << documentTextColor;
        QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << clBlack;
        QTest::newRow("red on black") << QColor(Qt::black) << QColor(Qt::red) << clRed;
    }
    void blackFontOnBlackBackground()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, chosen);
        QFETCH(ColorValue, result);
        Table t;
        // The queued colour answers the Barvapozad1 dialog and the queued font answers the Font1
        // dialog, so the order of triggers must match the order of the queues.
        t.prompts.colors.enqueue(background);
        t.menu().Barvapozad1->trigger();
        t.prompts.fonts.enqueue(Prompts::FontChoice{QFont(QStringLiteral("Arial CE"), 14), chosen});
        t.menu().Font1->trigger();
        QCOMPARE(t.window->appearance().editorFont().color, result);
        QCOMPARE(t.window->appearance().editorFont().pointSize, 14);
        QCOMPARE(t.controls().RichEdit2->palette().color(QPalette::Base), background);
    }

    void cancelledDialogsChangeNothing()
    {
        Table t;
        const FontSpec font = t.window->appearance().editorFont();
        // Nothing is queued in prompts, so both dialogs bring back no choice, and the font and the
        // clWindow background must stay as they were.
        t.menu().Barvapozad1->trigger();
        t.menu().Font1->trigger();
        QCOMPARE(t.window->appearance().editorFont(), font);
        QCOMPARE(t.window->appearance().editorBackground(), clWindow);
    }

    void systemColoursAreStoredByName()
    {
        writeSettings([](SettingsStore &) {});
        Table t;
        // Systmovbarvy1 then a save should store the colours by their system names rather than as
        // numbers.
        t.menu().Systmovbarvy1->trigger();
        t.menu().UlozNas1->trigger();
        SettingsStore store(m_settings);
        // Opened with false, for reading the file that UlozNas1 just wrote.
        QVERIFY(store.open(false));
        QCOMPARE(store.readString(QStringLiteral("ColorM1")), QStringLiteral("clWindow"));
        QVERIFY(store.readString(QStringLiteral("FontM1")).endsWith(QStringLiteral(",clWindowText")));
    }

    void developingTickEnablesGuide()
    {
        Table t;
        QVERIFY(!t.menu().VykladDH->isEnabled());
        // VvojHexagram toggles and VykladDH's enabled state follows it both ways.
        t.menu().VvojHexagram->trigger();
        QVERIFY(t.menu().VykladDH->isEnabled());
        t.menu().VvojHexagram->trigger();
        QVERIFY(!t.menu().VykladDH->isEnabled());
    }

    void arrangementItemsFollowTheCircle()
    {
        Table t;
        t.menu().FuSi->trigger();
        QVERIFY(t.menu().FuSi->isChecked() && !t.menu().Wen->isChecked());
        // The state is set directly, and aboutToShow is emitted by hand to run the menu's enabling
        // step without opening the menu.
        t.window->state().circleState = CircleState::LowerChosen;
        emit t.menu().settings->aboutToShow();
        QVERIFY(!t.menu().FuSi->isEnabled() && !t.menu().Wen->isEnabled());
        t.window->state().circleState = CircleState::Showing;
        emit t.menu().settings->aboutToShow();
        QVERIFY(t.menu().FuSi->isEnabled() && t.menu().Wen->isEnabled());
        // No reading has been made, so the command that shows the panel stays disabled.
        QVERIFY(!t.menu().ZobrazitPanelDH->isEnabled());  // no reading yet
    }

    void coinMetalKeepsFrames()
    {
        Table t;
        // The copy holds the same coin pointers, so the frames read below are those of the live
        // coins.
        auto coins = t.controls().AnimatedImage;
        coins[0]->setFrame(6);
        coins[2]->setFrame(3);
        // Changing the metal must keep each coin's frame: 6, the untouched 0, and 3.
        t.menu().Zlato->trigger();
        QCOMPARE(coins[0]->frame(), 6);
        QCOMPARE(coins[1]->frame(), 0);
        QCOMPARE(coins[2]->frame(), 3);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
