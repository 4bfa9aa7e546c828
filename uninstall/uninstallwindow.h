#pragma once

#include "uninstall/installationremover.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The uninstaller's one window: a title, a progress bar shown while the removal runs, and the
// buttons "Odinstalovat" and "Zrušit". After one confirmed removal the window closes itself.
class UninstallWindow : public QWidget {
    Q_OBJECT

public:
    UninstallWindow(InstallationPlaces places, Prompts &prompts, QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *uninstallButton() const { return m_uninstall; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    // Asks for confirmation; after Yes removes the installation, reports the end and closes.
    void uninstall();

private:
    void raiseProgressTo(int value);

    InstallationPlaces m_places;
    Prompts &m_prompts;
    QLabel *m_title;
    QProgressBar *m_progress;
    QPushButton *m_uninstall;
    QPushButton *m_cancel;
};
