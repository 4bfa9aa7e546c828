/*
 * Holds the settings file as a list of lines that keep their original bytes, and interprets only
 * the section whose header names SettingsStore::keyPath. parse splits the bytes at each '\n',
 * classifies the lines inside the key and merges each run of other lines into one piece. find, set
 * and remove then work on the parsed Value lines, and bytes() joins the raw bytes back together,
 * so untouched lines come out unchanged. A value line is a quoted name, '=', then a quoted text or
 * "dword:" with hex digits, and quoted and unquote are the two sides of its escape rules. New
 * lines take their ending from newLineEnding, and set can add a value only once parse or createKey
 * has provided a key header.
 */
#include "settings/settingsfile.h"

#include "settings/settingsstore.h"

#include <QByteArrayView>
#include <QStringView>

#include <optional>

namespace {

// Written at the top of a new file, and classed as a Blank line when it stands inside the key.
const QByteArrayView fileSignature("REGEDIT4");
// Skipped only at the very start of the file, and only for classifying the first line.
const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
const QLatin1String dwordPrefix("dword:");

QString sectionHeader()
{
    // The header that createKey writes and isKeyHeader compares against.
    return u'[' + QString(SettingsStore::keyPath) + u']';
}

bool isKeyHeader(QByteArrayView header)
{
    // The caller passes the trimmed line, so spaces around the brackets are allowed but spaces
    // inside them name another section; letter case does not matter.
    return QString::fromUtf8(header).compare(sectionHeader(), Qt::CaseInsensitive) == 0;
}

// The line break at the end of a line: "\n", "\r\n", or more carriage returns before the "\n"
// (a file that went through two conversions); nothing on a last line without one.
QByteArrayView lineEnding(QByteArrayView raw)
{
    // "x\r\r\n" gives "\r\r\n", "x\n" gives "\n", a last line "x" gives an empty view, and a last
    // line "x\r" gives "\r".
    qsizetype end = raw.size();
    if (end > 0 && raw[end - 1] == '\n')
        --end;
    while (end > 0 && raw[end - 1] == '\r')
        --end;
    return raw.sliced(end);
}

QString quoted(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += u'"';
    // Only backslash, quote, line feed and carriage return are escaped, which keeps a value on one
    // line; a"b becomes "a\"b".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': result += QLatin1String("\\\\"); break;
        case u'"': result += QLatin1String("\\\""); break;
        case u'\n': result += QLatin1String("\\n"); break;
        case u'\r': result += QLatin1String("\\r"); break;
        default: result += c;
        }
    }
    result += u'"';
    return result;
}

