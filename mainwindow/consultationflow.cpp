#include "mainwindow/consultationflow.h"

#include "book/reading.h"
#include "documents/documentprinting.h"
#include "documents/documentwindows.h"
#include "documents/hexagrammarker.h"
#include "mainwindow/appearance.h"
#include "mainwindow/hexagrampanel.h"
#include "mainwindow/linedrawing.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/trigramcircle.h"
#include "model/coins.h"
#include "platform/clock.h"
#include "platform/cursors.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Frames of the coin strips where a coin lies with one face up. By computer frame 0 shows the
// inscribed face (2) and frame 6 the plain one (3); by hand frame 0 shows "1" (3) and frame 6
// the ornamented face (2).
constexpr int kFaceDownFrame = 0;
constexpr int kFaceUpFrame = 6;
// A turn by hand takes this many ticks of Timer1.
constexpr int kTurnTicks = 6;
constexpr int kLinesInFigure = 6;
// The fifth line is where a document that has a file is offered for writing.
constexpr int kWriteQuestionLine = 5;
// Client widths above this draw the ring of an old yang line in its wide-window box.
constexpr int kWideWindow = 700;

const QString NewDocumentWord = QStringLiteral("Nový");

// Exactly the given modifier among Shift, Ctrl, Alt and Meta (the keypad flag is no modifier).
bool exactly(Qt::KeyboardModifiers held, Qt::KeyboardModifier modifier)
{
    const Qt::KeyboardModifiers relevant =
        held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return relevant == modifier;
}

} // namespace

ConsultationFlow::ConsultationFlow(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    MainControls &c = window.controls();
    MainMenu &m = window.menu();
    for (int k = 1; k <= 3; ++k)
        connect(c.Button[k - 1], &QPushButton::clicked, this, [this, k] { coinButtonClicked(k); });
    connect(c.Timer1, &QTimer::timeout, this, &ConsultationFlow::animationTick);
    connect(c.Image2, &PictureBox::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            paperClicked();
    });
    connect(m.Zrusit1, &QAction::triggered, this, &ConsultationFlow::cancelConsultation);
    connect(m.Pocitacem, &QAction::triggered, this, &ConsultationFlow::chooseThrowByComputer);
    connect(m.Rucne, &QAction::triggered, this, &ConsultationFlow::chooseThrowByHand);
    // Every key release reaches the application first; only those of the main window's own
    // top-level window are ours (see eventFilter).
    qApp->installEventFilter(this);
}

bool ConsultationFlow::byComputer() const
{
    return m_window.menu().Pocitacem->isChecked();
}

void ConsultationFlow::setPaperTakesClicks(bool takes)
{
    m_paperTakesClicks = takes;
    m_window.controls().Image2->setCursor(hexoraCursor(takes ? CursorKind::Hand : CursorKind::BlockedHand));
}

bool ConsultationFlow::anyCoinTurning() const
{
    for (const Coin &coin : m_window.state().coins)
        if (coin.state == CoinState::Moving || coin.state == CoinState::MovingBack)
            return true;
    return false;
}

void ConsultationFlow::setUpThrowMode()
{
    ConsultationState &state = m_window.state();
    MainControls &c = m_window.controls();
    const bool computer = byComputer();
    // A coin spinning when the mode is set up again (a cancel mid-throw) stops where it lies.
    for (FrameStripPicture *coin : c.AnimatedImage)
        coin->stopSpin();
    c.Timer1->stop();
    m_window.appearance().loadCoinStrips();
    for (Coin &coin : state.coins) {
        coin.state = CoinState::Still;
        coin.coinValue = computer ? 0 : 3;
    }
    setPaperTakesClicks(!computer);
    if (!computer)
        m_window.setCoinButtonsEnabled(true);
}

void ConsultationFlow::chooseThrowByComputer()
{
    m_window.menu().Pocitacem->setChecked(true);
    m_window.menu().Rucne->setChecked(false);
    setUpThrowMode();
}

void ConsultationFlow::chooseThrowByHand()
{
    m_window.menu().Rucne->setChecked(true);
    m_window.menu().Pocitacem->setChecked(false);
    setUpThrowMode();
}

