#include "platform/collapsepanel.h"
#include "platform/descriptionpopup.h"
#include "platform/framestrippicture.h"
#include "platform/picturebutton.h"
#include "platform/prompts.h"
#include "platform/qtsoundplayer.h"
#include "platform/resourcelookup.h"
#include "platform/tiledpicture.h"
#include "tests/support/fakesoundplayer.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QRgb Key = qRgb(0, 0, 255);

// A strip of frameCount frames, each 5 × 4 and filled with the key colour, except one opaque
// pixel per frame whose red part is the frame number, so a drawn frame can be recognised.
QImage numberedStrip(int frameCount)
{
    QImage strip(5 * frameCount, 4, QImage::Format_RGB32);
    strip.fill(Key);
    for (int frame = 0; frame < frameCount; ++frame)
        strip.setPixel(5 * frame + 2, 1, qRgb(frame, 200, 0));
    return strip;
}

} // namespace

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    // A message comes up over the window the user works in (here a tool window that stays on top,
    // under which a box parented to the main window would hide) and is wide enough for its caption.
    void promptsComeUpOverTheActiveWindowWithTheirWholeCaption()
    {
        QWidget main;
        main.show();
        QWidget tool(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
        tool.show();
        tool.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tool));

        const QString caption = QStringLiteral("Hexora 2.1");
        QtPrompts prompts(&main, caption);
        QWidget *parent = nullptr;
        int width = 0;
        int captionWidth = 0;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            parent = box->parentWidget();
            width = box->width();
            captionWidth = box->fontMetrics().horizontalAdvance(caption);
            box->close();
        });
        prompts.information(QStringLiteral("Ano."));
        QCOMPARE(parent, &tool);
        QVERIFY2(width > captionWidth + 60, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(captionWidth)));
    }

    void unknownResourceIsEmpty()
    {
        QVERIFY(ResourceLookup::path(QStringLiteral("NoSuchPicture")).isEmpty());
        QVERIFY(ResourceLookup::picture(QStringLiteral("NoSuchPicture")).isNull());
    }
    void frameStrip_takesTheSizeOfOneFrame();
    void frameStrip_keyColourIsTransparentExactlyWhereTheStripHasIt();
    void frameStrip_drawsTheShownFrameOverItsBackground();
    void frameStrip_setFrame_data();
    void frameStrip_setFrame();
    void frameStrip_newStripShowsFrameZero();
    void frameStrip_spinRunsBackwardsAndWraps();
    void frameStrip_spinTimer();

    void tiledPicture_tilesFromTheTopLeft();
    void tiledPicture_reportsPresses();

    void pictureButton_cursorFollowsEnabledState();
    void pictureButton_disabledCursorShownWhilePointerInside();
    void pictureButton_disabledPictureIsGrey();

    void collapsePanel_sizeFollowsContent();
    void collapsePanel_collapseAndExpand();
    void collapsePanel_closeHidesAndSignals();
    void collapsePanel_dragStaysInsideParent_data();
    void collapsePanel_dragStaysInsideParent();
    void collapsePanel_expandingAtTheBottomEdgeStaysInside();

    void descriptionPopup_styles();
    void descriptionPopup_measuresInTheDrawingFont();
    void descriptionPopup_paragraphsAndClicks();

    void soundPlayer_fakeRecordsPlayedNames();
    void soundPlayer_unknownSoundIsSkippedQuietly();
};

void TestWidgets::frameStrip_takesTheSizeOfOneFrame()
{
    FrameStripPicture picture;
    picture.setStrip(QImage(780, 67, QImage::Format_RGB32), 12);
    QCOMPARE(picture.frameSize(), QSize(65, 67));
    QCOMPARE(picture.size(), QSize(65, 67));

    picture.setStrip(QImage(455, 67, QImage::Format_RGB32), 7);
    QCOMPARE(picture.size(), QSize(65, 67));
    QCOMPARE(picture.frameCount(), 7);
}

void TestWidgets::frameStrip_keyColourIsTransparentExactlyWhereTheStripHasIt()
{
    QImage source(4, 3, QImage::Format_RGB888); // 24-bit, as the delivered bitmaps are
    source.fill(qRgb(10, 20, 30));
    source.setPixel(0, 2, Key);              // bottom left: the key colour
    source.setPixel(3, 0, Key);              // elsewhere with the same colour
    source.setPixel(1, 1, qRgb(0, 0, 254));  // nearly, but not exactly, the key colour

    FrameStripPicture picture;
    picture.setStrip(source, 2);
    const QImage strip = picture.strip();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const bool isKey = source.pixel(x, y) == Key;
            QCOMPARE(qAlpha(strip.pixel(x, y)), isKey ? 0 : 255);
            if (!isKey)
                QCOMPARE(strip.pixel(x, y), source.pixel(x, y));
        }
    }
}

