#include "platform/collapsepanel.h"
#include "platform/descriptionpopup.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/prompts.h"
#include "platform/qtsoundplayer.h"
#include "platform/resourcelookup.h"
#include "platform/shadow.h"
#include "platform/tiledpicture.h"
#include "tests/support/fakesoundplayer.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QRgb Key = qRgb(0, 0, 255);

// A strip of frameCount frames, each 5 × 4 logical pixels and filled with the key colour, except
// one opaque logical pixel per frame at (2, 1) whose red part is the frame number, so a drawn
// frame can be recognised. At a ratio of 2 every logical pixel is 2 × 2 pixels of the strip.
QImage numberedStrip(int frameCount, int ratio = 1)
{
    QImage strip(5 * ratio * frameCount, 4 * ratio, QImage::Format_RGB32);
    strip.fill(Key);
    for (int frame = 0; frame < frameCount; ++frame)
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                strip.setPixel((5 * frame + 2) * ratio + dx, ratio + dy, qRgb(frame, 200, 0));
    strip.setDevicePixelRatio(ratio);
    return strip;
}

// The widget as a screen of the given device pixel ratio shows it, on red.
QImage rendered(QWidget &widget, int ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The shadow's darkness (alpha) at a point in the caster's logical coordinates.
int shadowAlphaAt(const DropShadow &shadow, QPointF at)
{
    const QPointF pixel = (at - QPointF(shadow.origin)) * shadow.picture.devicePixelRatio();
    return qAlpha(shadow.picture.pixel(pixel.toPoint()));
}

// Pictures of the panel header at twice the density: a band 20 high and two discs of 16.
void giveHeaderPictures(CollapsePanel &panel)
{
    QImage band(4, 40, QImage::Format_ARGB32_Premultiplied);
    band.fill(QColor(120, 20, 20));
    band.setDevicePixelRatio(2);
    QImage disc(32, 32, QImage::Format_ARGB32_Premultiplied);
    disc.fill(QColor(200, 160, 60));
    disc.setDevicePixelRatio(2);
    panel.setHeaderPictures(band, 18, disc, disc);
}

// Collects the areas a widget paints.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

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
    void frameStrip_takesTheSizeOfOneFrame_data();
    void frameStrip_takesTheSizeOfOneFrame();
    void frameStrip_keyColourIsTransparentExactlyWhereTheStripHasIt();
    void frameStrip_drawsTheShownFrameOverItsBackground_data();
    void frameStrip_drawsTheShownFrameOverItsBackground();
    void frameStrip_shadowFollowsTheFrameAndTheSpin();
    void frameStrip_setFrame_data();
    void frameStrip_setFrame();
    void frameStrip_newStripShowsFrameZero();
    void frameStrip_spinRunsBackwardsAndWraps();
    void frameStrip_spinTimer();

    void tiledPicture_tilesFromTheTopLeft_data();
    void tiledPicture_tilesFromTheTopLeft();
    void tiledPicture_readsOnlyTheShownPartOfASource_data();
    void tiledPicture_readsOnlyTheShownPartOfASource();
    void tiledPicture_keepsAShownSourceAtSixteenBits();
    void tiledPicture_reportsPresses();
    void tiledPicture_drawsTheShadowsOfItsVisibleCasters();
    void tiledPicture_repaintsWhereAShadowWasAndIs();

    void shadow_liesWhereTheLayersPutItAtTheShapesDensity();
    void shadow_preparedAheadIsTheShadowCast();

    void pictureBox_denseCanvasTakesLogicalCoordinatesAndKeepsTransparency();

    void pictureButton_cursorFollowsEnabledState();
    void pictureButton_disabledCursorShownWhilePointerInside();
    void pictureButton_disabledPictureIsGrey();

    void collapsePanel_sizeFollowsContent();
    void collapsePanel_headerWithPictures();
    void collapsePanel_collapseAndExpand_data();
    void collapsePanel_collapseAndExpand();
    void collapsePanel_closeHidesAndSignals_data();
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

void TestWidgets::frameStrip_takesTheSizeOfOneFrame_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("plain strips") << 1;
    QTest::newRow("strips of twice the density") << 2;
}

