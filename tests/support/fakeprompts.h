#pragma once

#include "platform/prompts.h"

#include <QQueue>
#include <QStringList>

// Records every text shown and answers from queues; an empty queue answers Cancel / nothing.
class FakePrompts final : public Prompts {
public:
    struct Shown {
        enum Kind { Information, Error, YesNo, YesNoCancel } kind;
        QString text;
        QString caption = {};  // set only when the box has a caption of its own
        friend bool operator==(const Shown &, const Shown &) = default;
    };

    QList<Shown> shown;
    QQueue<Answer> answers;
    QQueue<QString> fileNames;       // for openFileName and saveFileName
    QQueue<QString> selectedFilters; // for saveFileName; empty keeps the caller's preselection
    QQueue<std::optional<QColor>> colors;
    QQueue<std::optional<FontChoice>> fonts;
    QQueue<bool> printAnswers;

    QStringList texts() const;

    void information(const QString &text) override { shown.append({Shown::Information, text}); }
    void error(const QString &text) override { shown.append({Shown::Error, text}); }
    void error(const QString &text, const QString &caption) override { shown.append({Shown::Error, text, caption}); }
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    QString openFileName(const QString &directory, const QString &filter) override;
    QString saveFileName(const QString &directory, const QString &filter, QString *selectedFilter) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<FontChoice> font(const QFont &initial, const QColor &initialColor) override;
    bool print(QPrinter *printer) override;
    bool printerSetup(QPrinter *printer) override;

    QString lastDirectory;
    QString lastFilter;
};
