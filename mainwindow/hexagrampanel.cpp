/*
 * Builds and drives the floating panel that shows the consultation's primary figure on its own
 * paper. The constructor creates the collapse panel, its tiled background, the picture and six
 * buttons, and layoutPanel must then size and place them from the paper's size. redraw paints the
 * six lines with drawLine, colouring selected changing lines red, and stores their hit areas in
 * the shared ConsultationState. Mouse presses, keys and accessibility activations flip entries of
 * selectedLines against those areas. The buttons read primaryFigure and selectedLines when clicked
 * and only emit signals, leaving the derived figure or note to whoever listens.
 */
#include "mainwindow/hexagrampanel.h"

#include "mainwindow/appearance.h"
#include "mainwindow/linedrawing.h"
#include "model/consultationstate.h"
#include "model/hexagram.h"
#include "model/spokentext.h"
#include "platform/collapsepanel.h"
#include "platform/cursors.h"
#include "platform/objectnames.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/resourcelookup.h"
#include "platform/tiledpicture.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// The panel as it was designed: the picture at (9, 25), the buttons to its right.
constexpr QPoint kPictureAt(9, 25);
// Button sizes and tops in logical pixels. Their left edges are not fixed here: layoutPanel
// derives them from the right edge of the paper.
constexpr QSize kDevelopingSize(89, 41);
constexpr int kDevelopingTop = 32;
constexpr QSize kFromLinesSize(89, 25);
constexpr int kFromLinesTop = 80;
constexpr QSize kNotesSize(41, 33);
constexpr int kNotesTop = 111;
constexpr QSize kDerivedSize(33, 33);
constexpr int kDerivedTop = 151;
// Where the panel stands on the table after construction, until moveTo places it elsewhere.
constexpr QPoint kDesignedPlace(336, 248);
constexpr int kCaptionHeight = 18;

// Makes a bold, word-wrapped text button in the given colour, with the given object name.
PictureButton *textButton(QWidget *parent, const char *name, const QString &text, const QColor &colour)
{
    auto *button = named(new PictureButton(parent), name);
    button->setText(text);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setTextColor(colour);
    button->setWordWrap(true);
    return button;
}

// The picture is loaded at the parent's device pixel ratio so it stays sharp on dense screens. The
// hint serves as both tooltip and accessible name, because the button carries no text.
PictureButton *pictureButton(QWidget *parent, const char *name, const char *picture, const QString &hint)
{
    auto *button = named(new PictureButton(parent), name);
    button->setPicture(ResourceLookup::picture(QLatin1String(picture), parent->devicePixelRatioF()));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

// Only a point within a line's area, not on its edge, selects the line.
bool strictlyInside(const QRect &area, QPoint at)
{
    // isNull rejects the empty rect that unchanging lines keep, so they never match. right() and
    // bottom() are the last pixels inside, so for a rect spanning (10,20) to (50,30) only x 11..49
    // and y 21..29 count.
    return !area.isNull() && area.left() < at.x() && at.x() < area.right() && area.top() < at.y()
        && at.y() < area.bottom();
}

} // namespace

