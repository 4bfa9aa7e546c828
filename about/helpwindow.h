#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The user guide inside the program, for a system where no web browser can be started: the
// guide's pages with back, forward and the contents. It follows links between the guide's own
// pages only. Its place and size are not kept between runs: it is a stand-in for the browser,
// opened rarely, and the window system places it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // firstPage: the guide's contents; every page of the guide lies in its folder.
    explicit HelpWindow(const QUrl &firstPage, QWidget *parent = nullptr);

    // Shows the contents in front of the other windows.
    void showFirstPage();

    QTextBrowser *browser() const { return m_browser; }

private:
    void followLink(const QUrl &link);

    QUrl m_firstPage;
    QTextBrowser *m_browser = nullptr;
};
