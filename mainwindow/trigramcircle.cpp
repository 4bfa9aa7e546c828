#include "mainwindow/trigramcircle.h"

#include "mainwindow/appearance.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "platform/cursors.h"
#include "platform/descriptionpopup.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/tiledpicture.h"

#include <QAction>
#include <QPainter>

namespace {

using enum Trigram;

// Which trigram stands at each place, 1 (top) clockwise to 8 (top left).
constexpr Trigram kFuXi[8] = {Heaven, Wind, Water, Mountain, Earth, Thunder, Fire, Lake};
constexpr Trigram kKingWen[8] = {Fire, Earth, Lake, Heaven, Water, Mountain, Thunder, Wind};

int cut(double v) { return static_cast<int>(v); }  // toward zero

// What the pop-up says about a trigram, and the text whose width sizes it.
struct TrigramDescription {
    QStringList lines;
    QString measured;
};

TrigramDescription describe(Trigram t, bool fuXi)
{
    const QString empty = QStringLiteral("  ");
    switch (t) {
    case Heaven: {
        const QStringList lines{empty, QStringLiteral("  Nebe - plození, aktivní princip "),
                                QStringLiteral("  jang, tvořivá síla, která "),
                                QStringLiteral("  oplodňuje pasivní princip jin. ")};
        // In the Fu Xi circle the pop-up is measured two blanks wider.
        return {lines, fuXi ? QStringLiteral("  Nebe - plození, aktivní princip  ") : lines[1]};
    }
    case Earth:
        return {{empty, QStringLiteral("  Země - rození, pasivní princip "), QStringLiteral("  jin, který přijímá oplodňující "),
                 QStringLiteral("  sílu jang a umožňuje tak "), QStringLiteral("  vznikání. ")},
                QStringLiteral("  Země - rození, pasivní princip  ")};
    case Thunder:
        return {{empty, QStringLiteral("  Hrom - vznět k pohybu, bouře, "), QStringLiteral("  otřes. ")},
                QStringLiteral("  Hrom - vznět k pohybu, bouře, ")};
    case Water:
        return {{empty, QStringLiteral("  Voda - bezedné, řeka, "), QStringLiteral("  nebezpečí. ")},
                QStringLiteral("  Voda - bezedné, řeka, ")};
    case Mountain:
        return {{empty, QStringLiteral("  Hora - nehybnost, ztišení, "), QStringLiteral("  rozhraní mezi vnějším a vnitřním, "),
                 QStringLiteral("  mezi neviditelným a viditelným. ")},
                QStringLiteral("  rozhraní mezi vnějším a vnitřním, ")};
    case Wind:
        return {{empty, QStringLiteral("  Vítr - mírné, pronikání hmotným "), QStringLiteral("  světem do světa idejí, dřevo. ")},
                QStringLiteral("  Vítr - mírné, pronikání hmotným ")};
    case Fire:
        return {{empty, QStringLiteral("  Oheň - slunce, světlo, lpění. ")}, QStringLiteral("  Oheň - slunce, světlo, lpění. ")};
    case Lake:
        return {{empty, QStringLiteral("  Jezero - radost, jas, pára. ")}, QStringLiteral("  Jezero - radost, jas, pára. ")};
    }
    return {};
}

} // namespace

TrigramCircle::TrigramCircle(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    connectControls();
}

void TrigramCircle::connectControls()
{
    MainControls &c = m_window.controls();
    for (int place = 1; place <= 8; ++place) {
        connect(c.PaintBox[place - 1], &ClickArea::pressed, this, [this, place](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                leftClick(place);
            else if (button == Qt::RightButton)
                showDescription(place);
        });
    }
    connect(c.PaintBox9, &ClickArea::pressed, this, [this](Qt::MouseButton button) {
        hideDescriptionOn(button);
        if (button == Qt::LeftButton)
            resetCircle();
    });
    // A press anywhere else on the table puts the description away.
    const auto hideOnPress = [this](Qt::MouseButton button) { hideDescriptionOn(button); };
    connect(c.Image1, &TiledPicture::pressed, this, hideOnPress);
    connect(c.Image2, &PictureBox::pressed, this, hideOnPress);
    connect(c.Image3, &PictureBox::pressed, this, hideOnPress);
    for (FrameStripPicture *coin : c.AnimatedImage)
        connect(coin, &FrameStripPicture::pressed, this, hideOnPress);
    connect(c.RichView1, &DescriptionPopup::clicked, this, hideOnPress);
}

void TrigramCircle::hideDescriptionOn(Qt::MouseButton button)
{
    if (button == Qt::LeftButton || button == Qt::RightButton)
        hideDescription();
}

Trigram TrigramCircle::trigramAt(int place) const
{
    return m_window.menu().FuSi->isChecked() ? kFuXi[place - 1] : kKingWen[place - 1];
}

