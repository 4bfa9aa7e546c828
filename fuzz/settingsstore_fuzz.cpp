// The settings file: the store and the program's readers of its values, over any bytes.

#include "fuzz/fuzzcheck.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QList>
#include <QStringList>

#include <limits>

namespace {

// What a name holds, as the store's readers give it.
struct Held {
    enum class Kind { Nothing, String, Integer };
    Kind kind = Kind::Nothing;
    QString text;
    int number = 0;

    friend bool operator==(const Held &, const Held &) = default;
};

Held held(const SettingsStore &store, const QString &name)
{
    Held value;
    if (!store.valueExists(name))
        return value;
    try {
        value.text = store.readString(name);
        value.kind = Held::Kind::String;
        return value;
    } catch (const SettingsError &) {
    }
    // A value that exists and is no string is an integer: its reader may not fail.
    value.number = store.readInteger(name);
    value.kind = Held::Kind::Integer;
    return value;
}

// Some of the program's names, of each type, and one of nobody's.
const QStringList namesToWatch{Setting::FontM1, Setting::ColorM1, Setting::FS,   Setting::F3Height,
                               Setting::F3Width, Setting::CisDr,  Setting::Dir, QStringLiteral("Cizí hodnota")};

using Snapshot = QList<std::pair<QString, Held>>;

Snapshot snapshot(const SettingsStore &store, const QStringList &names)
{
    Snapshot values;
    for (const QString &name : names)
        values.append({name, held(store, name)});
    return values;
}

// The snapshot without the values of one name (letter case aside, as the store compares names).
Snapshot without(Snapshot values, const QString &name)
{
    values.removeIf([&](const auto &value) { return value.first.compare(name, Qt::CaseInsensitive) == 0; });
    return values;
}

void writeHeld(SettingsStore &store, const QString &name, const Held &value)
{
    if (value.kind == Held::Kind::String)
        store.writeString(name, value.text);
    else if (value.kind == Held::Kind::Integer)
        store.writeInteger(name, value.number);
}

// The value the input asks to write: its last line, "name=text" or only a text.
std::pair<QString, QString> valueToWrite(const QByteArray &input)
{
    const QString line = QString::fromUtf8(input.sliced(input.lastIndexOf('\n') + 1));
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {QStringLiteral("FontM1"), line};
    return {line.first(equals), line.sliced(equals + 1)};
}

int integerToWrite(const QByteArray &input)
{
    if (input.size() < 4)
        return std::numeric_limits<int>::min();
    const QByteArray last = input.last(4);
    return int(quint32(quint8(last[0])) | quint32(quint8(last[1])) << 8 | quint32(quint8(last[2])) << 16
               | quint32(quint8(last[3])) << 24);
}

// Writes what the store holds to the file and opens the key again on a fresh reading of it.
void writeAndReopen(SettingsStore &store)
{
    store.close();
    FUZZ_CHECK(store.open(false));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList &names = namesToWatch;
    static const QString path = fuzzScratchFile(QStringLiteral("Hexora2.1.reg"));
    const QByteArray input = fuzzBytes(data, size);
    writeScratchFile(path, input);

    // The program's readers, over whatever the file holds: a bad value is a message, never more.
    {
        SettingsStore store(path);
        StoredChoices choices;
        LoadSettings(store, choices);
        QStringList errors;
        readWindowValue(store, Setting::F3Height, &errors);
        readWindowValue(store, Setting::F2Left, &errors);
    }

    SettingsStore store(path);
    if (!store.open(false)) {
        FUZZ_CHECK(!store.keyExists());
        FUZZ_CHECK(store.open(true));
        writeAndReopen(store);
        FUZZ_CHECK(SettingsStore(path).keyExists());
    }
    const Snapshot before = snapshot(store, names);

    // Writing back what was read changes no value, and writing it a second time changes no byte.
    const Snapshot::const_iterator firstHeld = std::find_if(
        before.begin(), before.end(), [](const auto &value) { return value.second.kind != Held::Kind::Nothing; });
    if (firstHeld != before.end()) {
        writeHeld(store, firstHeld->first, firstHeld->second);
        writeAndReopen(store);
        const QByteArray rewritten = readScratchFile(path);
        writeHeld(store, firstHeld->first, firstHeld->second);
        writeAndReopen(store);
        FUZZ_CHECK(readScratchFile(path) == rewritten);
    }
    for (const auto &[name, value] : before)
        writeHeld(store, name, value);
    writeAndReopen(store);
    FUZZ_CHECK(snapshot(store, names) == before);

    // A write then a read gives back what was written, before and after the file is written, and
    // leaves every other value as it was.
    const auto [name, text] = valueToWrite(input);
    store.writeString(name, text);
    FUZZ_CHECK(store.valueExists(name));
    FUZZ_CHECK(store.readString(name) == text);
    writeAndReopen(store);
    FUZZ_CHECK(store.readString(name) == text);
    FUZZ_CHECK(without(snapshot(store, names), name) == without(before, name));
    FUZZ_CHECK(SettingsStore(path).keyExists());

    const int number = integerToWrite(input);
    const QString integerName = QStringLiteral("CisDr");
    store.writeInteger(integerName, number);
    writeAndReopen(store);
    FUZZ_CHECK(store.readInteger(integerName) == number);
    FUZZ_CHECK(store.readBool(integerName) == (number != 0));
    if (name.compare(integerName, Qt::CaseInsensitive) != 0)
        FUZZ_CHECK(store.readString(name) == text);

    // A deleted value is gone, and the others stay.
    const Snapshot beforeDelete = snapshot(store, names);
    FUZZ_CHECK(store.deleteValue(name));
    FUZZ_CHECK(!store.valueExists(name));
    FUZZ_CHECK(!store.deleteValue(name));
    writeAndReopen(store);
    FUZZ_CHECK(!store.valueExists(name));
    FUZZ_CHECK(without(snapshot(store, names), name) == without(beforeDelete, name));
    store.close();
    return 0;
}
