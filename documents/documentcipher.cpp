/*
 * Turns a typed password into a Blowfish key and frames document text around the cipher.
 * checkPassword() trims blanks, checks the length and code page 1250, and runs the key schedule
 * once. sealDocumentBuffer() appends padding and a count byte behind the check block and text,
 * then enciphers the buffer in place. openDocument() deciphers, demands the check block, and
 * removes the trailer; when the trailer is not intact, it drops the last line instead.
 */
#include "documents/documentcipher.h"

#include "documents/blowfish.h"
#include "documents/documenttext.h"
#include "documents/secret.h"

#include <algorithm>

using DocumentCipher::CheckBlockSize;

namespace {

constexpr char PaddingByte = 1;

// The padding and count byte sealing wrote, when they are intact; the length of that tail, or 0.
qsizetype intactTrailer(QByteArrayView buffer)
{
    // A sealed buffer is whole blocks and longer than the check block, so at least 16 bytes.
    if (buffer.size() % Blowfish::BlockSize != 0 || buffer.size() <= CheckBlockSize)
        return 0;
    const int count = static_cast<unsigned char>(buffer.back());
    // Sealing writes a count from 1 to 8, and the buffer must hold the check block, that many
    // padding bytes and the count byte itself.
    if (count < 1 || count > 8 || buffer.size() < CheckBlockSize + count + 1)
        return 0;
    const QByteArrayView padding = buffer.last(count + 1).first(count);
    const bool intact = std::all_of(padding.begin(), padding.end(),
                                    [](char c) { return c == PaddingByte; });
    // E.g. a count byte of 3 preceded by three bytes of 1 gives 4, the bytes removed behind the
    // text.
    return intact ? count + 1 : 0;
}

// The text as the line reader sees it (up to a byte 0) without its last line.
QByteArrayView withoutLastLine(QByteArrayView text)
{
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    if (text.endsWith("\r\n"))
        text.chop(2);
    else if (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    // E.g. "ab\ncd\n" is chopped to "ab\ncd", the last break is at 2, and "ab\n" remains; with no
    // break left, -1 + 1 yields an empty view.
    const qsizetype lastBreak = std::max(text.lastIndexOf('\r'), text.lastIndexOf('\n'));
    return text.first(lastBreak + 1);
}

bool isBlank(QChar c)
{
    // Space and every code unit below it, which covers the C0 control characters.
    return c.unicode() <= u' ';
}

} // namespace

DocumentKey::DocumentKey(std::unique_ptr<Blowfish> cipher) : m_cipher(std::move(cipher)) {}
DocumentKey::DocumentKey(DocumentKey &&) noexcept = default;
DocumentKey &DocumentKey::operator=(DocumentKey &&) noexcept = default;
DocumentKey::~DocumentKey() = default;

bool DocumentKey::isAccepted() const
{
    return m_cipher && m_cipher->isKeyed();
}

PasswordCheck checkPassword(QStringView typed)
{
    PasswordCheck check;
    const QStringView password = passwordWithoutBlanks(typed);
    if (password.isEmpty()) {
        check.verdict = PasswordVerdict::Empty;
        return check;
    }
    if (password.size() > MaxPasswordLength) {
        check.verdict = PasswordVerdict::TooLong;
        return check;
    }
    std::optional<QByteArray> encoded = toCodePage1250(password);
    if (!encoded) {
        check.verdict = PasswordVerdict::OutsideCodePage;
        check.refusedCharacters = charactersOutsideCodePage(password);
        return check;
    }
    const SecretBytes bytes(std::move(*encoded));
    auto cipher = std::make_unique<Blowfish>();
    // The key is kept even when the cipher refuses it, so a RefusedKey check can still open
    // documents stored unenciphered.
    check.verdict = cipher->KeySetup(bytes.value()) ? PasswordVerdict::Usable : PasswordVerdict::RefusedKey;
    check.key = DocumentKey(std::move(cipher));
    return check;
}

QStringView passwordWithoutBlanks(QStringView typed)
{
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isBlank(typed[begin]))
        ++begin;
    while (end > begin && isBlank(typed[end - 1]))
        --end;
    return typed.sliced(begin, end - begin);
}

QByteArray documentBuffer(QByteArrayView text)
{
    QByteArray buffer;
    buffer.reserve(CheckBlockSize + text.size() + DocumentCipher::MaxTrailerSize);
    buffer.append(DocumentCipher::checkBlock());
    buffer.append(text);
    return buffer;
}

std::optional<QByteArray> sealDocument(QByteArrayView text, const DocumentKey &key)
{
    QByteArray buffer = documentBuffer(text);
    if (!sealDocumentBuffer(buffer, key))
        return std::nullopt;
    return buffer;
}

bool sealDocumentBuffer(QByteArray &buffer, const DocumentKey &key)
{
    Q_ASSERT(buffer.startsWith(DocumentCipher::checkBlock()));
    if (!key.isAccepted())
        return false;  // the text would stay readable in the file
    // Always 1 to 8: e.g. 13 bytes gives (13 + 1) % 8 = 6, so 2 padding bytes plus the count make
    // 16; at 15 bytes the padding is 8.
    const qsizetype padding = Blowfish::BlockSize - (buffer.size() + 1) % Blowfish::BlockSize;
    buffer.append(padding, PaddingByte);
    buffer.append(static_cast<char>(padding));
    key.m_cipher->encipher(buffer.data(), buffer.size());
    return true;
}

std::optional<OpenedDocument> openDocument(QByteArray stored, const DocumentKey &key)
{
    // Under a refused key the bytes are tested as stored.
    if (key.isAccepted())
        key.m_cipher->decipher(stored.data(), stored.size());
    if (!stored.startsWith(DocumentCipher::checkBlock()))
        return std::nullopt;

    const qsizetype trailer = intactTrailer(stored);
    // With an intact trailer, e.g. 32 bytes and a trailer of 4 leave 32 - 8 - 4 = 20 bytes of
    // text.
    const qsizetype textLength = trailer ? stored.size() - CheckBlockSize - trailer
                                         : withoutLastLine(QByteArrayView(stored).sliced(CheckBlockSize)).size();
    // The text is cut out of the deciphered buffer itself, which may be large.
    stored.truncate(CheckBlockSize + textLength);
    // Truncating first keeps textLength measured from the buffer's start, where it was computed.
    stored.remove(0, CheckBlockSize);
    return OpenedDocument{std::move(stored), trailer == 0};
}
