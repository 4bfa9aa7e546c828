/*
 * Drives the trigram circle on the table: a picture with eight click areas over its places, a band
 * that clears it, four buttons that derive hexagrams, and a description pop-up. Left clicks choose
 * a lower and then an upper trigram into the shared ConsultationState's currentFigure, draw its
 * lines in the circle's centre and emit upperTrigramChosen and hexagramChosen. Right clicks show a
 * trigram's description. circleState goes from Idle to LowerChosen to BothChosen, or straight to
 * Showing when a whole figure is drawn. While linesDrawn is non-zero, no choice or figure is
 * taken.
 */
#include "mainwindow/trigramcircle.h"

#include "mainwindow/appearance.h"
#include "mainwindow/mainlayout.h"
#include "model/consultationstate.h"
#include "model/spokentext.h"
#include "platform/cursors.h"
#include "platform/descriptionpopup.h"
#include "platform/objectnames.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/resourcelookup.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

using enum Trigram;

// Which trigram stands at each place, 1 (top) clockwise to 8 (top left).
constexpr Trigram kFuXi[8] = {Heaven, Wind, Water, Mountain, Earth, Thunder, Fire, Lake};
// The same places in the Wen arrangement; trigramAt picks the table by the look's arrangement, so
// place 1 is Heaven in Fu Xi and Fire here.
constexpr Trigram kKingWen[8] = {Fire, Earth, Lake, Heaven, Water, Mountain, Thunder, Wind};

// Every pixel position below goes through this, so 176.07 and 176.9 both give 176.
int cut(double v) { return static_cast<int>(v); }  // toward zero

// The description pop-up's text style that follows the document's font name and colour, kept
// beside its six designed ones.
constexpr int kDocumentTextStyle = 6;
// The document font's family name is cut to this many characters before the pop-up uses it
// (setDescriptionLook).
constexpr int kPopupFontNameLimit = 31;

// What the pop-up says about a trigram, and the text whose width sizes it.
struct TrigramDescription {
    // Paragraphs in order; the first is a line of two blanks, which spokenDescription drops.
    QStringList lines;
    // Not always the longest line: for Mountain it is the second text line, and for Heaven in Fu
    // Xi it is the first text line with two more blanks.
    QString measured;
};

// The arrangement changes only Heaven's measured text; each trigram's lines are the same in both
// circles.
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
    // Reached only for a value outside the eight enumerators: no lines and an empty measure.
    return {};
}

// The description of a trigram as one sentence for a screen reader.
QString spokenDescription(const TrigramDescription &d)
{
    // Lines are trimmed and blank ones skipped, so Thunder becomes "Hrom - vznět k pohybu, bouře,
    // otřes."
    QStringList parts;
    for (const QString &line : d.lines)
        if (!line.trimmed().isEmpty())
            parts << line.trimmed();
    return parts.join(u' ');
}

} // namespace

