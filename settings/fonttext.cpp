/*
 * Converts colours and fonts between the text the settings store, the numeric ColorValue and Qt's
 * QColor and QFont. The named-colour table serves both directions of the colour text. A second
 * table, indexed by the same system-colour numbers, picks the palette entry that resolveColor
 * paints a system colour with. FontToText and TextToFont build and split the comma-separated font
 * text and reuse the colour text for its last part, while toQFont and fromQFont carry every field
 * except the colour to and from a QFont. Malformed text is reported by throwing SettingsError.
 */
#include "settings/fonttext.h"

#include "settings/settingserror.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

struct NamedColor {
    const char *name;
    ColorValue value;
};

// A system colour is the top bit plus its index, so system(8) is 0x80000008, the value of
// clWindowText.
constexpr ColorValue system(int index)
{
    return clSystemColor + ColorValue(index);
}

// ColorToText and TextToColor both search this table in order, so a value is written with the
// first name that has it. The system entries' indices must stay in step with the positions of
// systemColorRoles.
constexpr std::array namedColors{
    NamedColor{"clBlack", rgbValue(0, 0, 0)},
    NamedColor{"clMaroon", rgbValue(128, 0, 0)},
    NamedColor{"clGreen", rgbValue(0, 128, 0)},
    NamedColor{"clOlive", rgbValue(128, 128, 0)},
    NamedColor{"clNavy", rgbValue(0, 0, 128)},
    NamedColor{"clPurple", rgbValue(128, 0, 128)},
    NamedColor{"clTeal", rgbValue(0, 128, 128)},
    NamedColor{"clGray", rgbValue(128, 128, 128)},
    NamedColor{"clSilver", rgbValue(192, 192, 192)},
    NamedColor{"clRed", rgbValue(255, 0, 0)},
    NamedColor{"clLime", rgbValue(0, 255, 0)},
    NamedColor{"clYellow", rgbValue(255, 255, 0)},
    NamedColor{"clBlue", rgbValue(0, 0, 255)},
    NamedColor{"clFuchsia", rgbValue(255, 0, 255)},
    NamedColor{"clAqua", rgbValue(0, 255, 255)},
    NamedColor{"clWhite", rgbValue(255, 255, 255)},
    NamedColor{"clScrollBar", system(0)},
    NamedColor{"clBackground", system(1)},
    NamedColor{"clActiveCaption", system(2)},
    NamedColor{"clInactiveCaption", system(3)},
    NamedColor{"clMenu", system(4)},
    NamedColor{"clWindow", system(5)},
    NamedColor{"clWindowFrame", system(6)},
    NamedColor{"clMenuText", system(7)},
    NamedColor{"clWindowText", system(8)},
    NamedColor{"clCaptionText", system(9)},
    NamedColor{"clActiveBorder", system(10)},
    NamedColor{"clInactiveBorder", system(11)},
    NamedColor{"clAppWorkSpace", system(12)},
    NamedColor{"clHighlight", system(13)},
    NamedColor{"clHighlightText", system(14)},
    NamedColor{"clBtnFace", system(15)},
    NamedColor{"clBtnShadow", system(16)},
    NamedColor{"clGrayText", system(17)},
    NamedColor{"clBtnText", system(18)},
    NamedColor{"clInactiveCaptionText", system(19)},
    NamedColor{"clBtnHighlight", system(20)},
    NamedColor{"cl3DDkShadow", system(21)},
    NamedColor{"cl3DLight", system(22)},
    NamedColor{"clInfoText", system(23)},
    NamedColor{"clInfoBk", system(24)},
    NamedColor{"clNone", clNone},
};

// The palette colour that plays the part of each system colour, by its index.
struct PaletteRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Indexed by the low bits of a system colour, in the same order as the system entries of
// namedColors; resolveColor paints an index of 25 or more black.
constexpr std::array<PaletteRole, 25> systemColorRoles{{
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Dark},            // desktop background
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Mid},           // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window: the background of text views
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text: the text of text views
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Window},          // active border
    {QPalette::Inactive, QPalette::Window},        // inactive border
    {QPalette::Active, QPalette::Mid},             // application work space
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // tool tip text
    {QPalette::Active, QPalette::ToolTipBase},     // tool tip background
}};

// TextToFont also raises this for a bad font size, and then the text is only the size part, not
// the whole font text.
SettingsError notAnInteger(const QString &text)
{
    return SettingsError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

// Raised when a font text lacks its first two commas or does not have exactly four characters
// before the third.
SettingsError invalidFontText()
{
    return SettingsError(QStringLiteral("Invalid string to font conversion"));
}

// A 32-bit value as decimal (signed or not) or as "$" and up to eight hexadecimal digits.
std::optional<ColorValue> parseColorNumber(const QString &text)
{
    bool ok = false;
    if (text.startsWith(u'$')) {
        const QStringView digits = QStringView(text).mid(1);
        // toULongLong would also take a sign or a "0x"; a colour number has only the digits.
        const bool onlyDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        });
        if (!onlyDigits)
            return std::nullopt;
        const qulonglong value = digits.toULongLong(&ok, 16);
        // Values above 32 bits are rejected, but leading zeros are not counted, so "$000000000FF"
        // still gives 0xFF.
        if (!ok || value > std::numeric_limits<quint32>::max())
            return std::nullopt;
        return ColorValue(value);
    }
    // The signed and the unsigned 32-bit ranges are both accepted, so "-1" and "4294967295" both
    // become 0xFFFFFFFF once the value is cut to 32 bits.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return ColorValue(quint64(value));
}

} // namespace

