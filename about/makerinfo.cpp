#include "about/makerinfo.h"

MakerInfo hexoraMaker()
{
    // The addresses stay under the reserved ".example" domain until the maker publishes real ones,
    // so the program never sends anyone to a stranger's site. The help is the program's own guide,
    // where the installation puts it.
    return {
        QStringLiteral("Volně šiřitelný program"),
        QStringLiteral("© Tarvo"),
        QStringLiteral("Program slouží k osobnímu zamyšlení nad Knihou proměn.\n"
                       "Výklad nenahrazuje radu lékaře, právníka ani poradce.\n"
                       "Program se šíří bez záruky; užíváte jej na vlastní odpovědnost."),
        QStringLiteral("Znak"),
        QStringLiteral("http://www.tarvo.example/hexora"),
        QStringLiteral("mailto:hexora@tarvo.example"),
        QStringLiteral(HEXORA_INSTALLED_GUIDE),
    };
}
