#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Named byte streams kept together in one file: the notes file holds one stream per hexagram.
//
// The file, all integers little-endian:
//
//   offset  size  field
//        0     1  compression flag: 0x20 (a blank) for a plain body; 0x26 ("&") marks a
//                 compressed body
//        1     1  cipher flag: 0x20 for a plain body; 0x2A ("*") marks an enciphered body
//        2     8  signature: the bytes 01 02 03 04 05 06 07 08
//       10     4  N, the number of entries, signed 32-bit
//       14     …  N entries back to back, in ascending name order (letter case ignored)
//
//   entry:  2  L, length of the name in bytes, unsigned 16-bit
//           L  the name, single-byte characters, no terminator
//           4  D, length of the data in bytes, signed 32-bit
//           D  the data
//
// Only the plain form is written; a compressed or enciphered body is refused when read. An empty
// container is the 14 bytes of the header with N = 0.
//
// Reading is all or nothing: a file that is cut short, carries bytes after its last entry or
// fails any other check is refused as a whole and the container keeps what it held, so a damaged
// file is never half taken and then written back without the notes it still holds.
class StreamContainer {
public:
    // Names are single-byte text. Two names that differ only in letter case are the same name.
    static constexpr qsizetype MaxNameLength = 0xFFFF;

    // Replaces the entries with those of the file. On failure the entries stay as they were and
    // error (when given) receives a Czech sentence naming the file and what is wrong with it.
    bool LoadContainer(const QString &path, QString *error = nullptr);
    // Writes the container to the file in one step: a failed write leaves the old file as it was.
    // The error names the file and the system's reason.
    bool SaveContainer(const QString &path, QString *error = nullptr) const;

    // The bytes stored under name, or nothing when no entry has that name.
    std::optional<QByteArray> GetStream(const QString &name) const;
    // Adds the entry or replaces the bytes of the entry of that name. A name that cannot be
    // stored (empty, longer than MaxNameLength, not single-byte) is ignored: the result is false.
    bool PutStream(const QString &name, const QByteArray &bytes);
    void ClearContainer();

    // The names in the container's order.
    QStringList names() const;
    qsizetype count() const { return m_entries.size(); }

    // The whole file as bytes, and back. fromBytes gives nothing for anything but a valid plain
    // container; reason (when given) then says why, in Czech.
    QByteArray toBytes() const;
    static std::optional<StreamContainer> fromBytes(QByteArrayView bytes, QString *reason = nullptr);

private:
    struct Entry {
        QString name;
        QByteArray bytes;
    };

    // The first entry whose name is not less than name.
    QList<Entry>::iterator lowerBound(const QString &name);
    QList<Entry>::const_iterator lowerBound(const QString &name) const;

    QList<Entry> m_entries; // sorted by name, letter case ignored
};
