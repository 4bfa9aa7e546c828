#pragma once

#include <QObject>

class MainWindow;
class QKeyEvent;

// A consultation from "&Nový" to the reading: the three coins (thrown by computer or set by
// hand), the lines drawn on the paper bottom up, and the reading written into the document after
// the sixth line. It also owns the main window's keyboard commands.
class ConsultationFlow : public QObject {
    Q_OBJECT

public:
    explicit ConsultationFlow(MainWindow &window);

    // The set-up of the throw mode now ticked ("&Počítačem" or "&Ručně").
    void setUpThrowMode();

    void coinButtonClicked(int coin);  // 1..3
    void animationTick();              // every 50 ms from Timer1
    void recordThrow();
    void paperClicked();

    void newConsultation();    // "&Nový"
    void cancelConsultation(); // "&Zrušit"
    void resetConsultation();

    // The keys of the main window, seen before the focused control; true when handled.
    bool keyReleased(QKeyEvent *event);
};
