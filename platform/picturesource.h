#pragma once

#include <QImage>
#include <QSize>

#include <functional>

// A picture that is read only as far as it is shown: a whole table of wood as large as a large
// screen, of which a smaller window shows the top-left part. Holding only that part saves most
// of the memory the picture would take.
struct PictureSource {
    // The whole picture, in its own pixels.
    QSize size;
    qreal devicePixelRatio = 1;
    bool opaque = true;
    // The top-left part of the picture at least atLeast large (the whole picture where it is
    // smaller; an empty size asks for the whole), with the picture's device pixel ratio. It may
    // be larger than asked for.
    std::function<QImage(QSize atLeast)> read;

    bool isNull() const { return !read; }
};
