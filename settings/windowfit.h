#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

// Where a secondary window kept in the settings opens, so that it can be seen and reached even when
// the screens have changed since (a monitor unplugged, a smaller resolution).
//
// place: the window's left and top (of its frame) and the size of its own area, as stored.
// availableAreas: each screen's available area (without panels and docks), the primary first.
// minimum: the smallest size of the window's own area that is still of use.
// frame: what the window system draws around the window's own area.
//
// The window goes to the screen whose available area its frame overlaps most, or to the first
// when it overlaps none; it is shrunk to fit that area, never below minimum, and then moved into
// it. Any stored numbers are safe: the arithmetic cannot overflow. With no screens the place is
// returned as it is.
QRect fitWindowPlace(const QRect &place, const QList<QRect> &availableAreas, const QSize &minimum,
                     const QMargins &frame = {});

// Each screen's available area, the primary first, as fitWindowPlace takes them. Needs a running
// GUI application; empty without one.
QList<QRect> availableScreenAreas();
