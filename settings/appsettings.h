#pragma once

#include "settings/fonttext.h"

#include <QLatin1String>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>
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
// The journal of consultations, a window of this program's own, after the values above.
constexpr QLatin1String DenikLeft{"DenikLeft"};
constexpr QLatin1String DenikTop{"DenikTop"};
constexpr QLatin1String DenikHeight{"DenikHeight"};
constexpr QLatin1String DenikWidth{"DenikWidth"};
} // namespace Setting

enum class ValueType { String, Integer, Boolean };

// The integers a value may hold; a stored number outside counts as a value that cannot be read.
struct ValueRange {
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();

    constexpr bool contains(qint64 value) const { return value >= minimum && value <= maximum; }
    friend constexpr bool operator==(const ValueRange &, const ValueRange &) = default;
};

namespace SettingRange {
// Left and top of the secondary windows and of the hexagram panel: room for a row of several large
// screens on either side of the primary one. With the sizes below, no sum of a window's place and
// size can leave the integers a window system counts in.
constexpr ValueRange windowPosition{-16384, 16384};
constexpr ValueRange windowSize{1, 16384};
// The page margins in millimetres, as far as the page-margins dialog lets them go.
constexpr ValueRange sideMargin{0, 80};
constexpr ValueRange topOrBottomMargin{0, 120};
// The editor's font size in points, as far as the font dialog lets it go.
constexpr ValueRange fontSize{1, 512};
} // namespace SettingRange

struct SettingDefinition {
    QString name;
    ValueType type;
    // Used when the key exists but the value does not: a QString, int or bool. Invalid for the
    // window and panel places, which their window computes from the main window's size.
    QVariant defaultValue;
    bool writtenBySave; // by "&Uložit nastavení"
    // Integers only. The wood and the sound take any number (those outside their items select the
    // random item), so they keep the whole range.
    ValueRange range = {};
};

// Every value of the settings key: first the ones "&Uložit nastavení" writes, in the order it
// writes them, then Dir (written by the installation) and the page margins SpE1 to SpE4 (written
// by the page-margins dialog).
const QList<SettingDefinition> &settingDefinitions();
// The default of a value of the table above.
QVariant settingDefault(const QString &name);
// The range of an integer value of the table above.
ValueRange settingRange(const QString &name);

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
    QRect journal;      // DenikLeft, DenikTop, DenikHeight, DenikWidth

    friend bool operator==(const WindowPlaces &, const WindowPlaces &) = default;
};

// The state the main window is designed with, kept when there is no settings key at all: the
// editor font "Arial CE" 11 pt in the system's window colours, no arrangement ticked.
StoredChoices designedChoices();

// Reading at start. LoadSettings, LoadWindowPlaces, readWindowValue and the page-margins dialog's
// reading each use the key the caller holds open; when it is not open, each opens it for itself and
// closes it again. So the main window reads the file once by opening one store before the first of
// them and closing it after the last:
//
//     SettingsStore store;
//     store.open(false);             // the one reading, kept also when there is no key
//     QStringList problems = LoadSettings(store, choices);
//     LoadWindowPlaces(store, defaults, &problems);
//     problems += marginsDialog.loadStoredMargins(store);
//     store.close();
//     ... once the splash is gone: settingsProblemsText(problems, store.filePath())
//
// None of them shows anything: each value that cannot be read (of another type, out of its
// range, a malformed font or colour) adds one message to the list and takes its default.

// Reads the main window's values into choices. With no key, choices stay as they are; otherwise
// each value present is taken, and each one missing takes its default. A value that cannot be read
// adds its message to the result and takes its default; the others are read as usual. A settings
// file that exists but cannot be read at all gives its own message.
QStringList LoadSettings(SettingsStore &store, StoredChoices &choices);

// Writes the choices and the window places, creating the key when missing, in one replacement of
// the file; the store is closed afterwards. When the file cannot be written, nothing of it is, and
// the one message names the first value, the file and the system's reason.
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
// when the key or the value is missing, or when it cannot be read or lies outside its range (its
// message is then added to errors, if given).
std::optional<int> readWindowValue(SettingsStore &store, const QString &name, QStringList *errors);

// The messages of reading the settings at start as one text for one message box: a heading that
// names the file, then one line for each problem. Empty when there are none.
QString settingsProblemsText(const QStringList &problems, const QString &filePath);

// The installation directory: Dir as stored, or the user's own data directory without it.
QString resolveInstallDir(const StoredChoices &choices);
