#include "mainwindow/hexagrampanel.h"

#include "mainwindow/appearance.h"
#include "mainwindow/linedrawing.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/trigramcircle.h"
#include "model/consultationstate.h"
#include "model/hexagram.h"
#include "notes/note.h"
#include "notes/noteswindow.h"
#include "platform/collapsepanel.h"
#include "platform/cursors.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/resourcelookup.h"
#include "platform/tiledpicture.h"

#include "platform/objectnames.h"

#include <QAction>

#include <algorithm>

namespace {

// The panel as it was designed: the picture at (9, 25), the buttons to its right.
constexpr QPoint kPictureAt(9, 25);
constexpr QSize kDevelopingSize(89, 41);
constexpr int kDevelopingTop = 32;
constexpr QSize kFromLinesSize(89, 25);
constexpr int kFromLinesTop = 80;
constexpr QSize kNotesSize(41, 33);
constexpr int kNotesTop = 111;
constexpr QSize kDerivedSize(33, 33);
constexpr int kDerivedTop = 151;
constexpr QPoint kDesignedPlace(336, 248);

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

PictureButton *pictureButton(QWidget *parent, const char *name, const char *picture, const QString &hint)
{
    auto *button = named(new PictureButton(parent), name);
    button->setPicture(ResourceLookup::picture(QLatin1String(picture)));
    button->setToolTip(hint);
    return button;
}

// Only a point within a line's area, not on its edge, selects the line.
bool strictlyInside(const QRect &area, QPoint at)
{
    return !area.isNull() && area.left() < at.x() && at.x() < area.right() && area.top() < at.y()
        && at.y() < area.bottom();
}

} // namespace

HexagramPanel::HexagramPanel(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    CollapsePanel *panel = window.controls().MMCollapsePanel1;
    QWidget *content = panel->content();
    m_background = named(new TiledPicture(content), "TileImage1");
    m_background->setPicture(ResourceLookup::picture(QStringLiteral("PanelPozadi")));
    m_picture = named(new PictureBox(content), "Image4");
    m_developing = textButton(content, "MMExplorerButton2", QStringLiteral("Vývojový hexagram"), Qt::yellow);
    m_fromLines = textButton(content, "MMExplorerButton1", QStringLiteral("Z čar"), Qt::red);
    m_fromLines->setEnabled(false);
    m_nuclear = pictureButton(content, "MMExplorerButton3", "TlacJadroPanel", QStringLiteral("Hexagram jádra"));
    m_opposite = pictureButton(content, "ExplorerButton5", "TlacOpacnePanel", QStringLiteral("Hexagram z opačných čar"));
    m_reversed = pictureButton(content, "ExplorerButton6", "TlacOtocenePanel", QStringLiteral("Hexagram z otočených trigramů"));
    m_notes = pictureButton(content, "ExplorerButton7", "TlacPoznamkyPanel", QStringLiteral("Poznámky"));
    panel->move(kDesignedPlace);

    const QCursor hand = hexoraCursor(CursorKind::Hand);
    const QCursor blocked = hexoraCursor(CursorKind::BlockedHand);
    m_developing->setCursors(hand, blocked);
    m_fromLines->setCursors(hand, blocked);
    for (PictureButton *button : {m_nuclear, m_opposite, m_reversed, m_notes})
        button->setCursors(hand, hand);
    m_picture->setCursor(hexoraCursor(CursorKind::GreenArrow));
    connectControls();
}

void HexagramPanel::connectControls()
{
    const ConsultationState &state = m_window.state();
    // The panel's buttons derive from the consultation's figure, whatever the viewer shows.
    connect(m_developing, &QAbstractButton::clicked, this, [this, &state] { showDerived(developingFigure(state.primaryFigure)); });
    connect(m_fromLines, &QAbstractButton::clicked, this,
            [this, &state] { showDerived(partialDevelopingFigure(state.primaryFigure, state.selectedLines)); });
    connect(m_nuclear, &QAbstractButton::clicked, this, [this, &state] { showDerived(nuclearFigure(state.primaryFigure)); });
    connect(m_opposite, &QAbstractButton::clicked, this, [this, &state] { showDerived(oppositeFigure(state.primaryFigure)); });
    connect(m_reversed, &QAbstractButton::clicked, this, [this, &state] { showDerived(reversedFigure(state.primaryFigure)); });
    connect(m_notes, &QAbstractButton::clicked, this, &HexagramPanel::openPrimaryNotes);

    // The circle's buttons derive from the hexagram in the viewer, so they can be chained.
    const auto &circleButtons = m_window.controls().ExplorerButton;
    connect(circleButtons[0], &QAbstractButton::clicked, this, [this, &state] { showDerived(nuclearFigure(state.currentFigure)); });
    connect(circleButtons[1], &QAbstractButton::clicked, this, [this, &state] { showDerived(oppositeFigure(state.currentFigure)); });
    connect(circleButtons[2], &QAbstractButton::clicked, this, [this, &state] { showDerived(reversedFigure(state.currentFigure)); });
    connect(circleButtons[3], &QAbstractButton::clicked, this, &HexagramPanel::openViewerNotes);

    connect(m_picture, &PictureBox::moved, this, &HexagramPanel::pointerMovedTo);
    connect(m_picture, &PictureBox::pressed, this, [this](Qt::MouseButton, QPoint at) { pressedAt(at); });
    connect(&m_window.appearance(), &Appearance::panelPaperChanged, this, &HexagramPanel::redraw);
    connect(m_window.menu().ZobrazitPanelDH, &QAction::triggered, this, [this] { setPanelVisible(true); });
}

