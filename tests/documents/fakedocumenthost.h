#pragma once

#include "documents/documenthost.h"
#include "documents/documentwindows.h"
#include "documents/passworddialog.h"
#include "model/consultationstate.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakeprompts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QQueue>
#include <QTextEdit>

// The main window as the document windows see it: a real editor and a real "Okno" menu with
// nine hidden radio entries; the panel and coin controls are flags, and every hook is recorded.
class FakeDocumentHost final : public DocumentHost {
public:
    explicit FakeDocumentHost(QString folder = QString()) : folder(std::move(folder))
    {
        edit.setContextMenuPolicy(Qt::NoContextMenu);  // a right click must not open a modal menu
        menu.setTitle(QStringLiteral("&Okno"));
        for (int n = 1; n <= 9; ++n) {
            QAction *a = menu.addAction(QString());
            a->setObjectName(QStringLiteral("Okno%1").arg(n));
            a->setCheckable(true);
            a->setVisible(false);
            group.addAction(a);
            entries[n - 1] = a;
        }
    }

    QTextEdit *editor() override { return &edit; }
    QString caption() const override { return captionText; }
    void setCaption(const QString &c) override { captionText = c; }
    QMenu *windowMenu() override { return &menu; }
    std::array<QAction *, 9> windowEntries() override { return entries; }
    ConsultationState &consultation() override { return state; }

    void clearPanelSelection() override
    {
        calls << QStringLiteral("clearPanelSelection");
        state.selectedLines = {};
    }
    void redrawPanel() override { calls << QStringLiteral("redrawPanel"); }
    void setPanelVisible(bool visible) override { panelVisible = visible; }
    void setCoinButtonsEnabled(bool enabled) override { coinButtonsEnabled = enabled; }
    void setThrowModeMenuEnabled(bool enabled) override { throwModeMenuEnabled = enabled; }
    void setLinePaperMenuEnabled(bool enabled) override { linePaperMenuEnabled = enabled; }

    void startNewConsultation() override
    {
        calls << QStringLiteral("startNewConsultation");
        windows->openNewDocument();
    }
    bool saveMarkerChecked() const override { return markerChecked; }

    Prompts &prompts() override { return fakePrompts; }
    const Clock &clock() const override { return fakeClock; }
    QString documentsFolder() const override { return folder; }

    // The visible entries of the "Okno" menu, top to bottom.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QAction *a : menu.actions()) {
            if (a->isVisible())
                texts << a->text();
        }
        return texts;
    }

    QTextEdit edit;
    QString captionText;
    QMenu menu;
    QActionGroup group{&menu};
    std::array<QAction *, 9> entries{};
    ConsultationState state;
    FakePrompts fakePrompts;
    FakeClock fakeClock;
    QString folder;
    bool markerChecked = true;
    DocumentWindows *windows = nullptr;

    QStringList calls;
    bool panelVisible = false;
    bool coinButtonsEnabled = true;
    bool throwModeMenuEnabled = true;
    bool linePaperMenuEnabled = true;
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
