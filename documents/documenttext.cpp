#include "documents/documenttext.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Code page 1250 both ways, built once from Qt's converter: every byte has a character of its
// own (the five bytes the code page leaves unassigned become the control characters of the
// same number), so the reverse table is exact. A character without a byte maps to 0 there; the
// character 0 itself is ASCII and never looked up.
struct CodePageTables {
    std::array<char16_t, 256> toUnicode{};
    std::array<unsigned char, 65536> toByte{};

    CodePageTables()
    {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        QStringDecoder decoder("windows-1250");
        const QString characters = decoder.decode(bytes);
        Q_ASSERT(characters.size() == 256);
        for (int b = 0; b < 256; ++b) {
            toUnicode[b] = characters[b].unicode();
            if (b >= 0x80)
                toByte[characters[b].unicode()] = static_cast<unsigned char>(b);
        }
    }
};

const CodePageTables &tables()
{
    static const CodePageTables instance;
    return instance;
}

// The length of the character at `at` that the code page lacks: a surrogate pair is one.
qsizetype characterLength(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

void MissingCharacters::note(QStringView character)
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : char32_t(character[0].unicode());
    if (!m_seen.contains(code)) {
        m_seen.insert(code);
        m_characters += character;
    }
}

void appendCodePage1250(QByteArray &bytes, QStringView text, MissingCharacters *missing)
{
    const auto &toByte = tables().toByte;
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());  // never longer: a surrogate pair gives one "?"
    char *out = bytes.data() + start;
    const QChar *const characters = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = characters[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
        } else if (const unsigned char b = toByte[c]) {
            *out++ = char(b);
        } else {
            // The converter's own stand-in is the control character SUB; a question mark is
            // what a reader of the file expects to see instead.
            const qsizetype length = characterLength(text, i);
            if (missing)
                missing->note(text.sliced(i, length));
            *out++ = '?';
            i += length - 1;
        }
    }
    bytes.truncate(out - bytes.constData());
}

QString fromCodePage1250(QByteArrayView bytes)
{
    const auto &toUnicode = tables().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char b : bytes)
        *out++ = toUnicode[static_cast<unsigned char>(b)];
    return text;
}

std::optional<QByteArray> toCodePage1250(QStringView text)
{
    MissingCharacters missing;
    QByteArray bytes;
    appendCodePage1250(bytes, text, &missing);
    if (!missing.isEmpty())
        return std::nullopt;
    return bytes;
}

QString charactersOutsideCodePage(QStringView text)
{
    const auto &toByte = tables().toByte;
    MissingCharacters missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80 && toByte[c] == 0) {
            const qsizetype length = characterLength(text, i);
            missing.note(text.sliced(i, length));
            i += length - 1;
        }
    }
    return missing.characters();
}

QByteArray encodeDocumentText(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray text;
    text.reserve(size);
    for (const QString &line : lines) {
        appendCodePage1250(text, line);
        text += "\r\n";
    }
    return text;
}

QStringList decodeDocumentText(QByteArrayView text)
{
    DocumentTextDecoder decoder;
    const QString decoded = decoder.decode(text);
    if (!decoder.hasLines())
        return {};
    return decoded.split(u'\n');
}

QString DocumentTextDecoder::decode(QByteArrayView piece)
{
    if (m_endedAtZero)
        return {};
    const auto &toUnicode = tables().toUnicode;
    if (const qsizetype zero = piece.indexOf('\0'); zero >= 0) {
        piece.truncate(zero);
        m_endedAtZero = true;
    }
    if (!piece.isEmpty())
        m_hasLines = true;

    QString text(piece.size() + 1, Qt::Uninitialized);  // a held-back line break may come first
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
    for (const char byte : piece) {
        const auto b = static_cast<unsigned char>(byte);
        // A line break is written once the next byte shows it does not end the text.
        if (m_pending == Pending::LineBreak && b != '\r' && b != '\n') {
            *out++ = u'\n';
            m_pending = Pending::None;
        }
        if (b > '\r' || (b != '\r' && b != '\n')) {
            if (m_pending == Pending::CarriageReturn) {
                ++m_cr;
                *out++ = u'\n';
                m_pending = Pending::None;
            }
            *out++ = toUnicode[b];
        } else if (b == '\n') {
            if (m_pending == Pending::CarriageReturn) {
                ++m_crLf;
            } else {
                if (m_pending == Pending::LineBreak)
                    *out++ = u'\n';
                ++m_lf;
            }
            m_pending = Pending::LineBreak;
        } else {  // CR
            if (m_pending == Pending::CarriageReturn)
                ++m_cr;
            if (m_pending != Pending::None)
                *out++ = u'\n';
            m_pending = Pending::CarriageReturn;
        }
    }
    text.truncate(out - begin);
    return text;
}

LineBreaks DocumentTextDecoder::lineBreaks() const
{
    LineBreaks breaks;
    const qsizetype crs = m_cr + (m_pending == Pending::CarriageReturn ? 1 : 0);
    const int kinds = (m_crLf > 0) + (m_lf > 0) + (crs > 0);
    if (kinds == 1 && m_lf > 0)
        breaks.sequence = QByteArrayLiteral("\n");
    else if (kinds == 1 && crs > 0)
        breaks.sequence = QByteArrayLiteral("\r");
    breaks.afterLastLine = !m_hasLines || m_pending != Pending::None;
    return breaks;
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