void HexagramPanel::layoutPanel()
{
    const QSize paper = m_window.appearance().panelPaper().size();
    m_picture->setPicture(m_window.appearance().panelPaper());
    m_picture->move(kPictureAt);
    const int pictureRight = kPictureAt.x() + paper.width();

    QSize size(paper.width() + kDevelopingSize.width() + 2 * kPictureAt.x() + 19, paper.height() + 2 * kPictureAt.y());
    m_developing->setGeometry(QRect(QPoint(pictureRight + 16, kDevelopingTop), kDevelopingSize));
    m_fromLines->setGeometry(QRect(QPoint(pictureRight + 16, kFromLinesTop), kFromLinesSize));
    m_notes->setGeometry(QRect(QPoint(m_developing->geometry().right() + 1 - kNotesSize.width(), kNotesTop), kNotesSize));
    int left = pictureRight + 7;
    for (PictureButton *button : {m_nuclear, m_opposite, m_reversed}) {
        button->setGeometry(QRect(QPoint(left, kDerivedTop), kDerivedSize));
        left += kDerivedSize.width() - 1;  // each overlaps its left neighbour by a pixel
    }
    const int lastBottom = m_reversed->geometry().bottom() + 1;
    const int lastRight = m_reversed->geometry().right() + 1;
    if (size.height() < lastBottom)
        size.setHeight(lastBottom + 16);
    if (size.width() < lastRight)
        size.setWidth(lastRight + 16);
    m_background->setGeometry(QRect(QPoint(), size));
    m_background->lower();
    m_window.controls().MMCollapsePanel1->setContentSize(size);
}

void HexagramPanel::redraw()
{
    ConsultationState &state = m_window.state();
    m_window.appearance().loadPanelPaper();
    QImage picture = m_window.appearance().panelPaper();
    m_developing->setEnabled(hasChangingLine(state.primaryFigure));
    state.lineHitAreas = {};

    LineDrawing how;
    how.paperHeight = picture.height();
    how.wideWindow = m_window.centralWidget()->width() > 700;
    for (int pos = 1; pos <= 6; ++pos) {
        const LineValue value = state.primaryFigure.at(pos);
        how.colour = isChanging(value) && state.selectedLines[pos - 1] ? Qt::red : Qt::black;
        const QRect hit = drawLine(picture, value, pos, how);
        if (isChanging(value))
            state.lineHitAreas[pos - 1] = hit;
    }
    m_picture->setPicture(picture);
}

void HexagramPanel::clearSelection()
{
    m_window.state().selectedLines = {};
    updateFromLinesButton();
}

void HexagramPanel::pointerMovedTo(QPoint at)
{
    const auto &areas = m_window.state().lineHitAreas;
    const bool overLine = std::any_of(areas.begin(), areas.end(), [at](const QRect &a) { return strictlyInside(a, at); });
    m_picture->setCursor(hexoraCursor(overLine ? CursorKind::RedArrow : CursorKind::GreenArrow));
}

void HexagramPanel::pressedAt(QPoint at)
{
    ConsultationState &state = m_window.state();
    for (int i = 0; i < 6; ++i) {
        if (strictlyInside(state.lineHitAreas[i], at)) {
            state.selectedLines[i] = !state.selectedLines[i];
            redraw();
        }
    }
    updateFromLinesButton();
}

void HexagramPanel::updateFromLinesButton()
{
    const LineSelection &selected = m_window.state().selectedLines;
    m_fromLines->setEnabled(std::any_of(selected.begin(), selected.end(), [](bool on) { return on; }));
}

void HexagramPanel::showDerived(const Figure &figure)
{
    // While a figure is being thrown, currentFigure holds its lines, and the circle takes no
    // choice anyway; a panel left open over a consultation must not overwrite them.
    if (m_window.state().linesDrawn != 0)
        return;
    m_window.state().currentFigure = figure;
    showInViewer(figure);
}

void HexagramPanel::openPrimaryNotes()
{
    const Figure &primary = m_window.state().primaryFigure;
    m_window.notes().OpenNotes(NoteKey(primary), hexagramHeading(hexagramNumber(primary)));
}

void HexagramPanel::openViewerNotes()
{
    const ConsultationState &state = m_window.state();
    m_window.notes().OpenNotes(NoteKey(state.currentFigure), state.currentHeading);
}

void HexagramPanel::attachNotes(NotesWindow &notes)
{
    connect(&notes, &NotesWindow::opened, this, [this] {
        m_notes->setEnabled(false);
        m_window.controls().ExplorerButton[3]->setEnabled(false);
    });
    // The circle's button comes back only while the circle shows a hexagram.
    connect(&notes, &NotesWindow::closed, this, [this] {
        m_notes->setEnabled(true);
        m_window.circle().updateCircleButtons();
    });
}

void HexagramPanel::setPanelVisible(bool visible)
{
    m_window.controls().MMCollapsePanel1->setVisible(visible);
    if (visible)
        m_window.controls().MMCollapsePanel1->raise();
}

void HexagramPanel::showInViewer(const Figure &figure)
{
    TrigramCircle &circle = m_window.circle();
    if (m_window.state().circleState == CircleState::LowerChosen)
        circle.resetCircle();
    circle.chooseTrigram(lowerTrigram(figure));
    circle.chooseTrigram(upperTrigram(figure));
}
