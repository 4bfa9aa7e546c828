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
#include <optional>

namespace {

constexpr QRgb kKeyColour = 0xFF0000FF;

const QStringList &allPictureNames()
{
    static const QStringList names{
        "Stul1", "Stul2", "Stul3", "Stul4", "Papir1", "Papir2", "FuSi1", "FuSi2", "Wen1", "Wen2",
        "Mince", "MinceZ", "MinceMM", "MinceMMZ", "Ruka", "RukaZak", "Sipka", "SipkaZ", "Disketa",
        "Logo", "Znak", "TlacJadro", "TlacOpacne", "TlacOtocene", "TlacPoznamky", "TlacJadroPanel",
        "TlacOpacnePanel", "TlacOtocenePanel", "TlacPoznamkyPanel", "PanelPozadi"};
    return names;
}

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
    void sound_data();
    void sound();
    void guidePicturesShowNoKeyColour();
    void generatorReproducesTheEmbeddedFiles();
    void generatorReportsAnUnwritableFolder();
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
    QCOMPARE(path, QStringLiteral(":/hexora/%1.png").arg(name));
    QCOMPARE(ResourceLookup::path(otherCase(name)), path);
    QCOMPARE(ResourceLookup::path(name.toUpper() + QStringLiteral(".PNG")), path);
    QCOMPARE(ResourceLookup::picture(otherCase(name)).size(), size);
}

void TestResources::coinStrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frames");
    QTest::newRow("Mince") << "Mince" << 12;
    QTest::newRow("MinceZ") << "MinceZ" << 12;
    QTest::newRow("MinceMM") << "MinceMM" << 7;
    QTest::newRow("MinceMMZ") << "MinceMMZ" << 7;
}

void TestResources::coinStrip()
{
    QFETCH(QString, name);
    QFETCH(int, frames);
    const QImage strip = ResourceLookup::picture(name).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(strip.width(), frames * 65);
    QCOMPARE(strip.height(), 67);
    // The program makes the bottom-left pixel's colour transparent; it must be the pure blue.
    QCOMPARE(strip.pixel(0, strip.height() - 1), kKeyColour);

    for (int frame = 0; frame < frames; ++frame) {
        // The square hole shows the table through the coin lying flat.
        if (frame == 0 || frame == 6)
            QCOMPARE(strip.pixel(frame * 65 + 32, 33), kKeyColour);
        int metal = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = frame * 65; x < (frame + 1) * 65; ++x) {
                const QRgb c = strip.pixel(x, y);
                if (c == kKeyColour)
                    continue;
                ++metal;
                // A pixel blended with the key colour would show a blue fringe on the table.
                if (qBlue(c) > std::max(qRed(c), qGreen(c)) + 8)
                    QFAIL(qPrintable(QStringLiteral("blue-tinted pixel at %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY2(metal > 100, qPrintable(QStringLiteral("frame %1 shows no coin").arg(frame)));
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
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitCode(), 0);

    const QDir dir(out.path());
    QStringList expected;
    for (const QString &name : allPictureNames())
        expected << name + QStringLiteral(".png");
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

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
