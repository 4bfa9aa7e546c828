#pragma once

#include "settings/settingserror.h"

#include <QLatin1String>
#include <QString>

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
// missing; it stays in the file when other values are written. Value names are compared without
// regard to letter case. Lines outside the key are not Hexora's and are not kept on rewriting.
//
// Every operation reads the file as it is at that moment, and every write replaces the whole file
// atomically, so a failed write leaves the previous file whole and two stores of the same file
// never undo each other's values.
//
// Failures are thrown as SettingsError with the exact texts "Invalid data type for '<name>'"
// (reading a value that is missing or of another type; check valueExists() first) and
// "Failed to set data for '<name>'" (a write that could not be stored, or a write to a key that
// is not open).
class SettingsStore {
public:
    static constexpr QLatin1String keyPath{"\\software\\Tarvo\\Hexora2.1"};

    SettingsStore(); // the user's settings file, Paths::settingsFile()
    explicit SettingsStore(QString filePath);

    const QString &filePath() const { return m_filePath; }

    bool keyExists() const;
    // Opens the key; with create set, a missing key is created (and the folder of the file).
    // False when the key is missing and not created, or the file cannot be read or written.
    bool open(bool create);
    bool isOpen() const { return m_open; }
    void close() { m_open = false; }

    bool valueExists(const QString &name) const;

    QString readString(const QString &name) const;
    int readInteger(const QString &name) const;
    bool readBool(const QString &name) const; // true when the stored integer is not 0

    void writeString(const QString &name, const QString &value);
    void writeInteger(const QString &name, int value);
    void writeBool(const QString &name, bool value);

    // True when the value was there and is now removed; false when there was no such value or the
    // file could not be rewritten.
    bool deleteValue(const QString &name);

private:
    QString m_filePath;
    bool m_open = false;
};
