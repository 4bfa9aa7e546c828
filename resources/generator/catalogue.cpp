#include "catalogue.h"

#include "coins.h"
#include "cursorpictures.h"
#include "emblems.h"
#include "guidepictures.h"
#include "icons.h"
#include "paper.h"
#include "sounds.h"
#include "trigramcircle.h"
#include "wood.h"

const std::vector<PictureResource> &pictureResources()
{
    static const std::vector<PictureResource> pictures = {
        {QStringLiteral("Stul1"), [] { return makeTableWood(Wood::LightOak, {854, 690}); }},
        {QStringLiteral("Stul2"), [] { return makeTableWood(Wood::Walnut, {800, 632}); }},
        {QStringLiteral("Stul3"), [] { return makeTableWood(Wood::Cherry, {736, 730}); }},
        {QStringLiteral("Stul4"), [] { return makeTableWood(Wood::Rosewood, {860, 375}); }},
        {QStringLiteral("Papir1"), [] { return makePaper(PaperTint::Golden, {105, 161}, 501); }},
        {QStringLiteral("Papir2"), [] { return makePaper(PaperTint::SilverGrey, {105, 161}, 502); }},
        {QStringLiteral("FuSi1"), [] { return makeTrigramCircle(Arrangement::FuXi, PaperTint::Golden); }},
        {QStringLiteral("FuSi2"), [] { return makeTrigramCircle(Arrangement::FuXi, PaperTint::SilverGrey); }},
        {QStringLiteral("Wen1"), [] { return makeTrigramCircle(Arrangement::KingWen, PaperTint::Golden); }},
        {QStringLiteral("Wen2"), [] { return makeTrigramCircle(Arrangement::KingWen, PaperTint::SilverGrey); }},
        {QStringLiteral("Mince"), [] { return makeCoinStrip(Metal::Silver, CoinFace::Inscribed, CoinFace::Plain, 12); }},
        {QStringLiteral("MinceZ"), [] { return makeCoinStrip(Metal::Gold, CoinFace::Inscribed, CoinFace::Plain, 12); }},
        {QStringLiteral("MinceMM"), [] { return makeCoinStrip(Metal::Silver, CoinFace::MarkedOne, CoinFace::Ornamented, 7); }},
        {QStringLiteral("MinceMMZ"), [] { return makeCoinStrip(Metal::Gold, CoinFace::MarkedOne, CoinFace::Ornamented, 7); }},
        {QStringLiteral("Ruka"), [] { return makeHandCursor(); }},
        {QStringLiteral("RukaZak"), [] { return makeBlockedHandCursor(); }},
        {QStringLiteral("Sipka"), [] { return makeArrowCursor(false); }},
        {QStringLiteral("SipkaZ"), [] { return makeArrowCursor(true); }},
        {QStringLiteral("Disketa"), [] { return makeFloppyDisk(); }},
        {QStringLiteral("Logo"), [] { return makeLogo(); }},
        {QStringLiteral("Znak"), [] { return makeEmblem(); }},
        {QStringLiteral("TlacJadro"), [] { return makeButtonPicture(ButtonSymbol::NuclearHexagram, {27, 27}); }},
        {QStringLiteral("TlacOpacne"), [] { return makeButtonPicture(ButtonSymbol::OppositeLines, {27, 27}); }},
        {QStringLiteral("TlacOtocene"), [] { return makeButtonPicture(ButtonSymbol::ReversedTrigrams, {27, 27}); }},
        {QStringLiteral("TlacPoznamky"), [] { return makeButtonPicture(ButtonSymbol::Notes, {27, 27}); }},
        {QStringLiteral("TlacJadroPanel"), [] { return makeButtonPicture(ButtonSymbol::NuclearHexagram, {33, 33}); }},
        {QStringLiteral("TlacOpacnePanel"), [] { return makeButtonPicture(ButtonSymbol::OppositeLines, {33, 33}); }},
        {QStringLiteral("TlacOtocenePanel"), [] { return makeButtonPicture(ButtonSymbol::ReversedTrigrams, {33, 33}); }},
        {QStringLiteral("TlacPoznamkyPanel"), [] { return makeButtonPicture(ButtonSymbol::Notes, {41, 33}); }},
        {QStringLiteral("PanelPozadi"), [] { return makePanelBackground(); }},
    };
    return pictures;
}

const std::vector<SoundResource> &soundResources()
{
    static const std::vector<SoundResource> sounds = {
        {QStringLiteral("Zvonky"), makeWindChimes},
        {QStringLiteral("Zvonek"), makeBell},
        {QStringLiteral("Harfa1"), makeHarpArpeggio},
        {QStringLiteral("Harfa2"), makeHarpFigure},
        {QStringLiteral("Hrom"), makeThunder},
    };
    return sounds;
}

const std::vector<PictureResource> &guidePictureResources()
{
    static const std::vector<PictureResource> pictures = {
        {QStringLiteral("Napoveda-MincePocitacem"), [] { return makeGuideCoins(ThrowKind::ByComputer); }},
        {QStringLiteral("Napoveda-MinceRucne"), [] { return makeGuideCoins(ThrowKind::ByHand); }},
        {QStringLiteral("Napoveda-Papir"), makeGuidePaper},
        {QStringLiteral("Napoveda-Vyvoj"), makeGuideDeveloping},
        {QStringLiteral("Napoveda-FuSi"), [] { return makeGuideCircle(Arrangement::FuXi); }},
        {QStringLiteral("Napoveda-Wen"), [] { return makeGuideCircle(Arrangement::KingWen); }},
        {QStringLiteral("Napoveda-KruhHexagram"), makeGuideComposedCircle},
        {QStringLiteral("Napoveda-Panel"), makeGuidePanel},
        {QStringLiteral("Napoveda-TlacJadro"), [] { return makeGuideIcon(GuideIcon::Nuclear); }},
        {QStringLiteral("Napoveda-TlacOpacne"), [] { return makeGuideIcon(GuideIcon::Opposite); }},
        {QStringLiteral("Napoveda-TlacOtocene"), [] { return makeGuideIcon(GuideIcon::Reversed); }},
        {QStringLiteral("Napoveda-TlacPoznamky"), [] { return makeGuideIcon(GuideIcon::Notes); }},
        {QStringLiteral("Napoveda-Disketa"), [] { return makeGuideIcon(GuideIcon::Floppy); }},
        {QStringLiteral("Napoveda-Ruka"), [] { return makeGuideIcon(GuideIcon::Hand); }},
        {QStringLiteral("Napoveda-RukaZak"), [] { return makeGuideIcon(GuideIcon::BlockedHand); }},
    };
    return pictures;
}
