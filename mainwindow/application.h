#pragma once

class QApplication;

// What the program sets up on its application before the first window: its name and the desktop
// entry the window system matches its windows to, the window icon, Qt's own dialogs in Czech and
// the stand-ins for the fonts the settings name. The start-up benchmark builds the window on the
// same footing.
void prepareApplication(QApplication &app);
