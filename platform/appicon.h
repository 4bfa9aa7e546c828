#pragma once

#include <QIcon>

// The program's icon at every size the resource generator draws it, for the window frames and
// the task bar (QApplication::setWindowIcon). A program that shows it links hexora_appicon,
// which embeds the pictures; without it the icon is empty.
QIcon hexoraIcon();