void TestWidgets::frameStrip_takesTheSizeOfOneFrame()
{
    QFETCH(int, ratio);
    const auto strip = [ratio](int width) {
        QImage image(width * ratio, 67 * ratio, QImage::Format_RGB32);
        image.fill(Key);
        image.setDevicePixelRatio(ratio);
        return image;
    };
    FrameStripPicture picture;
    picture.setStrip(strip(780), 12);
    QCOMPARE(picture.frameSize(), QSize(65, 67));
    QCOMPARE(picture.size(), QSize(65, 67));

    picture.setStrip(strip(455), 7);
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

void TestWidgets::frameStrip_drawsTheShownFrameOverItsBackground_data()
{
    QTest::addColumn<int>("ratio"); // of the strip and of the screen
    QTest::newRow("plain") << 1;
    QTest::newRow("twice the density") << 2;
}

void TestWidgets::frameStrip_drawsTheShownFrameOverItsBackground()
{
    QFETCH(int, ratio);
    QWidget table;
    table.resize(10, 8);
    auto *picture = new FrameStripPicture(&table);
    picture->setStrip(numberedStrip(12, ratio), 12);
    picture->setFrame(7);
    QCOMPARE(picture->size(), QSize(5, 4));

    // The frame's marked logical pixel, every one of its pixels; the key colour lets the red
    // background through at both densities.
    const QImage shot = rendered(table, ratio);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            QCOMPARE(QColor(shot.pixel(2 * ratio + dx, ratio + dy)), QColor(7, 200, 0));
    QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(5 * ratio - 1, 4 * ratio - 1)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(3 * ratio, ratio)), QColor(Qt::red));
}

// The shadow is cast by the frame shown, so it turns with the coin; a coin lying still on a resting
// frame casts the resting shadow, one spinning or between resting frames the moving one.
void TestWidgets::frameStrip_shadowFollowsTheFrameAndTheSpin()
{
    // Three frames of 6 × 4; frame f has one opaque pixel, at (f + 1, 1).
    QImage strip(18, 4, QImage::Format_RGB32);
    strip.fill(Key);
    for (int frame = 0; frame < 3; ++frame)
        strip.setPixel(6 * frame + frame + 1, 1, qRgb(200, 200, 200));

    FrameStripPicture coin;
    coin.setStrip(strip, 3);
    QVERIFY(coin.dropShadow().isNull()); // none until layers are given

    coin.setShadowLayers({{{1, 0}, 0, 1.0}}, {{{0, 2}, 0, 1.0}});
    coin.setRestingFrames({0, 2});
    QVERIFY(coin.isResting());
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {2, 1}), 255); // one to the right of (1, 1)
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {1, 3}), 0);

    coin.setFrame(1); // between the faces
    QVERIFY(!coin.isResting());
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {2, 3}), 255); // two below (2, 1)
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {3, 1}), 0);

    coin.setFrame(2);
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {4, 1}), 255);
    coin.startSpin(); // spinning through a resting frame, it is still in the air
    QVERIFY(!coin.isResting());
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {3, 3}), 255);
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {4, 1}), 0);
    coin.stopSpin();
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {4, 1}), 255);

    coin.setStrip(strip, 3); // a new strip: its own shadows, from frame 0
    QCOMPARE(shadowAlphaAt(coin.dropShadow(), {2, 1}), 255);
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

void TestWidgets::tiledPicture_tilesFromTheTopLeft_data()
{
    QTest::addColumn<int>("ratio"); // of the tile and of the screen
    QTest::newRow("plain") << 1;
    QTest::newRow("twice the density") << 2;
}

