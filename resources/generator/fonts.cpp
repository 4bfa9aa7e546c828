/*
 * Checks each required font in turn and stops at the first one that fails, writing into *error its
 * family and the package that provides it.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

namespace {

struct RequiredFont {
    QString family;
    QString package;
    QString characters;   // that the pictures draw with it
};

} // namespace

bool fontsArePresent(QString *error)
{
    const RequiredFont required[] = {
        {QStringLiteral("DejaVu Serif"), QStringLiteral("fonts-dejavu-core"), QStringLiteral("Uspořádání 1")},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core"), QStringLiteral("Stul")},
        {coinLegendFamily(), QStringLiteral("fonts-arphic-bkai00mp"), QStringLiteral("\u958B\u5143\u901A\u5BF6")},
    };
    const QStringList families = QFontDatabase::families();
    for (const RequiredFont &font : required) {
        QFont probe(font.family);
        // Without font merging, QRawFont and QFontInfo describe the requested font alone, not a
        // fallback that happens to have the characters.
        probe.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(probe);
        // A font passes only if it is listed, is the family Qt actually resolves, and supports
        // every character it must draw.
        bool covered = families.contains(font.family, Qt::CaseInsensitive)
                       && QFontInfo(probe).family().compare(font.family, Qt::CaseInsensitive) == 0 && raw.isValid();
        for (const QChar c : font.characters)
            covered = covered && raw.supportsCharacter(c);
        if (!covered) {
            *error = QStringLiteral("The font \"%1\" is missing or lacks characters the pictures need; "
                                    "install the Debian package %2.")
                         .arg(font.family, font.package);
            return false;
        }
    }
    return true;
}
