#pragma once

#include <QFont>
#include <QString>

// The fonts drawn into the pictures, named explicitly so the result does not depend on the
// desktop's defaults. Sizes are in pixels.
inline QFont serifFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

inline QFont uiFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The Chinese regular-script font of the coin legend, from the Debian package
// fonts-arphic-bkai00mp.
inline const QString &coinLegendFamily()
{
    static const QString family = QStringLiteral("AR PL KaitiM Big5");
    return family;
}

inline QFont coinLegendFont(int pixelSize)
{
    QFont font(coinLegendFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Checks that every font the pictures need is installed and has the characters drawn with it;
// otherwise says which is missing and which package brings it. A substitute font would give
// different pictures on different machines, or none of the coin's characters.
bool fontsArePresent(QString *error);