HexagramPanel::HexagramPanel(QWidget *table, ConsultationState &state, const Appearance &look, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_look(look)
    , m_panel(named(new CollapsePanel(table), "MMCollapsePanel1"))
{
    m_panel->setCaption(QStringLiteral("Doplňkový hexagram"));
    // Stays hidden until showReading or setPanelVisible shows it.
    m_panel->hide();
    const qreal density = m_panel->devicePixelRatioF();
    // The caption keeps above the header's gold line, the band's last two rows.
    m_panel->setHeaderPictures(ResourceLookup::picture(QStringLiteral("PanelZahlavi"), density), kCaptionHeight,
                               ResourceLookup::picture(QStringLiteral("PanelSbalit"), density),
                               ResourceLookup::picture(QStringLiteral("PanelZavrit"), density));
    // Every control is a child of the panel's content widget, not of the panel itself.
    QWidget *content = m_panel->content();
    m_background = named(new TiledPicture(content), "TileImage1");
    m_background->setPicture(ResourceLookup::picture(QStringLiteral("PanelPozadi"), density));
    m_picture = named(new PictureBox(content), "Image4");
    m_developing = textButton(content, "MMExplorerButton2", QStringLiteral("Vývojový hexagram"), Qt::yellow);
    m_fromLines = textButton(content, "MMExplorerButton1", QStringLiteral("Z čar"), Qt::red);
    // Disabled because no line is selected yet; updateFromLinesButton enables it once one is.
    m_fromLines->setEnabled(false);
    m_nuclear = pictureButton(content, "MMExplorerButton3", "TlacJadroPanel", QStringLiteral("Hexagram jádra"));
    m_opposite = pictureButton(content, "ExplorerButton5", "TlacOpacnePanel", QStringLiteral("Hexagram z opačných čar"));
    m_reversed = pictureButton(content, "ExplorerButton6", "TlacOtocenePanel", QStringLiteral("Hexagram z otočených trigramů"));
    m_notes = pictureButton(content, "ExplorerButton7", "TlacPoznamkyPanel", QStringLiteral("Poznámky"));
    m_panel->move(kDesignedPlace);

    const QCursor hand = hexoraCursor(CursorKind::Hand);
    const QCursor blocked = hexoraCursor(CursorKind::BlockedHand);
    // The two text buttons are the ones redraw and updateFromLinesButton enable and disable, so
    // they get the blocked hand as their second cursor; the picture buttons get the plain hand for
    // both.
    m_developing->setCursors(hand, blocked);
    m_fromLines->setCursors(hand, blocked);
    for (PictureButton *button : {m_nuclear, m_opposite, m_reversed, m_notes})
        button->setCursors(hand, hand);
    m_picture->setCursor(hexoraCursor(CursorKind::GreenArrow));
    // TabFocus lets the keyboard reach the picture, and the event filter installed below sees its
    // key presses before the picture does.
    m_picture->setFocusPolicy(Qt::TabFocus);
    m_picture->setAccessibleName(QStringLiteral("Obrázek hexagramu"));
    m_picture->installEventFilter(this);
    // The lines are there from the start, so that a screen reader knows the picture as a list.
    updateAccessibleLines();
    connectControls();
}

// Acts only on key presses to the picture without modifiers; a keypad flag alone still counts, so
// the numeric keypad's arrows work. Everything else goes to the default filter.
bool HexagramPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_picture || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // Line 1 is the lowest: Up goes to the line above it.
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        m_keyboardLine = std::min(6, m_keyboardLine + 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        m_keyboardLine = std::max(1, m_keyboardLine - 1);
        break;
    case Qt::Key_Home:
        m_keyboardLine = 1;
        break;
    case Qt::Key_End:
        m_keyboardLine = 6;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so holding Space toggles the line once rather than flipping it
        // on and off. The key is consumed either way.
        if (!key->isAutoRepeat())
            toggleLine(m_keyboardLine);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
    // Only movement keys reach this point: the current line changed, so the parts are republished
    // with the new current index.
    updateAccessibleLines();
    return true;
}

// Publishes one accessible part per position 1 to 6, holding its spoken text, its rectangle,
// whether it can be selected and whether it is selected. The keyboard line, converted to a 0-based
// index, becomes the current part.
void HexagramPanel::updateAccessibleLines()
{
    const Figure &primary = m_state.primaryFigure;
    QList<AccessiblePart> lines;
    for (int pos = 1; pos <= 6; ++pos) {
        const LineValue value = primary.at(pos);
        const bool changing = isChanging(value);
        const bool selected = m_state.selectedLines[pos - 1];
        // An unchanging line has no hit area; it is told where it is drawn all the same.
        const QRect hitArea = m_state.lineHitAreas[pos - 1];
        const QRect area = hitArea.isNull() ? lineArea(pos, m_picture->pictureSize()) : hitArea;
        // changing && selected keeps a selection left on an unchanging line from being reported as
        // selected.
        lines.append({panelLineText(pos, value, selected), area, changing, changing && selected});
    }
    m_picture->setAccessibleParts(lines, m_keyboardLine - 1);
    const QString description = panelPictureDescription(primary, m_state.selectedLines);
    // The description is replaced only when its text differs from the current one.
    if (m_picture->accessibleDescription() != description)
        m_picture->setAccessibleDescription(description);
}

void HexagramPanel::toggleLine(int position)
{
    // Positions outside 1..6 and unchanging lines are ignored, so Space on a plain yin or yang
    // line does nothing. Otherwise redraw repaints the line's colour and republishes the parts.
    if (position < 1 || position > 6 || !isChanging(m_state.primaryFigure.at(position)))
        return;
    m_state.selectedLines[position - 1] = !m_state.selectedLines[position - 1];
    redraw();
    updateFromLinesButton();
}

void HexagramPanel::connectControls()
{
    // The panel's buttons derive from the consultation's figure, whatever the viewer shows.
    const Figure &primary = m_state.primaryFigure;
    // primary refers into m_state, so each click uses the figure as it is at that moment, not as
    // it was when connected.
    connect(m_developing, &QAbstractButton::clicked, this, [this, &primary] { emit showRequested(developingFigure(primary)); });
    // Uses the selection at click time; this button is enabled only while some line is selected.
    connect(m_fromLines, &QAbstractButton::clicked, this,
            [this, &primary] { emit showRequested(partialDevelopingFigure(primary, m_state.selectedLines)); });
    connect(m_nuclear, &QAbstractButton::clicked, this, [this, &primary] { emit showRequested(nuclearFigure(primary)); });
    connect(m_opposite, &QAbstractButton::clicked, this, [this, &primary] { emit showRequested(oppositeFigure(primary)); });
    connect(m_reversed, &QAbstractButton::clicked, this, [this, &primary] { emit showRequested(reversedFigure(primary)); });
    connect(m_notes, &QAbstractButton::clicked, this,
            [this, &primary] { emit notesRequested(primary, hexagramHeading(hexagramNumber(primary))); });

    connect(m_picture, &PictureBox::moved, this, &HexagramPanel::pointerMovedTo);
    connect(m_picture, &PictureBox::pressed, this, [this](Qt::MouseButton, QPoint at) { pressedAt(at); });
    // partActivated counts parts from 0, while line positions count from 1.
    connect(m_picture, &PictureBox::partActivated, this, [this](int index) { toggleLine(index + 1); });
}

// Everything is placed from the paper's logical size. Content width is the paper, the developing
// button, the picture's left margin twice and 19 more; height is the paper plus the top margin
// twice. A 200 by 161 paper gives 200 + 89 + 18 + 19 = 326 by 161 + 50 = 211.
void HexagramPanel::layoutPanel()
{
    m_picture->setPicture(m_look.panelPaper(m_picture->devicePixelRatioF()));
    m_picture->move(kPictureAt);
    const QSize paper = m_picture->pictureSize();
    const int pictureRight = kPictureAt.x() + paper.width();

    QSize size(paper.width() + kDevelopingSize.width() + 2 * kPictureAt.x() + 19, paper.height() + 2 * kPictureAt.y());
    m_developing->setGeometry(QRect(QPoint(pictureRight + 16, kDevelopingTop), kDevelopingSize));
    m_fromLines->setGeometry(QRect(QPoint(pictureRight + 16, kFromLinesTop), kFromLinesSize));
    // Notes is right-aligned with the developing button: that button's right() is its last pixel,
    // hence + 1, less the notes width.
    m_notes->setGeometry(QRect(QPoint(m_developing->geometry().right() + 1 - kNotesSize.width(), kNotesTop), kNotesSize));
    int left = pictureRight + 7;
    // The three derived-figure buttons start 7 pixels right of the paper. With pictureRight 209
    // their lefts are 216, 248 and 280.
    for (PictureButton *button : {m_nuclear, m_opposite, m_reversed}) {
        button->setGeometry(QRect(QPoint(left, kDerivedTop), kDerivedSize));
        left += kDerivedSize.width() - 1;  // each overlaps its left neighbour by a pixel
    }
    const int lastBottom = m_reversed->geometry().bottom() + 1;
    const int lastRight = m_reversed->geometry().right() + 1;
    // The size grows only if the last derived button reaches past it, then adding a 16 pixel
    // margin. With a paper height of 161, the height of 211 already exceeds 151 + 33 = 184, so it
    // is kept.
    if (size.height() < lastBottom)
        size.setHeight(lastBottom + 16);
    if (size.width() < lastRight)
        size.setWidth(lastRight + 16);
    m_background->setGeometry(QRect(QPoint(), size));
    // Lowered so the background lies behind the picture and buttons.
    m_background->lower();
    m_panel->setContentSize(size);
    // Republished because the picture size, which unchanging lines fall back to for their areas,
    // is only known now.
    updateAccessibleLines();
}

QPoint HexagramPanel::position() const
{
    return m_panel->pos();
}

void HexagramPanel::moveTo(QPoint position)
{
    m_panel->move(position);
}

void HexagramPanel::raise()
{
    m_panel->raise();
}

void HexagramPanel::redraw()
{
    // A fresh paper each time, so earlier lines and marks vanish.
    QImage picture = m_look.panelPaper(m_picture->devicePixelRatioF());
    // Vývojový hexagram needs at least one changing line.
    m_developing->setEnabled(hasChangingLine(m_state.primaryFigure));
    // Cleared first, so only lines changing in this figure get an area; the others stay null.
    m_state.lineHitAreas = {};

    LineDrawing how;
    // drawLine takes the paper height from here and the width from the image itself.
    how.paperHeight = int(picture.deviceIndependentSize().height());
    how.wideWindow = m_wideTable;
    for (int pos = 1; pos <= 6; ++pos) {
        const LineValue value = m_state.primaryFigure.at(pos);
        // Only a selected changing line is red; a selection left on any other line is drawn black.
        how.colour = isChanging(value) && m_state.selectedLines[pos - 1] ? Qt::red : Qt::black;
        const QRect hit = drawLine(picture, value, pos, how);
        if (isChanging(value))
            m_state.lineHitAreas[pos - 1] = hit;
    }
    m_picture->setPicture(picture);
    updateAccessibleLines();
}

void HexagramPanel::clearSelection()
{
    // The picture is not repainted here; lines drawn red keep their colour until the next redraw.
    m_state.selectedLines = {};
    updateFromLinesButton();
    updateAccessibleLines();
}

void HexagramPanel::pointerMovedTo(QPoint at)
{
    const auto &areas = m_state.lineHitAreas;
    // The red arrow shows only strictly inside a changing line's area; with all areas null, as
    // before any drawing, the cursor stays green.
    const bool overLine = std::any_of(areas.begin(), areas.end(), [at](const QRect &a) { return strictlyInside(a, at); });
    m_picture->setCursor(hexoraCursor(overLine ? CursorKind::RedArrow : CursorKind::GreenArrow));
}

void HexagramPanel::pressedAt(QPoint at)
{
    // Every area containing the point flips its line and redraws. A press outside all of them
    // changes nothing, but Z čar is still re-evaluated.
    for (int i = 0; i < 6; ++i) {
        if (strictlyInside(m_state.lineHitAreas[i], at)) {
            m_state.selectedLines[i] = !m_state.selectedLines[i];
            redraw();
        }
    }
    updateFromLinesButton();
}

void HexagramPanel::updateFromLinesButton()
{
    const LineSelection &selected = m_state.selectedLines;
    m_fromLines->setEnabled(std::any_of(selected.begin(), selected.end(), [](bool on) { return on; }));
}

void HexagramPanel::setNotesOpen(bool open)
{
    m_notes->setEnabled(!open);
}

void HexagramPanel::setPanelVisible(bool visible)
{
    // Raised when shown, so it stands above the other controls on the table.
    m_panel->setVisible(visible);
    if (visible)
        m_panel->raise();
}

bool HexagramPanel::isPanelVisible() const
{
    return m_panel->isVisible();
}

void HexagramPanel::showReading(bool present)
{
    // Drawn before being shown, so the panel never appears with the previous figure's lines;
    // without a reading it is only hidden, and its picture is kept.
    if (present)
        redraw();
    setPanelVisible(present);
}

bool HexagramPanel::canBeShownAgain() const
{
    return m_state.readingPresent && !m_panel->isVisible();
}

void HexagramPanel::reloadPaper()
{
    // Without a reading the new paper is picked up anyway, because redraw fetches it from m_look
    // each time.
    if (m_state.readingPresent)
        redraw();
}
