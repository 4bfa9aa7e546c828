#include "platform/desktopweblauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The desktop's handler for a kind of address, as the freedesktop tools report it; empty when
// none is set. The desktop's opener itself starts whether a handler exists or not, and says
// nothing about it to the program that started it.
QString desktopHandlerFor(const QString &mimeType)
{
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return QString();
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForFinished(3000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString mimeTypeOf(const QUrl &url)
{
    if (url.isLocalFile())
        return QMimeDatabase().mimeTypeForFile(QFileInfo(url.toLocalFile())).name();
    return QStringLiteral("x-scheme-handler/") + url.scheme();
}

} // namespace

bool DesktopWebLauncher::open(const QString &address)
{
    // Strict parsing: an address that is not a well-formed URL is refused rather than guessed at.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // On a desktop without a program for the address the opener would start and fail unseen; the
    // caller is told instead, so that it can offer what it has (the help window, a message).
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsSet("BROWSER") && desktopHandlerFor(mimeTypeOf(url)).isEmpty())
        return false;
#endif
    return QDesktopServices::openUrl(url);
}
