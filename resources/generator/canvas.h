#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <thread>
#include <vector>

// Every picture is made at two densities: scale 1 for ordinary screens and scale 2 (the "@2x"
// file) for screens with twice the pixels. Drawing code keeps working in the coordinates of the
// scale-1 picture; these helpers map them onto the denser canvas.

// A blank canvas `scale` times the size of the picture, filled with `fill`.
inline QImage scaledCanvas(QSize size, int scale, QImage::Format format, const QColor &fill = Qt::transparent)
{
    QImage image(size * scale, format);
    image.fill(fill);
    return image;
}

// A painter on a scaled canvas whose coordinates are those of the scale-1 picture.
inline void useDesignCoordinates(QPainter &painter, int scale)
{
    painter.scale(scale, scale);
}

// Runs body(row) for every row in [0, rows), spread over the processor's cores. The body must
// write only to its own row and read nothing another row writes, so the result does not depend
// on the order the rows are made in.
template<typename Body>
void forEachRow(int rows, Body body)
{
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    if (threads == 1 || rows < 64) {
        for (int row = 0; row < rows; ++row)
            body(row);
        return;
    }
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t, threads, rows, &body] {
            for (int row = t; row < rows; row += threads)
                body(row);
        });
    }
    for (std::thread &worker : workers)
        worker.join();
}
