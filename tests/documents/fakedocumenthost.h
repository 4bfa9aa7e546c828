#pragma once

#include "documents/documenthost.h"
#include "documents/documentwindows.h"
#include "documents/passworddialog.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakeprompts.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QQueue>
#include <QTextEdit>

// Prompts that came up while the wait cursor was shown, in all tests so far: a question under a
// wait cursor looks like a program that hangs. A test's cleanup checks it stays 0.
inline int promptsWhileBusy = 0;

inline void notePrompt()
{
    if (QGuiApplication::overrideCursor())
        ++promptsWhileBusy;
}

// Hands every prompt to the scripted fake, noting those shown under the wait cursor.
class WatchedPrompts final : public Prompts {
public:
    explicit WatchedPrompts(Prompts &inner) : m_inner(inner) {}

    void information(const QString &text) override { notePrompt(), m_inner.information(text); }
    void error(const QString &text) override { notePrompt(), m_inner.error(text); }
    void error(const QString &text, const QString &caption) override { notePrompt(), m_inner.error(text, caption); }
    Answer askYesNo(const QString &text) override { return notePrompt(), m_inner.askYesNo(text); }
    Answer askYesNoCancel(const QString &text) override { return notePrompt(), m_inner.askYesNoCancel(text); }
    QString openFileName(const QString &directory, const QString &filter) override
    {
        return notePrompt(), m_inner.openFileName(directory, filter);
    }
    QString saveFileName(const QString &directory, const QString &filter, QString *selectedFilter) override
    {
        return notePrompt(), m_inner.saveFileName(directory, filter, selectedFilter);
    }
    std::optional<QColor> color(const QColor &initial) override { return notePrompt(), m_inner.color(initial); }
    std::optional<FontChoice> font(const QFont &initial, const QColor &initialColor) override
    {
        return notePrompt(), m_inner.font(initial, initialColor);
    }
    bool print(QPrinter *printer) override { return notePrompt(), m_inner.print(printer); }
    bool printerSetup(QPrinter *printer) override { return notePrompt(), m_inner.printerSetup(printer); }

private:
    Prompts &m_inner;
};

// The main window as the document windows see it: a real editor, the dialogs and the clock.
// Once attached to the document windows it shows their "Okno" menu and caption as the main window
// does, and records what they announce: the figure of each document shown and every change of
// document. Closing the last document opens a new one, as a new consultation would.
class FakeDocumentHost final : public DocumentHost {
public:
    explicit FakeDocumentHost(QString folder = QString()) : folder(std::move(folder))
    {
        edit.setContextMenuPolicy(Qt::NoContextMenu);  // a right click must not open a modal menu
    }

    QTextEdit *editor() override { return &edit; }
    Prompts &prompts() override { return watchedPrompts; }
    const Clock &clock() const override { return fakeClock; }
    QString documentsFolder() const override { return folder; }

    void attach(DocumentWindows &documents)
    {
        windows = &documents;
        for (int n = 1; n <= 9; ++n)
            entries[n - 1] = documents.windowMenu()->findChild<QAction *>(QStringLiteral("Okno%1").arg(n));
        QObject::connect(&documents, &DocumentWindows::captionChanged, [this](const QString &c) { captionText = c; });
        QObject::connect(&documents, &DocumentWindows::documentChanged, [this] { ++documentChanges; });
        QObject::connect(&documents, &DocumentWindows::currentDocumentShown,
                         [this](const std::optional<Figure> &figure) { shown.append(figure); });
        QObject::connect(&documents, &DocumentWindows::lastDocumentClosed, [this] {
            calls << QStringLiteral("startNewConsultation");
            windows->openNewDocument();
        });
    }

    // The visible entries of the "Okno" menu, top to bottom.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QAction *a : windows->windowMenu()->actions()) {
            if (a->isVisible())
                texts << a->text();
        }
        return texts;
    }

    // The figure of the document shown last; nothing when it carried none.
    std::optional<Figure> shownFigure() const { return shown.isEmpty() ? std::nullopt : shown.last(); }

    QTextEdit edit;
    FakePrompts fakePrompts;
    WatchedPrompts watchedPrompts{fakePrompts};
    FakeClock fakeClock;
    QString folder;
    DocumentWindows *windows = nullptr;
    std::array<QAction *, 9> entries{};

    QString captionText;
    QList<std::optional<Figure>> shown;
    int documentChanges = 0;
    QStringList calls;
};

// Answers password requests from a queue (an empty queue answers Storno) and records the
// captions it was asked with.
class FakePasswordAsker final : public PasswordAsker {
public:
    struct Reply {
        PasswordResult result;
        QString password;
    };

    PasswordReply askPassword(const PasswordRequest &request) override
    {
        notePrompt();
        captions << request.caption;
        if (replies.isEmpty())
            return {PasswordResult::Cancel, SecretText()};
        Reply reply = replies.dequeue();
        return {reply.result, SecretText(std::move(reply.password))};
    }
    void answer(const QString &password) { replies.enqueue({PasswordResult::Ok, password}); }
    void cancel() { replies.enqueue({PasswordResult::Cancel, QString()}); }

    QQueue<Reply> replies;
    QStringList captions;
};
