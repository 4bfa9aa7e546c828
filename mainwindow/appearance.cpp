#include "mainwindow/appearance.h"

#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "platform/collapsepanel.h"
#include "platform/descriptionpopup.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/resourcelookup.h"
#include "platform/soundplayer.h"
#include "platform/tiledpicture.h"

#include <QAction>
#include <QTextEdit>

namespace {

constexpr int kCoinFramesByComputer = 12;
constexpr int kCoinFramesByHand = 7;
constexpr int kPopupFontNameLimit = 31;

bool isPureBlack(const QColor &c) { return c.rgb() == qRgb(0, 0, 0); }

} // namespace

Appearance::Appearance(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_font{QStringLiteral("Arial CE"), 11, false, false, false, false, clWindowText}
{
}

void Appearance::loadTableWood()
{
    const auto woods = m_window.menu().woods();
    int wood = 0;
    for (int i = 0; i < 4 && wood == 0; ++i)
        if (woods[i]->isChecked())
            wood = i + 1;
    if (wood == 0) {
        // Random wood: the seconds of the clock pick it, 1, 2, 3 and 0 giving woods 1 to 4.
        const int s = m_window.services().clock->timeOfDay().second() % 4;
        wood = s == 0 ? 4 : s;
    }
    m_window.controls().Image1->setPicture(ResourceLookup::picture(QStringLiteral("Stul%1").arg(wood)));
}

void Appearance::loadCirclePicture()
{
    const MainMenu &menu = m_window.menu();
    const QString arrangement = menu.FuSi->isChecked() ? QStringLiteral("FuSi") : QStringLiteral("Wen");
    const int paper = menu.ZlatistyObrTrig->isChecked() ? 1 : 2;
    m_window.controls().Image3->setPicture(ResourceLookup::picture(arrangement + QString::number(paper)));
}

void Appearance::loadLinePaper()
{
    const int paper = m_window.menu().ZlatistyVykrCar->isChecked() ? 1 : 2;
    m_window.controls().Image2->setPicture(ResourceLookup::picture(QStringLiteral("Papir%1").arg(paper)));
}

void Appearance::loadPanelPaper()
{
    const int paper = m_window.menu().ZlatistyPanelHex->isChecked() ? 1 : 2;
    m_panelPaper = ResourceLookup::picture(QStringLiteral("Papir%1").arg(paper)).convertToFormat(QImage::Format_RGB32);
}

void Appearance::loadCoinStrips()
{
    const MainMenu &menu = m_window.menu();
    const bool byComputer = menu.Pocitacem->isChecked();
    const bool silver = menu.Stribro->isChecked();
    const QString name = QString(byComputer ? QStringLiteral("Mince") : QStringLiteral("MinceMM"))
                         + (silver ? QString() : QStringLiteral("Z"));
    const QImage strip = ResourceLookup::picture(name);
    for (FrameStripPicture *coin : m_window.controls().AnimatedImage) {
        coin->setStrip(strip, byComputer ? kCoinFramesByComputer : kCoinFramesByHand);
        coin->setFrame(0);
    }
}

void Appearance::chooseSound()
{
    static const char *const kNames[] = {"Zvonky", "Zvonek", "Harfa1", "Harfa2", "Hrom"};
    const auto sounds = m_window.menu().sounds();
    QString name;
    for (int i = 0; i < 5 && name.isEmpty(); ++i)
        if (sounds[i]->isChecked())
            name = QLatin1String(kNames[i]);
    if (name.isEmpty()) {
        // "Přehrávat náhodně" (or "Žádný"): the seconds pick one, 1..4 and 0 giving the five sounds.
        const int s = (m_window.services().clock->timeOfDay().second() + 5) % 5;
        name = QLatin1String(kNames[s == 0 ? 4 : s - 1]);
    }
    m_window.services().sound->setSound(name);
}

void Appearance::playChosenSound()
{
    if (!m_window.menu().Zadny->isChecked())
        m_window.services().sound->play();
}

FontSpec Appearance::editorFont() const
{
    return m_font;
}

void Appearance::setEditorLook(const FontSpec &font, ColorValue background)
{
    m_font = font;
    m_background = background;
    applyEditorLook();
}

void Appearance::applyEditorLook()
{
    MainControls &c = m_window.controls();
    const QFont font = toQFont(m_font);
    QPalette palette = c.RichEdit2->palette();
    palette.setColor(QPalette::Base, resolveColor(m_background));
    palette.setColor(QPalette::Text, resolveColor(m_font.color));
    c.RichEdit2->setPalette(palette);
    c.RichEdit2->setFont(font);
    c.RichEdit3->setFont(font);

    // The description pop-up writes in the document's font name and colour at size 10, through a
    // seventh text style kept beside its six designed ones.
    const QFont popupFont(m_font.name.left(kPopupFontNameLimit), 10);
    c.RichView1->setDrawingFont(popupFont);
    c.RichView1->setBackground(resolveColor(m_background));
    const DescriptionPopup::TextStyle documentStyle{popupFont, resolveColor(m_font.color)};
    if (c.RichView1->styleCount() <= kDocumentTextStyle)
        c.RichView1->addStyle(documentStyle);
    else
        c.RichView1->setStyle(kDocumentTextStyle, documentStyle);
    emit m_window.editorLookChanged();
}

void Appearance::chooseBackgroundColour()
{
    const auto colour = m_window.services().prompts->color(resolveColor(m_background));
    if (!colour)
        return;
    m_background = colorValueOf(*colour);
    applyEditorLook();
}

void Appearance::chooseFont()
{
    const auto chosen = m_window.services().prompts->font(toQFont(m_font), resolveColor(m_font.color));
    if (!chosen)
        return;
    // Black text would vanish on a black background; it takes the document's light colour.
    ColorValue colour = colorValueOf(chosen->color);
    if (isPureBlack(resolveColor(m_background)) && isPureBlack(chosen->color))
        colour = documentTextColor;
    m_font = fromQFont(chosen->font, colour);
    applyEditorLook();
}

void Appearance::useSystemColours()
{
    m_font.color = clWindowText;
    m_background = clWindow;
    applyEditorLook();
}

void Appearance::pickWood()
{
    loadTableWood();
}

void Appearance::pickCirclePaper()
{
    loadCirclePicture();
}

void Appearance::pickLinePaper()
{
    loadLinePaper();
}

void Appearance::pickPanelPaper()
{
    loadPanelPaper();
    if (m_window.state().readingPresent)
        emit panelPaperChanged();
}

void Appearance::pickCoinMetal()
{
    MainControls &c = m_window.controls();
    std::array<int, 3> frames{};
    for (int k = 0; k < 3; ++k)
        frames[k] = c.AnimatedImage[k]->frame();
    loadCoinStrips();
    for (int k = 0; k < 3; ++k)
        c.AnimatedImage[k]->setFrame(frames[k]);
}

void Appearance::pickSound()
{
    if (m_window.menu().Zadny->isChecked())
        return;
    chooseSound();
    m_window.services().sound->play();
}
