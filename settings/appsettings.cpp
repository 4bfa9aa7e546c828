/*
 * Defines the settings table and reads and writes the main window's choices and the secondary
 * windows' places through a SettingsStore. settingDefinitions builds the table once;
 * settingDefault and settingRange look values up in it, and SaveSettings walks it in order. The
 * readers wrap the store in KeyForReading, which reuses a key the caller already holds open. They
 * go through ValueReader, which turns a missing, unreadable or out-of-range value into an empty
 * optional and collects one message for each failure. Each reader then falls back either to the
 * table's default or to what the caller already had.
 */
#include "settings/appsettings.h"

#include "platform/paths.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QHash>

namespace {

// What "&Uložit nastavení" stores for the random items of the wood and sound menus. On reading,
// any number outside the items' numbers selects the random item.
constexpr int storedRandomWood = 5;
// Each stored random number lies just past its menu's items (1 to 4 for wood, 1 to 6 for sound),
// so reading it back selects the random item.
constexpr int storedRandomSound = 7;

const QString defaultFontText = QStringLiteral("Arial CE,11,0000,$00E8F4D0");

// The order here is the order SaveSettings writes in. A `computed` default is an invalid QVariant:
// window and panel places have no table default, and their readers supply their own fallbacks.
QList<SettingDefinition> makeDefinitions()
{
    using enum ValueType;
    using namespace SettingRange;
    const QVariant computed;
    return {
        {Setting::FontM1, String, defaultFontText, true},
        {Setting::ColorM1, String, QStringLiteral("clBlack"), true},
        {Setting::FS, Boolean, true, true},
        {Setting::PC, Boolean, true, true},
        {Setting::F2Left, Integer, computed, true, windowPosition},
        {Setting::F2Top, Integer, computed, true, windowPosition},
        {Setting::F2Height, Integer, computed, true, windowSize},
        {Setting::F2Width, Integer, computed, true, windowSize},
        {Setting::F3Left, Integer, computed, true, windowPosition},
        {Setting::F3Top, Integer, computed, true, windowPosition},
        {Setting::F3Height, Integer, computed, true, windowSize},
        {Setting::F3Width, Integer, computed, true, windowSize},
        {Setting::F9Left, Integer, computed, true, windowPosition},
        {Setting::F9Top, Integer, computed, true, windowPosition},
        {Setting::F10Left, Integer, computed, true, windowPosition},
        {Setting::F10Top, Integer, computed, true, windowPosition},
        {Setting::MMColPanelTop, Integer, computed, true, windowPosition},
        {Setting::MMColPanelLeft, Integer, computed, true, windowPosition},
        {Setting::CisHex, Boolean, true, true},
        {Setting::VyvHex, Boolean, false, true},
        {Setting::VDHex, Boolean, true, true},
        {Setting::CisDr, Integer, storedRandomWood, true},
        {Setting::ZObrTrig, Boolean, true, true},
        {Setting::ZVykrCar, Boolean, true, true},
        {Setting::ZPanelHex, Boolean, false, true},
        {Setting::SMince, Boolean, true, true},
        {Setting::CisZv, Integer, storedRandomSound, true},
        {Setting::Rychle, Boolean, false, true},
        {Setting::DenikLeft, Integer, computed, true, windowPosition},
        {Setting::DenikTop, Integer, computed, true, windowPosition},
        {Setting::DenikHeight, Integer, computed, true, windowSize},
        {Setting::DenikWidth, Integer, computed, true, windowSize},
        {Setting::Dir, String, QString(), false},
        {Setting::SpE1, Integer, 20, false, sideMargin},
        {Setting::SpE2, Integer, 20, false, sideMargin},
        {Setting::SpE3, Integer, 25, false, topOrBottomMargin},
        {Setting::SpE4, Integer, 15, false, topOrBottomMargin},
    };
}

// Maps a stored number to a menu item. For example, 3 gives 3, while the stored random 5, or −2,
// gives randomWood.
int woodFromNumber(int number)
{
    return number >= 1 && number <= 4 ? number : randomWood;
}

// 6 stays 6, which is noSound, while 7 or 0 gives randomSound.
int soundFromNumber(int number)
{
    return number >= 1 && number <= 6 ? number : randomSound;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The value is a qint64, so the message can show whatever number the store held.
QString outOfRange(const QString &name, qint64 value, const ValueRange &range)
{
    return QStringLiteral("Hodnota nastavení %1 = %2 je mimo rozsah %3 až %4; platí výchozí hodnota.")
        .arg(name)
        .arg(value)
        .arg(range.minimum)
        .arg(range.maximum);
}

// The colours a colour text can stand for: an RGB colour, a system colour or clNone.
bool isStoredColor(ColorValue color)
{
    // The 25 system colours run from clSystemColor to clSystemColor + 24. An RGB value up to
    // 0x00FFFFFF passes, while clSystemColor + 30 fails.
    constexpr ColorValue lastSystemColor = clSystemColor + 24;
    return color <= 0x00FFFFFF || (color >= clSystemColor && color <= lastSystemColor) || color == clNone;
}

// The colour is shown as text again through ColorToText, so the message repeats the value as the
// file stores it.
QString invalidColor(const QString &name, ColorValue color)
{
    return QStringLiteral("Barva %1 v hodnotě nastavení %2 není platná barva; platí výchozí barva.")
        .arg(ColorToText(color), name);
}

// Reads through the key the caller holds open, or opens it for one reader and closes it again.
// A reading the caller holds (one that found no key) is left to the caller, so the readers after
// the first do not read the file anew.
class KeyForReading {
public:
    // Records whether the caller already had the key open or held a reading before opening it
    // read-only (open(false)). Only when the caller had not opened it does this object open it.
    explicit KeyForReading(SettingsStore &store)
        : m_store(store), m_callerOpened(store.isOpen()), m_callerHeld(store.holdsReading())
    {
        m_open = m_callerOpened || store.open(false);
    }
    ~KeyForReading()
    {
        // Closes only what this object started. It closes when it opened the key itself, or when
        // its failed open left a reading the caller did not already hold. A reading the caller
        // held stays for the later readers.
        if (!m_callerOpened && (m_open || !m_callerHeld))
            m_store.close(); // nothing was written, so nothing can fail
    }
    // Not copyable, so only one destructor can close the key.
    KeyForReading(const KeyForReading &) = delete;
    KeyForReading &operator=(const KeyForReading &) = delete;

    bool isOpen() const { return m_open; }

private:
    SettingsStore &m_store;
    bool m_callerOpened;
    bool m_callerHeld;
    bool m_open = false;
};

// Reads values that may be missing. A value that cannot be read counts as missing, and its
// message is collected, so that one bad value does not keep the others from being read.
class ValueReader {
public:
    // errors may be null; messages are then dropped, but values still fall back as usual.
    ValueReader(const SettingsStore &store, QStringList *errors) : m_store(store), m_errors(errors) {}

    std::optional<QString> string(const QString &name) { return read(name, &SettingsStore::readString); }
    // An integer outside the value's range counts as one that cannot be read.
    std::optional<int> integer(const QString &name)
    {
        // Example: a stored F2Width of 0 lies outside windowSize (1 to 16384). It adds the
        // out-of-range message and returns none, so the caller uses its fallback.
        const std::optional<int> value = read(name, &SettingsStore::readInteger);
        if (!value)
            return value;
        const ValueRange range = settingRange(name);
        if (range.contains(*value))
            return value;
        note(outOfRange(name, *value, range));
        return std::nullopt;
    }
    std::optional<bool> boolean(const QString &name) { return read(name, &SettingsStore::readBool); }

    // The value, or the default of the settings table.
    bool booleanOrDefault(const QString &name) { return boolean(name).value_or(settingDefault(name).toBool()); }
    // settingDefault gives an invalid QVariant for the computed places, and toInt turns that into
    // 0, so this suits only values with a table default, such as CisDr (5) or CisZv (7).
    int integerOrDefault(const QString &name) { return integer(name).value_or(settingDefault(name).toInt()); }

    // Runs a parser that may throw SettingsError and keeps its message. Any other exception is not
    // caught here.
    template <typename Apply>
    void report(Apply apply)
    {
        try {
            apply();
        } catch (const SettingsError &error) {
            note(error.message());
        }
    }

    void note(const QString &message)
    {
        if (m_errors)
            m_errors->append(message);
    }

private:
    // Checking existence first lets a missing value return none without a message. Only a value
    // that is present but fails to read is noted.
    template <typename T>
    std::optional<T> read(const QString &name, T (SettingsStore::*readValue)(const QString &) const)
    {
        if (!m_store.valueExists(name))
            return std::nullopt;
        try {
            return (m_store.*readValue)(name);
        } catch (const SettingsError &error) {
            note(error.message());
            return std::nullopt;
        }
    }

    const SettingsStore &m_store;
    QStringList *m_errors;
};

} // namespace

// Built on first use and shared by every later lookup.
const QList<SettingDefinition> &settingDefinitions()
{
    static const QList<SettingDefinition> definitions = makeDefinitions();
    return definitions;
}

// Matches names exactly. An unknown name asserts in debug builds and otherwise returns an invalid
// QVariant.
QVariant settingDefault(const QString &name)
{
    for (const SettingDefinition &definition : settingDefinitions())
        if (definition.name == name)
            return definition.defaultValue;
    Q_ASSERT_X(false, "settingDefault", qPrintable(name));
    return {};
}

// Matches names ignoring case. An unknown name gets the default ValueRange, the whole int range,
// so nothing is rejected.
ValueRange settingRange(const QString &name)
{
    for (const SettingDefinition &definition : settingDefinitions())
        if (definition.name.compare(name, Qt::CaseInsensitive) == 0)
            return definition.range;
    return {};
}

StoredChoices designedChoices()
{
    return StoredChoices{};
}

QStringList LoadSettings(SettingsStore &store, StoredChoices &choices)
{
    QStringList errors;
    // Held until return, so the key stays open for every read below and is released, if this call
    // opened it, when the function ends.
    const KeyForReading key(store);
    // With no key, choices stay untouched. The store's readProblem then tells whether a file
    // exists that could not be read.
    if (!key.isOpen()) {
        if (!store.readProblem().isEmpty())
            errors.append(store.readProblem());
        return errors;
    }
    ValueReader read(store, &errors);

    // installDir changes only when Dir is present; otherwise it keeps the caller's value.
    if (const auto dir = read.string(Setting::Dir))
        choices.installDir = *dir;

    // The default first: a font text that fails halfway keeps the parts it set, the rest stays
    // at the default.
    const int designedSize = choices.editorFont.pointSize;
    // Reset even when FontM1 is missing, so the editor uses documentTextColor rather than the
    // record's clWindowText.
    choices.editorFont.color = documentTextColor;
    choices.editorFont.bold = choices.editorFont.italic = false;
    choices.editorFont.underline = choices.editorFont.strikeOut = false;
    if (const auto text = read.string(Setting::FontM1)) {
        read.report([&] { TextToFont(*text, choices.editorFont); });
        // A size no font can be drawn in leaves the editor empty.
        if (!SettingRange::fontSize.contains(choices.editorFont.pointSize)) {
            read.note(QStringLiteral("Velikost písma %1 v hodnotě nastavení %2 je mimo rozsah %3 až %4; "
                                     "platí výchozí velikost.")
                          .arg(choices.editorFont.pointSize)
                          .arg(QString(Setting::FontM1))
                          .arg(SettingRange::fontSize.minimum)
                          .arg(SettingRange::fontSize.maximum));
            choices.editorFont.pointSize = designedSize;
        }
        if (!isStoredColor(choices.editorFont.color)) {
            read.note(invalidColor(Setting::FontM1, choices.editorFont.color));
            choices.editorFont.color = documentTextColor;
        }
    }

    // Without ColorM1, or with an invalid one, the background stays clBlack rather than the
    // record's clWindow.
    choices.editorBackground = clBlack;
    if (const auto text = read.string(Setting::ColorM1)) {
        // TextToColor may throw on malformed text; report turns that into a message and leaves
        // clBlack.
        read.report([&] {
            const ColorValue color = TextToColor(*text);
            if (isStoredColor(color))
                choices.editorBackground = color;
            else
                read.note(invalidColor(Setting::ColorM1, color));
        });
    }

    // These fall back to the table's default (true for FS and PC), not to the caller's current
    // choices.
    choices.fuSiTicked = read.booleanOrDefault(Setting::FS);
    choices.byComputerTicked = read.booleanOrDefault(Setting::PC);

    // A panel place is taken only when present and in range; otherwise the caller's value,
    // possibly none, remains.
    if (const auto top = read.integer(Setting::MMColPanelTop))
        choices.panelTop = top;
    if (const auto left = read.integer(Setting::MMColPanelLeft))
        choices.panelLeft = left;

    // These three fall back to the caller's current values instead of the table. For a
    // default-made record both give the same results.
    choices.saveMarker = read.boolean(Setting::CisHex).value_or(choices.saveMarker);
    choices.developing = read.boolean(Setting::VyvHex).value_or(choices.developing);
    choices.developingGuide = read.boolean(Setting::VDHex).value_or(choices.developingGuide);

    // A missing CisDr takes its default 5, which woodFromNumber turns into randomWood.
    choices.wood = woodFromNumber(read.integerOrDefault(Setting::CisDr));
    choices.circleGolden = read.booleanOrDefault(Setting::ZObrTrig);
    choices.lineGolden = read.booleanOrDefault(Setting::ZVykrCar);
    choices.panelGolden = read.booleanOrDefault(Setting::ZPanelHex);
    choices.silverCoins = read.booleanOrDefault(Setting::SMince);
    choices.sound = soundFromNumber(read.integerOrDefault(Setting::CisZv));
    choices.fastRotation = read.booleanOrDefault(Setting::Rychle);
    return errors;
}

QStringList SaveSettings(SettingsStore &store, const StoredChoices &choices, const WindowPlaces &places)
{
    // An unknown panel place becomes an invalid QVariant, which the loop below skips, so nothing
    // is written for it.
    const auto optional = [](std::optional<int> value) { return value ? QVariant(*value) : QVariant(); };
    const QHash<QString, QVariant> values{
        {Setting::FontM1, FontToText(choices.editorFont)},
        {Setting::ColorM1, ColorToText(choices.editorBackground)},
        {Setting::FS, choices.fuSiTicked},
        {Setting::PC, choices.byComputerTicked},
        {Setting::F2Left, places.bookViewer.left()},
        {Setting::F2Top, places.bookViewer.top()},
        {Setting::F2Height, places.bookViewer.height()},
        {Setting::F2Width, places.bookViewer.width()},
        {Setting::F3Left, places.bookContents.left()},
        {Setting::F3Top, places.bookContents.top()},
        {Setting::F3Height, places.bookContents.height()},
        {Setting::F3Width, places.bookContents.width()},
        {Setting::F9Left, places.findInBook.x()},
        {Setting::F9Top, places.findInBook.y()},
        {Setting::F10Left, places.findInFiles.x()},
        {Setting::F10Top, places.findInFiles.y()},
        {Setting::MMColPanelTop, optional(choices.panelTop)},
        {Setting::MMColPanelLeft, optional(choices.panelLeft)},
        {Setting::CisHex, choices.saveMarker},
        {Setting::VyvHex, choices.developing},
        {Setting::VDHex, choices.developingGuide},
        {Setting::CisDr, choices.wood >= 1 && choices.wood <= 4 ? choices.wood : storedRandomWood},
        {Setting::ZObrTrig, choices.circleGolden},
        {Setting::ZVykrCar, choices.lineGolden},
        {Setting::ZPanelHex, choices.panelGolden},
        {Setting::SMince, choices.silverCoins},
        {Setting::CisZv, choices.sound >= 1 && choices.sound <= 6 ? choices.sound : storedRandomSound},
        {Setting::Rychle, choices.fastRotation},
        {Setting::DenikLeft, places.journal.left()},
        {Setting::DenikTop, places.journal.top()},
        {Setting::DenikHeight, places.journal.height()},
        {Setting::DenikWidth, places.journal.width()},
    };

    // A file that cannot be read shows as the failure of the first write, which names the value.
    store.open(true);
    QStringList errors;
    try {
        // Walks the table, so values are written in its order and Dir and the margins are left
        // out.
        for (const SettingDefinition &definition : settingDefinitions()) {
            if (!definition.writtenBySave)
                continue;
            // Every value the table marks as written must have an entry in the map above.
            Q_ASSERT_X(values.contains(definition.name), "SaveSettings", qPrintable(definition.name));
            const QVariant value = values.value(definition.name);
            if (!value.isValid())
                continue;
            // Converts the map's QVariant to the table's type for the store's typed writer.
            switch (definition.type) {
            case ValueType::String: store.writeString(definition.name, value.toString()); break;
            case ValueType::Integer: store.writeInteger(definition.name, value.toInt()); break;
            case ValueType::Boolean: store.writeBool(definition.name, value.toBool()); break;
            }
        }
        // Closing sits inside the try, so a failure raised when the file is replaced is reported
        // like a failed write.
        store.close();
    } catch (const SettingsError &error) {
        errors.append(error.message());
        store.close(); // not open any more: only lets the reading go
    }
    return errors;
}

// Starts from the designed record, so wood, sound and the appearance ticks return to their
// designed values.
StoredChoices restoredDefaults(const StoredChoices &current)
{
    // The appearance ticks put back are those the main window is designed with.
    StoredChoices restored = designedChoices();
    // The same font as the designed one, but coloured with documentTextColor instead of
    // clWindowText.
    restored.editorFont = FontSpec{QStringLiteral("Arial CE"), 11, false, false, false, false, documentTextColor};
    restored.editorBackground = clBlack;

    restored.fuSiTicked = current.fuSiTicked;
    restored.byComputerTicked = current.byComputerTicked;
    restored.panelTop = current.panelTop;
    restored.panelLeft = current.panelLeft;
    restored.installDir = current.installDir;
    return restored;
}

std::optional<int> readWindowValue(SettingsStore &store, const QString &name, QStringList *errors)
{
    const KeyForReading key(store);
    // The reader is a temporary. An out-of-range value returns none and adds its message, as in
    // LoadSettings.
    return key.isOpen() ? ValueReader(store, errors).integer(name) : std::nullopt;
}

WindowPlaces LoadWindowPlaces(SettingsStore &store, const WindowPlaces &defaults, QStringList *errors)
{
    WindowPlaces places = defaults;
    const KeyForReading key(store);
    if (!key.isOpen())
        return places;
    ValueReader reader(store, errors);
    // Each value falls back separately to its own part of defaults.
    const auto read = [&reader](QLatin1String name, int fallback) { return reader.integer(name).value_or(fallback); };
    // In the order the windows are created: the find in the book, the find in files, the viewer
    // and the contents; the book windows' values in the order the settings list them.
    places.findInBook = QPoint(read(Setting::F9Left, defaults.findInBook.x()), read(Setting::F9Top, defaults.findInBook.y()));
    places.findInFiles = QPoint(read(Setting::F10Left, defaults.findInFiles.x()), read(Setting::F10Top, defaults.findInFiles.y()));
    // Reads in the order left, top, height, width, as the settings list them, so messages appear
    // in that order. QRect takes the width before the height. Example: a stored F2Height of 300
    // with F2Width missing and a default width of 500 gives QRect(l, t, 500, 300).
    const auto readRect = [&read](QLatin1String left, QLatin1String top, QLatin1String height, QLatin1String width,
                                  const QRect &fallback) {
        const int l = read(left, fallback.left());
        const int t = read(top, fallback.top());
        const int h = read(height, fallback.height());
        const int w = read(width, fallback.width());
        return QRect(l, t, w, h);
    };
    places.bookViewer = readRect(Setting::F2Left, Setting::F2Top, Setting::F2Height, Setting::F2Width, defaults.bookViewer);
    places.bookContents = readRect(Setting::F3Left, Setting::F3Top, Setting::F3Height, Setting::F3Width, defaults.bookContents);
    places.journal = readRect(Setting::DenikLeft, Setting::DenikTop, Setting::DenikHeight, Setting::DenikWidth,
                              defaults.journal);
    return places;
}

QString settingsProblemsText(const QStringList &problems, const QString &filePath)
{
    // No problems give an empty text, so the caller can skip the message box.
    if (problems.isEmpty())
        return {};
    QString text = QStringLiteral("Soubor nastavení %1 nelze použít celý. Místo toho, co z něj použít nelze, "
                                  "platí výchozí hodnoty:")
                       .arg(nativePath(filePath));
    for (const QString &problem : problems)
        text += u'\n' + problem;
    return text;
}

// An empty installDir, whether Dir was missing or not yet read, falls back to
// Paths::defaultInstallDir.
QString resolveInstallDir(const StoredChoices &choices)
{
    return choices.installDir.isEmpty() ? Paths::defaultInstallDir() : choices.installDir;
}
