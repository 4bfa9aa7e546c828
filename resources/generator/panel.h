#pragma once

#include <QImage>

// The hexagram panel's header and its two buttons, both at `scale` times their size.

// The header strip: 20 pixels high, repeating left to right without a seam every 64 pixels.
constexpr int kPanelHeaderHeight = 20;
constexpr int kPanelHeaderTile = 64;
QImage makePanelHeader(int scale);

enum class PanelButton { Collapse, Close };

// A 16 × 16 button face for the header, transparent round it: "-" folds the panel up, "x"
// closes it.
constexpr int kPanelButtonSize = 16;
QImage makePanelButton(PanelButton button, int scale);
