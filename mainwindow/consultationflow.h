#pragma once

#include "book/reading.h"
#include "model/coins.h"

#include <QObject>

#include <array>
#include <optional>

class Appearance;
class Clock;
class DocumentWindows;
class FrameStripPicture;
class PictureBox;
class Prompts;
class QPushButton;
class QTimer;
class QWidget;
struct ConsultationState;
struct MainLayout;

// A consultation from "&Nový" to the reading: the three coins (thrown by computer or set by
// hand) with their buttons, the paper on which the lines are drawn bottom up, and the reading
// written into the current document after the sixth line. It owns those controls and the
// consultation's part of the state, and tells the rest of the window what changed by signals.
//
// Coin clicks, the 50 ms turning tick and the paper click are plain member functions; the
// controls and the timer call them, and tests call them directly.
class ConsultationFlow : public QObject {
    Q_OBJECT

public:
    // Creates the coins, their buttons "&1".."&3", the paper and Timer1 on the table.
    ConsultationFlow(QWidget *table, ConsultationState &state, DocumentWindows &documents, const Appearance &look,
                     Prompts &prompts, const Clock &clock, QObject *parent = nullptr);

    QSize paperSize() const;
    // Puts the coins, their buttons and the paper where the table's layout says. wideTable: the
    // table is wider than 700 pixels, and the ring of an old yang line gets its wider box.
    void place(const MainLayout &layout, bool wideTable);

    ThrowMode throwMode() const { return m_mode; }
    // "&Počítačem" and "&Ručně": the mode, then its set-up.
    void setThrowMode(ThrowMode mode);
    // The set-up of the throw mode: the mode's coin strip, every coin lying still, the paper
    // taking clicks only when the coins are set by hand.
    void setUpThrowMode();
    // "Rychlé otáčení mincí".
    void setFastRotation(bool fast);
    // "Vývojový hexagram" and "Návod výkladu vývojového hexagramu" of "Ukládat do souboru".
    void setReadingOptions(ReadingOptions options) { m_readingOptions = options; }

    // The coin metal or the line paper was picked in the menu.
    void reloadCoinStrips();
    void reloadPaper();

    void coinButtonClicked(int coin);  // 1..3
    void animationTick();              // every 50 ms from Timer1
    void recordThrow();
    // A click on the paper or F12: records a line while the paper shows the hand cursor.
    void paperClicked();
    bool paperTakesClicks() const { return m_paperTakesClicks; }

    void newConsultation();    // "&Nový"
    void cancelConsultation(); // "&Zrušit"
    void resetConsultation();
    // "&Zrušit" acts: lines are being thrown.
    bool canCancel() const { return m_canCancel; }

    // Writes the finished consultation's reading into the current document.
    void writeReading();

    // A document was shown: its figure, if it carries one, becomes the primary figure as if its
    // consultation had just ended, and throwing is locked; without one, throwing is free again.
    void showDocumentFigure(const std::optional<Figure> &figure);

signals:
    // A new consultation is asked for; the line selection on the panel is given up.
    void newConsultationStarted();
    // Lines are being thrown (true from each line to the sixth): the circle and the contents
    // would overwrite the figure under way and must wait.
    void throwInProgress(bool inProgress);
    // The throw mode may not change now (a throw by computer has begun, or a reading is shown).
    void throwModeLocked(bool locked);
    // The line paper may not change now: lines of a figure are on it.
    void linePaperLocked(bool locked);
    // "&Zrušit" acts or not.
    void cancelAvailable(bool available);
    // Set each time readingPresent is set, also to the same value: true when the primary figure
    // belongs to the document shown (the panel draws it), false when none does.
    void readingPresentChanged(bool present);
    // The reading of the primary figure stands in the current document.
    void readingWritten(const Figure &primary);
    // A mouse button went down on a coin or on the paper.
    void pressed(Qt::MouseButton button);

private:
    bool byComputer() const { return m_mode == ThrowMode::ByComputer; }
    void setCoinButtonsEnabled(bool enabled);
    void setCanCancel(bool can);
    void setPaperTakesClicks(bool takes);
    void setReadingPresent(bool present);
    void drawOnPaper(int position, int value);
    bool anyCoinTurning() const;
    // What the coins, their buttons and the paper say to an assistive technology; each change
    // is announced by the widget.
    void updateCoinTexts();
    void updatePaperTexts();

protected:
    // Space or Enter on the focused paper acts as a click on it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    ConsultationState &m_state;
    DocumentWindows &m_documents;
    const Appearance &m_look;
    Prompts &m_prompts;
    const Clock &m_clock;

    std::array<FrameStripPicture *, 3> m_coins{};  // AnimatedImage1..3
    std::array<QPushButton *, 3> m_coinButtons{};  // Button1..3
    PictureBox *m_paper;                           // Image2
    QTimer *m_turnTimer;                           // Timer1

    ThrowMode m_mode = ThrowMode::ByHand;
    ReadingOptions m_readingOptions;
    bool m_wideTable = true;
    bool m_paperTakesClicks = false;
    bool m_canCancel = false;
    // The paper still shows a finished figure; the next figure starts on a clean sheet.
    bool m_paperHoldsFinishedFigure = false;
    // The lines drawn on the paper now: the figure under way, or the finished one, which
    // currentFigure no longer holds once the book has been read from it.
    Figure m_paperFigure;
    int m_linesOnPaper = 0;
    bool m_readingOnPaper = false;
};
