#pragma once

#include "about/helpwindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTemporaryDir;
class QWidget;
class WebLauncher;

// "&Nápověda...": the guide's first page in the system's web browser, and when no browser can be
// started, in the program's own help window. The browser gets the installed guide when it is
// there; otherwise a copy of the guide embedded under ":/help", pages and pictures side by side so
// that links hold, written once into a private temporary folder that goes when this command goes,
// at the end of the run.
class HelpCommand : public QObject {
    Q_OBJECT

public:
    // installedFirstPage: the installed guide's index.html; window: the main window, which owns
    // this command and the help window.
    HelpCommand(const QString &installedFirstPage, WebLauncher &launcher, QWidget *window);
    ~HelpCommand() override;

    void open();

    // The help window, created when it is first needed; null until then.
    HelpWindow *helpWindow() const { return m_helpWindow; }

private:
    // The file:// address of the first page for the browser; empty when the embedded guide could
    // not be written out.
    QString guideAddress();

    QString m_installedFirstPage;
    WebLauncher &m_launcher;
    QWidget *m_window;
    std::unique_ptr<QTemporaryDir> m_copy;
    QPointer<HelpWindow> m_helpWindow;
};
