/*
 * Checks the font and colour conversions that need a running QGuiApplication: FontSpec to QFont
 * and back, substitutes for stored font names, and system colours taken from the palette. main
 * creates the application before QTest runs the slots, because fonts and the palette depend on it.
 */
#include "settings/fonttext.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

// The parts of the font and colour handling that need the application's fonts and palette.
class TestFontColorGui : public QObject {
    Q_OBJECT

private slots:
    void fontRecordToQFontAndBack()
    {
        const FontSpec navyFont{QStringLiteral("Arial CE"), 12, true, false, true, false, clNavy};
        const QFont qfont = toQFont(navyFont);
        QCOMPARE(qfont.family(), QStringLiteral("Arial CE"));
        QCOMPARE(qfont.pointSize(), 12);
        QVERIFY(qfont.bold());
        QVERIFY(!qfont.italic());
        QVERIFY(qfont.underline());
        QVERIFY(!qfont.strikeOut());
        // QFont carries no colour, so fromQFont takes the colour as a separate argument.
        QVERIFY(fromQFont(qfont, clNavy) == navyFont);
    }

    void storedFontNamesHaveSubstitutes()
    {
        // Substitutions must be installed before QFont::substitutes lists them.
        installFontSubstitutions();
        QVERIFY(QFont::substitutes(QStringLiteral("Arial CE")).contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive));
        QVERIFY(QFont::substitutes(QStringLiteral("Arial")).contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive));
        QVERIFY(QFont::substitutes(QStringLiteral("MS Sans Serif")).contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive));
        const FontSpec editorFont{QStringLiteral("Arial CE"), 11, false, false, false, false, clBlack};
        // QFontInfo reports the family that was actually matched, so this passes only where
        // Liberation Sans is installed.
        QCOMPARE(QFontInfo(toQFont(editorFont)).family(), QStringLiteral("Liberation Sans"));
    }

    void systemColorsFollowThePalette()
    {
        const QPalette palette = QGuiApplication::palette();
        // clWindow follows the palette's Base colour and clWindowText follows its Text colour.
        QCOMPARE(resolveColor(clWindow), palette.color(QPalette::Base));
        QCOMPARE(resolveColor(clWindowText), palette.color(QPalette::Text));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestFontColorGui test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontcolorgui.moc"