void ConsultationFlow::coinButtonClicked(int k)
{
    ConsultationState &state = m_window.state();
    MainControls &c = m_window.controls();
    Coin &coin = state.coins[k - 1];
    FrameStripPicture *picture = c.AnimatedImage[k - 1];
    const bool computer = byComputer();

    if (computer) {
        // Once a coin has been thrown by computer the mode stays until a new figure or a cancel.
        state.throwStarted = true;
        m_window.setThrowModeMenuEnabled(false);
        picture->startSpin();
    }
    if (!c.Timer1->isActive())
        c.Timer1->start();
    state.animationTick = 0;
    const QTime now = m_window.services().clock->timeOfDay();
    const int units = clockUnits(now.second(), now.msec());

    if (coin.state == CoinState::Still) {
        if (computer)
            coin.spinStart = units;
        else
            coin.coinValue = 2;
        coin.state = CoinState::Moving;
        return;
    }
    if (!computer) {
        coin.coinValue = 3;
        coin.state = CoinState::MovingBack;
        return;
    }
    // The second click by computer: the parity of the time between the clicks decides.
    coin.coinValue = quint8(coinValueForSpin(coin.spinStart, units));
    picture->stopSpin();
    picture->setFrame(coin.coinValue == 2 ? kFaceDownFrame : kFaceUpFrame);
    coin.state = CoinState::Still;
    state.animationTick = 0;
    c.Button[k - 1]->setEnabled(false);
    recordThrow();
}

void ConsultationFlow::animationTick()
{
    ConsultationState &state = m_window.state();
    MainControls &c = m_window.controls();
    if (!byComputer()) {
        ++state.animationTick;  // one byte: wraps from 255 to 0
        const int tick = state.animationTick;
        for (int k = 0; k < 3; ++k) {
            Coin &coin = state.coins[k];
            if (coin.state == CoinState::Moving) {
                c.AnimatedImage[k]->setFrame(tick);
                if (tick == kTurnTicks)
                    coin.state = CoinState::Turned;
            } else if (coin.state == CoinState::MovingBack) {
                c.AnimatedImage[k]->setFrame(kTurnTicks - tick);
                if (tick == kTurnTicks)
                    coin.state = CoinState::Still;
            }
        }
    }
    // Nothing turns: the timer rests until the next coin click starts it again from tick 0.
    if (!anyCoinTurning())
        c.Timer1->stop();
}

void ConsultationFlow::drawOnPaper(int position, int value)
{
    PictureBox *paper = m_window.controls().Image2;
    LineDrawing how;
    how.paperHeight = paper->picture().height();
    how.wideWindow = m_window.centralWidget()->width() > kWideWindow;
    drawLine(paper->canvas(), lineFromDigit(value), position, how);
    paper->update();
}

void ConsultationFlow::recordThrow()
{
    ConsultationState &state = m_window.state();
    MainMenu &m = m_window.menu();
    m.Zrusit1->setEnabled(true);
    for (const Coin &coin : state.coins)
        if (coin.coinValue == 0)
            return;  // the line is not complete yet

    m_window.setCoinButtonsEnabled(true);
    int sum = 0;
    for (const Coin &coin : state.coins)
        sum += coin.coinValue;

    // Coins enabled again after a finished figure (another document shown, the mode set up anew)
    // start a new figure; its lines must not be drawn over the old ones.
    if (state.linesDrawn == 0 && m_paperHoldsFinishedFigure) {
        m_window.appearance().loadLinePaper();
        m_paperHoldsFinishedFigure = false;
    }
    const int n = ++state.linesDrawn;
    state.currentFigure.set(n, lineFromDigit(sum));
    drawOnPaper(n, sum);
    if (byComputer())
        for (Coin &coin : state.coins)
            coin.coinValue = 0;

    // While lines are thrown the circle and the contents would overwrite the figure under way.
    m_window.circle().setAreasBlocked(true);
    m_window.circle().resetCircle();
    m_window.setLinePaperMenuEnabled(false);
    m_window.setBookContentsEnabled(false);

    const auto &buttons = m_window.controls().Button;
    const bool coinsEnabled = std::all_of(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->isEnabled(); });
    const QString caption = m_window.windowTitle();
    if (n == kWriteQuestionLine && coinsEnabled && caption.mid(8, 4) != NewDocumentWord)
        m_window.services().prompts->information(QStringLiteral("Zapsat do souboru  ") + caption.mid(7) + u'?');

    if (n < kLinesInFigure)
        return;
    state.linesDrawn = 0;
    m_window.setCoinButtonsEnabled(false);
    setPaperTakesClicks(false);
    m_paperHoldsFinishedFigure = true;
    state.primaryFigure = state.currentFigure;
    m_window.panel().redraw();
    writeReading();
    m_window.circle().setAreasBlocked(false);
    m_window.setBookContentsEnabled(true);
    m.Zrusit1->setEnabled(false);
    m_window.panel().setPanelVisible(true);
}

