/*
 * Checks the text forms of colours and fonts in both directions. ColorToText and TextToColor turn
 * colour values into names such as clRed or into $-prefixed hexadecimal. colorValueOf and
 * resolveColor convert between those values and QColor. FontToText and TextToFont handle a
 * comma-separated name, size, four style digits and colour. Bad text must raise SettingsError,
 * whose message errorOf captures, and a failed font read must leave every field after the fault
 * untouched.
 */
#include "settings/fonttext.h"
#include "settings/settingserror.h"

#include <QColor>
#include <QTest>

#include <functional>

// Needed so FontSpec can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FontSpec)

namespace {

// A colour that no bad font row parses to, so a colour field that kept its earlier value shows in
// the result.
constexpr ColorValue earlierColor = rgbValue(0, 255, 0);

// Each of the first four style characters that is '1' turns on the matching flag, in field order,
// and any other character leaves it off; style must hold at least four characters.
FontSpec font(const QString &name, int size, const QString &style, ColorValue color)
{
    return FontSpec{name, size, style[0] == u'1', style[1] == u'1', style[2] == u'1', style[3] == u'1', color};
}

// Returns the message of a SettingsError the action throws, or a null QString when it throws
// nothing; other exceptions pass through to the test.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const SettingsError &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestFontText : public QObject {
    Q_OBJECT

private slots:
    // The sixteen plain colours are RGB values, while each system name maps to 0x80000000 plus its
    // position in systemNames: clScrollBar is 0x80000000 and clWindow is 0x80000005.
    void namedColors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ColorValue>("value");
        const struct {
            const char *name;
            int r, g, b;
        } rgbNames[] = {
            {"clBlack", 0, 0, 0},       {"clMaroon", 128, 0, 0},     {"clGreen", 0, 128, 0},
            {"clOlive", 128, 128, 0},   {"clNavy", 0, 0, 128},       {"clPurple", 128, 0, 128},
            {"clTeal", 0, 128, 128},    {"clGray", 128, 128, 128},   {"clSilver", 192, 192, 192},
            {"clRed", 255, 0, 0},       {"clLime", 0, 255, 0},       {"clYellow", 255, 255, 0},
            {"clBlue", 0, 0, 255},      {"clFuchsia", 255, 0, 255},  {"clAqua", 0, 255, 255},
            {"clWhite", 255, 255, 255},
        };
        for (const auto &named : rgbNames)
            QTest::newRow(named.name) << QString::fromLatin1(named.name) << rgbValue(named.r, named.g, named.b);

        const char *systemNames[] = {
            "clScrollBar",   "clBackground",     "clActiveCaption", "clInactiveCaption", "clMenu",
            "clWindow",      "clWindowFrame",    "clMenuText",      "clWindowText",      "clCaptionText",
            "clActiveBorder", "clInactiveBorder", "clAppWorkSpace", "clHighlight",       "clHighlightText",
            "clBtnFace",     "clBtnShadow",      "clGrayText",      "clBtnText",         "clInactiveCaptionText",
            "clBtnHighlight", "cl3DDkShadow",    "cl3DLight",       "clInfoText",        "clInfoBk",
        };
        for (quint32 n = 0; n < std::size(systemNames); ++n)
            QTest::newRow(systemNames[n]) << QString::fromLatin1(systemNames[n]) << ColorValue(0x80000000 + n);

