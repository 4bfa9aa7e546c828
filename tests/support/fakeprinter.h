#pragma once

#include "platform/printer.h"
#include "platform/prompts.h"

#include <QFont>
#include <QList>

// Prints on nothing: a page of the given size and resolution on which each job's lines are
// recorded, page by page. Its dialogs ask the prompts (FakePrompts answers from printAnswers).
class FakePrinter final : public Printer {
public:
    struct Line {
        QPoint topLeft;
        QString text;
        friend bool operator==(const Line &, const Line &) = default;
    };
    using Page = QList<Line>;

    // The device.
    QSize dotsPerInch{600, 600};
    QSize printableSize{4800, 6800};
    int fontLineHeight = 100;
    bool opens = true;     // false: beginJob() fails
    bool delivers = true;  // false: endJob() fails

    // What happened, over all jobs.
    QList<Page> pages;  // of the last job
    QFont jobFont;
    int jobsBegun = 0;
    int jobsEnded = 0;
    int jobsAborted = 0;
    int setUpsShown = 0;
    bool inJob = false;

    bool choose(Prompts &prompts) override { return prompts.print(nullptr); }
    void setUp(Prompts &prompts) override
    {
        ++setUpsShown;
        prompts.printerSetup(nullptr);
    }
    QSize resolution() override { return dotsPerInch; }
    QSize pageSize() override { return printableSize; }

    bool beginJob(const QFont &font) override
    {
        if (!opens)
            return false;
        ++jobsBegun;
        inJob = true;
        jobFont = font;
        pages = {Page()};
        return true;
    }
    int lineHeight() override { return fontLineHeight; }
    void drawText(QPoint topLeft, const QString &text) override { pages.last().append({topLeft, text}); }
    void newPage() override { pages.append(Page()); }
    void abortJob() override { ++jobsAborted; }
    bool endJob() override
    {
        ++jobsEnded;
        inJob = false;
        return delivers;
    }
};
