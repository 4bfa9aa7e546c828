#include "platform/cursors.h"
#include "platform/resourcelookup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr QRgb kKeyColour = 0xFF0000FF;

// The table woods are JPEG files, every other picture PNG.
const QStringList &jpegPictureNames()
{
    static const QStringList names{"Stul1", "Stul2", "Stul3", "Stul4",
                                   "Stul1Velky", "Stul2Velky", "Stul3Velky", "Stul4Velky"};
    return names;
}

const QStringList &allPictureNames()
{
    static const QStringList names = jpegPictureNames() + QStringList{
        "Papir1", "Papir2", "FuSi1", "FuSi2", "Wen1", "Wen2",
        "Mince", "MinceZ", "MinceMM", "MinceMMZ", "Ruka", "RukaZak", "Sipka", "SipkaZ", "Disketa",
        "Logo", "Znak", "TlacJadro", "TlacOpacne", "TlacOtocene", "TlacPoznamky", "TlacJadroPanel",
        "TlacOpacnePanel", "TlacOtocenePanel", "TlacPoznamkyPanel", "PanelPozadi", "PanelZahlavi",
        "PanelSbalit", "PanelZavrit"};
    return names;
}

// "Stul1" at scale 2 -> "Stul1@2x.jpg"; every picture exists at scales 1 and 2.
QString pictureFile(const QString &name, int scale)
{
    const QString suffix = jpegPictureNames().contains(name) ? QStringLiteral(".jpg") : QStringLiteral(".png");
    return (scale == 1 ? name : name + QStringLiteral("@2x")) + suffix;
}

QImage pictureAt(const QString &name, int scale)
{
    return ResourceLookup::picture(scale == 1 ? name : name + QStringLiteral("@2x"));
}

// Near-black ink, as of the trigrams and the title; the red names and the printed rules are
// lighter.
bool isInk(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 70; }


// The user guide's pictures: written into help/ and embedded under ":/help" beside the pages.
const QStringList &allGuidePictureNames()
{
    static const QStringList names{
        "Napoveda-MincePocitacem", "Napoveda-MinceRucne", "Napoveda-Papir", "Napoveda-Vyvoj",
        "Napoveda-FuSi", "Napoveda-Wen", "Napoveda-KruhHexagram", "Napoveda-Panel",
        "Napoveda-TlacJadro", "Napoveda-TlacOpacne", "Napoveda-TlacOtocene", "Napoveda-TlacPoznamky",
        "Napoveda-Disketa", "Napoveda-Ruka", "Napoveda-RukaZak"};
    return names;
}

const QStringList &allSoundNames()
{
    static const QStringList names{"Zvonky", "Zvonek", "Harfa1", "Harfa2", "Hrom"};
    return names;
}

// Mixed case, to check that lookup ignores letter case: "Stul1" -> "sTUL1".
QString otherCase(const QString &name)
{
    QString result = name;
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = i % 2 ? result[i].toUpper() : result[i].toLower();
    return result;
}

struct Wave {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QByteArray samples;
};

// Reads the chunks of a RIFF WAVE file; an empty result when it is not one.
std::optional<Wave> parseWave(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) + 8 != static_cast<quint32>(bytes.size()))
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray tag = bytes.mid(at, 4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char *body = bytes.constData() + at + 8;
        if (at + 8 + size > bytes.size())
            return std::nullopt;
        if (tag == "fmt " && size >= 16) {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.sampleRate = qFromLittleEndian<quint32>(body + 4);
            wave.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (tag == "data") {
            wave.samples = QByteArray(body, size);
        }
        at += 8 + size + (size % 2);
    }
    if (!haveFormat)
        return std::nullopt;
    return wave;
}

} // namespace

