#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class Prompts;
class QPrinter;

// The printer as printing needs it: its dialogs, its resolution and printable area, and a job that
// writes lines of text on pages. Tests use a fake that records the pages.
class Printer {
public:
    virtual ~Printer() = default;

    // The print dialog, where the user picks the printer; false when the user cancels.
    virtual bool choose(Prompts &prompts) = 0;
    // The printer's own set-up dialog.
    virtual void setUp(Prompts &prompts) = 0;

    // Dots per inch, across and down.
    virtual QSize resolution() = 0;
    // The printable area in dots; a page's coordinates start at its top-left corner.
    virtual QSize pageSize() = 0;

    // Starts a job that writes in `font`, in black, on a first page. False when there is no
    // printer to print on; there is no job then.
    virtual bool beginJob(const QFont &font) = 0;
    // The height of a line of the job's font: the character height and its internal leading.
    virtual int lineHeight() = 0;
    virtual void drawText(QPoint topLeft, const QString &text) = 0;
    virtual void newPage() = 0;
    // Throws the job away: nothing of it reaches the printer. endJob() follows as for any job.
    virtual void abortJob() = 0;
    // Ends the job and hands what it holds to the printer. False when the printer could not take
    // it (a thrown-away job ends well).
    virtual bool endJob() = 0;
};

// The system's printers through Qt Print Support, at the printer's own resolution. The Qt printer
// is made on first use, so a program that never prints never asks the print system anything.
//
// The page margins are the program's alone: the margins Qt's page layout keeps (and its dialogs
// set) are held at the least the printer needs, so that pageSize() is the printable area.
//
// A job's pages are kept until the job ends and only then painted on the printer: Qt cannot take
// back pages it has started to spool, and a job the user aborts must not print at all.
class QtPrinter final : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    QPrinter &device();

    bool choose(Prompts &prompts) override;
    void setUp(Prompts &prompts) override;
    QSize resolution() override;
    QSize pageSize() override;
    bool beginJob(const QFont &font) override;
    int lineHeight() override;
    void drawText(QPoint topLeft, const QString &text) override;
    void newPage() override;
    void abortJob() override;
    bool endJob() override;

private:
    void keepOnlyPrinterMargins();

    struct Line {
        QPoint topLeft;
        QString text;
    };

    std::unique_ptr<QPrinter> m_printer;
    // The job under way.
    bool m_inJob = false;
    bool m_aborted = false;
    QFont m_font;
    QList<QList<Line>> m_pages;
};
