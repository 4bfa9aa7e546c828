#include "platform/desktopweblauncher.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopWebLauncher::open(const QString &address)
{
    // Strict parsing: an address that is not a well-formed URL is refused rather than guessed at.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
