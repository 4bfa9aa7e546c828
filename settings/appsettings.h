#pragma once

#include "settings/fonttext.h"

#include <QLatin1String>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class SettingsStore;

// The names of the values under the settings key.
namespace Setting {
constexpr QLatin1String Dir{"Dir"};
constexpr QLatin1String FontM1{"FontM1"};
constexpr QLatin1String ColorM1{"ColorM1"};
constexpr QLatin1String FS{"FS"};
constexpr QLatin1String PC{"PC"};
constexpr QLatin1String F2Left{"F2Left"};
constexpr QLatin1String F2Top{"F2Top"};
constexpr QLatin1String F2Height{"F2Height"};
constexpr QLatin1String F2Width{"F2Width"};
constexpr QLatin1String F3Left{"F3Left"};
constexpr QLatin1String F3Top{"F3Top"};
constexpr QLatin1String F3Height{"F3Height"};
constexpr QLatin1String F3Width{"F3Width"};
constexpr QLatin1String F9Left{"F9Left"};
constexpr QLatin1String F9Top{"F9Top"};
constexpr QLatin1String F10Left{"F10Left"};
constexpr QLatin1String F10Top{"F10Top"};
constexpr QLatin1String MMColPanelTop{"MMColPanelTop"};
constexpr QLatin1String MMColPanelLeft{"MMColPanelLeft"};
constexpr QLatin1String CisHex{"CisHex"};
constexpr QLatin1String VyvHex{"VyvHex"};
constexpr QLatin1String VDHex{"VDHex"};
constexpr QLatin1String CisDr{"CisDr"};
constexpr QLatin1String ZObrTrig{"ZObrTrig"};
constexpr QLatin1String ZVykrCar{"ZVykrCar"};
constexpr QLatin1String ZPanelHex{"ZPanelHex"};
constexpr QLatin1String SMince{"SMince"};
constexpr QLatin1String CisZv{"CisZv"};
constexpr QLatin1String Rychle{"Rychle"};
constexpr QLatin1String SpE1{"SpE1"};
constexpr QLatin1String SpE2{"SpE2"};
constexpr QLatin1String SpE3{"SpE3"};
constexpr QLatin1String SpE4{"SpE4"};
} // namespace Setting

enum class ValueType { String, Integer, Boolean };

struct SettingDefinition {
    QString name;
    ValueType type;
    // Used when the key exists but the value does not: a QString, int or bool. Invalid for the
    // window and panel places, which their window computes from the main window's size.
    QVariant defaultValue;
    bool writtenBySave; // by "&Uložit nastavení"
};

// Every value of the settings key: first the ones "&Uložit nastavení" writes, in the order it
// writes them, then Dir (written by the installation) and the page margins SpE1 to SpE4 (written
// by the page-margins dialog).
const QList<SettingDefinition> &settingDefinitions();
// The default of a value of the table above.
QVariant settingDefault(const QString &name);

// The wood and sound items; 0 stands for the random item of each menu.
constexpr int randomWood = 0;   // "Zobrazovat náhodně"; 1 to 4 are "Dřevo 1" to "Dřevo 4"
constexpr int randomSound = 0;  // "Přehrávat náhodně"; 1 to 6 are "Zvonky" ... "Hrom", "Žádný"
constexpr int noSound = 6;      // "Žádný"

// The main window's choices that the settings keep, as plain values; the main window maps them to
// its menu ticks, editor font and colours. A default-made record is the designed state.
struct StoredChoices {
    FontSpec editorFont{QStringLiteral("Arial CE"), 11, false, false, false, false, clWindowText};
    ColorValue editorBackground = clWindow;
    bool fuSiTicked = false;       // false: neither arrangement is ticked, and start-up picks "&Wen"
    bool byComputerTicked = true;  // false: neither throw mode is ticked, and start-up picks "&Ručně"
    std::optional<int> panelTop;   // the hexagram panel; none: where the layout puts it
    std::optional<int> panelLeft;
    bool saveMarker = true;        // "Číslo hexagramu"
    bool developing = false;       // "Vývojový hexagram"
    bool developingGuide = true;   // "Návod výkladu vývojového hexagramu"
    int wood = randomWood;
    bool circleGolden = true;      // trigram-circle paper "Zlatistý" (else "Stříbrošedý")
    bool lineGolden = true;        // line paper
    bool panelGolden = false;      // panel paper
    bool silverCoins = true;       // "Stříbrné" (else "Zlaté")
    int sound = randomSound;
    bool fastRotation = false;     // "Rychlé otáčení mincí"
    QString installDir;            // Dir as read at start; empty when there is none

    bool operator==(const StoredChoices &) const = default;
};

// The present places of the secondary windows, saved whether they are shown or not.
struct WindowPlaces {
    QRect bookViewer;   // F2Left, F2Top, F2Height, F2Width
    QRect bookContents; // F3...
    QPoint findInBook;  // F9Left, F9Top
    QPoint findInFiles; // F10Left, F10Top

    friend bool operator==(const WindowPlaces &, const WindowPlaces &) = default;
};

// The state the main window is designed with, kept when there is no settings key at all: the
// editor font "Arial CE" 11 pt in the system's window colours, no arrangement ticked.
StoredChoices designedChoices();

// Reads the main window's values into choices. With no key, choices stay as they are; otherwise
// each value present is taken, and each one missing takes its default. A value that cannot be read
// adds its message to the result and takes its default; the others are read as usual.
QStringList LoadSettings(SettingsStore &store, StoredChoices &choices);

// Writes the choices and the window places, creating the key when missing. Stops at the first
// value that cannot be written and returns its message; the values before it stay written.
// The panel place is written only when it is known. Never writes Dir or the page margins.
QStringList SaveSettings(SettingsStore &store, const StoredChoices &choices, const WindowPlaces &places);

// The choices that "Původní &nastavení" puts back: the document font and colours and the
// appearance ticks. The arrangement, the throw mode, the panel place and InstallDir stay.
StoredChoices restoredDefaults(const StoredChoices &current);

// The places of the secondary windows as stored, read once when the windows are created and
// value by value: a stored value is taken even when its companions are missing, and a missing one
// keeps its part of defaults. A value that cannot be read keeps its default too; its message is
// added to errors, if given. The key is never created.
WindowPlaces LoadWindowPlaces(SettingsStore &store, const WindowPlaces &defaults, QStringList *errors);

// One integer value read by a secondary window at its creation, without creating the key; none
// when the key or the value is missing, or when it cannot be read (its message is then added to
// errors, if given).
std::optional<int> readWindowValue(SettingsStore &store, const QString &name, QStringList *errors);

// The installation directory: Dir as stored, or the user's own data directory without it.
QString resolveInstallDir(const StoredChoices &choices);
