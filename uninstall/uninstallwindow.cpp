/*
 * Builds the uninstaller's fixed-size window and runs one removal from it. The "Odinstalovat"
 * button leads to uninstall(), which asks for confirmation first. After a Yes it shows the
 * progress bar and hands the removal to an InstallationRemover built from the stored places and
 * prompts. raiseProgressTo is the callback that moves the bar between the window's own steps of 10
 * and 90. The window then reports the end and closes itself.
 */
#include "uninstall/uninstallwindow.h"

#include "platform/prompts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

QFont fontOfPixelHeight(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

UninstallWindow::UninstallWindow(InstallationPlaces places, Prompts &prompts, QWidget *parent)
    : QWidget(parent), m_places(std::move(places)), m_prompts(prompts)
{
    setObjectName(QStringLiteral("uninstallWindow"));
    setWindowTitle(QStringLiteral("Odinstalování Hexora"));
    setFont(fontOfPixelHeight(13));
    // The child widgets below are placed by absolute geometry inside this size, so changing it
    // means moving them too.
    setFixedSize(443, 257);

    m_title = new QLabel(QStringLiteral("Odinstalování programu Hexora."), this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setGeometry(16, 80, 401, 25);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(fontOfPixelHeight(20));

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setGeometry(32, 153, 361, 24);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
    m_progress->hide();

    // "Zrušit" comes first in the tab order and has the focus on opening, so that a stray Enter
    // or Space removes nothing.
    m_cancel = new QPushButton(QStringLiteral("Zrušit"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setGeometry(246, 208, 85, 31);

    m_uninstall = new QPushButton(QStringLiteral("Odinstalovat"), this);
    m_uninstall->setObjectName(QStringLiteral("uninstallButton"));
    m_uninstall->setGeometry(89, 208, 102, 31);

    m_cancel->setFocus();

    connect(m_uninstall, &QPushButton::clicked, this, &UninstallWindow::uninstall);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

    // Moves the window's centre onto the centre of the screen's available area; without a screen
    // it stays where Qt puts it.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void UninstallWindow::uninstall()
{
    if (m_prompts.askYesNo(QStringLiteral("Skutečně se má provést odinstalování programu Hexora?"))
        != Prompts::Answer::Yes)
        return;

    m_progress->setValue(0);
    m_progress->show();
    raiseProgressTo(10);
    // removeAll fills in 30 to 80 between this window's 10 and 90, so the bar only ever rises.
    InstallationRemover(m_places, m_prompts).removeAll([this](int value) { raiseProgressTo(value); });
    raiseProgressTo(90);
    m_progress->hide();

    m_prompts.information(QStringLiteral("Odinstalování programu je dokončeno."));
    close();
}

// Called by uninstall() and, through the lambda, by removeAll after each of its stages.
void UninstallWindow::raiseProgressTo(int value)
{
    m_progress->setValue(value);
    // The removal holds the event loop, so the bar is drawn at once rather than at the end.
    m_progress->repaint();
}