void TrigramCircle::leftClick(int place)
{
    chooseTrigram(trigramAt(place));
}

void TrigramCircle::chooseTrigram(Trigram t)
{
    ConsultationState &state = m_window.state();
    hideDescription();
    if (state.linesDrawn != 0)
        return;
    if (state.circleState == CircleState::Showing) {
        m_window.appearance().loadCirclePicture();
        state.circleState = CircleState::Idle;
    }
    const int h3 = m_window.controls().Image3->picture().height();
    int base;
    if (state.circleState == CircleState::LowerChosen) {
        base = cut(0.49181 * h3);
        setTrigramChanging(state.currentFigure, 4, t);
        state.circleState = CircleState::BothChosen;
        emit upperTrigramChosen();
    } else {
        base = cut(0.58689 * h3);
        setTrigramChanging(state.currentFigure, 1, t);
        state.circleState = CircleState::LowerChosen;
    }
    for (int line = 1; line <= 3; ++line)
        drawCentreLine(base, line, trigramLineIsYang(t, line));
    if (state.circleState == CircleState::BothChosen)
        emit hexagramChosen();
    updateCircleButtons();
}

void TrigramCircle::drawCentreLine(int base, int line, bool yang)
{
    PictureBox *circle = m_window.controls().Image3;
    const double w3 = circle->picture().width();
    const double h3 = circle->picture().height();
    const int offsets[3] = {0, cut(0.02623 * h3), cut(0.05246 * h3)};
    const int y = base - offsets[line - 1];
    QPainter p(&circle->canvas());
    p.setPen(QPen(Qt::black, cut(0.01968 * h3), Qt::SolidLine, Qt::FlatCap));
    const int left = cut(0.46377 * w3);
    const int right = cut(0.53624 * w3);
    if (yang) {
        p.drawLine(left, y, right, y);
    } else {
        p.drawLine(left, y, cut(0.48696 * w3), y);
        p.drawLine(cut(0.51305 * w3), y, right, y);
    }
    circle->update();
}

void TrigramCircle::drawCircleFigure()
{
    ConsultationState &state = m_window.state();
    state.circleState = CircleState::Showing;
    const int h3 = m_window.controls().Image3->picture().height();
    const int lowerBase = cut(0.58689 * h3);
    const int upperBase = cut(0.49181 * h3);
    for (int pos = 1; pos <= 6; ++pos)
        drawCentreLine(pos <= 3 ? lowerBase : upperBase, pos <= 3 ? pos : pos - 3,
                       state.currentFigure.at(pos) == LineValue::OldYang);
    updateCircleButtons();
}

void TrigramCircle::resetCircle()
{
    m_window.appearance().loadCirclePicture();
    m_window.state().circleState = CircleState::Idle;
    updateCircleButtons();
}

void TrigramCircle::updateCircleButtons()
{
    const bool showing = m_window.state().circleState == CircleState::Showing;
    const auto &buttons = m_window.controls().ExplorerButton;
    for (int i = 0; i < 3; ++i)
        buttons[i]->setEnabled(showing);
    // The notes window shows one note at a time: its button waits while a note is open.
    buttons[3]->setEnabled(showing && !m_window.notesOpen());
}

void TrigramCircle::setAreasBlocked(bool blocked)
{
    m_blocked = blocked;
    const QCursor cursor = hexoraCursor(blocked ? CursorKind::BlockedHand : CursorKind::Hand);
    for (ClickArea *area : m_window.controls().PaintBox)
        area->setCursor(cursor);
}

bool TrigramCircle::areasBlocked() const
{
    return m_blocked;
}

void TrigramCircle::hideDescription()
{
    DescriptionPopup *popup = m_window.controls().RichView1;
    popup->hide();
    popup->clear();
}

void TrigramCircle::showDescription(int place)
{
    // Only while the areas act: not while a figure is being thrown.
    if (m_blocked || m_window.state().linesDrawn != 0)
        return;
    static const int kTopOffsets[8] = {35, 46, 44, 50, 35, 50, 44, 46};

    DescriptionPopup *popup = m_window.controls().RichView1;
    popup->clear();
    const QRect area = m_window.controls().PaintBox[place - 1]->geometry();
    popup->move(area.left() - 50, area.top() + kTopOffsets[place - 1]);
    popup->show();
    popup->raise();

    const TrigramDescription d = describe(trigramAt(place), m_window.menu().FuSi->isChecked());
    const int width = popup->textWidth(d.measured) + DescriptionPopup::LeftMargin + DescriptionPopup::RightMargin;
    const int height = popup->textHeight() * (int(d.lines.size()) + 1);
    popup->resize(width, height);
    for (const QString &line : d.lines)
        popup->addParagraph(line, kDocumentTextStyle);
    popup->update();
}