void TestWidgets::frameStrip_drawsTheShownFrameOverItsBackground()
{
    QWidget table;
    table.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    table.setPalette(palette);
    auto *picture = new FrameStripPicture(&table);
    picture->setStrip(numberedStrip(12), 12);
    picture->setFrame(7);

    const QImage shot = table.grab(picture->geometry()).toImage();
    QCOMPARE(QColor(shot.pixel(2, 1)), QColor(7, 200, 0));
    QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(4, 3)), QColor(Qt::red));
}

void TestWidgets::frameStrip_setFrame_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("shown");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 6 << 6;
    QTest::newRow("last") << 11 << 11;
    QTest::newRow("below the first") << -1 << 0;
    QTest::newRow("past the last") << 12 << 11;
}

void TestWidgets::frameStrip_setFrame()
{
    QFETCH(int, requested);
    QFETCH(int, shown);
    FrameStripPicture picture;
    picture.setStrip(numberedStrip(12), 12);
    picture.setFrame(requested);
    QCOMPARE(picture.frame(), shown);
}

void TestWidgets::frameStrip_newStripShowsFrameZero()
{
    FrameStripPicture picture;
    picture.setStrip(numberedStrip(12), 12);
    picture.setFrame(6);
    picture.setStrip(numberedStrip(7), 7);
    QCOMPARE(picture.frame(), 0);
}

void TestWidgets::frameStrip_spinRunsBackwardsAndWraps()
{
    FrameStripPicture picture;
    picture.setStrip(numberedStrip(12), 12);
    picture.setFrame(11);
    const QList<int> expected{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 10};
    for (int frame : expected) {
        picture.advanceSpin();
        QCOMPARE(picture.frame(), frame);
    }
}

void TestWidgets::frameStrip_spinTimer()
{
    FrameStripPicture picture;
    picture.setStrip(numberedStrip(12), 12);
    picture.setAnimationInterval(5);
    QCOMPARE(picture.animationInterval(), 5);
    QVERIFY(!picture.isSpinning());
    picture.startSpin();
    QVERIFY(picture.isSpinning());
    picture.setAnimationInterval(20);
    QVERIFY(picture.isSpinning());
    picture.stopSpin();
    QVERIFY(!picture.isSpinning());
    QCOMPARE(picture.frame(), 0);
}

void TestWidgets::tiledPicture_tilesFromTheTopLeft()
{
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    tile.setPixel(1, 0, qRgb(0, 255, 0));
    tile.setPixel(0, 1, qRgb(0, 0, 255));
    tile.setPixel(1, 1, qRgb(255, 255, 0));

    TiledPicture picture;
    picture.setPicture(tile);
    picture.resize(5, 3);
    const QImage shot = picture.grab().toImage();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(QColor(shot.pixel(x, y)), QColor(tile.pixel(x % 2, y % 2)));
}