void ConsultationFlow::paperClicked()
{
    if (!byComputer() && m_paperTakesClicks)
        recordThrow();
}

void ConsultationFlow::writeReading()
{
    ConsultationState &state = m_window.state();
    DocumentWindows &documents = m_window.documents();
    const MainMenu &m = m_window.menu();

    documents.storeCurrentWindow();
    QStringList lines = documents.currentSlot().lines;
    // A document that already carries a figure (a reading finished into it while it was shown)
    // gets the new figure's marker instead; two marker lines would show the first as text.
    if (!lines.isEmpty() && HexagramMarker::isMentionedIn(lines.first()))
        lines.removeFirst();

    const ReadingOptions options{m.VvojHexagram->isChecked(), m.VykladDH->isChecked()};
    const ConsultationReading reading = appendConsultationReading(lines, state.primaryFigure, options);
    state.currentFigure = reading.currentFigure;
    state.currentHeading = reading.heading;

    documents.setEditorLines(lines);
    QTextEdit *editor = m_window.controls().RichEdit2;
    QTextCursor caret = editor->textCursor();
    caret.movePosition(QTextCursor::Start);
    editor->setTextCursor(caret);

    lines.prepend(hexagramMarkerLine(state.primaryFigure));
    documents.currentSlot().lines = lines;
    state.readingPresent = true;
    documents.markModified();
    m_window.appearance().playChosenSound();
}

void ConsultationFlow::newConsultation()
{
    m_window.panel().clearSelection();
    if (!m_window.documents().openNewDocument())
        return;  // nine documents open: the figure under way stays as it is
    resetConsultation();
}

void ConsultationFlow::cancelConsultation()
{
    resetConsultation();
    m_window.menu().Zrusit1->setEnabled(false);
    m_window.state().throwStarted = false;
}

void ConsultationFlow::resetConsultation()
{
    ConsultationState &state = m_window.state();
    MainMenu &m = m_window.menu();
    state.throwStarted = false;

    m_window.setCoinButtonsEnabled(true);
    m.Pocitacem->setEnabled(true);
    m.Rucne->setEnabled(true);
    m_window.setThrowModeMenuEnabled(true);
    m_window.setLinePaperMenuEnabled(true);

    for (Coin &coin : state.coins)
        coin.state = CoinState::Still;
    setUpThrowMode();

    m_window.appearance().loadLinePaper();
    m_paperHoldsFinishedFigure = false;
    state.lineHitAreas = {};
    m_window.panel().setPanelVisible(false);
    state.readingPresent = false;
    state.linesDrawn = 0;

    m_window.circle().setAreasBlocked(false);
    m_window.setBookContentsEnabled(true);
}

bool ConsultationFlow::abortPrintJobIfRunning()
{
    return m_window.printing().abortPrinting();
}

bool ConsultationFlow::keyReleased(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool exactlyCtrl = exactly(held, Qt::ControlModifier);
    const bool exactlyAlt = exactly(held, Qt::AltModifier);
    const int key = event->key();

    if (key >= Qt::Key_F1 && key <= Qt::Key_F8) {
        const int place = key - Qt::Key_F1 + 1;
        // Alt+F4 closes windows, so F4 steps back for Alt rather than for Ctrl: Ctrl+F4 is a
        // click and a description at once.
        const bool click = place == 4 ? !exactlyAlt : !exactlyCtrl;
        if (click)
            m_window.circle().leftClick(place);
        if (exactlyCtrl)
            m_window.circle().showDescription(place);
        return click || exactlyCtrl;
    }
    switch (key) {
    case Qt::Key_F9:
        if (exactlyCtrl)
            return false;
        m_window.closeBookWindowsByF9();
        return true;
    case Qt::Key_F12:
        paperClicked();
        return true;
    case Qt::Key_Escape:
        if (abortPrintJobIfRunning())
            m_window.services().prompts->information(QStringLiteral("Tisk byl zrušen."));
        else if (m_window.menu().Zrusit1->isEnabled())
            cancelConsultation();
        m_window.circle().hideDescription();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab is still the Tab key
        m_window.focusBookWindowsByTab();
        return true;
    default:
        return false;
    }
}

bool ConsultationFlow::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches the top-level window before Qt hands it to the focused control and
    // then up its parents; taking it at the window sees every release exactly once. Holding a
    // key down repeats presses and releases, but counts as one release.
    if (event->type() == QEvent::KeyRelease && watched == m_window.windowHandle()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            keyReleased(key);
    }
    return false;
}
