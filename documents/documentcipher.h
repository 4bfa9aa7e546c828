#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The enciphered document file. Before enciphering it is
//
//     check block (8 bytes) | document text (n bytes) | p bytes of value 1 | the byte p
//
// with p from 1 to 8 chosen so that the length is a multiple of 8; the whole of it, check
// block included, is then enciphered in place with Blowfish, block by block.

namespace DocumentCipher {
// The same eight bytes open every enciphered document. After deciphering they prove that the
// password was right. They include a byte 0 so that no text file can start with them.
inline constexpr char CheckBlockBytes[8] = {'H', 'x', 'T', 'G', '\0', '\xb1', '\x6e', '\x3d'};
inline constexpr qsizetype CheckBlockSize = sizeof CheckBlockBytes;
// The most that EncipherData() appends: eight padding bytes and the count byte.
inline constexpr qsizetype MaxTrailerSize = 9;

inline QByteArrayView checkBlock()
{
    return QByteArrayView(CheckBlockBytes, CheckBlockSize);
}
} // namespace DocumentCipher

// The check block followed by the text, with room for the padding: what EncipherData() takes.
QByteArray documentBuffer(QByteArrayView text);

// Appends the padding and the count byte and enciphers the buffer in place. Returns false,
// leaving the buffer untouched, when the key is refused (see Blowfish::KeySetup()): such a
// document must not be written at all. An empty buffer is left as it is.
bool EncipherData(QByteArray &buffer, QByteArrayView key);

// Deciphers every complete block in place; nothing is removed. Under a refused key the buffer
// stays as it is (and returns false), so a document stored unenciphered still reads back.
bool DecipherData(QByteArray &buffer, QByteArrayView key);

// The buffer starts with the check block. Shorter than 8 bytes: false.
bool HasCheckBlock(QByteArrayView buffer);

// The document text inside a deciphered buffer that HasCheckBlock() accepted: the bytes
// between the check block and the padding. A file whose padding is damaged loses its last
// line instead, which is where the padding belongs.
QByteArrayView documentText(QByteArrayView deciphered);

// The password as typed, without leading and trailing blanks (spaces and control characters).
QString passwordWithoutBlanks(QStringView typed);

// The key for a typed password: without its blanks, in code page 1250. Nothing when a
// character lacks in the code page; an empty result when only blanks were typed.
std::optional<QByteArray> passwordKey(QStringView typed);