Q_DECLARE_METATYPE(CursorKind)

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void coinStrip_data();
    void coinStrip();
    void cursor_data();
    void cursor();
    void floppyDiskHasFewColours();
    void woodTilesWithoutASeam_data();
    void woodTilesWithoutASeam();
    void paperHasATornEdge_data();
    void paperHasATornEdge();
    void circleTrigramsLieInTheirClickAreas_data();
    void circleTrigramsLieInTheirClickAreas();
    void panelHeaderRepeatsWithoutASeam();
    void sound_data();
    void sound();
    void pictureSource_readsTheTopLeftPartOfThePicture_data();
    void pictureSource_readsTheTopLeftPartOfThePicture();
    void pictureSource_takesOverAPreloadedPartLargeEnough();
    void releasingReadPagesKeepsEveryFile();
    void guidePicturesShowNoKeyColour();
    void generatorReproducesTheEmbeddedFiles();
    void generatorReportsAnUnwritableFolder();
    void generatorRefusesToDrawWithoutItsFonts();
};

void TestResources::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    const QList<std::pair<QString, QSize>> pictures{
        {"Stul1", {854, 690}}, {"Stul2", {800, 632}}, {"Stul3", {736, 730}}, {"Stul4", {860, 375}},
        {"Papir1", {105, 161}}, {"Papir2", {105, 161}},
        {"FuSi1", {345, 305}}, {"FuSi2", {345, 305}}, {"Wen1", {345, 305}}, {"Wen2", {345, 305}},
        {"Mince", {780, 67}}, {"MinceZ", {780, 67}}, {"MinceMM", {455, 67}}, {"MinceMMZ", {455, 67}},
        {"Ruka", {32, 32}}, {"RukaZak", {32, 32}}, {"Sipka", {32, 32}}, {"SipkaZ", {32, 32}},
        {"Disketa", {15, 15}}, {"Logo", {236, 206}}, {"Znak", {230, 200}},
        {"TlacJadro", {27, 27}}, {"TlacOpacne", {27, 27}}, {"TlacOtocene", {27, 27}}, {"TlacPoznamky", {27, 27}},
        {"TlacJadroPanel", {33, 33}}, {"TlacOpacnePanel", {33, 33}}, {"TlacOtocenePanel", {33, 33}},
        {"TlacPoznamkyPanel", {41, 33}}, {"PanelPozadi", {64, 64}},
        {"Stul1Velky", {1920, 1200}}, {"Stul2Velky", {1920, 1200}}, {"Stul3Velky", {1920, 1200}},
        {"Stul4Velky", {1920, 1200}}, {"PanelZahlavi", {64, 20}}, {"PanelSbalit", {16, 16}}, {"PanelZavrit", {16, 16}},
    };
    QCOMPARE(pictures.size(), allPictureNames().size());
    for (const auto &[name, size] : pictures)
        QTest::newRow(qPrintable(name)) << name << size;
}

void TestResources::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    const QString path = ResourceLookup::path(name);
    QCOMPARE(path, QStringLiteral(":/hexora/") + pictureFile(name, 1));
    QCOMPARE(ResourceLookup::path(otherCase(name)), path);
    QCOMPARE(ResourceLookup::path(pictureFile(name, 1).toUpper()), path);
    QCOMPARE(ResourceLookup::picture(otherCase(name)).size(), size);

    // The dense picture: twice the size, and Qt's reader takes its name for a pixel ratio of 2.
    const QString densePath = ResourceLookup::path(name + QStringLiteral("@2x"));
    QCOMPARE(densePath, QStringLiteral(":/hexora/") + pictureFile(name, 2));
    const QImage dense(densePath);
    QCOMPARE(dense.size(), size * 2);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(dense.hasAlphaChannel(), ResourceLookup::picture(name).hasAlphaChannel());
}

void TestResources::coinStrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        QTest::addRow("Mince%s", qPrintable(suffix)) << "Mince" << 12 << scale;
        QTest::addRow("MinceZ%s", qPrintable(suffix)) << "MinceZ" << 12 << scale;
        QTest::addRow("MinceMM%s", qPrintable(suffix)) << "MinceMM" << 7 << scale;
        QTest::addRow("MinceMMZ%s", qPrintable(suffix)) << "MinceMMZ" << 7 << scale;
    }
}

