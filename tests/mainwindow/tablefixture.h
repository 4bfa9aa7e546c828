#pragma once

#include "mainwindow/mainwindow.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakeprinter.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/fakesoundplayer.h"
#include "tests/support/fakeweblauncher.h"

class ConsultationFlow;
class DocumentWindows;
struct MainMenu;

#include <QTemporaryDir>

#include <memory>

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

    explicit Table(int second = 0)
    {
        clock.setTime(12, 0, second);
        window = std::make_unique<MainWindow>(MainServices{&prompts, &clock, &sound, &web, &printer});
    }
    MainMenu &menu() { return window->menu(); }
    MainControls &controls() { return window->controls(); }
    ConsultationState &state() { return window->state(); }
    ConsultationFlow &flow() { return window->flow(); }
    DocumentWindows &documents() { return window->documents(); }
};