void TestWidgets::tiledPicture_tilesFromTheTopLeft()
{
    QFETCH(int, ratio);
    // 2 × 2 logical pixels of four colours, each ratio × ratio pixels of its own shade.
    const int side = 2 * ratio;
    QImage tile(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tile.setPixel(x, y, qRgb(x / ratio ? 255 : 0, y / ratio ? 255 : 0, 40 * (x % ratio) + 80 * (y % ratio)));
    tile.setDevicePixelRatio(ratio);

    TiledPicture picture;
    picture.setPicture(tile);
    QCOMPARE(picture.sizeHint(), QSize(2, 2));
    picture.resize(5, 3);
    const QImage shot = rendered(picture, ratio);
    for (int y = 0; y < 3 * ratio; ++y)
        for (int x = 0; x < 5 * ratio; ++x)
            QCOMPARE(QColor(shot.pixel(x, y)), QColor(tile.pixel(x % side, y % side)));
}

void TestWidgets::tiledPicture_readsOnlyTheShownPartOfASource_data()
{
    QTest::addColumn<int>("ratio"); // of the picture and of the screen
    QTest::newRow("plain") << 1;
    QTest::newRow("twice the density") << 2;
}

// A picture of 12 × 8 logical pixels, every pixel a colour of its own. Shown smaller, only the
// part shown is read; grown past that part, the whole picture is read once and tiled from the
// top-left corner as a picture set whole would be.
void TestWidgets::tiledPicture_readsOnlyTheShownPartOfASource()
{
    QFETCH(int, ratio);
    QImage whole(12 * ratio, 8 * ratio, QImage::Format_RGB32);
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            whole.setPixel(x, y, qRgb(10 * x, 10 * y, 100));
    whole.setDevicePixelRatio(ratio);
    QList<QSize> reads;
    PictureSource source;
    source.size = whole.size();
    source.devicePixelRatio = ratio;
    source.read = [&](QSize atLeast) {
        reads.append(atLeast);
        QImage part = atLeast.isEmpty() ? whole : whole.copy(QRect(QPoint(), atLeast.boundedTo(whole.size())));
        part.setDevicePixelRatio(ratio);
        return part;
    };
    TiledPicture picture;
    picture.setPicture(source);
    QCOMPARE(picture.sizeHint(), QSize(12, 8));
    QVERIFY(reads.isEmpty()); // nothing is read before the picture is painted

    const auto showsTheWholeTiled = [&] {
        const QImage shot = rendered(picture, ratio);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != whole.pixel(x % whole.width(), y % whole.height()))
                    return false;
        return true;
    };
    picture.resize(5, 3);
    QVERIFY(showsTheWholeTiled());
    QCOMPARE(reads, QList<QSize>{QSize(5, 3) * ratio});
    QCOMPARE(picture.keptSize(), QSize(5, 3) * ratio);

    picture.resize(4, 2);
    QVERIFY(showsTheWholeTiled());
    picture.resize(30, 7);
    QVERIFY(showsTheWholeTiled());
    picture.resize(31, 20);
    QVERIFY(showsTheWholeTiled());
    QCOMPARE(reads, (QList<QSize>{QSize(5, 3) * ratio, QSize()}));
    QCOMPARE(picture.keptSize(), whole.size());
    QCOMPARE(picture.picture(), whole);
}

