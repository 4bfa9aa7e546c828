#pragma once

#include "book/bookwindowplaces.h"

#include <QRect>
#include <QSize>

#include <array>

class QMainWindow;

// Where everything lies on the table. Computed once from the maximised client area and the
// picture sizes; resizing the window later moves nothing.
struct MainLayout {
    QRect circle;                        // Image3, the trigram circle picture
    QRect band;                          // PaintBox9, the band across its top
    std::array<QRect, 8> trigramAreas;   // PaintBox1..8, place 1 (top) clockwise
    std::array<QRect, 4> circleButtons;  // ExplorerButton1..4
    std::array<QRect, 3> coins;          // AnimatedImage1..3
    std::array<QRect, 3> coinButtons;    // Button1..3
    QRect paper;                         // Image2
    QRect editor;                        // RichEdit2
};

// table: the size of the client area (the wood fills it); circle and paper: their pictures'
// sizes; coin: one frame of a coin strip.
MainLayout computeMainLayout(QSize table, QSize circle, QSize paper, QSize coin = QSize(65, 67));

// The main window's measures the secondary windows' places follow: the window as it is when
// shown, the maximised window it will be before that.
MainWindowMeasures measuresOf(const QMainWindow &window);
