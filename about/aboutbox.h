#pragma once

#include "about/makerinfo.h"

#include <QDialog>

class Prompts;
class QLabel;
class QPushButton;
class WebLauncher;

// "O programu": the program's name and version beside its emblem, the maker's line and links, and
// a notice. Created once at start-up, shown and hidden afterwards, modeless and always on top.
// Everything stands at fixed pixel places, as the box was drawn.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(const MakerInfo &maker, WebLauncher &launcher, Prompts &prompts, QWidget *parent = nullptr);

    // Shows the box, centred on the screen the first time; a box already shown comes to the front.
    void showBox();

    QLabel *webLink() const { return m_webLink; }
    QLabel *mailLink() const { return m_mailLink; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *link(QWidget *parent, const QString &name, const QString &address, QRect place);
    void openLink(const QString &address);

    WebLauncher &m_launcher;
    Prompts &m_prompts;
    QLabel *m_webLink = nullptr;
    QLabel *m_mailLink = nullptr;
    QLabel *m_emblem = nullptr;
    QString m_emblemName;
    bool m_placed = false;
};