void TestResources::coinStrip()
{
    QFETCH(QString, name);
    QFETCH(int, frames);
    QFETCH(int, scale);
    const QImage strip = pictureAt(name, scale).convertToFormat(QImage::Format_RGB32);
    const int frameWidth = 65 * scale;
    QCOMPARE(strip.width(), frames * frameWidth);
    QCOMPARE(strip.height(), 67 * scale);
    // The program makes the bottom-left pixel's colour transparent; it must be the pure blue.
    QCOMPARE(strip.pixel(0, strip.height() - 1), kKeyColour);

    for (int frame = 0; frame < frames; ++frame) {
        // The square hole shows the table through the coin lying flat.
        if (frame == 0 || frame == 6)
            QCOMPARE(strip.pixel(frame * frameWidth + 32 * scale, 33 * scale), kKeyColour);
        int metal = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = frame * frameWidth; x < (frame + 1) * frameWidth; ++x) {
                const QRgb c = strip.pixel(x, y);
                if (c == kKeyColour)
                    continue;
                ++metal;
                // A pixel blended with the key colour would show a blue fringe on the table.
                if (qBlue(c) > std::max(qRed(c), qGreen(c)) + 8)
                    QFAIL(qPrintable(QStringLiteral("blue-tinted pixel at %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY2(metal > 100 * scale * scale, qPrintable(QStringLiteral("frame %1 shows no coin").arg(frame)));
    }
}

void TestResources::cursor_data()
{
    QTest::addColumn<CursorKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("hand") << CursorKind::Hand << "Ruka" << QPoint(19, 1);
    QTest::newRow("blocked hand") << CursorKind::BlockedHand << "RukaZak" << QPoint(17, 17);
    QTest::newRow("red arrow") << CursorKind::RedArrow << "Sipka" << QPoint(0, 0);
    QTest::newRow("green arrow") << CursorKind::GreenArrow << "SipkaZ" << QPoint(0, 0);
}

void TestResources::cursor()
{
    QFETCH(CursorKind, kind);
    QFETCH(QString, name);
    QFETCH(QPoint, hotSpot);

    const QImage picture = ResourceLookup::picture(name);
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(qAlpha(picture.pixel(31, 0)), 0);           // the corner shows what lies beneath
    QVERIFY(qAlpha(picture.pixel(hotSpot)) > 0);          // the hot spot lies on the drawing

    const QCursor cursor = hexoraCursor(kind);
    QCOMPARE(cursor.hotSpot(), hotSpot);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));

    // The dense picture puts the hot spot's drawing twice as far from the corner.
    const QImage dense = pictureAt(name, 2);
    QCOMPARE(qAlpha(dense.pixel(63, 0)), 0);
    QVERIFY(qAlpha(dense.pixel(hotSpot * 2)) > 0);
}

void TestResources::floppyDiskHasFewColours()
{
    const QImage disk = ResourceLookup::picture(QStringLiteral("disketa")).convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < disk.height(); ++y) {
        for (int x = 0; x < disk.width(); ++x)
            colours.insert(disk.pixel(x, y));
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

// Mean difference per channel between two lines of pixels: columns when `columns`, else rows.
static double lineDifference(const QImage &image, int a, int b, bool columns)
{
    const int count = columns ? image.height() : image.width();
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
        const QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / (3.0 * count);
}

void TestResources::woodTilesWithoutASeam_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const QString &name : jpegPictureNames()) {
        QTest::addRow("%s", qPrintable(name)) << name << 1;
        QTest::addRow("%s@2x", qPrintable(name)) << name << 2;
    }
}

void TestResources::woodTilesWithoutASeam()
{
    // The program repeats the wood over the table: where the right edge meets the left one, and
    // the bottom the top, the picture must change no more than between neighbouring pixels inside.
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage wood = pictureAt(name, scale).convertToFormat(QImage::Format_RGB32);
    const int w = wood.width();
    double inside = 0.0;
    for (int x : {w / 4, w / 2, 3 * w / 4})
        inside = std::max(inside, lineDifference(wood, x, x + 1, true));
    const double across = lineDifference(wood, w - 1, 0, true);
    QVERIFY2(across <= 1.5 * inside + 2.0, qPrintable(QStringLiteral("%1 against %2").arg(across).arg(inside)));

    // Boards meet the next copy at a joint along the top edge: the joint's dark line runs along
    // the first row, which is darker than the wood a few pixels below.
    const auto brightness = [&](int y) {
        double sum = 0.0;
        for (int x = 0; x < w; ++x)
            sum += qGray(wood.pixel(x, y));
        return sum / w;
    };
    const int edge = 0;
    const int near = 4 * scale;
    QVERIFY2(brightness(edge) < 0.92 * brightness(near),
             qPrintable(QStringLiteral("%1 against %2").arg(brightness(edge)).arg(brightness(near))));
}

