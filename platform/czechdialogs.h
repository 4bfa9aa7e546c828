#pragma once

class QCoreApplication;

// Qt's own dialogs and standard buttons (the file, colour, font, print and page set-up dialogs;
// "Ano", "Ne", "Storno" …) speak Czech like everything else the program shows, whatever language
// the desktop is set to. Qt's Czech translations are loaded from where Qt keeps its translations
// (Debian: qt6-translations-l10n), and Qt's dialogs are used rather than a desktop's native
// ones, which would follow the desktop's language. False when the translations are missing: the
// dialogs stay English and the program goes on.
bool useCzechQtDialogs(QCoreApplication &application);
