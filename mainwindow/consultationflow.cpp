#include "mainwindow/consultationflow.h"

#include "documents/documentwindows.h"
#include "mainwindow/appearance.h"
#include "mainwindow/coinbutton.h"
#include "mainwindow/linedrawing.h"
#include "mainwindow/mainlayout.h"
#include "model/consultationstate.h"
#include "model/spokentext.h"
#include "platform/clock.h"
#include "platform/cursors.h"
#include "platform/framestrippicture.h"
#include "platform/objectnames.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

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

constexpr int kCoinTurnInterval = 50;
constexpr int kSpinInterval = 20;
constexpr int kFastSpinInterval = 5;

} // namespace

ConsultationFlow::ConsultationFlow(QWidget *table, ConsultationState &state, DocumentWindows &documents,
                                   const Appearance &look, Prompts &prompts, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_documents(documents)
    , m_look(look)
    , m_prompts(prompts)
    , m_clock(clock)
    , m_paper(named(new PictureBox(table), "Image2"))
    , m_turnTimer(named(new QTimer(this), "Timer1"))
{
    for (int k = 1; k <= 3; ++k) {
        FrameStripPicture *coin = named(new FrameStripPicture(table), QStringLiteral("AnimatedImage%1").arg(k));
        coin->setAnimationInterval(kSpinInterval);
        connect(coin, &FrameStripPicture::pressed, this, &ConsultationFlow::pressed);
        m_coins[k - 1] = coin;

        auto *button = named(new CoinButton(QStringLiteral("&%1").arg(k), table), QStringLiteral("Button%1").arg(k));
        // Tab reaches the buttons; a click leaves the focus in the document.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, [this, k] { coinButtonClicked(k); });
        m_coinButtons[k - 1] = button;
    }
    m_paper->setToolTip(QStringLiteral("Vykreslit čáru"));
    m_paper->setFocusPolicy(Qt::TabFocus);
    m_paper->installEventFilter(this);
    connect(m_paper, &PictureBox::pressed, this, [this](Qt::MouseButton button) {
        emit pressed(button);
        if (button == Qt::LeftButton)
            paperClicked();
    });
    m_turnTimer->setInterval(kCoinTurnInterval);
    connect(m_turnTimer, &QTimer::timeout, this, &ConsultationFlow::animationTick);
    updateCoinTexts();
    updatePaperTexts();
}

bool ConsultationFlow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_paper && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (plain && press) {
            if (!key->isAutoRepeat())
                paperClicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ConsultationFlow::updateCoinTexts()
{
    const bool computer = byComputer();
    for (int k = 0; k < 3; ++k) {
        const Coin &coin = m_state.coins[k];
        const bool spinning = m_coins[k]->isSpinning();
        const bool turning = spinning || coin.state == CoinState::Moving || coin.state == CoinState::MovingBack;
        const QString side = coinText(k + 1, coin.coinValue, turning);
        if (m_coins[k]->accessibleName() != side)
            m_coins[k]->setAccessibleName(side);
        const QString action = coinButtonText(k + 1, computer, spinning);
        if (m_coinButtons[k]->accessibleName() != action)
            m_coinButtons[k]->setAccessibleName(action);
        if (m_coinButtons[k]->accessibleDescription() != side)
            m_coinButtons[k]->setAccessibleDescription(side);
    }
}

void ConsultationFlow::updatePaperTexts()
{
    QString name = paperName(m_paperFigure, m_linesOnPaper);
    if (m_readingOnPaper)
        name += QStringLiteral(". ") + readingWrittenText(m_paperFigure);
    const QString description = paperDescription(m_paperFigure, m_linesOnPaper);
    // The lines first: a screen reader that speaks the new name reads the finished list with it.
    if (m_paper->accessibleDescription() != description)
        m_paper->setAccessibleDescription(description);
    if (m_paper->accessibleName() != name)
        m_paper->setAccessibleName(name);
}

QSize ConsultationFlow::paperSize() const
{
    return m_paper->pictureSize();
}

void ConsultationFlow::place(const MainLayout &layout, bool wideTable)
{
    m_wideTable = wideTable;
    for (int k = 0; k < 3; ++k) {
        m_coins[k]->move(layout.coins[k].topLeft());
        m_coinButtons[k]->setGeometry(layout.coinButtons[k]);
    }
    m_paper->setGeometry(layout.paper);
}

void ConsultationFlow::setThrowMode(ThrowMode mode)
{
    m_mode = mode;
    setUpThrowMode();
}

void ConsultationFlow::setFastRotation(bool fast)
{
    for (FrameStripPicture *coin : m_coins)
        coin->setAnimationInterval(fast ? kFastSpinInterval : kSpinInterval);
}

void ConsultationFlow::setCoinButtonsEnabled(bool enabled)
{
    for (QPushButton *button : m_coinButtons)
        button->setEnabled(enabled);
}

void ConsultationFlow::setCanCancel(bool can)
{
    m_canCancel = can;
    emit cancelAvailable(can);
}

void ConsultationFlow::setPaperTakesClicks(bool takes)
{
    m_paperTakesClicks = takes;
    m_paper->setCursor(hexoraCursor(takes ? CursorKind::Hand : CursorKind::BlockedHand));
}

void ConsultationFlow::setReadingPresent(bool present)
{
    m_state.readingPresent = present;
    emit readingPresentChanged(present);
}

bool ConsultationFlow::anyCoinTurning() const
{
    return std::any_of(m_state.coins.begin(), m_state.coins.end(), [](const Coin &coin) {
        return coin.state == CoinState::Moving || coin.state == CoinState::MovingBack;
    });
}

void ConsultationFlow::reloadCoinStrips()
{
    const CoinStrip strip = m_look.coinStrip(m_mode, m_coins[0]->devicePixelRatioF());
    for (FrameStripPicture *coin : m_coins) {
        const int frame = coin->frame();
        coin->setStrip(strip.picture, strip.frames);
        coin->setFrame(frame);
    }
}

void ConsultationFlow::reloadPaper()
{
    m_paper->setPicture(m_look.linePaper(m_paper->devicePixelRatioF()));
    m_linesOnPaper = 0;
    m_readingOnPaper = false;
    updatePaperTexts();
}

void ConsultationFlow::setUpThrowMode()
{
    const bool computer = byComputer();
    // A coin spinning when the mode is set up again (a cancel mid-throw) stops where it lies.
    for (FrameStripPicture *coin : m_coins)
        coin->stopSpin();
    m_turnTimer->stop();
    const CoinStrip strip = m_look.coinStrip(m_mode, m_coins[0]->devicePixelRatioF());
    for (FrameStripPicture *coin : m_coins) {
        coin->setStrip(strip.picture, strip.frames);
        coin->setFrame(0);
    }
    for (Coin &coin : m_state.coins) {
        coin.state = CoinState::Still;
        coin.coinValue = computer ? 0 : 3;
    }
    setPaperTakesClicks(!computer);
    if (!computer)
        setCoinButtonsEnabled(true);
    updateCoinTexts();
}

void ConsultationFlow::coinButtonClicked(int k)
{
    Coin &coin = m_state.coins[k - 1];
    FrameStripPicture *picture = m_coins[k - 1];
    const bool computer = byComputer();

    if (computer) {
        // Once a coin has been thrown by computer the mode stays until a new figure or a cancel.
        m_state.throwStarted = true;
        emit throwModeLocked(true);
        picture->startSpin();
    }
    if (!m_turnTimer->isActive())
        m_turnTimer->start();
    m_state.animationTick = 0;
    const QTime now = m_clock.timeOfDay();
    const int units = clockUnits(now.second(), now.msec());

    if (coin.state == CoinState::Still) {
        if (computer)
            coin.spinStart = units;
        else
            coin.coinValue = 2;
        coin.state = CoinState::Moving;
        updateCoinTexts();
        return;
    }
    if (!computer) {
        coin.coinValue = 3;
        coin.state = CoinState::MovingBack;
        updateCoinTexts();
        return;
    }
    // The second click by computer: the parity of the time between the clicks decides.
    coin.coinValue = quint8(coinValueForSpin(coin.spinStart, units));
    picture->stopSpin();
    picture->setFrame(coin.coinValue == 2 ? kFaceDownFrame : kFaceUpFrame);
    coin.state = CoinState::Still;
    m_state.animationTick = 0;
    const bool keyboardOnCoin = m_coinButtons[k - 1]->hasFocus();
    const int linesBefore = m_linesOnPaper;
    m_coinButtons[k - 1]->setEnabled(false);
    updateCoinTexts();
    recordThrow();
    // A spent coin's button gives up the focus; Qt would pass it on to wherever the Tab order
    // goes, even into the document, where the next Space is typed. The keyboard stays with the
    // throw: on the next coin, or on the paper once the line stands there, which then says it.
    if (keyboardOnCoin) {
        QWidget *next = m_paper;
        for (int step = 1; step < 3 && m_linesOnPaper == linesBefore; ++step)
            if (m_coinButtons[(k - 1 + step) % 3]->isEnabled()) {
                next = m_coinButtons[(k - 1 + step) % 3];
                break;
            }
        next->setFocus(Qt::OtherFocusReason);
    }
}

void ConsultationFlow::animationTick()
{
    if (!byComputer()) {
        ++m_state.animationTick;  // one byte: wraps from 255 to 0
        const int tick = m_state.animationTick;
        for (int k = 0; k < 3; ++k) {
            Coin &coin = m_state.coins[k];
            if (coin.state == CoinState::Moving) {
                m_coins[k]->setFrame(tick);
                if (tick == kTurnTicks)
                    coin.state = CoinState::Turned;
            } else if (coin.state == CoinState::MovingBack) {
                m_coins[k]->setFrame(kTurnTicks - tick);
                if (tick == kTurnTicks)
                    coin.state = CoinState::Still;
            }
        }
    }
    // Nothing turns: the timer rests until the next coin click starts it again from tick 0.
    if (!anyCoinTurning())
        m_turnTimer->stop();
    updateCoinTexts();
}

void ConsultationFlow::drawOnPaper(int position, int value)
{
    LineDrawing how;
    how.paperHeight = m_paper->pictureSize().height();
    how.wideWindow = m_wideTable;
    drawLine(m_paper->canvas(), lineFromDigit(value), position, how);
    m_paper->update();
}

void ConsultationFlow::recordThrow()
{
    setCanCancel(true);
    for (const Coin &coin : m_state.coins)
        if (coin.coinValue == 0)
            return;  // the line is not complete yet

    setCoinButtonsEnabled(true);
    int sum = 0;
    for (const Coin &coin : m_state.coins)
        sum += coin.coinValue;

    // Coins enabled again after a finished figure (another document shown, the mode set up anew)
    // start a new figure; its lines must not be drawn over the old ones.
    if (m_state.linesDrawn == 0 && m_paperHoldsFinishedFigure) {
        reloadPaper();
        m_paperHoldsFinishedFigure = false;
    }
    const int n = ++m_state.linesDrawn;
    m_state.currentFigure.set(n, lineFromDigit(sum));
    drawOnPaper(n, sum);
    if (byComputer())
        for (Coin &coin : m_state.coins)
            coin.coinValue = 0;
    m_paperFigure.set(n, lineFromDigit(sum));
    m_linesOnPaper = n;
    updateCoinTexts();
    updatePaperTexts();

    emit throwInProgress(true);
    emit linePaperLocked(true);

    // A document that has a file is offered for writing; the question names it as the caption does.
    if (n == kWriteQuestionLine && m_documents.currentSlot().hasFile())
        m_prompts.information(QStringLiteral("Zapsat do souboru  ") + m_documents.caption().mid(7) + u'?');

    if (n < kLinesInFigure)
        return;
    m_state.linesDrawn = 0;
    setCoinButtonsEnabled(false);
    setPaperTakesClicks(false);
    m_paperHoldsFinishedFigure = true;
    m_state.primaryFigure = m_state.currentFigure;
    writeReading();
    m_readingOnPaper = true;
    updatePaperTexts();
    emit throwInProgress(false);
    setCanCancel(false);
    setReadingPresent(true);
    emit readingWritten(m_state.primaryFigure);
}

void ConsultationFlow::paperClicked()
{
    if (!byComputer() && m_paperTakesClicks)
        recordThrow();
}

void ConsultationFlow::writeReading()
{
    ReadingText lines;
    const ConsultationReading reading = appendConsultationReading(lines, m_state.primaryFigure, m_readingOptions);
    m_state.currentFigure = reading.currentFigure;
    m_state.currentHeading = reading.heading;
    m_documents.appendReading(lines, m_state.primaryFigure);
    m_state.readingPresent = true;
}

void ConsultationFlow::showDocumentFigure(const std::optional<Figure> &figure)
{
    if (figure) {
        m_state.primaryFigure = *figure;
        setReadingPresent(true);
        setCoinButtonsEnabled(false);
        emit throwModeLocked(true);
        return;
    }
    setReadingPresent(false);
    setCoinButtonsEnabled(true);
    if (m_state.linesDrawn == 0) {
        emit linePaperLocked(false);
        // After a throw by computer has begun, the throw mode stays as it is.
        emit throwModeLocked(m_state.throwStarted);
    }
}

void ConsultationFlow::newConsultation()
{
    emit newConsultationStarted();
    if (!m_documents.openNewDocument())
        return;  // nine documents open: the figure under way stays as it is
    resetConsultation();
}

void ConsultationFlow::cancelConsultation()
{
    resetConsultation();
    setCanCancel(false);
    m_state.throwStarted = false;
}

void ConsultationFlow::resetConsultation()
{
    m_state.throwStarted = false;
    setCoinButtonsEnabled(true);
    emit throwModeLocked(false);
    emit linePaperLocked(false);

    for (Coin &coin : m_state.coins)
        coin.state = CoinState::Still;
    setUpThrowMode();

    reloadPaper();
    m_paperHoldsFinishedFigure = false;
    m_state.lineHitAreas = {};
    setReadingPresent(false);
    m_state.linesDrawn = 0;
    emit throwInProgress(false);
}