// Reads a quoted text starting at pos (at its opening quote) and moves pos past the closing quote.
std::optional<QString> unquote(QStringView line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString result;
    // For a line starting "a\"b"=1 with pos 0, this returns a"b and leaves pos at 6, the index of
    // '='.
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return result;
        }
        if (c != u'\\') {
            result += c;
            continue;
        }
        // A trailing backslash, an escape other than the four that quoted writes, and a missing
        // closing quote all make the line unreadable.
        if (++pos == line.size())
            return std::nullopt;
        switch (line[pos].unicode()) {
        case u'\\': result += u'\\'; break;
        case u'"': result += u'"'; break;
        case u'n': result += u'\n'; break;
        case u'r': result += u'\r'; break;
        default: return std::nullopt;
        }
    }
    return std::nullopt; // no closing quote
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The line must already be trimmed; no spaces may stand around '=' or inside the dword data.
std::optional<SettingsValue> parseValue(QStringView line)
{
    SettingsValue value;
    qsizetype pos = 0;
    const auto name = unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    value.name = *name;
    ++pos;

    if (pos < line.size() && line[pos] == u'"') {
        const auto text = unquote(line, pos);
        // The closing quote must end the line; any text after it makes the line unreadable.
        if (!text || pos != line.size())
            return std::nullopt;
        value.kind = SettingsValue::Kind::String;
        value.text = *text;
        return value;
    }

    const QStringView data = line.mid(pos);
    // The prefix matches in any letter case, so "DWORD:" is accepted.
    if (!data.startsWith(dwordPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = data.mid(dwordPrefix.size());
    // At most eight digits fit in 32 bits, so the shifting below never loses bits; "dword:" with
    // no digits is rejected.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 number = 0;
    for (const QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Each digit shifts in four bits: "00000a1f" builds 0xA1F = 2591.
        number = number << 4 | quint32(digit);
    }
    value.kind = SettingsValue::Kind::Integer;
    value.number = number;
    return value;
}

} // namespace

bool SettingsValue::sameAs(const SettingsValue &other) const
{
    if (kind != other.kind || name.compare(other.name, Qt::CaseInsensitive) != 0)
        return false;
    // Only the field that belongs to the kind is compared, so a leftover text on an Integer value
    // does not matter.
    return kind == Kind::String ? text == other.text : number == other.number;
}

QByteArray settingsValueLine(const SettingsValue &value)
{
    // The number is written as eight lower-case hex digits, so 10 becomes dword:0000000a, which
    // parseValue reads back unchanged.
    QString line = quoted(value.name) + u'=';
    if (value.kind == SettingsValue::Kind::String)
        line += quoted(value.text);
    else
        line += dwordPrefix + QStringLiteral("%1").arg(value.number, 8, 16, QLatin1Char('0'));
    return line.toUtf8();
}

bool SettingsFile::Line::holds(const QString &name) const
{
    // Only Value lines match; Unreadable lines are never matched, so set and remove leave them in
    // place.
    return role == Role::Value && value.name.compare(name, Qt::CaseInsensitive) == 0;
}

SettingsFile SettingsFile::parse(const QByteArray &bytes)
{
    using Role = Line::Role;
    SettingsFile file;
    // Tells whether the lines since the last bracketed header belong to the key; every bracketed
    // header resets it.
    bool inKey = false;
    // Lines outside the key are only carried along; a run of them is kept as one piece, so that a
    // large file of other sections costs one copy and a short list.
    qsizetype outsideFrom = -1;
    const auto endOutside = [&](qsizetype end) {
        if (outsideFrom < 0)
            return;
        file.m_lines.append(Line{Role::Outside, bytes.mid(outsideFrom, end - outsideFrom), {}});
        outsideFrom = -1;
    };

    qsizetype start = 0;
    while (start < bytes.size()) {
        // Each line includes its '\n'; a last line without one runs to the end of the bytes.
        const qsizetype lineBreak = bytes.indexOf('\n', start);
        const qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak + 1;
        const QByteArrayView raw(bytes.constData() + start, end - start);
        // content has its ending and the mark removed and is used only for classification; raw is
        // what gets stored, so the mark is written back too.
        QByteArrayView content = raw.chopped(lineEnding(raw).size());
        if (start == 0 && content.startsWith(byteOrderMark))
            content = content.sliced(byteOrderMark.size());
        const QByteArrayView trimmed = content.trimmed();

        std::optional<Line> keyLine;
        // Any bracketed line ends the key and only a matching header opens it again; other section
        // headers join the surrounding outside run.
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            inKey = isKeyHeader(trimmed);
            if (inKey)
                keyLine = Line{Role::KeyHeader, raw.toByteArray(), {}};
        } else if (inKey) {
            if (trimmed.isEmpty() || trimmed == fileSignature) {
                keyLine = Line{Role::Blank, raw.toByteArray(), {}};
            } else {
                const QString text = QString::fromUtf8(content).trimmed();
                // Lines inside the key that do not parse are kept as Unreadable, so they are
                // written back unchanged.
                if (auto value = parseValue(text))
                    keyLine = Line{Role::Value, raw.toByteArray(), std::move(*value)};
                else
                    keyLine = Line{Role::Unreadable, raw.toByteArray(), {}};
            }
        }

        if (keyLine) {
            endOutside(start);
            // The key's header may appear more than once; m_keyHeader records the first, and new
            // values go into the section after it.
            if (keyLine->role == Role::KeyHeader && file.m_keyHeader < 0)
                file.m_keyHeader = file.m_lines.size();
            file.m_lines.append(std::move(*keyLine));
        } else if (outsideFrom < 0) {
            outsideFrom = start;
        }
        start = end;
    }
    // Flushes a run of outside lines that reaches the end of the file.
    endOutside(bytes.size());
    return file;
}

QByteArray SettingsFile::bytes() const
{
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += line.raw.size();
    QByteArray result;
    result.reserve(size);
    for (const Line &line : m_lines)
        result += line.raw;
    return result;
}

