#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One value under the settings key.
struct SettingsValue {
    enum class Kind { String, Integer };

    Kind kind = Kind::Integer;
    QString name;
    QString text;       // String
    quint32 number = 0; // Integer: the 32 bits as stored

    // Same name (in any letter case), type and data.
    bool sameAs(const SettingsValue &other) const;
};

// The settings file held in memory as the bytes it was read from. Only the lines of Hexora's key
// are interpreted; everything else (other sections, comments, lines before the header, unknown or
// unreadable values, the ending of every line) stays byte for byte, so that bytes() of a file
// that was not changed gives back exactly what was parsed.
//
// A line that is changed keeps its own line ending; a new value goes to the end of the key's
// first section and ends like the key's header line.
class SettingsFile {
public:
    // Any bytes are accepted; a UTF-8 byte order mark is allowed in front.
    static SettingsFile parse(const QByteArray &bytes);

    QByteArray bytes() const;

    bool hasKey() const { return m_keyHeader >= 0; }
    // Adds the key's header at the end of the file (with the file's signature when the file
    // holds nothing yet). Nothing when the key is there.
    void createKey();

    // The value of that name; the last of several wins, as when the file is read top to bottom.
    const SettingsValue *find(const QString &name) const;
    // Replaces the first value of that name and drops later ones, or adds the value to the key,
    // which must exist. A value that is stored already with the same type and data keeps its line
    // as it is.
    void set(const SettingsValue &value);
    // Removes every value of that name; false when there was none.
    bool remove(const QString &name);

private:
    struct Line {
        enum class Role {
            Outside,    // not in Hexora's key; consecutive ones are kept as one piece
            KeyHeader,
            Blank,      // an empty line or the signature inside the key
            Value,
            Unreadable, // inside the key, but not a value that can be read
        };
        Role role = Role::Outside;
        QByteArray raw; // the bytes as they stand in the file, with the line ending
        SettingsValue value;

        bool holds(const QString &name) const;
    };

    QByteArray newLineEnding() const;
    qsizetype endOfFirstKeySection() const;

    QList<Line> m_lines;
    qsizetype m_keyHeader = -1; // index of the key's first header line
};

// The line of a value as the store writes it, without line ending.
QByteArray settingsValueLine(const SettingsValue &value);
