#pragma once

#include "mainwindow/mainwindow.h"
#include "platform/collapsepanel.h"
#include "platform/descriptionpopup.h"
#include "platform/framestrippicture.h"
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/tiledpicture.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakeprinter.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/fakesoundplayer.h"
#include "tests/support/fakeweblauncher.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <array>
#include <memory>

class ConsultationFlow;
class DocumentWindows;
struct MainMenu;

// The controls of the table, found by the names the program gives them.
struct TableControls {
    TiledPicture *Image1 = nullptr;                  // the table wood
    PictureBox *Image3 = nullptr;                    // the trigram circle
    std::array<ClickArea *, 8> PaintBox{};           // PaintBox1..8 over the trigrams
    ClickArea *PaintBox9 = nullptr;                  // the band across the circle's top
    std::array<PictureButton *, 4> ExplorerButton{}; // ExplorerButton1..4 on the circle
    std::array<FrameStripPicture *, 3> AnimatedImage{};
    std::array<QPushButton *, 3> Button{};           // the coin buttons "&1", "&2", "&3"
    PictureBox *Image2 = nullptr;                    // the paper
    QTextEdit *RichEdit2 = nullptr;                  // the document editor
    QTextEdit *RichEdit3 = nullptr;                  // hidden: takes the document's font
    QPlainTextEdit *Memo1 = nullptr;                 // hidden: printing and plain-text paste
    DescriptionPopup *RichView1 = nullptr;           // the trigram description pop-up
    CollapsePanel *MMCollapsePanel1 = nullptr;       // the hexagram panel
    QTimer *Timer1 = nullptr;                        // coin turning, 50 ms

    explicit TableControls(const QObject *window)
    {
        const auto find = [window]<typename T>(T *&control, const QString &name) {
            control = window->findChild<T *>(name);
            QVERIFY2(control, qPrintable(name));
        };
        find(Image1, QStringLiteral("Image1"));
        find(Image3, QStringLiteral("Image3"));
        for (int i = 0; i < 8; ++i)
            find(PaintBox[i], QStringLiteral("PaintBox%1").arg(i + 1));
        find(PaintBox9, QStringLiteral("PaintBox9"));
        for (int i = 0; i < 4; ++i)
            find(ExplorerButton[i], QStringLiteral("ExplorerButton%1").arg(i + 1));
        for (int k = 0; k < 3; ++k) {
            find(AnimatedImage[k], QStringLiteral("AnimatedImage%1").arg(k + 1));
            find(Button[k], QStringLiteral("Button%1").arg(k + 1));
        }
        find(Image2, QStringLiteral("Image2"));
        find(RichEdit2, QStringLiteral("RichEdit2"));
        find(RichEdit3, QStringLiteral("RichEdit3"));
        find(Memo1, QStringLiteral("Memo1"));
        find(RichView1, QStringLiteral("RichView1"));
        find(MMCollapsePanel1, QStringLiteral("MMCollapsePanel1"));
        find(Timer1, QStringLiteral("Timer1"));
    }
};

// Points the settings at an empty file of a private folder, so that every window built in the
// test reads its designed defaults and nothing of the user's.
class PrivateSettings {
public:
    PrivateSettings()
        : m_path(m_dir.filePath(QStringLiteral("Hexora2.1.reg")))
    {
        qputenv("HEXORA_SETTINGS", m_path.toLocal8Bit());
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A main window on fakes, started at 12:00 and the given second (which picks the random wood
// and sound).
struct Table {
    FakePrompts prompts;
    FakeClock clock;
    FakeSoundPlayer sound;
    FakeWebLauncher web;
    FakePrinter printer;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<TableControls> table;

    explicit Table(int second = 0)
    {
        clock.setTime(12, 0, second);
        window = std::make_unique<MainWindow>(MainServices{&prompts, &clock, &sound, &web, &printer});
        table = std::make_unique<TableControls>(window.get());
    }
    MainMenu &menu() { return window->menu(); }
    TableControls &controls() { return *table; }
    ConsultationState &state() { return window->state(); }
    ConsultationFlow &flow() { return window->flow(); }
    DocumentWindows &documents() { return window->documents(); }
};
