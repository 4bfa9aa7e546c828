#include "about/help.h"

#include "about/helpwindow.h"
#include "platform/weblauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString EmbeddedGuide = QStringLiteral(":/help");
const QString FirstPageName = QStringLiteral("index.html");

QString fileAddress(const QString &path)
{
    // Encoded, so spaces and letters outside ASCII in the path survive a strict reading.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// Every file of the embedded guide into folder; false when one could not be written.
bool copyEmbeddedGuide(const QString &folder)
{
    const QDir guide(EmbeddedGuide);
    const QDir target(folder);
    for (const QString &name : guide.entryList(QDir::Files)) {
        QFile from(guide.filePath(name));
        QFile to(target.filePath(name));
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
            return false;
        const QByteArray content = from.readAll();
        if (to.write(content) != content.size() || !to.flush())
            return false;
    }
    return QFileInfo::exists(target.filePath(FirstPageName));
}

} // namespace

HelpCommand::HelpCommand(const QString &installedFirstPage, WebLauncher &launcher, QWidget *window)
    : QObject(window)
    , m_installedFirstPage(installedFirstPage)
    , m_launcher(launcher)
    , m_window(window)
{
}

HelpCommand::~HelpCommand()
{
    delete m_helpWindow;
}

QString HelpCommand::guideAddress()
{
    if (!m_installedFirstPage.isEmpty() && QFileInfo(m_installedFirstPage).isFile())
        return fileAddress(m_installedFirstPage);

    // Written again only when the copy has gone, say with a cleaned temporary folder.
    if (!m_copy || !QFileInfo::exists(m_copy->filePath(FirstPageName))) {
        auto copy = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("hexora-napoveda-XXXXXX")));
        if (!copy->isValid() || !copyEmbeddedGuide(copy->path())) {
            m_copy.reset();
            return QString();
        }
        m_copy = std::move(copy);
    }
    return fileAddress(m_copy->filePath(FirstPageName));
}

void HelpCommand::open()
{
    const QString address = guideAddress();
    if (!address.isEmpty() && m_launcher.open(address))
        return;
    // No browser, or nothing a browser could read: the guide is embedded, so it can always be shown.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(QUrl(QStringLiteral("qrc:/help/") + FirstPageName), m_window);
    m_helpWindow->showFirstPage();
}
