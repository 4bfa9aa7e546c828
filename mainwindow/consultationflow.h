#pragma once

#include <QObject>

class MainWindow;
class QKeyEvent;

// A consultation from "&Nový" to the reading: the three coins (thrown by computer or set by
// hand), the lines drawn on the paper bottom up, and the reading written into the document after
// the sixth line. It also owns the main window's keyboard commands.
//
// Coin clicks, the 50 ms turning tick and the paper click are plain member functions; the main
// window's controls and timer call them, and tests call them directly.
class ConsultationFlow : public QObject {
    Q_OBJECT

public:
    // Connects the coin buttons, the paper, Timer1 and the consultation's menu items, and starts
    // watching the key releases of the main window.
    explicit ConsultationFlow(MainWindow &window);

    // The set-up of the throw mode now ticked ("&Počítačem" or "&Ručně"): the mode's coin strip,
    // every coin lying still, the paper taking clicks only when the coins are set by hand.
    void setUpThrowMode();
    // The menu items "&Počítačem" and "&Ručně": tick the one, untick the other, set it up.
    void chooseThrowByComputer();
    void chooseThrowByHand();

    void coinButtonClicked(int coin);  // 1..3
    void animationTick();              // every 50 ms from Timer1
    void recordThrow();
    // A click on the paper or F12: records a line while the paper shows the hand cursor.
    void paperClicked();
    bool paperTakesClicks() const { return m_paperTakesClicks; }

    void newConsultation();    // "&Nový"
    void cancelConsultation(); // "&Zrušit"
    void resetConsultation();

    // Writes the finished consultation's reading into the current document.
    void writeReading();

    // The keys of the main window, seen before the focused control; true when the key is one of
    // the window's commands. Ordinary typing is never taken away from the editor.
    bool keyReleased(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool byComputer() const;
    void setPaperTakesClicks(bool takes);
    void drawOnPaper(int position, int value);
    bool anyCoinTurning() const;
    // A print job runs inside the event loop; Esc throws it away. False when none was running.
    bool abortPrintJobIfRunning();

    MainWindow &m_window;
    bool m_paperTakesClicks = false;
    // The paper still shows a finished figure; the next figure starts on a clean sheet.
    bool m_paperHoldsFinishedFigure = false;
};
