#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

class Blowfish;
struct OpenedDocument;
struct PasswordCheck;

// The enciphered document file. Before enciphering it is
//
//     check block (8 bytes) | document text (n bytes) | p bytes of value 1 | the byte p
//
// with p from 1 to 8 chosen so that the length is a multiple of 8; the whole of it, check
// block included, is then enciphered in place with Blowfish, block by block.
//
// Everything that reads or writes such a file goes through here: the password rule
// (checkPassword()), sealDocument() and openDocument().

namespace DocumentCipher {
// The same eight bytes open every enciphered document. After deciphering they prove that the
// password was right. They include a byte 0 so that no text file can start with them.
inline constexpr char CheckBlockBytes[8] = {'H', 'x', 'T', 'G', '\0', '\xb1', '\x6e', '\x3d'};
inline constexpr qsizetype CheckBlockSize = sizeof CheckBlockBytes;
// The most that sealing appends: eight padding bytes and the count byte.
inline constexpr qsizetype MaxTrailerSize = 9;

inline QByteArrayView checkBlock()
{
    return QByteArrayView(CheckBlockBytes, CheckBlockSize);
}
} // namespace DocumentCipher

// The key length is held in one byte.
inline constexpr qsizetype MaxPasswordLength = 255;

// What checkPassword() found.
enum class PasswordVerdict {
    Usable,           // seals and opens documents
    Empty,            // nothing but blanks
    TooLong,          // more than MaxPasswordLength characters
    OutsideCodePage,  // characters that code page 1250 lacks (PasswordCheck::refusedCharacters)
    RefusedKey,       // the cipher refuses the key, see DocumentKey::isAccepted()
};

// The key of a password, ready for any number of documents: the key schedule runs once, when
// checkPassword() makes it. Only checkPassword() makes one. It cannot be copied, and the cipher's
// tables, which are the key in another form, are overwritten when it goes.
class DocumentKey {
public:
    DocumentKey(DocumentKey &&) noexcept;
    DocumentKey &operator=(DocumentKey &&) noexcept;
    ~DocumentKey();

    // False when the cipher refused the key. Such a key seals nothing; opening under it
    // deciphers nothing and tests the stored bytes as they are, so that a document that was
    // stored unenciphered under such a password still opens.
    bool isAccepted() const;

private:
    friend PasswordCheck checkPassword(QStringView typed);
    friend bool sealDocumentBuffer(QByteArray &buffer, const DocumentKey &key);
    friend std::optional<OpenedDocument> openDocument(QByteArray stored, const DocumentKey &key);

    explicit DocumentKey(std::unique_ptr<Blowfish> cipher);

    std::unique_ptr<Blowfish> m_cipher;
};

struct PasswordCheck {
    PasswordVerdict verdict = PasswordVerdict::Empty;
    // With Usable and with RefusedKey (which still opens, see DocumentKey::isAccepted()).
    std::optional<DocumentKey> key;
    // With OutsideCodePage: each such character once, in the order typed.
    QString refusedCharacters;
};

// The one rule for passwords, wherever one is typed: without its leading and trailing blanks
// it has 1 to MaxPasswordLength characters, all of them in code page 1250; those bytes are the
// key, and the cipher must accept it for anything to be sealed under it.
PasswordCheck checkPassword(QStringView typed);

// The password as typed, without leading and trailing blanks (spaces and control characters).
// A view into `typed`, so that no copy of the password is made.
QStringView passwordWithoutBlanks(QStringView typed);

// The check block followed by the text, with room for the padding: what sealDocumentBuffer() takes.
QByteArray documentBuffer(QByteArrayView text);

// The bytes of the enciphered file holding `text`; nothing under a key the cipher refused: such
// a document is not written at all.
std::optional<QByteArray> sealDocument(QByteArrayView text, const DocumentKey &key);

// sealDocument() in place, for a caller that has read the text straight into a buffer behind
// the check block (see documentBuffer()); it grows by the padding and the count byte, and stays
// where it is when MaxTrailerSize bytes are free behind it. Under a refused key: false, and the
// buffer as it was.
bool sealDocumentBuffer(QByteArray &buffer, const DocumentKey &key);

struct OpenedDocument {
    // The bytes between the check block and the padding.
    QByteArray text;
    // The padding is not intact, as in a file cut short: `text` is what could be read, without
    // its last line, which is where the padding belongs.
    bool damaged = false;
};

// The document in a stored enciphered file; nothing when its check block does not appear,
// which is a wrong password or a file that is no enciphered document.
std::optional<OpenedDocument> openDocument(QByteArray stored, const DocumentKey &key);