void TestResources::paperHasATornEdge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char *name : {"Papir1", "Papir2", "FuSi1", "FuSi2", "Wen1", "Wen2"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << 1;
        QTest::addRow("%s@2x", name) << QString::fromLatin1(name) << 2;
    }
}

void TestResources::paperHasATornEdge()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage sheet = pictureAt(name, scale).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(sheet.hasAlphaChannel());

    // Most of the outermost ring of pixels is torn away; a few pixels in, the sheet is whole.
    int border = 0;
    int torn = 0;
    const int inset = 14 * scale;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const int alpha = qAlpha(sheet.pixel(x, y));
            const int fromEdge = std::min({x, y, sheet.width() - 1 - x, sheet.height() - 1 - y});
            if (fromEdge == 0) {
                ++border;
                torn += alpha < 128;
            } else if (fromEdge >= inset && alpha != 255) {
                QFAIL(qPrintable(QStringLiteral("not opaque at %1, %2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY2(torn * 2 > border, qPrintable(QStringLiteral("%1 of %2").arg(torn).arg(border)));

    // Code that drops the alpha channel still sees light paper to the very edge, not a black
    // or dark frame.
    const QImage flat = sheet.convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < flat.width(); ++x) {
        for (int y : {0, flat.height() - 1})
            QVERIFY2(qGray(flat.pixel(x, y)) > 150, qPrintable(QStringLiteral("dark at %1, %2").arg(x).arg(y)));
    }
}

void TestResources::circleTrigramsLieInTheirClickAreas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char *name : {"FuSi1", "FuSi2", "Wen1", "Wen2"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << 1;
        QTest::addRow("%s@2x", name) << QString::fromLatin1(name) << 2;
    }
}

void TestResources::circleTrigramsLieInTheirClickAreas()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage circle = pictureAt(name, scale).convertToFormat(QImage::Format_RGB32);

    // The click areas over the picture, clockwise from the top, as the main window lays them
    // out. The top and bottom ones move with the picture's distance from the top of the table
    // (10 to 18 pixels on common screens): here is the part they cover at any of those.
    const std::array<QRect, 8> areas{QRect(152, 62, 41, 25), QRect(202, 82, 41, 41), QRect(232, 134, 33, 41),
                                     QRect(202, 185, 41, 49), QRect(152, 214, 41, 25), QRect(102, 185, 41, 49),
                                     QRect(82, 134, 33, 41), QRect(102, 82, 41, 41)};
    // Where the program draws the chosen hexagram's lines, with a margin.
    const QRect middle(156, 127, 34, 60);
    const int band = 34;   // the title band across the top

    std::array<int, 8> inkIn{};
    for (int y = band * scale; y < circle.height(); ++y) {
        for (int x = 0; x < circle.width(); ++x) {
            if (!isInk(circle.pixel(x, y)))
                continue;
            const QPoint at(x / scale, y / scale);
            QVERIFY2(!middle.contains(at), qPrintable(QStringLiteral("ink in the middle at %1, %2").arg(x).arg(y)));
            const auto area = std::find_if(areas.begin(), areas.end(), [&](const QRect &r) { return r.contains(at); });
            QVERIFY2(area != areas.end(), qPrintable(QStringLiteral("ink outside the areas at %1, %2").arg(x).arg(y)));
            ++inkIn[static_cast<std::size_t>(area - areas.begin())];
        }
    }
    for (std::size_t i = 0; i < areas.size(); ++i)
        QVERIFY2(inkIn[i] > 120 * scale * scale, qPrintable(QStringLiteral("place %1: %2").arg(i + 1).arg(inkIn[i])));
}