// Once shown, the part read from a source is kept at 16 bits a pixel. Every pixel stays within
// half a step of each channel (255/31 of red and blue, 255/63 of green, give or take one for the
// way Qt widens them again), and the mean colour where it was: dropping the low bits would darken
// a smooth gradient by half a step throughout.
void TestWidgets::tiledPicture_keepsAShownSourceAtSixteenBits()
{
    QImage whole(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            whole.setPixel(x, y, qRgb(100 + x, 60 + y, 30 + (x + y) / 2));
    PictureSource source;
    source.size = whole.size();
    source.read = [&](QSize) { return whole; };
    TiledPicture picture;
    picture.setPicture(source);
    picture.resize(whole.size());
    rendered(picture, 1);
    QTRY_COMPARE(picture.keptPart().format(), QImage::Format_RGB16);

    const QImage shot = rendered(picture, 1);
    double sums[3] = {};
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb was = whole.pixel(x, y);
            const QRgb is = shot.pixel(x, y);
            const int errors[3] = {qRed(is) - qRed(was), qGreen(is) - qGreen(was), qBlue(is) - qBlue(was)};
            for (int c = 0; c < 3; ++c) {
                QVERIFY2(qAbs(errors[c]) <= (c == 1 ? 3 : 5), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                sums[c] += errors[c];
            }
        }
    }
    for (double sum : sums)
        QVERIFY2(qAbs(sum / (whole.width() * whole.height())) < 1.0, qPrintable(QString::number(sum)));
    QCOMPARE(picture.picture(), whole);  // asked for, the picture is read whole again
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

// A sheet with shadow layers casts its shadow on the table, one without does not, nor does a hidden
// one; the shadow lies under the sheet.
void TestWidgets::tiledPicture_drawsTheShadowsOfItsVisibleCasters()
{
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    TiledPicture table;
    table.setPicture(white);
    table.resize(80, 50);

    QImage card(10, 10, QImage::Format_RGB32);
    card.fill(QColor(0, 0, 200));
    const ShadowLayers halfDark{{{3, 3}, 0, 0.5}};
    const auto lay = [&](QPoint at, bool withShadow) {
        auto *sheet = new PictureBox(&table);
        sheet->setPicture(card);
        sheet->move(at);
        if (withShadow)
            sheet->setShadowLayers(halfDark);
        return sheet;
    };
    lay({5, 5}, true);
    lay({35, 5}, false);
    lay({5, 30}, true)->hide();
    auto *panel = new CollapsePanel(&table);
    panel->setContentSize(QSize(10, 5));
    panel->move(55, 5);
    panel->setShadowLayers(halfDark);

    const QImage shot = table.grab().toImage();
    const auto grey = [&](int x, int y) { return qRed(shot.pixel(x, y)); };
    QVERIFY2(qAbs(grey(16, 10) - 128) <= 2, qPrintable(QString::number(grey(16, 10)))); // beside the sheet
    QVERIFY2(qAbs(grey(10, 16) - 128) <= 2, qPrintable(QString::number(grey(10, 16)))); // below it
    QCOMPARE(grey(16, 6), 255); // the shadow starts 3 below the sheet's top
    QCOMPARE(QColor(shot.pixel(13, 13)), QColor(0, 0, 200)); // the sheet lies on its shadow
    QCOMPARE(grey(46, 10), 255);  // no layers, no shadow
    QCOMPARE(grey(16, 36), 255);  // hidden, no shadow
    const QRect outline = panel->geometry();
    QVERIFY(grey(outline.right() + 2, outline.center().y()) < 200); // the panel casts one too
}

// The table repaints the area of a shadow that moves or changes, and where it was: for a coin's
// next frame, whose shadow has the same area but another shape, and for a sheet moved away.
void TestWidgets::tiledPicture_repaintsWhereAShadowWasAndIs()
{
    TiledPicture table;
    table.resize(120, 60);
    auto *coin = new FrameStripPicture(&table);
    coin->setStrip(numberedStrip(12), 12);
    coin->setShadowLayers({{{1, 1}, 1, 0.4}}, {{{4, 6}, 4, 0.2}});
    coin->setRestingFrames({0, 6});
    coin->move(10, 10);
    QImage card(10, 10, QImage::Format_RGB32);
    card.fill(Qt::white);
    auto *sheet = new PictureBox(&table);
    sheet->setPicture(card);
    sheet->setShadowLayers({{{2, 3}, 3, 0.25}});
    sheet->move(60, 10);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCoreApplication::processEvents();

    PaintRecorder recorder;
    table.installEventFilter(&recorder);
    // QRegion::contains() only asks for an overlap; what lies outside the table is never painted.
    const auto covers = [&table](const QRegion &region, const QRect &area) {
        return (QRegion(area & table.rect()) - region).isEmpty();
    };
    const auto paintedAfter = [&](const std::function<void()> &change) {
        recorder.painted = QRegion();
        change();
        QCoreApplication::processEvents();
        return recorder.painted;
    };

    const QRect resting = coin->dropShadow().area(coin->pos());
    QRegion painted = paintedAfter([&] { coin->setFrame(1); });
    const QRect moving = coin->dropShadow().area(coin->pos());
    QVERIFY(covers(painted, resting));
    QVERIFY(covers(painted, moving));

    painted = paintedAfter([&] { coin->setFrame(2); });
    QCOMPARE(coin->dropShadow().area(coin->pos()), moving);
    QVERIFY(covers(painted, moving));

    const QRect before = sheet->dropShadow().area(sheet->pos());
    painted = paintedAfter([&] { sheet->move(80, 30); });
    QVERIFY(covers(painted, before));
    QVERIFY(covers(painted, sheet->dropShadow().area(sheet->pos())));

    painted = paintedAfter([&] { sheet->hide(); });
    QVERIFY(covers(painted, sheet->dropShadow().area(sheet->pos())));
}

// A shadow cast ahead on a worker thread is the one cast when asked for, for every caster of the
// same outline; another outline or other layers get their own.
void TestWidgets::shadow_preparedAheadIsTheShadowCast()
{
    QImage disc(30, 24, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(2.5, 1.5, 24, 20));
    }
    const ShadowLayers layers{{{0.5, 1}, 1, 0.30}, {{2, 3}, 3.5, 0.25}};
    const DropShadow cast = castShadow(disc, layers);
    prepareShadow(disc, layers);
    for (const QImage &shape : {disc, disc.copy()}) {
        const DropShadow shared = sharedShadow(shape, layers);
        QCOMPARE(shared.origin, cast.origin);
        QCOMPARE(shared.picture, cast.picture);
    }
    const ShadowLayers other{{{4, 6}, 4, 0.22}};
    prepareShadow(disc, other);
    QCOMPARE(sharedShadow(disc, other).picture, castShadow(disc, other).picture);
    QImage square = disc;
    square.fill(Qt::white);
    QCOMPARE(sharedShadow(square, layers).picture, castShadow(square, layers).picture);
}

