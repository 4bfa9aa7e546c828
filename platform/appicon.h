#pragma once

#include <QIcon>

// The program's icon for the window frames and the task bar (QApplication::setWindowIcon), at the
// sizes the resource generator draws up to 64 pixels. A program that shows it links hexora_appicon,
// which embeds the pictures; without it the icon is empty.
QIcon hexoraIcon();
