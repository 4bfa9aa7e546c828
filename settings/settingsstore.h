#pragma once

#include "settings/settingserror.h"
#include "settings/settingsfile.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

// The one key that holds Hexora's settings, kept in a small typed text file:
//
//     REGEDIT4
//
//     [\software\Tarvo\Hexora2.1]
//     "FontM1"="Arial CE,11,0000,$00E8F4D0"
//     "CisDr"=dword:00000005
//
// A string is written in double quotes with "\\", "\"" (and a line break as "\n" or "\r") escaped;
// an integer or boolean as "dword:" and the eight hexadecimal digits of its 32-bit value
// (a boolean is 1 or 0; a negative integer is stored in two's complement). The file is UTF-8.
//
// A missing file is a missing key. A line that cannot be read is treated as if its value were
// missing. Value names are compared without regard to letter case. Whatever the file holds besides
// the values Hexora writes (other sections, comments, lines that cannot be read, line endings)
// stays as it is when values are written.
//
// The file is read once, when the key is opened, and that reading serves every read until
// close(). Writes change the reading;
// close() replaces the file once, atomically, with everything written since open(). A value
// changed meanwhile in the file by another store is kept: the writes are applied to the file as it
// is then. So several readers at start share one reading by sharing one open store, and a save of
// many values is one write.
//
// Failures are thrown as SettingsError. Reading a value that is missing or of another type gives
// the exact text "Invalid data type for '<name>'" (check valueExists() first). A write that
// cannot be stored gives "Failed to set data for '<name>'", naming the first value written since
// open(), and on a second line the file and the system's reason; writing to a key that is not
// open gives that first line alone.
class SettingsStore {
public:
    static constexpr QLatin1String keyPath{"\\software\\Tarvo\\Hexora2.1"};

    SettingsStore(); // the user's settings file, Paths::settingsFile()
    explicit SettingsStore(QString filePath);
    // Writes what was written and not yet closed, as close() does; a failure is then lost, so a
    // writer that needs to know calls close().
    ~SettingsStore();
    SettingsStore(SettingsStore &&other) noexcept;
    SettingsStore &operator=(SettingsStore &&other) noexcept;
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    const QString &filePath() const { return m_filePath; }

    // From the reading held, else from a look at the file as it is now.
    bool keyExists() const;
    // Opens the key, reading the file unless a reading is held; with create set, a missing key is
    // created (in the file at close()). False when the key is missing and not created, or when
    // the file exists but cannot be read (readProblem() then says why). A reading that found no
    // key stays held until close(), so that readers after the first do not read the file again.
    bool open(bool create);
    bool isOpen() const { return m_open; }
    bool holdsReading() const { return m_file.has_value(); }
    // Why the file could not be read at the last attempt, with its path; empty when it could.
    const QString &readProblem() const { return m_readProblem; }
    // Writes what was written since open() in one replacement of the file, then closes the key and
    // lets the reading go, also when the write fails; the failure is then thrown as SettingsError.
    void close();

    bool valueExists(const QString &name) const;

    QString readString(const QString &name) const;
    int readInteger(const QString &name) const;
    bool readBool(const QString &name) const; // true when the stored integer is not 0

    void writeString(const QString &name, const QString &value);
    void writeInteger(const QString &name, int value);
    void writeBool(const QString &name, bool value);

    // True when the value was there and is now removed (from the file at close()); false when the
    // key is not open or holds no such value.
    bool deleteValue(const QString &name);

private:
    struct Change {
        enum class Kind { CreateKey, Set, Remove };
        Kind kind;
        SettingsValue value; // Set; Remove uses its name
    };

    const SettingsValue &readValue(const QString &name, SettingsValue::Kind kind) const;
    void write(const SettingsValue &value);
    bool readFile();
    void writeChanges();
    void forgetReading();

    QString m_filePath;
    bool m_open = false;
    std::optional<SettingsFile> m_file; // the reading held
    std::optional<QByteArray> m_readBytes; // the bytes it was made from; none when there was no file
    QList<Change> m_changes;            // since open(), to apply again to a file changed meanwhile
    QString m_readProblem;
};
