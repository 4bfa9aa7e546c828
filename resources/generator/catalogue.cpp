/*
 * Lists everything the generator makes: the program's pictures with a maker for each scale, the
 * sounds, and the user guide's pictures. It also forms the file name a picture is written under.
 * Each list is a function-local static, built on the first call and returned by reference for the
 * life of the program. Building a list only stores the makers; nothing is drawn or synthesised
 * until a caller invokes make. Entries that name no format default to PNG.
 */
#include "catalogue.h"

#include "coins.h"
#include "cursorpictures.h"
#include "emblems.h"
#include "guidepictures.h"
#include "icons.h"
#include "panel.h"
#include "paper.h"
#include "sounds.h"
#include "trigramcircle.h"
#include "wood.h"

QString pictureFileName(const QString &name, int scale, PictureFormat format)
{
    const QString suffix = format == PictureFormat::Png ? QStringLiteral(".png") : QStringLiteral(".jpg");
    return (scale == 1 ? name : QStringLiteral("%1@%2x").arg(name).arg(scale)) + suffix;
}

const std::vector<PictureResource> &pictureResources()
{
    using P = PictureResource;
    // Only the eight table woods are written as JPEG; every other entry falls back to the PNG
    // default. Each maker passes its scale argument through to its drawing function. The coin
    // strips turn 30 degrees a frame (see makeCoinStrip): 12 frames run from 0 to 330 degrees, a
    // whole turn, while 7 frames run from 0 to 180 degrees and end showing the other face. The
    // names also form the file names, so renaming an entry renames its files.
    static const std::vector<PictureResource> pictures = {
        P{QStringLiteral("Stul1"), [](int s) { return makeTableWood(Wood::LightOak, WoodCut::Tile, {854, 690}, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul2"), [](int s) { return makeTableWood(Wood::Walnut, WoodCut::Tile, {800, 632}, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul3"), [](int s) { return makeTableWood(Wood::Cherry, WoodCut::Tile, {736, 730}, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul4"), [](int s) { return makeTableWood(Wood::Rosewood, WoodCut::Tile, {860, 375}, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul1Velky"), [](int s) { return makeTableWood(Wood::LightOak, WoodCut::Large, kLargeTableSize, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul2Velky"), [](int s) { return makeTableWood(Wood::Walnut, WoodCut::Large, kLargeTableSize, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul3Velky"), [](int s) { return makeTableWood(Wood::Cherry, WoodCut::Large, kLargeTableSize, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Stul4Velky"), [](int s) { return makeTableWood(Wood::Rosewood, WoodCut::Large, kLargeTableSize, s); }, PictureFormat::Jpeg},
        P{QStringLiteral("Papir1"), [](int s) { return makePaper(PaperTint::Golden, {105, 161}, 501, s); }},
        P{QStringLiteral("Papir2"), [](int s) { return makePaper(PaperTint::SilverGrey, {105, 161}, 502, s); }},
        P{QStringLiteral("FuSi1"), [](int s) { return makeTrigramCircle(Arrangement::FuXi, PaperTint::Golden, s); }},
        P{QStringLiteral("FuSi2"), [](int s) { return makeTrigramCircle(Arrangement::FuXi, PaperTint::SilverGrey, s); }},
        P{QStringLiteral("Wen1"), [](int s) { return makeTrigramCircle(Arrangement::KingWen, PaperTint::Golden, s); }},
        P{QStringLiteral("Wen2"), [](int s) { return makeTrigramCircle(Arrangement::KingWen, PaperTint::SilverGrey, s); }},
        P{QStringLiteral("Mince"), [](int s) { return makeCoinStrip(Metal::Silver, CoinFace::Inscribed, CoinFace::Plain, 12, s); }},
        P{QStringLiteral("MinceZ"), [](int s) { return makeCoinStrip(Metal::Gold, CoinFace::Inscribed, CoinFace::Plain, 12, s); }},
        P{QStringLiteral("MinceMM"), [](int s) { return makeCoinStrip(Metal::Silver, CoinFace::MarkedOne, CoinFace::Ornamented, 7, s); }},
        P{QStringLiteral("MinceMMZ"), [](int s) { return makeCoinStrip(Metal::Gold, CoinFace::MarkedOne, CoinFace::Ornamented, 7, s); }},
        P{QStringLiteral("Ruka"), [](int s) { return makeHandCursor(s); }},
        P{QStringLiteral("RukaZak"), [](int s) { return makeBlockedHandCursor(s); }},
        P{QStringLiteral("Sipka"), [](int s) { return makeArrowCursor(false, s); }},
        P{QStringLiteral("SipkaZ"), [](int s) { return makeArrowCursor(true, s); }},
        P{QStringLiteral("Disketa"), [](int s) { return makeFloppyDisk(s); }},
        P{QStringLiteral("Logo"), [](int s) { return makeLogo(s); }},
        P{QStringLiteral("Znak"), [](int s) { return makeEmblem(s); }},
        P{QStringLiteral("TlacJadro"), [](int s) { return makeButtonPicture(ButtonSymbol::NuclearHexagram, {27, 27}, s); }},
        P{QStringLiteral("TlacOpacne"), [](int s) { return makeButtonPicture(ButtonSymbol::OppositeLines, {27, 27}, s); }},
        P{QStringLiteral("TlacOtocene"), [](int s) { return makeButtonPicture(ButtonSymbol::ReversedTrigrams, {27, 27}, s); }},
        P{QStringLiteral("TlacPoznamky"), [](int s) { return makeButtonPicture(ButtonSymbol::Notes, {27, 27}, s); }},
        P{QStringLiteral("TlacJadroPanel"), [](int s) { return makeButtonPicture(ButtonSymbol::NuclearHexagram, {33, 33}, s); }},
        P{QStringLiteral("TlacOpacnePanel"), [](int s) { return makeButtonPicture(ButtonSymbol::OppositeLines, {33, 33}, s); }},
        P{QStringLiteral("TlacOtocenePanel"), [](int s) { return makeButtonPicture(ButtonSymbol::ReversedTrigrams, {33, 33}, s); }},
        P{QStringLiteral("TlacPoznamkyPanel"), [](int s) { return makeButtonPicture(ButtonSymbol::Notes, {41, 33}, s); }},
        P{QStringLiteral("PanelPozadi"), [](int s) { return makePanelBackground(s); }},
        P{QStringLiteral("PanelZahlavi"), [](int s) { return makePanelHeader(s); }},
        P{QStringLiteral("PanelSbalit"), [](int s) { return makePanelButton(PanelButton::Collapse, s); }},
        P{QStringLiteral("PanelZavrit"), [](int s) { return makePanelButton(PanelButton::Close, s); }},
    };
    // The returned reference stays valid after the call because the vector is static. C++ builds
    // it only once, even when several threads make the first call at the same time.
    return pictures;
}

const std::vector<SoundResource> &soundResources()
{
    // Each entry stores the maker function itself, which produces the samples for "<name>.wav"
    // only when it is called.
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
    // These makers ignore the scale they are given, so each returns the same picture at any scale.
    // None of them sets a format, so all are written as PNG.
    static const std::vector<PictureResource> pictures = {
        {QStringLiteral("Napoveda-MincePocitacem"), [](int) { return makeGuideCoins(ThrowKind::ByComputer); }},
        {QStringLiteral("Napoveda-MinceRucne"), [](int) { return makeGuideCoins(ThrowKind::ByHand); }},
        {QStringLiteral("Napoveda-Papir"), [](int) { return makeGuidePaper(); }},
        {QStringLiteral("Napoveda-Vyvoj"), [](int) { return makeGuideDeveloping(); }},
        {QStringLiteral("Napoveda-FuSi"), [](int) { return makeGuideCircle(Arrangement::FuXi); }},
        {QStringLiteral("Napoveda-Wen"), [](int) { return makeGuideCircle(Arrangement::KingWen); }},
        {QStringLiteral("Napoveda-KruhHexagram"), [](int) { return makeGuideComposedCircle(); }},
        {QStringLiteral("Napoveda-Panel"), [](int) { return makeGuidePanel(); }},
        {QStringLiteral("Napoveda-TlacJadro"), [](int) { return makeGuideIcon(GuideIcon::Nuclear); }},
        {QStringLiteral("Napoveda-TlacOpacne"), [](int) { return makeGuideIcon(GuideIcon::Opposite); }},
        {QStringLiteral("Napoveda-TlacOtocene"), [](int) { return makeGuideIcon(GuideIcon::Reversed); }},
        {QStringLiteral("Napoveda-TlacPoznamky"), [](int) { return makeGuideIcon(GuideIcon::Notes); }},
        {QStringLiteral("Napoveda-Disketa"), [](int) { return makeGuideIcon(GuideIcon::Floppy); }},
        {QStringLiteral("Napoveda-Ruka"), [](int) { return makeGuideIcon(GuideIcon::Hand); }},
        {QStringLiteral("Napoveda-RukaZak"), [](int) { return makeGuideIcon(GuideIcon::BlockedHand); }},
    };
    // Like the other lists, this one is built on first use and then shared by reference.
    return pictures;
}
