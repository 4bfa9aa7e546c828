/*
 * Computes where the book viewer and the book contents window go, from the main window's measures
 * and, for the restored viewer, the screen height. Each product with a fixed factor is truncated
 * toward zero once, and every place is assembled by placeOf, which takes height before width.
 */
#include "book/bookwindowplaces.h"


#include <optional>

namespace {

// A measure times a constant factor, cut toward zero as every place of the program is.
int truncated(double product)
{
    return static_cast<int>(product);
}

// Takes height before width, the order the settings keep, and hands them to QRect in its own
// width, height order.
QRect placeOf(int left, int top, int height, int width)
{
    return QRect(left, top, width, height);
}

} // namespace

QRect defaultViewerPlace(const MainWindowMeasures &main)
{
    const int left = truncated(main.clientWidth * 0.36375);
    const int top = truncated(main.clientHeight * 0.54348);
    const int height = truncated(main.height * 0.45652);
    // Example: a client width of 800 gives left 291 (800 × 0.36375), so the width 800 - 291 = 509
    // reaches the client area's right edge.
    return placeOf(left, top, height, main.clientWidth - left);
}

QRect defaultContentsPlace(const MainWindowMeasures &main)
{
    const int left = truncated(main.clientWidth * 0.4395);
    const int top = 15;
    const int height = main.height - 30;
    const int width = truncated(main.clientWidth * 0.44625);
    return placeOf(left, top, height, width);
}

QRect restoredViewerPlace(const MainWindowMeasures &main, int screenHeight)
{
    const int left = truncated(main.clientWidth * 0.36375);
    const int top = truncated(main.clientHeight * 0.54348);
    const int height = main.clientHeight - (screenHeight - top);
    return placeOf(left, top, height, main.clientWidth - left);
}

QRect restoredContentsPlace(const MainWindowMeasures &main)
{
    const int left = truncated(main.clientWidth * 0.4395);
    const int top = truncated(main.height * 0.035);
    const int height = main.clientHeight + top;
    const int width = truncated(main.clientWidth * 0.44625);
    return placeOf(left, top, height, width);
}