QByteArray SettingsFile::newLineEnding() const
{
    // Lines added to a file written with carriage returns get them too.
    const QByteArray &model = hasKey() ? m_lines[m_keyHeader].raw : m_lines.isEmpty() ? QByteArray() : m_lines.first().raw;
    // A key header "[…]\r\n" gives "\r\n"; a model without any '\n', or an empty one, gives "\n".
    const qsizetype firstBreak = model.indexOf('\n');
    return firstBreak > 0 && model[firstBreak - 1] == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

void SettingsFile::createKey()
{
    if (hasKey())
        return;
    const QByteArray header = sectionHeader().toUtf8();
    // An empty file gets the signature, a blank line and the header, all with "\n", because there
    // is no line to copy an ending from.
    if (m_lines.isEmpty()) {
        m_lines.append(Line{Line::Role::Outside, fileSignature.toByteArray() + "\n\n", {}});
        m_keyHeader = m_lines.size();
        m_lines.append(Line{Line::Role::KeyHeader, header + '\n', {}});
        return;
    }
    const QByteArray ending = newLineEnding();
    QByteArray &last = m_lines.last().raw;
    // If the file ends without a line break, one is added before the header; a last line ending in
    // '\r' gets only '\n', so it becomes "\r\n".
    if (!last.endsWith('\n'))
        last += last.endsWith('\r') ? QByteArray("\n") : ending;
    m_lines.append(Line{Line::Role::Blank, ending, {}});
    m_keyHeader = m_lines.size();
    m_lines.append(Line{Line::Role::KeyHeader, header + ending, {}});
}

const SettingsValue *SettingsFile::find(const QString &name) const
{
    // Searching from the end returns the last of several values with that name.
    for (auto it = m_lines.crbegin(); it != m_lines.crend(); ++it)
        if (it->holds(name))
            return &it->value;
    return nullptr;
}

// The place for a new value: behind the last line of the key's first section that is not blank,
// so that blank lines keep separating the key from what follows.
qsizetype SettingsFile::endOfFirstKeySection() const
{
    // With the header at 3, a Value at 4, a Blank at 5 and an Outside piece at 6, end becomes 5,
    // so the new value lands before the blank line; if the header has no values, end is the line
    // after it.
    qsizetype end = m_keyHeader + 1;
    for (qsizetype i = m_keyHeader + 1; i < m_lines.size(); ++i) {
        const Line::Role role = m_lines[i].role;
        if (role == Line::Role::Outside || role == Line::Role::KeyHeader)
            break;
        if (role != Line::Role::Blank)
            end = i + 1;
    }
    return end;
}

void SettingsFile::set(const SettingsValue &value)
{
    qsizetype first = 0;
    // The first match anywhere counts, including one in a later repeated section of the key.
    while (first < m_lines.size() && !m_lines[first].holds(value.name))
        ++first;

    if (first < m_lines.size()) {
        Line &line = m_lines[first];
        // An unchanged value keeps its bytes, including the spelling and spacing it was read with.
        if (!line.value.sameAs(value)) {
            line.raw = settingsValueLine(value) + lineEnding(line.raw).toByteArray();
            line.value = value;
        }
        // Later duplicates are removed from the end backwards, so no index shifts before it is
        // used and first itself is never touched.
        for (qsizetype i = m_lines.size() - 1; i > first; --i)
            if (m_lines[i].holds(value.name))
                m_lines.removeAt(i);
        return;
    }

    // The key must exist from parse or createKey; Q_ASSERT checks this only in debug builds.
    Q_ASSERT(hasKey());
    const qsizetype at = endOfFirstKeySection();
    const QByteArray ending = newLineEnding();
    // The line before the insertion point gets a line break if the file ended on it, so that the
    // new value starts a line of its own.
    QByteArray &before = m_lines[at - 1].raw;
    if (!before.endsWith('\n'))
        before += before.endsWith('\r') ? QByteArray("\n") : ending; // the file ended without a line break
    m_lines.insert(at, Line{Line::Role::Value, settingsValueLine(value) + ending, value});
}

bool SettingsFile::remove(const QString &name)
{
    bool removed = false;
    // Walking backwards lets removeAt drop a match without skipping the line that follows it.
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        if (m_lines[i].holds(name)) {
            m_lines.removeAt(i);
            removed = true;
        }
    }
    return removed;
}