void TestResources::panelHeaderRepeatsWithoutASeam()
{
    for (int scale : {1, 2}) {
        const QImage header = pictureAt(QStringLiteral("PanelZahlavi"), scale).convertToFormat(QImage::Format_RGB32);
        const double inside = lineDifference(header, header.width() / 2, header.width() / 2 + 1, true);
        const double across = lineDifference(header, header.width() - 1, 0, true);
        QVERIFY2(across <= 1.5 * inside + 2.0, qPrintable(QStringLiteral("%1 against %2").arg(across).arg(inside)));
    }
}

void TestResources::pictureSource_readsTheTopLeftPartOfThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::newRow("wood") << "Stul3Velky" << 1;
    QTest::newRow("wood, dense") << "Stul3Velky" << 2;
    QTest::newRow("paper") << "Papir1" << 1;
}

void TestResources::pictureSource_readsTheTopLeftPartOfThePicture()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage whole = pictureAt(name, scale);
    const PictureSource source = ResourceLookup::pictureSource(otherCase(name), scale);
    QVERIFY(!source.isNull());
    QCOMPARE(source.size, whole.size());
    QCOMPARE(source.devicePixelRatio, qreal(scale));
    QCOMPARE(source.opaque, !whole.hasAlphaChannel());

    // A part is the picture's own pixels, as the whole picture has them.
    const QSize part(53, 41);
    const QImage read = source.read(part);
    QCOMPARE(read.size(), part);
    QCOMPARE(read.devicePixelRatio(), qreal(scale));
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), whole.copy(QRect(QPoint(), part)).convertToFormat(QImage::Format_ARGB32));
    // Asked for more than there is, or for nothing in particular: the whole picture.
    QCOMPARE(source.read(whole.size() + QSize(10, 0)).size(), whole.size());
    QCOMPARE(source.read(QSize()).convertToFormat(QImage::Format_ARGB32), whole.convertToFormat(QImage::Format_ARGB32));

    QVERIFY(ResourceLookup::pictureSource(QStringLiteral("NoSuchPicture"), 1).isNull());
}

// The part decoded ahead serves the first read when it is at least as large; a read for more
// reads the picture anew. Once a source holds it, forgetting the preloaded pictures leaves it.
void TestResources::pictureSource_takesOverAPreloadedPartLargeEnough()
{
    const QString name = QStringLiteral("Stul2Velky");
    const QImage whole = pictureAt(name, 1).convertToFormat(QImage::Format_RGB32);
    ResourceLookup::preload(name, QSize(400, 300));
    QVERIFY(ResourceLookup::isPreloaded(name));
    const PictureSource source = ResourceLookup::pictureSource(name, 1);
    QVERIFY(!ResourceLookup::isPreloaded(name));
    ResourceLookup::forgetPreloaded();
    const QImage first = source.read(QSize(120, 90));
    QCOMPARE(first.size(), QSize(400, 300));
    QCOMPARE(first.convertToFormat(QImage::Format_RGB32), whole.copy(0, 0, 400, 300));

    ResourceLookup::preload(name, QSize(400, 300));
    const PictureSource second = ResourceLookup::pictureSource(name, 1);
    QCOMPARE(second.read(QSize(500, 100)).size(), QSize(500, 100));
    QCOMPARE(second.read(QSize(10, 10)).size(), QSize(10, 10)); // the preloaded part is used once
}

void TestResources::releasingReadPagesKeepsEveryFile()
{
    QHash<QString, QByteArray> before;
    for (const QString &name : allPictureNames() + allSoundNames())
        before.insert(name, ResourceLookup::data(name));
    ResourceLookup::releaseReadPages();
    for (const QString &name : allPictureNames() + allSoundNames())
        QVERIFY2(ResourceLookup::data(name) == before.value(name), qPrintable(name));
    QVERIFY(!ResourceLookup::picture(QStringLiteral("Stul1Velky")).isNull());
}

