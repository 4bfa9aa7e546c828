#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The pictures, cursors and sounds embedded in the program, found by name without regard to
// letter case: "stul1", "Stul1" and "STUL1" all name "Stul1.png".
namespace ResourceLookup {

// The resource path (":/…") of the named resource, or an empty string when there is none.
QString path(const QString &name);

QImage picture(const QString &name);
QByteArray data(const QString &name);

} // namespace ResourceLookup
