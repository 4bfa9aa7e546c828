#pragma once

#include "platform/picturesource.h"

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>

// The pictures, cursors and sounds embedded in the program, found by name without regard to
// letter case: "stul1", "Stul1" and "STUL1" all name "Stul1.png".
namespace ResourceLookup {

// The resource path (":/…") of the named resource, or an empty string when there is none.
QString path(const QString &name);

QImage picture(const QString &name);

// The name of the picture to use on a screen of the given device pixel ratio: above 1 the one
// drawn at twice the size, "<name>@2x", when there is one, else name itself.
QString nameForDensity(const QString &name, qreal devicePixelRatio);
// The picture nameForDensity() names; one drawn at twice the size has a device pixel ratio of 2,
// so it is drawn at the size of the plain one, with twice the detail.
QImage picture(const QString &name, qreal devicePixelRatio);

// Starts decoding the named pictures on the background worker (platform/backgroundwork.h), so
// that the window can be built while they decode: picture() then takes a preloaded picture
// (waiting for it if need be) instead of decoding it. Meant for start-up; forgetPreloaded() drops what was not taken.
void preload(const QStringList &names);
// The same for the top-left part of one picture, at least part large (in the picture's own
// pixels), for pictureSource().
void preload(const QString &name, QSize part);
bool isPreloaded(const QString &name);
void forgetPreloaded();

// The picture nameForDensity() names, read only as far as it is shown. It takes over a part
// being preloaded, which is then no longer forgotten by forgetPreloaded(), and uses it when it
// is large enough for the first read.
PictureSource pictureSource(const QString &name, qreal devicePixelRatio);

QByteArray data(const QString &name);

// A reader for the picture at path, in the format its name ends in. It does not guess the format:
// a guessing reader loads every image plugin installed to ask each, which costs the program's
// start more than decoding its pictures.
void openNamedPicture(QImageReader &reader, const QString &path);

// The embedded files lie in the program file, which is mapped into memory; every page read (and
// the pages the system maps around it) stays resident although the pictures are decoded and
// the sounds loaded. This gives those pages back; a file used again is read from the program
// file again. Nothing that was read changes.
void releaseReadPages();

} // namespace ResourceLookup
