#include "documents/documenttext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr char CodePage[] = "windows-1250";

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Calls `visit` with each character (a surrogate pair as one) that the code page lacks. Only
// characters outside ASCII need a look, and the code page gives each of those it has a single
// byte of 128 or more; anything else is the converter's stand-in.
template <typename Visitor>
void forEachUnrepresentable(QStringView text, Visitor visit)
{
    QStringEncoder encoder(CodePage);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80)
            continue;
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        encoder.resetState();
        const QByteArray encoded = encoder.encode(character);
        if (encoded.size() != 1 || static_cast<unsigned char>(encoded[0]) < 0x80)
            visit(i, character);
        i += length - 1;
    }
}

// The line with a question mark for every character the code page lacks.
QString withStandIns(QStringView line)
{
    QString result;
    result.reserve(line.size());
    qsizetype copied = 0;
    forEachUnrepresentable(line, [&](qsizetype at, QStringView character) {
        result += line.sliced(copied, at - copied);
        result += u'?';
        copied = at + character.size();
    });
    result += line.sliced(copied);
    return result;
}

} // namespace

std::optional<QByteArray> toCodePage1250(QStringView text)
{
    if (!charactersOutsideCodePage(text).isEmpty())
        return std::nullopt;
    QStringEncoder encoder(CodePage);
    return QByteArray(encoder.encode(text));
}

QString charactersOutsideCodePage(QStringView text)
{
    QString found;
    forEachUnrepresentable(text, [&found](qsizetype, QStringView character) {
        if (!found.contains(character))
            found += character;
    });
    return found;
}

QByteArray encodeDocumentText(const QStringList &lines)
{
    // The converter's own stand-in is the control character SUB; a question mark is what a
    // reader of the file expects to see instead.
    QStringEncoder encoder(CodePage);
    QByteArray text;
    for (const QString &line : lines) {
        text += encoder.encode(withStandIns(line));
        text += "\r\n";
    }
    return text;
}

QStringList decodeDocumentText(QByteArrayView text)
{
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);

    // The code page maps each byte to exactly one character, so the decoded string can be
    // split just like the bytes.
    QStringDecoder decoder(CodePage);
    const QString decoded = decoder.decode(text);

    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (!isLineBreak(decoded[i]))
            continue;
        lines.append(decoded.sliced(start, i - start));
        if (decoded[i] == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < decoded.size())
        lines.append(decoded.sliced(start));
    return lines;
}

DocumentKind documentKindOf(QStringView path)
{
    qsizetype slash = path.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    slash = std::max(slash, path.lastIndexOf(u'\\'));
#endif
    const QStringView name = path.sliced(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool plain = dot >= 0 && name.sliced(dot) == u".txt";
    return plain ? DocumentKind::Plain : DocumentKind::Enciphered;
}
