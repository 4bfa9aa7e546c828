#pragma once

#include "documents/pagelayout.h"

#include <QObject>
#include <QTimer>

class Printer;
class QFont;

// One document going to the printer. The lines are placed on pages when the job begins; the
// pages then go out one per turn of the event loop, so the program stays responsive and the user
// can abort the job (Esc) while it runs.
class PrintJob : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Printed, Aborted, Failed };

    explicit PrintJob(Printer &printer, QObject *parent = nullptr);
    ~PrintJob() override;  // a job still running is thrown away

    // Begins a job in `font` and lays the lines out between the margins of pages `pageHeight`
    // dots high. False when the printer cannot start a job; nothing runs then.
    bool start(const QStringList &lines, const MarginDots &margins, int pageHeight, const QFont &font);
    bool isRunning() const { return m_running; }
    // Throws the running job away; false when no job was running.
    bool abort();

    // Prints the next page, ending the job after the last one. Runs from the event loop; tests
    // may call it to step through a job.
    void printNextPage();

signals:
    void finished(PrintJob::Outcome outcome);

private:
    void finish(bool aborted);

    Printer &m_printer;
    QList<PrintedPage> m_pages;
    qsizetype m_nextPage = 0;
    bool m_running = false;
    QTimer m_pageTimer;
};