void TestWidgets::tiledPicture_reportsPresses()
{
    TiledPicture picture;
    picture.resize(20, 20);
    QSignalSpy pressed(&picture, &TiledPicture::pressed);
    QTest::mousePress(&picture, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

void TestWidgets::pictureButton_cursorFollowsEnabledState()
{
    QWidget parent;
    auto *button = new PictureButton(&parent);
    button->setEnabled(false);
    button->setCursors(QCursor(Qt::PointingHandCursor), QCursor(Qt::ForbiddenCursor));
    QCOMPARE(button->cursor().shape(), Qt::ForbiddenCursor);

    button->setEnabled(true);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

    parent.setEnabled(false); // disabled through its parent
    QCOMPARE(button->cursor().shape(), Qt::ForbiddenCursor);
    parent.setEnabled(true);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
}

void TestWidgets::pictureButton_disabledCursorShownWhilePointerInside()
{
    QWidget window;
    auto *button = new PictureButton(&window);
    button->setGeometry(0, 0, 27, 27);
    button->setCursors(QCursor(Qt::PointingHandCursor), QCursor(Qt::ForbiddenCursor));
    button->setEnabled(false);
    window.show();

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

    button->setEnabled(true); // Qt shows the enabled cursor itself
    QVERIFY(!QGuiApplication::overrideCursor());
    button->setEnabled(false);
    QVERIFY(QGuiApplication::overrideCursor());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestWidgets::pictureButton_disabledPictureIsGrey()
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    PictureButton button;
    button.setPicture(red);
    button.resize(button.sizeHint());
    QCOMPARE(button.size(), QSize(14, 14));

    const QPoint centre(7, 7);
    QCOMPARE(QColor(button.grab().toImage().pixel(centre)), QColor(Qt::red));
    button.setEnabled(false);
    const QColor dimmed = button.grab().toImage().pixel(centre);
    QVERIFY2(qAbs(dimmed.red() - dimmed.green()) < 40, qPrintable(dimmed.name()));
}

void TestWidgets::collapsePanel_sizeFollowsContent()
{
    CollapsePanel panel;
    panel.setCaption(QStringLiteral("Doplňkový hexagram"));
    panel.setContentSize(QSize(200, 150));
    QCOMPARE(panel.caption(), QStringLiteral("Doplňkový hexagram"));
    QCOMPARE(panel.contentSize(), QSize(200, 150));
    QCOMPARE(panel.size(), QSize(200 + 2, 150 + panel.headerHeight() + 2));
    QVERIFY(panel.headerHeight() >= 18);

    auto *content = panel.content();
    QCOMPARE(content->geometry(), QRect(1, 1 + panel.headerHeight(), 200, 150));
    auto *header = panel.findChild<QWidget *>(QStringLiteral("header"));
    QVERIFY(header);
    QCOMPARE(header->geometry(), QRect(1, 1, 200, panel.headerHeight()));
}

void TestWidgets::collapsePanel_collapseAndExpand()
{
    QWidget parent;
    parent.resize(400, 300);
    auto *panel = new CollapsePanel(&parent);
    panel->setContentSize(QSize(200, 150));
    parent.show();
    const int fullHeight = panel->height();
    auto *collapse = panel->findChild<QAbstractButton *>(QStringLiteral("collapseButton"));
    QVERIFY(collapse);
    QCOMPARE(collapse->text(), QStringLiteral("-"));
    QSignalSpy changed(panel, &CollapsePanel::collapsedChanged);

    QTest::mouseClick(collapse, Qt::LeftButton);
    QVERIFY(panel->isCollapsed());
    QCOMPARE(panel->height(), panel->headerHeight() + 2);
    QCOMPARE(panel->width(), 202);
    QVERIFY(!panel->content()->isVisible());

    QTest::mouseClick(collapse, Qt::LeftButton);
    QVERIFY(!panel->isCollapsed());
    QCOMPARE(panel->height(), fullHeight);
    QVERIFY(panel->content()->isVisible());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
}

void TestWidgets::collapsePanel_closeHidesAndSignals()
{
    QWidget parent;
    auto *panel = new CollapsePanel(&parent);
    panel->setContentSize(QSize(100, 80));
    parent.show();
    QVERIFY(panel->isVisible());
    QSignalSpy closed(panel, &CollapsePanel::closed);
    auto *close = panel->findChild<QAbstractButton *>(QStringLiteral("closeButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("x"));

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(closed.count(), 1);

    panel->show(); // shown again by the program, it is whole as before
    QVERIFY(panel->isVisible());
    QVERIFY(panel->content()->isVisible());
}

void TestWidgets::collapsePanel_dragStaysInsideParent_data()
{
    QTest::addColumn<QPoint>("movement");
    QTest::addColumn<QPoint>("expected"); // (-1, -1) parts: as far as the parent allows
    QTest::newRow("inside") << QPoint(30, 20) << QPoint(80, 60);
    QTest::newRow("past the bottom right") << QPoint(1000, 1000) << QPoint(-1, -1);
    QTest::newRow("past the top left") << QPoint(-1000, -1000) << QPoint(0, 0);
    QTest::newRow("past the right only") << QPoint(1000, 10) << QPoint(-1, 50);
}

void TestWidgets::collapsePanel_dragStaysInsideParent()
{
    QFETCH(QPoint, movement);
    QFETCH(QPoint, expected);

    QWidget parent;
    parent.resize(400, 300);
    auto *panel = new CollapsePanel(&parent);
    panel->setContentSize(QSize(100, 80));
    panel->move(50, 40);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    if (expected.x() < 0)
        expected.setX(400 - panel->width());
    if (expected.y() < 0)
        expected.setY(300 - panel->height());

    auto *header = panel->findChild<QWidget *>(QStringLiteral("header"));
    const QPoint grab(10, 5);
    QTest::mousePress(header, Qt::LeftButton, {}, grab);
    QTest::mouseMove(header, grab + movement);
    QTest::mouseRelease(header, Qt::LeftButton, {}, grab + movement);
    QCOMPARE(panel->pos(), expected);

    // After the release, moving the mouse no longer drags the panel.
    QTest::mouseMove(header, grab + QPoint(-20, -20));
    QCOMPARE(panel->pos(), expected);
}

void TestWidgets::collapsePanel_expandingAtTheBottomEdgeStaysInside()
{
    QWidget parent;
    parent.resize(400, 300);
    auto *panel = new CollapsePanel(&parent);
    panel->setContentSize(QSize(100, 80));
    panel->setCollapsed(true);
    panel->move(10, 300 - panel->height());
    panel->setCollapsed(false);
    QCOMPARE(panel->pos(), QPoint(10, 300 - panel->height()));
}

void TestWidgets::descriptionPopup_styles()
{
    DescriptionPopup popup;
    QCOMPARE(popup.styleCount(), 6);
    QCOMPARE(popup.style(1).color, QColor(0, 0, 255));
    QVERIFY(popup.style(1).font.bold());
    QVERIFY(popup.style(3).font.italic());
    QVERIFY(popup.style(4).font.underline());
    QCOMPARE(popup.style(0).font.pointSize(), 10);

    QFont font(QStringLiteral("DejaVu Sans"), 10);
    const int added = popup.addStyle({font, QColor(1, 2, 3)});
    QCOMPARE(added, 6);
    QCOMPARE(popup.styleCount(), 7);
    QCOMPARE(popup.style(6).color, QColor(1, 2, 3));

    popup.setStyle(6, {font, QColor(4, 5, 6)});
    QCOMPARE(popup.style(6).color, QColor(4, 5, 6));
    popup.setStyle(7, {font, Qt::red}); // no such style
    QCOMPARE(popup.styleCount(), 7);
}

void TestWidgets::descriptionPopup_measuresInTheDrawingFont()
{
    DescriptionPopup popup;
    popup.setDrawingFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const int height = popup.textHeight();
    QVERIFY(height > 0);
    const int shortWidth = popup.textWidth(QStringLiteral("  Oheň - slunce, "));
    QVERIFY(shortWidth > 0);
    QVERIFY(popup.textWidth(QStringLiteral("  Oheň - slunce, světlo, lpění. ")) > shortWidth);

    popup.setDrawingFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    QVERIFY(popup.textHeight() > height);
    QVERIFY(popup.textWidth(QStringLiteral("  Oheň - slunce, ")) > shortWidth);
}

void TestWidgets::descriptionPopup_paragraphsAndClicks()
{
    DescriptionPopup popup;
    popup.resize(200, 60);
    popup.addParagraph(QStringLiteral("  "), 6);
    popup.addParagraph(QStringLiteral("  Jezero - radost, jas, pára. "), 6);
    const QList<DescriptionPopup::Paragraph> expected{{QStringLiteral("  "), 6},
                                                      {QStringLiteral("  Jezero - radost, jas, pára. "), 6}};
    QCOMPARE(popup.paragraphs(), expected);
    QVERIFY(!popup.grab().isNull()); // a style that does not exist yet is drawn in style 0

    popup.setBackground(QColor(0, 0, 0));
    QCOMPARE(QColor(popup.grab().toImage().pixel(100, 55)), QColor(0, 0, 0));

    QSignalSpy clicked(&popup, &DescriptionPopup::clicked);
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);

    popup.clear();
    QVERIFY(popup.paragraphs().isEmpty());
}

void TestWidgets::soundPlayer_fakeRecordsPlayedNames()
{
    FakeSoundPlayer player;
    SoundPlayer &seam = player;
    seam.setSound(QStringLiteral("Zvonky"));
    seam.play();
    seam.setSound(QStringLiteral("Hrom"));
    seam.play();
    seam.play();
    QCOMPARE(player.played, QStringList({QStringLiteral("Zvonky"), QStringLiteral("Hrom"), QStringLiteral("Hrom")}));
}

void TestWidgets::soundPlayer_unknownSoundIsSkippedQuietly()
{
    QtSoundPlayer player;
    player.setSound(QStringLiteral("NoSuchSound"));
    QCOMPARE(player.sound(), QStringLiteral("NoSuchSound"));
    player.play(); // nothing to play: no message, no crash
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
