#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

// The program's icon on the desktop (menus, task bar, file manager, window frames): the
// emblem's lacquer medallion in its gold rim with the hexagram "Peace" in gold, large enough to
// read at 16 pixels. Written into the folder kAppIconFolder of the output as
// "hexora-<size>.png" for each size of the desktop's icon theme, and once as "hexora.svg".
constexpr char kAppIconFolder[] = "icons";
constexpr std::array<int, 10> kAppIconSizes{16, 22, 24, 32, 48, 64, 96, 128, 256, 512};

// A square picture `size` pixels wide, transparent around the medallion. Bars and rim lie on
// whole pixels, so small sizes stay sharp.
QImage makeAppIcon(int size);

// The same design as a scalable picture (SVG 1.1 text), for sizes the pictures do not cover.
QByteArray makeAppIconSvg();