TrigramCircle::TrigramCircle(QWidget *table, ConsultationState &state, const Appearance &look, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_look(look)
{
    // The controls must exist before connectControls wires their signals.
    createControls(table);
    connectControls();
}

void TrigramCircle::createControls(QWidget *table)
{
    // All widgets are children of the table, not of this object; place gives them their geometry.
    m_picture = named(new PictureBox(table), "Image3");
    const QCursor hand = hexoraCursor(CursorKind::Hand);
    const QCursor blocked = hexoraCursor(CursorKind::BlockedHand);
    for (int i = 0; i < 8; ++i) {
        // TabFocus makes each area reachable by Tab but not by clicking; the event filter lets
        // arrow keys move focus around the circle.
        m_areas[i] = named(new ClickArea(table), QStringLiteral("PaintBox%1").arg(i + 1));
        m_areas[i]->setCursor(hand);
        m_areas[i]->setFocusPolicy(Qt::TabFocus);
        m_areas[i]->installEventFilter(this);
    }
    m_band = named(new ClickArea(table), "PaintBox9");
    m_band->setCursor(hand);
    m_band->setFocusPolicy(Qt::TabFocus);
    m_band->setAccessibleName(QStringLiteral("Vymazat kruh trigramů"));
    m_band->setAccessibleDescription(QStringLiteral("Pruh nahoře na kruhu; vymaže zvolené trigramy (F9)."));

    // The order is the button index used in connectControls: 0 nucleus, 1 opposite lines, 2
    // reversed trigrams, 3 notes.
    static const char16_t *const kHints[] = {u"Hexagram jádra", u"Hexagram z opačných čar",
                                             u"Hexagram z otočených trigramů", u"Poznámky"};
    static const char *const kPictures[] = {"TlacJadro", "TlacOpacne", "TlacOtocene", "TlacPoznamky"};
    for (int i = 0; i < 4; ++i) {
        auto *button = named(new PictureButton(table), QStringLiteral("ExplorerButton%1").arg(i + 1));
        button->setPicture(ResourceLookup::picture(QLatin1String(kPictures[i]), table->devicePixelRatioF()));
        button->setToolTip(QString::fromUtf16(kHints[i]));
        button->setAccessibleName(QString::fromUtf16(kHints[i]));
        // Buttons start disabled; updateCircleButtons enables them only while the circle shows a
        // hexagram.
        button->setEnabled(false);
        button->setCursors(hand, blocked);
        m_buttons[i] = button;
    }

    // Hidden until a right click on a place calls showDescription.
    m_popup = named(new DescriptionPopup(table), "RichView1");
    m_popup->setCursor(hand);
    m_popup->setAccessibleName(QStringLiteral("Popis trigramu"));
    m_popup->hide();
}

bool TrigramCircle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Only key presses on one of the eight areas are handled; anything else goes to the default
    // filter.
    const auto found = std::find(m_areas.begin(), m_areas.end(), watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad flag is masked out so the keypad's arrows also move; any real modifier leaves the
    // key alone.
    if (found == m_areas.end() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    const int index = int(found - m_areas.begin());
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;  // clockwise
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Seven steps forward modulo eight is one step back: from place 1 (index 0), (0 + 7) % 8 =
        // 7 moves focus to place 8.
        step = 7;  // counterclockwise
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    m_areas[(index + step) % 8]->setFocus(Qt::OtherFocusReason);
    // Returning true keeps the arrow key from the area's own handling.
    return true;
}

void TrigramCircle::updateAccessibleTexts()
{
    const bool fuXi = m_look.arrangement() == TrigramArrangement::FuXi;
    const QString pictureName = fuXi ? QStringLiteral("Kruh trigramů, uspořádání Fu Si")
                                     : QStringLiteral("Kruh trigramů, uspořádání Wen");
    const QString centre = circleCentreText(m_state.circleState, m_state.currentFigure);
    // Each text is set only when it differs, so repeated calls leave the widgets untouched.
    if (m_picture->accessibleName() != pictureName)
        m_picture->setAccessibleName(pictureName);
    if (m_picture->accessibleDescription() != centre)
        m_picture->setAccessibleDescription(centre);

    const CircleState state = m_state.circleState;
    // The lower trigram counts as chosen in every state but Idle, Showing included; the upper one
    // only once both are chosen or a figure is shown.
    const bool lowerChosen = state != CircleState::Idle;
    const bool upperChosen = state == CircleState::BothChosen || state == CircleState::Showing;
    const Trigram lower = lowerTrigram(m_state.currentFigure);
    const Trigram upper = upperTrigram(m_state.currentFigure);
    for (int place = 1; place <= 8; ++place) {
        const Trigram t = trigramAt(place);
        TrigramChoice choice = TrigramChoice::None;
        // A trigram used for both halves, such as Heaven over Heaven, is marked Both at its single
        // place.
        if (lowerChosen && t == lower)
            choice = upperChosen && t == upper ? TrigramChoice::Both : TrigramChoice::Lower;
        else if (upperChosen && t == upper)
            choice = TrigramChoice::Upper;
        ClickArea *area = m_areas[place - 1];
        const QString name = circlePlaceName(place, t, choice);
        QString description = spokenDescription(describe(t, fuXi));
        if (m_blocked)
            description = QStringLiteral("Během házení nelze vybírat. ") + description;
        if (area->accessibleName() != name)
            area->setAccessibleName(name);
        if (area->accessibleDescription() != description)
            area->setAccessibleDescription(description);
    }
}

void TrigramCircle::connectControls()
{
    for (int place = 1; place <= 8; ++place) {
        // place is captured by value per iteration; buttons other than left and right do nothing
        // on a place.
        connect(m_areas[place - 1], &ClickArea::pressed, this, [this, place](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                leftClick(place);
            else if (button == Qt::RightButton)
                showDescription(place);
        });
    }
    connect(m_band, &ClickArea::pressed, this, [this](Qt::MouseButton button) {
        // Left or right on the band hides the pop-up; only left also clears the circle.
        hideDescriptionOn(button);
        if (button == Qt::LeftButton)
            resetCircle();
    });
    connect(m_picture, &PictureBox::pressed, this, &TrigramCircle::hideDescriptionOn);
    connect(m_popup, &DescriptionPopup::clicked, this, &TrigramCircle::hideDescriptionOn);

    // The buttons derive from the hexagram in the viewer, so they can be chained.
    connect(m_buttons[0], &QAbstractButton::clicked, this, [this] { showFigure(nuclearFigure(m_state.currentFigure)); });
    connect(m_buttons[1], &QAbstractButton::clicked, this, [this] { showFigure(oppositeFigure(m_state.currentFigure)); });
    connect(m_buttons[2], &QAbstractButton::clicked, this, [this] { showFigure(reversedFigure(m_state.currentFigure)); });
    // The notes button only emits the current figure and heading; opening the notes is left to
    // whoever connects the signal.
    connect(m_buttons[3], &QAbstractButton::clicked, this,
            [this] { emit notesRequested(m_state.currentFigure, m_state.currentHeading); });
}

QSize TrigramCircle::pictureSize() const
{
    // All line positions in the centre scale with this size.
    return m_picture->pictureSize();
}

void TrigramCircle::place(const MainLayout &layout)
{
    m_picture->setGeometry(layout.circle);
    m_band->setGeometry(layout.band);
    for (int i = 0; i < 8; ++i)
        m_areas[i]->setGeometry(layout.trigramAreas[i]);
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setGeometry(layout.circleButtons[i]);
    // The click areas lie over the picture, the buttons over both, the pop-up over everything.
    for (ClickArea *area : m_areas)
        area->raise();
    // The band goes above the areas; the pop-up is raised over all of them each time
    // showDescription shows it.
    m_band->raise();
    for (PictureButton *button : m_buttons)
        button->raise();
}

void TrigramCircle::hideDescriptionOn(Qt::MouseButton button)
{
    // Other mouse buttons leave the pop-up as it is.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        hideDescription();
}

Trigram TrigramCircle::trigramAt(int place) const
{
    // place runs 1 to 8; both tables are indexed from zero.
    return m_look.arrangement() == TrigramArrangement::FuXi ? kFuXi[place - 1] : kKingWen[place - 1];
}

void TrigramCircle::leftClick(int place)
{
    chooseTrigram(trigramAt(place));
}

void TrigramCircle::chooseTrigram(Trigram t)
{
    hideDescription();
    // While a figure's lines are being thrown the circle takes no choice, though the pop-up is
    // still hidden.
    if (m_state.linesDrawn != 0)
        return;
    // A third click after a full hexagram starts over: the clean picture is reloaded and the click
    // becomes the new lower trigram.
    if (m_state.circleState == CircleState::Showing) {
        reloadPicture();
        m_state.circleState = CircleState::Idle;
    }
    const int h3 = pictureSize().height();
    int base;
    if (m_state.circleState == CircleState::LowerChosen) {
        base = cut(0.49181 * h3);
        setTrigramChanging(m_state.currentFigure, 4, t);
        m_state.circleState = CircleState::BothChosen;
        // upperTrigramChosen comes before the upper lines are drawn, hexagramChosen after them.
        emit upperTrigramChosen();
    } else {
        base = cut(0.58689 * h3);
        setTrigramChanging(m_state.currentFigure, 1, t);
        m_state.circleState = CircleState::LowerChosen;
    }
    for (int line = 1; line <= 3; ++line)
        drawCentreLine(base, line, trigramLineIsYang(t, line));
    if (m_state.circleState == CircleState::BothChosen)
        emit hexagramChosen();
    updateCircleButtons();
    updateAccessibleTexts();
}

// With a 300 by 300 picture: offsets 0, 7 and 15, so a lower trigram's lines lie at y 176, 169 and
// 161, the pen is 5 wide, and a yang line runs from x 139 to 160.
void TrigramCircle::drawCentreLine(int base, int line, bool yang)
{
    const double w3 = pictureSize().width();
    const double h3 = pictureSize().height();
    const int offsets[3] = {0, cut(0.02623 * h3), cut(0.05246 * h3)};
    const int y = base - offsets[line - 1];
    QPainter p(&m_picture->canvas());
    // A flat cap makes each line end exactly at its end points, so yang and yin lines share their
    // outer edges.
    p.setPen(QPen(Qt::black, cut(0.01968 * h3), Qt::SolidLine, Qt::FlatCap));
    const int left = cut(0.46377 * w3);
    const int right = cut(0.53624 * w3);
    if (yang) {
        p.drawLine(left, y, right, y);
    } else {
        // A yin line leaves a gap between x 146 and 153 on a 300-wide picture.
        p.drawLine(left, y, cut(0.48696 * w3), y);
        p.drawLine(cut(0.51305 * w3), y, right, y);
    }
    m_picture->update();
}

void TrigramCircle::drawCircleFigure()
{
    // Showing is set first; this draws over the picture as it is, without reloading it.
    m_state.circleState = CircleState::Showing;
    const int h3 = pictureSize().height();
    const int lowerBase = cut(0.58689 * h3);
    const int upperBase = cut(0.49181 * h3);
    // Positions 1 to 3 use the lower base and 4 to 6 the upper; only OldYang lines are drawn
    // whole, every other value is drawn broken.
    for (int pos = 1; pos <= 6; ++pos)
        drawCentreLine(pos <= 3 ? lowerBase : upperBase, pos <= 3 ? pos : pos - 3,
                       m_state.currentFigure.at(pos) == LineValue::OldYang);
    updateCircleButtons();
    updateAccessibleTexts();
}

void TrigramCircle::resetCircle()
{
    // Reloading the picture is what erases the drawn centre lines.
    reloadPicture();
    m_state.circleState = CircleState::Idle;
    updateCircleButtons();
    updateAccessibleTexts();
}

void TrigramCircle::reloadPicture()
{
    // The picture is fetched for the widget's device pixel ratio, so it is sharp on scaled
    // screens.
    m_picture->setPicture(m_look.circlePicture(m_picture->devicePixelRatioF()));
    updateAccessibleTexts();
}

void TrigramCircle::updateCircleButtons()
{
    const bool showing = m_state.circleState == CircleState::Showing;
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setEnabled(showing);
    // The notes button also stays off while the notes window is open.
    m_buttons[3]->setEnabled(showing && !m_notesOpen);
}

void TrigramCircle::setNotesOpen(bool open)
{
    m_notesOpen = open;
    if (open)
        m_buttons[3]->setEnabled(false);
    else
        updateCircleButtons();  // it comes back only while the circle shows a hexagram
}

void TrigramCircle::setAreasBlocked(bool blocked)
{
    // m_blocked is read only by showDescription and the accessible texts; left clicks are guarded
    // by linesDrawn in chooseTrigram instead.
    m_blocked = blocked;
    const QCursor cursor = hexoraCursor(blocked ? CursorKind::BlockedHand : CursorKind::Hand);
    for (ClickArea *area : m_areas)
        area->setCursor(cursor);
    updateAccessibleTexts();
}

void TrigramCircle::showFigure(const Figure &figure)
{
    // While a figure is being thrown, currentFigure holds its lines, and the circle takes no
    // choice anyway; a panel left open over a consultation must not overwrite them.
    if (m_state.linesDrawn != 0)
        return;
    m_state.currentFigure = figure;
    // From LowerChosen the circle is cleared so the two calls below take the lower and then the
    // upper half; from Showing, chooseTrigram clears it itself.
    if (m_state.circleState == CircleState::LowerChosen)
        resetCircle();
    // These calls pass each half through setTrigramChanging again and emit the same signals as two
    // clicks.
    chooseTrigram(lowerTrigram(figure));
    chooseTrigram(upperTrigram(figure));
}

void TrigramCircle::showHexagram(HexagramNumber hexagram)
{
    // A half-chosen pair on the circle must not take part: the circle is cleared first.
    resetCircle();
    chooseTrigram(lowerTrigramOf(hexagram));
    chooseTrigram(upperTrigramOf(hexagram));
}

void TrigramCircle::showFound(const Figure &figure, const QString &heading)
{
    // While a consultation's lines are being thrown, currentFigure holds them and the circle
    // takes no figure: the found hexagram is then shown in the viewer only.
    if (m_state.linesDrawn != 0)
        return;
    // The heading is kept for the notes button; no choice signal is emitted, and the circle goes
    // straight to Showing.
    m_state.currentFigure = figure;
    m_state.currentHeading = heading;
    drawCircleFigure();
}

void TrigramCircle::setDescriptionLook(const QFont &font, const QColor &text, const QColor &background)
{
    // The pop-up always uses size 10; only the family name follows the document.
    const QFont popupFont(font.family().left(kPopupFontNameLimit), 10);
    m_popup->setDrawingFont(popupFont);
    m_popup->setBackground(background);
    const DescriptionPopup::TextStyle documentStyle{popupFont, text};
    // Appending lands at index 6 only when exactly six styles exist; later calls replace that
    // style in place.
    if (m_popup->styleCount() <= kDocumentTextStyle)
        m_popup->addStyle(documentStyle);
    else
        m_popup->setStyle(kDocumentTextStyle, documentStyle);
}

void TrigramCircle::hideDescription()
{
    m_popup->hide();
    // Clearing empties the text, so a later showDescription starts from no paragraphs.
    m_popup->clear();
    m_popup->setAccessibleDescription(QString());
}

void TrigramCircle::showDescription(int place)
{
    // Only while the areas act: not while a figure is being thrown.
    if (m_blocked || m_state.linesDrawn != 0)
        return;
    // Pixels below each area's top edge, per place 1 to 8; the pop-up also starts 50 pixels left
    // of the area.
    static const int kTopOffsets[8] = {35, 46, 44, 50, 35, 50, 44, 46};

    m_popup->clear();
    const QRect area = m_areas[place - 1]->geometry();
    m_popup->move(area.left() - 50, area.top() + kTopOffsets[place - 1]);
    m_popup->show();
    m_popup->raise();

    const TrigramDescription d = describe(trigramAt(place), m_look.arrangement() == TrigramArrangement::FuXi);
    const int width = m_popup->textWidth(d.measured) + DescriptionPopup::LeftMargin + DescriptionPopup::RightMargin;
    // One line height more than the paragraphs: Thunder's three lines give four line heights.
    const int height = m_popup->textHeight() * (int(d.lines.size()) + 1);
    m_popup->resize(width, height);
    for (const QString &line : d.lines)
        m_popup->addParagraph(line, kDocumentTextStyle);
    // The pop-up's accessible text is the same sentence the place reads out.
    m_popup->setAccessibleDescription(spokenDescription(d));
    m_popup->update();
}
