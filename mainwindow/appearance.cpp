#include "mainwindow/appearance.h"

#include "mainwindow/mainmenu.h"
#include "settings/appsettings.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/resourcelookup.h"
#include "platform/soundplayer.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kCoinFramesByComputer = 12;
constexpr int kCoinFramesByHand = 7;

bool isPureBlack(const QColor &c) { return c.rgb() == qRgb(0, 0, 0); }

} // namespace

Appearance::Appearance(const MainMenu &menu, const Clock &clock, SoundPlayer &sound, Prompts &prompts,
                       QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_clock(clock)
    , m_sound(sound)
    , m_prompts(prompts)
    , m_font{QStringLiteral("Arial CE"), 11, false, false, false, false, clWindowText}
{
}

int Appearance::pickedWood(int wood, const Clock &clock)
{
    if (wood >= 1 && wood <= 4)
        return wood;
    // Random wood: the seconds of the clock pick it, 1, 2, 3 and 0 giving woods 1 to 4.
    const int s = clock.timeOfDay().second() % 4;
    return s == 0 ? 4 : s;
}

QString Appearance::woodName(int wood)
{
    // The small tiles "Stul1" … "Stul4" repeat visibly on a large table; these do not.
    return QStringLiteral("Stul%1Velky").arg(wood);
}

QString Appearance::circleName(TrigramArrangement arrangement, bool golden)
{
    return (arrangement == TrigramArrangement::FuXi ? QStringLiteral("FuSi") : QStringLiteral("Wen"))
           + QString::number(golden ? 1 : 2);
}

QString Appearance::paperName(bool golden)
{
    return QStringLiteral("Papir%1").arg(golden ? 1 : 2);
}

QString Appearance::coinStripName(ThrowMode mode, bool silver)
{
    return QString(mode == ThrowMode::ByComputer ? QStringLiteral("Mince") : QStringLiteral("MinceMM"))
           + (silver ? QString() : QStringLiteral("Z"));
}

void Appearance::preloadPictures(const StoredChoices &c, const Clock &clock)
{
    // Without an arrangement or a throw mode ticked, the window starts with King Wen and by hand.
    const TrigramArrangement arrangement = c.fuSiTicked ? TrigramArrangement::FuXi : TrigramArrangement::KingWen;
    const ThrowMode mode = c.byComputerTicked ? ThrowMode::ByComputer : ThrowMode::ByHand;
    // The window is not built yet; its widgets will ask for pictures at the density of the
    // screen it opens on, the primary one.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal density = screen ? screen->devicePixelRatio() : 1.0;
    QStringList names{circleName(arrangement, c.circleGolden), coinStripName(mode, c.silverCoins),
                      paperName(c.lineGolden), paperName(c.panelGolden)};
    for (QString &name : names)
        name = ResourceLookup::nameForDensity(name, density);
    ResourceLookup::preload(names);
    // The window opens maximised: of the wood, the table shows at most the screen's free area.
    const QSize area = screen ? screen->availableGeometry().size() * density : QSize();
    ResourceLookup::preload(ResourceLookup::nameForDensity(woodName(pickedWood(c.wood, clock)), density), area);
}

PictureSource Appearance::tableWood(qreal devicePixelRatio) const
{
    const auto woods = m_menu.woods();
    int wood = 0;
    for (int i = 0; i < 4 && wood == 0; ++i)
        if (woods[i]->isChecked())
            wood = i + 1;
    // The seconds may have moved on since the clock picked the wood decoding ahead.
    for (int w = 1; w <= 4 && wood == 0; ++w)
        if (ResourceLookup::isPreloaded(ResourceLookup::nameForDensity(woodName(w), devicePixelRatio)))
            wood = w;
    return ResourceLookup::pictureSource(woodName(pickedWood(wood, m_clock)), devicePixelRatio);
}

TrigramArrangement Appearance::arrangement() const
{
    return m_menu.FuSi->isChecked() ? TrigramArrangement::FuXi : TrigramArrangement::KingWen;
}

QImage Appearance::circlePicture(qreal devicePixelRatio) const
{
    return ResourceLookup::picture(circleName(arrangement(), m_menu.ZlatistyObrTrig->isChecked()), devicePixelRatio);
}

QImage Appearance::linePaper(qreal devicePixelRatio) const
{
    return ResourceLookup::picture(paperName(m_menu.ZlatistyVykrCar->isChecked()), devicePixelRatio);
}

QImage Appearance::panelPaper(qreal devicePixelRatio) const
{
    // Premultiplied: it can be drawn on, and its torn edge stays transparent over the cloth.
    return ResourceLookup::picture(paperName(m_menu.ZlatistyPanelHex->isChecked()), devicePixelRatio)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

CoinStrip Appearance::coinStrip(ThrowMode mode, qreal devicePixelRatio) const
{
    return {ResourceLookup::picture(coinStripName(mode, m_menu.Stribro->isChecked()), devicePixelRatio),
            mode == ThrowMode::ByComputer ? kCoinFramesByComputer : kCoinFramesByHand};
}

void Appearance::chooseSound()
{
    static const char *const kNames[] = {"Zvonky", "Zvonek", "Harfa1", "Harfa2", "Hrom"};
    const auto sounds = m_menu.sounds();
    QString name;
    for (int i = 0; i < 5 && name.isEmpty(); ++i)
        if (sounds[i]->isChecked())
            name = QLatin1String(kNames[i]);
    if (name.isEmpty()) {
        // "Přehrávat náhodně" (or "Žádný"): the seconds pick one, 1..4 and 0 giving the five sounds.
        const int s = (m_clock.timeOfDay().second() + 5) % 5;
        name = QLatin1String(kNames[s == 0 ? 4 : s - 1]);
    }
    m_sound.setSound(name);
}

void Appearance::playChosenSound()
{
    if (!m_menu.Zadny->isChecked())
        m_sound.play();
}

void Appearance::pickSound()
{
    if (m_menu.Zadny->isChecked())
        return;
    chooseSound();
    m_sound.play();
}

void Appearance::setEditorLook(const FontSpec &font, ColorValue background)
{
    m_font = font;
    m_background = background;
    emit editorLookChanged();
}

QFont Appearance::font() const
{
    return toQFont(m_font);
}

QColor Appearance::textColour() const
{
    return resolveColor(m_font.color);
}

QColor Appearance::backgroundColour() const
{
    return resolveColor(m_background);
}

void Appearance::chooseBackgroundColour()
{
    const auto colour = m_prompts.color(resolveColor(m_background));
    if (!colour)
        return;
    m_background = colorValueOf(*colour);
    emit editorLookChanged();
}

void Appearance::chooseFont()
{
    const auto chosen = m_prompts.font(toQFont(m_font), resolveColor(m_font.color));
    if (!chosen)
        return;
    // Black text would vanish on a black background; it takes the document's light colour.
    ColorValue colour = colorValueOf(chosen->color);
    if (isPureBlack(resolveColor(m_background)) && isPureBlack(chosen->color))
        colour = documentTextColor;
    m_font = fromQFont(chosen->font, colour);
    emit editorLookChanged();
}

void Appearance::useSystemColours()
{
    m_font.color = clWindowText;
    m_background = clWindow;
    emit editorLookChanged();
}