        // clNone is the only name outside the two tables.
        QTest::newRow("clNone") << QStringLiteral("clNone") << ColorValue(0x1FFFFFFF);
    }
    void namedColors()
    {
        QFETCH(QString, name);
        QFETCH(ColorValue, value);
        // Names must be written exactly as listed but read back in any letter case.
        QCOMPARE(ColorToText(value), name);
        QCOMPARE(TextToColor(name), value);
        QCOMPARE(TextToColor(name.toUpper()), value);
        QCOMPARE(TextToColor(name.toLower()), value);
    }

    void numberedColors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ColorValue>("value");
        // The lowest byte is red, so $00E8F4D0 is red D0 = 208, green F4 = 244 and blue E8 = 232.
        QTest::newRow("document text") << QStringLiteral("$00E8F4D0") << rgbValue(208, 244, 232);
        QTest::newRow("one two three") << QStringLiteral("$00030201") << rgbValue(1, 2, 3);
        // 0x19 is 25, one past the last of the 25 system names, so this value has no name and
        // prints as hexadecimal.
        QTest::newRow("system colour without a name") << QStringLiteral("$80000019") << ColorValue(0x80000019);
    }
    void numberedColors()
    {
        QFETCH(QString, text);
        QFETCH(ColorValue, value);
        QCOMPARE(ColorToText(value), text);
        QCOMPARE(TextToColor(text), value);
    }

    // Reading accepts forms that are never written: plain decimal, signed decimal whose 32-bit
    // pattern is the value (-2147483643 is 0x80000005, clWindow), and hexadecimal without leading
    // zeros ($ff is red 255).
    void colorNumbersAsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ColorValue>("value");
        QTest::newRow("decimal") << QStringLiteral("255") << clRed;
        QTest::newRow("negative decimal") << QStringLiteral("-2147483643") << clWindow;
        QTest::newRow("short hexadecimal") << QStringLiteral("$ff") << clRed;
        QTest::newRow("hexadecimal system colour") << QStringLiteral("$80000008") << clWindowText;
    }
    void colorNumbersAsRead()
    {
        QFETCH(QString, text);
        QFETCH(ColorValue, value);
        QCOMPARE(TextToColor(text), value);
    }

    // Each row must be rejected: an unknown or misspelt name, empty text, a bare or non-hex $,
    // trailing letters, nine hex digits, a sign after $, the C 0x prefix, and 4294967296, one past
    // the 32-bit range.
    void badColorText_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"clRedd", "red", "", "$", "$GG", "12a", "$123456789", "$-1", "0x10", "4294967296"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void badColorText()
    {
        QFETCH(QString, text);
        // Every bad colour text gives the same message, quoting the text as given.
        QCOMPARE(errorOf([&] { TextToColor(text); }), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }

    // A QColor equal to a named colour is stored under that name, any other RGB colour as
    // hexadecimal, and an invalid QColor becomes clNone.
    void pickedColorsAreStoredByName()
    {
        QCOMPARE(ColorToText(colorValueOf(QColor(255, 0, 0))), QStringLiteral("clRed"));
        QCOMPARE(ColorToText(colorValueOf(QColor(1, 2, 3))), QStringLiteral("$00030201"));
        QCOMPARE(colorValueOf(QColor()), clNone);
    }

    void colorsResolve_data()
    {
        QTest::addColumn<ColorValue>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("rgb") << rgbValue(208, 244, 232) << QColor(208, 244, 232);
        QTest::newRow("navy") << clNavy << QColor(0, 0, 128);
        // Without a GUI application the system colours are a fixed light scheme.
        QTest::newRow("window") << clWindow << QColor(Qt::white);
        QTest::newRow("window text") << clWindowText << QColor(Qt::black);
        // clNone resolves to an invalid QColor, the reverse of what colorValueOf does.
        QTest::newRow("none") << clNone << QColor();
    }
    void colorsResolve()
    {
        QFETCH(ColorValue, value);
        QFETCH(QColor, color);
        QCOMPARE(resolveColor(value), color);
    }

    // Font text is name, size, four style digits and colour, with the colour in whatever form
    // ColorToText gives: a name when one exists, otherwise hexadecimal.
    void fontTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FontSpec>("font");
        QTest::newRow("default editor font") << QStringLiteral("Arial CE,11,0000,$00E8F4D0")
                                             << font(QStringLiteral("Arial CE"), 11, QStringLiteral("0000"), rgbValue(208, 244, 232));
        QTest::newRow("bold underlined navy") << QStringLiteral("Arial CE,12,1010,clNavy")
                                              << font(QStringLiteral("Arial CE"), 12, QStringLiteral("1010"), clNavy);
        QTest::newRow("italic struck out") << QStringLiteral("MS Sans Serif,8,0101,clWindowText")
                                           << font(QStringLiteral("MS Sans Serif"), 8, QStringLiteral("0101"), clWindowText);
    }
    void fontTexts()
    {
        QFETCH(QString, text);
        QFETCH(FontSpec, font);
        // Each row is checked both ways: the written text must match exactly, and reading it back
        // must rebuild an equal FontSpec.
        QCOMPARE(FontToText(font), text);
        FontSpec read;
        TextToFont(text, read);
        QVERIFY(read == font);
    }

    void otherStyleCharactersLeaveTheStyleOff()
    {
        FontSpec read;
        // In 1x21 the 'x' and the '2' leave their flags off, so the style reads as 1001.
        TextToFont(QStringLiteral("Arial,10,1x21,clRed"), read);
        QVERIFY(read == font(QStringLiteral("Arial"), 10, QStringLiteral("1001"), clRed));
    }

    void longNamesAreCut()
    {
        FontSpec read;
        // A 300-character name is cut to its first 255 characters.
        TextToFont(QString(300, u'n') + QStringLiteral(",10,0000,clRed"), read);
        QCOMPARE(read.name, QString(255, u'n'));
    }

    // The parts set before a fault stay set; the later ones keep their earlier value.
    void badFontTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<FontSpec>("result");
        const FontSpec before = font(QStringLiteral("Before"), 9, QStringLiteral("1111"), earlierColor);
        const QString invalid = QStringLiteral("Invalid string to font conversion");
        // Fields are read left to right: with only three style digits, the name and size are
        // already set while the style and colour keep their earlier values.
        QTest::newRow("three style digits") << QStringLiteral("Arial,11,000,clBlack") << invalid
                                            << font(QStringLiteral("Arial"), 11, QStringLiteral("1111"), earlierColor);
        // Without any comma nothing is set.
        QTest::newRow("no comma") << QStringLiteral("Arial") << invalid << before;
        // The name is read, but there is no comma after the size, so the size stays 9.
        QTest::newRow("no size comma") << QStringLiteral("Arial,11") << invalid
                                       << font(QStringLiteral("Arial"), 9, QStringLiteral("1111"), earlierColor);
        QTest::newRow("bad size") << QStringLiteral("Arial,eleven,0000,clBlack")
                                  << QStringLiteral("'eleven' is not a valid integer value")
                                  << font(QStringLiteral("Arial"), 9, QStringLiteral("1111"), earlierColor);
        // Name, size and style are read before the unknown colour name fails, so only the colour
        // keeps its earlier value.
        QTest::newRow("bad colour") << QStringLiteral("Arial,12,1010,clNavyBlue")
                                    << QStringLiteral("'clNavyBlue' is not a valid integer value")
                                    << font(QStringLiteral("Arial"), 12, QStringLiteral("1010"), earlierColor);
    }
    void badFontTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(FontSpec, result);
        // Starts from the same values as the data rows' earlier font, so fields the parser never
        // reached compare equal.
        FontSpec read = font(QStringLiteral("Before"), 9, QStringLiteral("1111"), earlierColor);
        QCOMPARE(errorOf([&] { TextToFont(text, read); }), message);
        // Compares the text forms of the two specs rather than the specs themselves.
        QCOMPARE(FontToText(read), FontToText(result));
    }
};

// Runs without creating a QApplication; colorsResolve relies on this for its system colour rows.
QTEST_APPLESS_MAIN(TestFontText)
#include "tst_fonttext.moc"