// A name wins over the hex form, so 0x80000008 gives "clWindowText" and clNone gives "clNone"; an
// unnamed colour such as rgbValue(64, 128, 255) = 0x00FF8040 gives "$00FF8040".
QString ColorToText(ColorValue color)
{
    for (const NamedColor &named : namedColors)
        if (named.value == color)
            return QString::fromLatin1(named.name);
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

ColorValue TextToColor(const QString &text)
{
    // Names match in any letter case and are tried before numbers, so "CLRED" gives 0x000000FF.
    for (const NamedColor &named : namedColors)
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    if (const auto value = parseColorNumber(text))
        return *value;
    // The text is neither a name nor a number, and the whole text goes into the message.
    throw notAnInteger(text);
}

QString FontToText(const FontSpec &font)
{
    // Each style flag becomes one digit; TextToFont reads only '1' back as set.
    const auto digit = [](bool on) { return QChar(on ? u'1' : u'0'); };
    // Arial at 10 points, bold only, black gives "Arial,10,1000,clBlack".
    return font.name + u',' + QString::number(font.pointSize) + u',' + digit(font.bold)
           + digit(font.italic) + digit(font.underline) + digit(font.strikeOut) + u','
           + ColorToText(font.color);
}

void TextToFont(const QString &text, FontSpec &font)
{
    // A longer name is cut to 255 characters rather than rejected.
    constexpr qsizetype longestName = 255;

    QString rest = text;
    // The name ends at the first comma, so a stored name can never contain one.
    const qsizetype nameEnd = rest.indexOf(u',');
    if (nameEnd < 0)
        throw invalidFontText();
    font.name = rest.left(qMin(nameEnd, longestName));
    rest.remove(0, nameEnd + 1);

    const qsizetype sizeEnd = rest.indexOf(u',');
    if (sizeEnd < 0)
        throw invalidFontText();
    const QString sizeText = rest.left(sizeEnd);
    bool ok = false;
    // The size must be a plain decimal integer; on failure font.name has already been changed.
    const int size = sizeText.toInt(&ok, 10);
    if (!ok)
        throw notAnInteger(sizeText);
    font.pointSize = size;
    rest.remove(0, sizeEnd + 1);

    // Exactly four style digits, then the colour.
    if (rest.indexOf(u',') != 4)
        throw invalidFontText();
    // Any character other than '1' counts as off. For "1000,clBlack" the comma is at 4, bold is
    // set, and removing five characters leaves "clBlack".
    font.bold = rest[0] == u'1';
    font.italic = rest[1] == u'1';
    font.underline = rest[2] == u'1';
    font.strikeOut = rest[3] == u'1';
    rest.remove(0, 5);

    // The colour is everything after the style comma; if TextToColor throws, the name, size and
    // styles stay set.
    font.color = TextToColor(rest);
}

QFont toQFont(const FontSpec &font)
{
    QFont result(font.name);
    // A size of zero or below keeps QFont's default size.
    if (font.pointSize > 0)
        result.setPointSize(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

FontSpec fromQFont(const QFont &font, ColorValue color)
{
    // A font chosen by pixel size has no point size; count it at the usual 96 pixels per inch.
    const int pointSize = font.pointSizeF() > 0 ? qRound(font.pointSizeF()) : qRound(font.pixelSize() * 72.0 / 96.0);
    // A font given as 16 pixels gets 16 * 72 / 96 = 12 points. The colour is passed in because a
    // QFont carries none.
    return FontSpec{font.family(), pointSize, font.bold(), font.italic(), font.underline(), font.strikeOut(), color};
}

QColor resolveColor(ColorValue color)
{
    // clNone is tested first because 0x1FFFFFFF has no system bit and would otherwise be read as
    // RGB white from its low bytes.
    if (color == clNone)
        return QColor();
    // Red is the low byte, then green, then blue: 0x00FF8040 gives red 64, green 128, blue 255.
    if ((color & clSystemColor) == 0)
        return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));

    // Removing the top bit leaves the table index, for example 8 for clWindowText, which maps to
    // the active Text role.
    const quint32 index = color & ~clSystemColor;
    if (index >= systemColorRoles.size())
        return QColor(Qt::black);
    // The application palette is used only when the application object is a QGuiApplication;
    // otherwise the palette is derived from a light grey button colour.
    const bool guiRuns = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    const QPalette palette = guiRuns ? QGuiApplication::palette() : QPalette(QColor(239, 239, 239));
    const PaletteRole &role = systemColorRoles[index];
    return palette.color(role.group, role.role);
}

ColorValue colorValueOf(const QColor &color)
{
    // An invalid colour maps to clNone, which resolveColor turns back into an invalid QColor.
    if (!color.isValid())
        return clNone;
    // Converting to RGB first gives RGB bytes for colours held in other colour models; alpha is
    // dropped, and the result is never a system colour.
    const QColor rgb = color.toRgb();
    return rgbValue(rgb.red(), rgb.green(), rgb.blue());
}

// Registers replacement families in Qt's process-wide substitution table, which Qt consults when
// it matches a family name, so the call belongs before fonts with these names are used.
void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}
