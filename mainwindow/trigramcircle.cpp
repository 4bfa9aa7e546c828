#include "trigramcircle.h"

#include "appearance.h"
#include "cursors.h"
#include "descriptionpopup.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "picturebox.h"
#include "picturebutton.h"

#include <QAction>
#include <QPainter>

namespace {

using enum Trigram;

// Which trigram stands at each place, 1 (top) clockwise to 8 (top left).
constexpr Trigram kFuXi[8] = {Heaven, Wind, Water, Mountain, Earth, Thunder, Fire, Lake};
constexpr Trigram kKingWen[8] = {Fire, Earth, Lake, Heaven, Water, Mountain, Thunder, Wind};

int cut(double v) { return static_cast<int>(v); }  // toward zero

} // namespace

TrigramCircle::TrigramCircle(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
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
    for (PictureButton *button : m_window.controls().ExplorerButton)
        button->setEnabled(showing);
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
    if (m_blocked)
        return;
    struct Description {
        QStringList lines;
        int measured;  // index of the line whose width sizes the pop-up; -1: the Fu Xi exception
    };
    static const QString kTwoBlanks = QStringLiteral("  ");
    const auto description = [](Trigram t) -> Description {
        switch (t) {
        case Heaven:
            return {{kTwoBlanks, QStringLiteral("  Nebe - plození, aktivní princip "), QStringLiteral("  jang, tvořivá síla, která "),
                     QStringLiteral("  oplodňuje pasivní princip jin. ")}, -1};
        case Earth:
            return {{kTwoBlanks, QStringLiteral("  Země - rození, pasivní princip "), QStringLiteral("  jin, který přijímá oplodňující "),
                     QStringLiteral("  sílu jang a umožňuje tak "), QStringLiteral("  vznikání. ")}, -2};
        case Thunder:
            return {{kTwoBlanks, QStringLiteral("  Hrom - vznět k pohybu, bouře, "), QStringLiteral("  otřes. ")}, 1};
        case Water:
            return {{kTwoBlanks, QStringLiteral("  Voda - bezedné, řeka, "), QStringLiteral("  nebezpečí. ")}, 1};
        case Mountain:
            return {{kTwoBlanks, QStringLiteral("  Hora - nehybnost, ztišení, "), QStringLiteral("  rozhraní mezi vnějším a vnitřním, "),
                     QStringLiteral("  mezi neviditelným a viditelným. ")}, 2};
        case Wind:
            return {{kTwoBlanks, QStringLiteral("  Vítr - mírné, pronikání hmotným "), QStringLiteral("  světem do světa idejí, dřevo. ")}, 1};
        case Fire:
            return {{kTwoBlanks, QStringLiteral("  Oheň - slunce, světlo, lpění. ")}, 1};
        case Lake:
            return {{kTwoBlanks, QStringLiteral("  Jezero - radost, jas, pára. ")}, 1};
        }
        return {};
    };
    static const int kTopOffsets[8] = {35, 46, 44, 50, 35, 50, 44, 46};

    DescriptionPopup *popup = m_window.controls().RichView1;
    popup->clear();
    const QRect area = m_window.controls().PaintBox[place - 1]->geometry();
    popup->move(area.left() - 50, area.top() + kTopOffsets[place - 1]);
    popup->show();
    popup->raise();

    const Trigram t = trigramAt(place);
    const Description d = description(t);
    QString measured;
    if (d.measured == -1)  // Heaven: the Fu Xi circle measures its own wider text
        measured = m_window.menu().FuSi->isChecked() ? QStringLiteral("  Nebe - plození, aktivní princip  ") : d.lines[1];
    else if (d.measured == -2)
        measured = QStringLiteral("  Země - rození, pasivní princip  ");
    else
        measured = d.lines[d.measured];
    const int width = popup->textWidth(measured) + DescriptionPopup::LeftMargin + DescriptionPopup::RightMargin;
    const int height = popup->textHeight() * (int(d.lines.size()) + 1);
    popup->resize(width, height);
    for (const QString &line : d.lines)
        popup->addParagraph(line, kDocumentTextStyle);
    popup->update();
}
