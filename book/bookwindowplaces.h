#pragma once

#include <QLatin1String>
#include <QRect>
#include <QString>
#include <QStringList>


// The places of the book viewer and the book contents window. Both are computed from the size
// the main window has when they are needed; every product is cut toward zero, once.
//
// A place is the window's left and top (of its frame) and its height and width, in the order the
// settings keep them.

// The main window's measures that the places follow.
struct MainWindowMeasures {
    int clientWidth = 0;  // CW
    int clientHeight = 0; // CH
    int height = 0;       // H, the outer height
};

// The prefixes of the settings values: "F2Left", "F2Top", "F2Height", "F2Width" and the same
// with "F3".
constexpr QLatin1String viewerPlacePrefix{"F2"};
constexpr QLatin1String contentsPlacePrefix{"F3"};

// Where the windows open when no place is stored: the viewer fills the bottom right of the main
// window's client area, the contents run down its right part, 15 pixels below the top.
QRect defaultViewerPlace(const MainWindowMeasures &main);
QRect defaultContentsPlace(const MainWindowMeasures &main);

// Where "Původní nastavení" puts them back while the program runs. screenHeight is the height of
// the primary screen in pixels.
QRect restoredViewerPlace(const MainWindowMeasures &main, int screenHeight);
QRect restoredContentsPlace(const MainWindowMeasures &main);