void TestResources::sound_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : allSoundNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestResources::sound()
{
    QFETCH(QString, name);
    QCOMPARE(ResourceLookup::path(otherCase(name)), QStringLiteral(":/hexora/%1.wav").arg(name));

    const std::optional<Wave> wave = parseWave(ResourceLookup::data(otherCase(name)));
    QVERIFY(wave);
    QCOMPARE(wave->format, quint16(1));
    QCOMPARE(wave->channels, quint16(1));
    QCOMPARE(wave->sampleRate, quint32(22050));
    QCOMPARE(wave->bitsPerSample, quint16(8));

    const double seconds = wave->samples.size() / 22050.0;
    QVERIFY2(seconds >= 0.8 && seconds <= 4.0, qPrintable(QString::number(seconds)));

    const auto *first = reinterpret_cast<const quint8 *>(wave->samples.constData());
    const auto *last = first + wave->samples.size();
    const auto [low, high] = std::minmax_element(first, last);
    QVERIFY2(*low > 0 && *high < 255, "clipped");
    QVERIFY2(*high - *low > 100, "hardly audible");
    for (const quint8 *s = last - 100; s != last; ++s)
        QVERIFY2(std::abs(*s - 128) <= 2, "does not end in silence");
}

void TestResources::guidePicturesShowNoKeyColour()
{
    // The coins lie on the table in the guide as in the program: their blue key must be gone.
    for (const QString &name : allGuidePictureNames()) {
        const QImage picture = QImage(QStringLiteral(":/help/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        for (int y = 0; y < picture.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                QVERIFY2(line[x] != kKeyColour, qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(x).arg(y)));
        }
    }
}

void TestResources::generatorReproducesTheEmbeddedFiles()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(HEXORA_MAKE_RESOURCES), {out.path()});
    // Generous: the woods take a while on a busy machine.
    QVERIFY(generator.waitForFinished(600000));
    QCOMPARE(generator.exitCode(), 0);

    const QDir dir(out.path());
    QStringList expected;
    for (const QString &name : allPictureNames())
        expected << pictureFile(name, 1) << pictureFile(name, 2);
    for (const QString &name : allSoundNames())
        expected << name + QStringLiteral(".wav");
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), expected);

    for (const QString &file : expected) {
        QFile written(dir.filePath(file));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll() == ResourceLookup::data(file), qPrintable(file));
    }

    const QDir guide(dir.filePath(QStringLiteral("help")));
    QStringList expectedGuide;
    for (const QString &name : allGuidePictureNames())
        expectedGuide << name + QStringLiteral(".png");
    expectedGuide.sort();
    QCOMPARE(guide.entryList(QDir::Files, QDir::Name), expectedGuide);
    for (const QString &file : expectedGuide) {
        QFile written(guide.filePath(file));
        QFile embedded(QStringLiteral(":/help/") + file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY2(embedded.open(QIODevice::ReadOnly), qPrintable(file));
        QVERIFY2(written.readAll() == embedded.readAll(), qPrintable(file));
    }
}

void TestResources::generatorReportsAnUnwritableFolder()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // A plain file where the output folder should go.
    const QString blocked = QDir(scratch.path()).filePath(QStringLiteral("file"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess generator;
    generator.start(QStringLiteral(HEXORA_MAKE_RESOURCES), {QDir(blocked).filePath(QStringLiteral("out"))});
    QVERIFY(generator.waitForFinished(30000));
    QCOMPARE(generator.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(generator.readAllStandardError()).contains(QDir::toNativeSeparators(blocked)));
}

void TestResources::generatorRefusesToDrawWithoutItsFonts()
{
    // A font configuration that finds no fonts at all: the generator must stop and name the
    // package to install instead of drawing with whatever it can find.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString config = QDir(scratch.path()).filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>");
    file.write(QDir(scratch.path()).filePath(QStringLiteral("none")).toUtf8());
    file.write("</dir><cachedir>");
    file.write(QDir(scratch.path()).filePath(QStringLiteral("cache")).toUtf8());
    file.write("</cachedir></fontconfig>\n");
    file.close();

    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(HEXORA_MAKE_RESOURCES), {QDir(scratch.path()).filePath(QStringLiteral("out"))});
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(generator.readAllStandardError()).contains(QStringLiteral("Debian package")));
    QVERIFY(!QDir(scratch.path()).exists(QStringLiteral("out")));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
