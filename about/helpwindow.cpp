/*
 * Shows the help pages in a top-level window with a `QTextBrowser` and three buttons: back,
 * forward and contents. The browser follows no links by itself; every clicked link goes to
 * `followLink`, which opens it only if it lies under the folder of the first page. The enabled
 * state of back and forward follows the browser's history signals. The window title follows the
 * current page's document title.
 */
#include "about/helpwindow.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each button shows its caption beside a standard icon from the parent's style; auto-raise gives
// it a flat look until the mouse is over it.
QToolButton *navigationButton(QWidget *parent, const QString &name, const QString &caption, const QString &hint,
                              QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpWindow::HelpWindow(const QUrl &firstPage, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_firstPage(firstPage)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Nápověda"));
    resize(800, 640);

    QToolButton *back = navigationButton(this, QStringLiteral("backButton"), QStringLiteral("Zpět"),
                                         QStringLiteral("Zpět na předchozí stránku"), QStyle::SP_ArrowBack);
    QToolButton *forward = navigationButton(this, QStringLiteral("forwardButton"), QStringLiteral("Vpřed"),
                                            QStringLiteral("Vpřed na stránku, ze které jste se vrátili"),
                                            QStyle::SP_ArrowForward);
    QToolButton *home = navigationButton(this, QStringLiteral("homeButton"), QStringLiteral("Obsah"),
                                         QStringLiteral("Obsah nápovědy"), QStyle::SP_DirHomeIcon);
    // Both buttons start disabled and are enabled only when the browser reports history in that
    // direction, through the connections below.
    back->setEnabled(false);
    forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links are checked before they are followed (followLink), so the browser follows none itself.
    m_browser->setOpenLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // A page without a title falls back to the window's default caption instead of leaving the
    // title empty.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Nápověda") : title);
    });

    // The first page set is the one "Obsah" returns to.
    m_browser->setSource(m_firstPage);
}

void HelpWindow::showFirstPage()
{
    // `home` returns to the first source set in the constructor, so every call starts again from
    // the contents, whatever page was open before.
    m_browser->home();
    // The keys scroll and step through the links at once.
    m_browser->setFocus();
    show();
    raise();
    activateWindow();
}

// A link is first resolved against the page that holds it, so a relative link such as "page2.html"
// on "qrc:/help/index.html" becomes "qrc:/help/page2.html".
void HelpWindow::followLink(const QUrl &link)
{
    // The guide has no links out of itself; were one added, it belongs to a web browser, not to
    // a window that shows the guide's own pages.
    const QUrl target = m_browser->source().resolved(link);
    // Resolving "." keeps only the folder: "qrc:/help/index.html" gives "qrc:/help/". An anchor
    // such as "#part" on the same page resolves under that folder and is followed; an outside
    // address is not, and the click does nothing.
    const QUrl guideFolder = m_firstPage.resolved(QUrl(QStringLiteral(".")));
    if (guideFolder.isParentOf(target))
        m_browser->setSource(target);
}
