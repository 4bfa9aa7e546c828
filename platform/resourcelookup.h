#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// The pictures, cursors and sounds embedded in the program, found by name without regard to
// letter case: "stul1", "Stul1" and "STUL1" all name "Stul1.png".
namespace ResourceLookup {

// The resource path (":/…") of the named resource, or an empty string when there is none.
QString path(const QString &name);

QImage picture(const QString &name);

// Starts decoding the named pictures on worker threads, so that the window can be built while
// they decode: picture() then takes a preloaded picture (waiting for it if need be) instead of
// decoding it. Meant for start-up; forgetPreloaded() drops what was not taken.
void preload(const QStringList &names);
void forgetPreloaded();
QByteArray data(const QString &name);

} // namespace ResourceLookup
