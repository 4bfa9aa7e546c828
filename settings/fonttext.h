#pragma once

#include <QString>
#include <QtGlobal>

class QColor;
class QFont;

// A colour as the settings keep it: an RGB colour as 0x00BBGGRR, a system colour as
// 0x80000000 + its index (resolved from the palette when it is shown), or clNone.
using ColorValue = quint32;

constexpr ColorValue rgbValue(int red, int green, int blue)
{
    return ColorValue(red & 0xFF) | ColorValue(green & 0xFF) << 8 | ColorValue(blue & 0xFF) << 16;
}

constexpr ColorValue clBlack = rgbValue(0, 0, 0);
constexpr ColorValue clNavy = rgbValue(0, 0, 128);
constexpr ColorValue clRed = rgbValue(255, 0, 0);
constexpr ColorValue clWhite = rgbValue(255, 255, 255);
constexpr ColorValue clSystemColor = 0x80000000;
constexpr ColorValue clWindow = clSystemColor + 5;
constexpr ColorValue clWindowText = clSystemColor + 8;
constexpr ColorValue clNone = 0x1FFFFFFF;

// The light text colour that stays readable on the black background of the document editor.
constexpr ColorValue documentTextColor = rgbValue(208, 244, 232);

// A font as the settings keep it, free of the font database so that it can be handled without
// a running GUI application.
struct FontSpec {
    QString name;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    ColorValue color = clBlack;

    bool operator==(const FontSpec &) const = default;
};

// The colour text: a colour name ("clRed", "clWindowText" ...) when the value has one, otherwise
// "$" and eight upper-case hexadecimal digits.
QString ColorToText(ColorValue color);

// Reads a colour name (any letter case), a decimal integer or "$" and a hexadecimal integer.
// Throws SettingsError "'<text>' is not a valid integer value".
ColorValue TextToColor(const QString &text);

// "name,size,BIUS,colour": name, size in whole points, one digit each for bold, italic,
// underline and strike-out, colour text.
QString FontToText(const FontSpec &font);

// Applies a font text to font part by part. Throws SettingsError "Invalid string to font
// conversion" for a malformed text, or the integer error of TextToColor for a bad size or colour;
// the parts set before the error stay set.
void TextToFont(const QString &text, FontSpec &font);

// The Qt font for a font record (the colour is not part of a QFont), and back.
QFont toQFont(const FontSpec &font);
FontSpec fromQFont(const QFont &font, ColorValue color);

// The colour to paint with. System colours come from the application's palette (clWindow is the
// base of text views, clWindowText their text), or from a fixed light palette when no GUI
// application runs. clNone gives an invalid QColor.
QColor resolveColor(ColorValue color);
// The RGB value of a colour, such as one picked in the colour dialog; clNone for an invalid one.
ColorValue colorValueOf(const QColor &color);

// The stored font names stand for fonts that Linux systems have under other names.
void installFontSubstitutions();