void TestWidgets::shadow_liesWhereTheLayersPutItAtTheShapesDensity()
{
    // 10 × 10 logical pixels at twice the density.
    QImage shape(20, 20, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::black);
    shape.setDevicePixelRatio(2);

    const DropShadow sharp = castShadow(shape, {{{2, 3}, 0, 1.0}});
    QCOMPARE(sharp.picture.devicePixelRatio(), 2.0);
    QCOMPARE(shadowAlphaAt(sharp, {2, 3}), 255);
    QCOMPARE(shadowAlphaAt(sharp, {11.5, 12.5}), 255);
    QCOMPARE(shadowAlphaAt(sharp, {1.5, 5}), 0);
    QCOMPARE(shadowAlphaAt(sharp, {12, 5}), 0);
    QCOMPARE(shadowAlphaAt(sharp, {5, 2.5}), 0);
    QVERIFY(sharp.area({100, 100}).contains(QRect(102, 103, 10, 10)));

    // Half a logical pixel is one pixel of a dense shape.
    const DropShadow half = castShadow(shape, {{{0.5, 0}, 0, 1.0}});
    QCOMPARE(shadowAlphaAt(half, {0, 5}), 0);
    QCOMPARE(shadowAlphaAt(half, {0.5, 5}), 255);
    QCOMPARE(shadowAlphaAt(half, {10, 5}), 255);

    // Two half-dark layers on each other darken as two sheets of dark glass: to three quarters.
    const DropShadow twice = castShadow(shape, {{{0, 0}, 0, 0.5}, {{0, 0}, 0, 0.5}});
    QVERIFY(qAbs(shadowAlphaAt(twice, {5, 5}) - 191) <= 1);

    // A blurred layer is dark inside, half as dark on the edge and fades out within three sigmas.
    const DropShadow soft = castShadow(shape, {{{0, 0}, 2, 1.0}});
    QVERIFY(shadowAlphaAt(soft, {5, 5}) > 240);
    QVERIFY(qAbs(shadowAlphaAt(soft, {10, 5}) - 128) < 20);
    QVERIFY(shadowAlphaAt(soft, {16.5, 5}) < 8);

    QVERIFY(castShadow(shape, {}).isNull());
}

