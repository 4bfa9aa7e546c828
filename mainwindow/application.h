#pragma once

class QApplication;
class QWidget;

// What the program sets up on its application before the first window: its name and the desktop
// entry the window system matches its windows to, the window icon (read once the first window
// has painted), Qt's own dialogs in Czech and the stand-ins for the fonts the settings name. The
// start-up benchmark builds the window on the same footing.
void prepareApplication(QApplication &app);

// Once window has painted for the first time, gives back to the system the memory that building
// it used and no longer needs: the free memory that decoding the pictures on the worker thread
// leaves in its allocation arena, which the allocator would otherwise keep for the program's
// whole life, and the pages of the embedded pictures read to decode them.
void releaseMemoryAfterFirstPaint(QWidget &window);
