// The program's desktop icons as the build made them for installing: one picture for each size
// of the icon theme, and a scalable one.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QList<int> &iconSizes()
{
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 96, 128, 256, 512};
    return sizes;
}

} // namespace

class TestAppIcons : public QObject {
    Q_OBJECT

    const QDir m_out{QStringLiteral(HEXORA_GENERATED_DIR)};

private slots:
    void everySizeOnce_andTheScalableOne()
    {
        QStringList expected{QStringLiteral("hexora.svg")};
        for (int size : iconSizes())
            expected << QStringLiteral("hexora-%1.png").arg(size);
        expected.sort();
        QCOMPARE(QDir(m_out.filePath(QStringLiteral("icons"))).entryList(QDir::Files, QDir::Name), expected);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("size");
        for (int size : iconSizes())
            QTest::addRow("%d", size) << size;
    }

    // A round medallion: the corners are clear, the middle is solid, and the window icon the
    // programs embed is this very picture.
    void pictures()
    {
        QFETCH(int, size);
        const QString name = QStringLiteral("hexora-%1.png").arg(size);
        QFile written(m_out.filePath(QStringLiteral("icons/") + name));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QFile embedded(QStringLiteral(":/appicon/") + name);
        QVERIFY(embedded.open(QIODevice::ReadOnly));
        QCOMPARE(embedded.readAll(), bytes);

        const QImage icon = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        for (const QPoint inside : {QPoint(size / 2, size / 8), QPoint(size / 8, size / 2), QPoint(size / 2, size / 2)})
            QCOMPARE(qAlpha(icon.pixel(inside)), 255);
    }

    void scalable_isAnSvgOfTheSameSquare()
    {
        QFile file(m_out.filePath(QStringLiteral("icons/hexora.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        QCOMPARE(svg.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        QCOMPARE(svg.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 512 512"));
        int rectangles = 0;
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"rect")
                ++rectangles;
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QCOMPARE(rectangles, 9);  // "Peace": three whole bars and three broken ones
    }
};

QTEST_MAIN(TestAppIcons)
#include "tst_appicons.moc"