// A paper of twice the density: drawn on in logical pixels, shown at its logical size, sharp on a
// dense screen, and its torn edge lets the table through.
void TestWidgets::pictureBox_denseCanvasTakesLogicalCoordinatesAndKeepsTransparency()
{
    QImage paper(210, 322, QImage::Format_ARGB32);
    paper.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            paper.setPixel(x, y, qRgba(255, 255, 255, 0)); // logical (0, 0) is torn away
    paper.setDevicePixelRatio(2);

    QWidget table;
    table.resize(105, 161);
    auto *box = new PictureBox(&table);
    box->setPicture(paper);
    QCOMPARE(box->pictureSize(), QSize(105, 161));
    QCOMPARE(box->size(), QSize(105, 161));
    {
        QPainter painter(&box->canvas());
        painter.fillRect(QRect(10, 20, 1, 1), Qt::black);
    }
    const QImage shot = rendered(table, 2);
    for (const QPoint pixel : {QPoint(20, 40), QPoint(21, 41)})
        QCOMPARE(QColor(shot.pixel(pixel)), QColor(Qt::black));
    for (const QPoint pixel : {QPoint(19, 40), QPoint(22, 40), QPoint(20, 42)})
        QCOMPARE(QColor(shot.pixel(pixel)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(1, 1)), QColor(Qt::red));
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

// With its pictures, the header is as high as its band, and the buttons keep their pictures' size,
// two pixels from the top, the right edge and each other. Their marks and hints stay.
void TestWidgets::collapsePanel_headerWithPictures()
{
    CollapsePanel panel;
    panel.setContentSize(QSize(200, 150));
    giveHeaderPictures(panel);
    QCOMPARE(panel.headerHeight(), 20);
    QCOMPARE(panel.size(), QSize(202, 172));
    QCOMPARE(panel.content()->geometry(), QRect(1, 21, 200, 150));

    auto *collapse = panel.findChild<QAbstractButton *>(QStringLiteral("collapseButton"));
    auto *close = panel.findChild<QAbstractButton *>(QStringLiteral("closeButton"));
    QVERIFY(collapse && close);
    QCOMPARE(close->geometry(), QRect(182, 2, 16, 16));
    QCOMPARE(collapse->geometry(), QRect(164, 2, 16, 16));
    QCOMPARE(collapse->text(), QStringLiteral("-"));
    QCOMPARE(close->text(), QStringLiteral("x"));
    QCOMPARE(collapse->toolTip(), QStringLiteral("Sbalit panel"));
    QCOMPARE(close->toolTip(), QStringLiteral("Zavřít panel"));
}

void TestWidgets::collapsePanel_collapseAndExpand_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::newRow("text buttons") << false;
    QTest::newRow("picture buttons") << true;
}

void TestWidgets::collapsePanel_collapseAndExpand()
{
    QFETCH(bool, pictures);
    QWidget parent;
    parent.resize(400, 300);
    auto *panel = new CollapsePanel(&parent);
    if (pictures)
        giveHeaderPictures(*panel);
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

void TestWidgets::collapsePanel_closeHidesAndSignals_data()
{
    collapsePanel_collapseAndExpand_data();
}

void TestWidgets::collapsePanel_closeHidesAndSignals()
{
    QFETCH(bool, pictures);
    QWidget parent;
    auto *panel = new CollapsePanel(&parent);
    if (pictures)
        giveHeaderPictures(*panel);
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
