#include "documents/documentcipher.h"

#include "documents/blowfish.h"
#include "documents/documenttext.h"

#include <algorithm>

using DocumentCipher::CheckBlockSize;

namespace {

constexpr char PaddingByte = 1;

// The padding and count byte EncipherData() wrote, when they are intact; the length of that
// tail, or 0.
qsizetype intactTrailer(QByteArrayView buffer)
{
    if (buffer.size() % Blowfish::BlockSize != 0 || buffer.size() <= CheckBlockSize)
        return 0;
    const int count = static_cast<unsigned char>(buffer.back());
    if (count < 1 || count > 8 || buffer.size() < CheckBlockSize + count + 1)
        return 0;
    const QByteArrayView padding = buffer.last(count + 1).first(count);
    const bool intact = std::all_of(padding.begin(), padding.end(),
                                    [](char c) { return c == PaddingByte; });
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
    const qsizetype lastBreak = std::max(text.lastIndexOf('\r'), text.lastIndexOf('\n'));
    return text.first(lastBreak + 1);
}

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

} // namespace

QByteArray documentBuffer(QByteArrayView text)
{
    QByteArray buffer;
    buffer.reserve(CheckBlockSize + text.size() + DocumentCipher::MaxTrailerSize);
    buffer.append(DocumentCipher::checkBlock());
    buffer.append(text);
    return buffer;
}

bool EncipherData(QByteArray &buffer, QByteArrayView key)
{
    if (buffer.isEmpty())
        return true;
    Blowfish cipher;
    if (!cipher.KeySetup(key))
        return false;

    const qsizetype padding = Blowfish::BlockSize - (buffer.size() + 1) % Blowfish::BlockSize;
    buffer.append(padding, PaddingByte);
    buffer.append(static_cast<char>(padding));
    cipher.encipher(buffer.data(), buffer.size());
    return true;
}

bool DecipherData(QByteArray &buffer, QByteArrayView key)
{
    if (buffer.isEmpty())
        return true;
    Blowfish cipher;
    if (!cipher.KeySetup(key))
        return false;
    cipher.decipher(buffer.data(), buffer.size());
    return true;
}

bool HasCheckBlock(QByteArrayView buffer)
{
    return buffer.startsWith(DocumentCipher::checkBlock());
}

QByteArrayView documentText(QByteArrayView deciphered)
{
    Q_ASSERT(HasCheckBlock(deciphered));
    const QByteArrayView afterCheckBlock = deciphered.sliced(CheckBlockSize);
    if (const qsizetype trailer = intactTrailer(deciphered))
        return afterCheckBlock.chopped(trailer);
    return withoutLastLine(afterCheckBlock);
}

QString passwordWithoutBlanks(QStringView typed)
{
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isBlank(typed[begin]))
        ++begin;
    while (end > begin && isBlank(typed[end - 1]))
        --end;
    return typed.sliced(begin, end - begin).toString();
}

std::optional<QByteArray> passwordKey(QStringView typed)
{
    return toCodePage1250(passwordWithoutBlanks(typed));
}
