/*
 * Keeps typed values of one registry-style section in a UTF-8 text file, reading the file again on
 * every call instead of holding it. load() turns the file into the key's lines through parse(),
 * parseValue() and unquote(). A write changes those lines, and save() writes the whole file again
 * through a QSaveFile, with lineText() and quoted() giving each line back. The only state kept
 * between calls is m_open, which open() sets; reads, writes and deletes of values return false or
 * throw until it is set.
 */
#include "settings/settingsstore.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace {

// Written as the first line of every saved file; on reading, a line equal to it is skipped
// wherever it stands.
const QLatin1String fileSignature("REGEDIT4");
const QLatin1String dwordPrefix("dword:");

// One line of the key: a value that could be read, or a line kept as it was.
struct Line {
    // An Unreadable line takes part in no lookup; it keeps its raw text so that a rewrite puts it
    // back unchanged.
    enum class Kind { String, Integer, Unreadable };

    Kind kind = Kind::Unreadable;
    QString name;
    QString text;       // String
    quint32 number = 0; // Integer
    QString rawLine;    // Unreadable

    // Names match without regard to letter case, so "fontm1" and "FontM1" are one value; an
    // Unreadable line never matches, whatever it contains.
    bool holds(const QString &valueName) const
    {
        return kind != Kind::Unreadable && name.compare(valueName, Qt::CaseInsensitive) == 0;
    }
};

struct KeyContents {
    // Set once a header of the key was seen, even when the section holds no lines.
    bool keyPresent = false;
    // The key's lines in file order; the lines under a second header of the same key are appended
    // after those of the first.
    QList<Line> lines;

    // The last of several values with one name wins, as when the file is read top to bottom.
    const Line *find(const QString &name) const
    {
        for (auto it = lines.crbegin(); it != lines.crend(); ++it)
            if (it->holds(name))
                return &*it;
        return nullptr;
    }
};

// Escapes exactly the four characters unquote() decodes, so unquote() gives the text back; a\b is
// written as "a\\b" with its quotes.
QString quoted(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += u'"';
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
    // The caller must leave pos at the opening quote; anything else is refused without moving pos.
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString result;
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
        // A backslash as the last character leaves the text unclosed, and the text is refused.
        if (++pos == line.size())
            return std::nullopt;
        switch (line[pos].unicode()) {
        case u'\\': result += u'\\'; break;
        case u'"': result += u'"'; break;
        case u'n': result += u'\n'; break;
        case u'r': result += u'\r'; break;
        // Any other escape, such as \t, makes the whole line unreadable instead of being kept as
        // written.
        default: return std::nullopt;
        }
    }
    return std::nullopt; // no closing quote
}

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for anything else, which
// parseValue() takes as an unreadable line.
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

// Reads one trimmed line as "name"="text" or "name"=dword:hex. No blank may stand around the '='
// and nothing may follow the value, or nullopt is returned and the line is kept as Unreadable.
std::optional<Line> parseValue(QStringView line)
{
    Line value;
    qsizetype pos = 0;
    const auto name = unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    value.name = *name;
    ++pos;

    if (pos < line.size() && line[pos] == u'"') {
        const auto text = unquote(line, pos);
        // A closing quote followed by anything, as in "a"="b" x, makes the line unreadable.
        if (!text || pos != line.size())
            return std::nullopt;
        value.kind = Line::Kind::String;
        value.text = *text;
        return value;
    }

    const QStringView data = line.mid(pos);
    // The prefix matches in any case, so DWORD:5 reads as 5.
    if (!data.startsWith(dwordPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = data.mid(dwordPrefix.size());
    // One to eight digits are allowed, so the number always fits 32 bits; dword:100000000, with
    // nine digits, is unreadable.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 number = 0;
    for (const QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Each digit shifts in four bits: for "1f", 1 and then 1 << 4 | 15 = 31.
        number = number << 4 | quint32(digit);
    }
    value.kind = Line::Kind::Integer;
    value.number = number;
    return value;
}

QString lineText(const Line &line)
{
    switch (line.kind) {
    case Line::Kind::String:
        return quoted(line.name) + u'=' + quoted(line.text);
    case Line::Kind::Integer:
        // Eight lowercase hex digits with leading zeros, so 5 becomes dword:00000005 and
        // 0xFFFFFFFF becomes dword:ffffffff.
        return quoted(line.name) + u'=' + dwordPrefix
               + QStringLiteral("%1").arg(line.number, 8, 16, QLatin1Char('0'));
    case Line::Kind::Unreadable:
        break;
    }
    return line.rawLine;
}

// Compared without regard to case when the file is read, so a header in other letter case still
// names the key.
QString sectionHeader()
{
    return u'[' + QString(SettingsStore::keyPath) + u']';
}

// Splits on LF only. Blank lines, the signature and every line outside the key's section are
// dropped. Each header line sets inKey anew, so the next section ends the key.
KeyContents parse(const QString &fileText)
{
    KeyContents contents;
    bool inKey = false;
    const QList<QStringView> fileLines = QStringView(fileText).split(u'\n');
    // A line end's CR is trimmed with the blanks; a line kept unread keeps all of its CRs, or
    // every rewrite would take one more from a line that ends in CR CR LF.
    for (const QStringView raw : fileLines) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line == fileSignature)
            continue;
        // A bracketed line is taken as a header even inside the key; it is never kept as a line of
        // the key.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inKey = line.compare(sectionHeader(), Qt::CaseInsensitive) == 0;
            contents.keyPresent = contents.keyPresent || inKey;
            continue;
        }
        if (!inKey)
            continue;
        // Anything inside the key that is not a value, such as a ';' comment, is kept as
        // Unreadable with its untrimmed text.
        if (auto value = parseValue(line))
            contents.lines.append(std::move(*value));
        else
            contents.lines.append(Line{Line::Kind::Unreadable, {}, {}, 0, raw.toString()});
    }
    return contents;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The key as the file holds it now; nothing when the file exists but cannot be read (it must then
// not be overwritten, or its values would be lost). A missing file is a missing key.
std::optional<KeyContents> load(const QString &path, QString *problem)
{
    QFile file(path);
    // A missing file gives contents with keyPresent false and no lines, not a failure.
    if (!file.exists())
        return KeyContents{};
    // problem is written only here and must point to a string; every caller passes one.
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = nativePath(path) + QLatin1String(": ") + file.errorString();
        return std::nullopt;
    }
    QString text = QString::fromUtf8(file.readAll());
    // A leading byte order mark is dropped so that the signature line compares equal.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return parse(text);
}

// Writes the signature, a blank line, the key's header and then each of the key's lines in order;
// nothing else from the earlier file is written. Returns false with problem set when the folder or
// the file cannot be written.
bool save(const QString &path, const KeyContents &contents, QString *problem)
{
    QString text = QString(fileSignature) + QLatin1String("\n\n") + sectionHeader() + u'\n';
    for (const Line &line : contents.lines)
        text += lineText(line) + u'\n';

    // mkpath makes any missing folders on the path and succeeds when they already exist.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *problem = nativePath(folder) + QLatin1String(": cannot create the folder");
        return false;
    }
    // Unbuffered, so that a write a full disk cuts short shows in write()'s count; a buffered
    // save file flushes inside commit() and can report success for a shortened file.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        // When the only sign of failure is a short write count, the device reports no error of its
        // own, so a fixed reason is used.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("the file was not written whole");
        *problem = nativePath(path) + QLatin1String(": ") + reason;
        return false;
    }
    return true;
}

SettingsError invalidType(const QString &name)
{
    return SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
}

SettingsError failedToSet(const QString &name, const QString &details = {})
{
    // details become the error's second part; it stays empty for a key that is not open.
    return SettingsError(QStringLiteral("Failed to set data for '%1'").arg(name), details);
}

// Throws invalidType alike when the key is not open, the file cannot be read, the value is missing
// or it is of the other kind; the reason a load failed is not passed on.
Line readValue(const QString &path, bool open, const QString &name, Line::Kind kind)
{
    QString problem;
    const auto contents = open ? load(path, &problem) : std::nullopt;
    const Line *value = contents ? contents->find(name) : nullptr;
    if (!value || value->kind != kind)
        throw invalidType(name);
    return *value;
}

// Loads the file afresh, puts value in place of the first line with its name, drops later lines
// with that name, or appends it when there is none, then saves. Throws failedToSet without details
// when the key is not open, and with path and reason when load or save fails.
void writeValue(const QString &path, bool open, Line value)
{
    if (!open)
        throw failedToSet(value.name);
    QString problem;
    auto contents = load(path, &problem);
    if (!contents)
        throw failedToSet(value.name, problem);

    contents->keyPresent = true;
    QList<Line> &lines = contents->lines;
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [&](const Line &line) { return line.holds(value.name); });
    if (first == lines.end()) {
        lines.append(value);
    } else {
        const qsizetype index = first - lines.begin();
        // Replacing in place keeps the value's position among the lines, but the stored name takes
        // the new spelling: writing "FontM1" over "fontm1" changes the name's case.
        lines[index] = value;
        // Later duplicates are removed, so the file is left with one line of that name and find()
        // returns the value just written.
        lines.erase(std::remove_if(lines.begin() + index + 1, lines.end(),
                                   [&](const Line &line) { return line.holds(value.name); }),
                    lines.end());
    }
    if (!save(path, *contents, &problem))
        throw failedToSet(value.name, problem);
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(Paths::settingsFile()) {}

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

// Does not depend on open(); false also when the file exists but cannot be read.
bool SettingsStore::keyExists() const
{
    QString problem;
    const auto contents = load(m_filePath, &problem);
    return contents && contents->keyPresent;
}

// Fails when the file exists but cannot be read. A missing key is created only with create set, by
// saving the file with the key's header at once. On every false return m_open keeps its earlier
// value.
bool SettingsStore::open(bool create)
{
    QString problem;
    auto contents = load(m_filePath, &problem);
    if (!contents)
        return false;
    if (!contents->keyPresent) {
        if (!create)
            return false;
        contents->keyPresent = true;
        if (!save(m_filePath, *contents, &problem))
            return false;
    }
    m_open = true;
    return true;
}

// False when the key is not open or the file cannot be read; a value of either kind counts,
// matched without regard to case.
bool SettingsStore::valueExists(const QString &name) const
{
    if (!m_open)
        return false;
    QString problem;
    const auto contents = load(m_filePath, &problem);
    return contents && contents->find(name);
}

QString SettingsStore::readString(const QString &name) const
{
    return readValue(m_filePath, m_open, name, Line::Kind::String).text;
}

int SettingsStore::readInteger(const QString &name) const
{
    // The stored 32 bits are read as two's complement: dword:ffffffff gives -1 and dword:80000000
    // gives -2147483648.
    return qint32(readValue(m_filePath, m_open, name, Line::Kind::Integer).number);
}

bool SettingsStore::readBool(const QString &name) const
{
    // Any non-zero number counts as true, so dword:00000002 reads as true.
    return readValue(m_filePath, m_open, name, Line::Kind::Integer).number != 0;
}

void SettingsStore::writeString(const QString &name, const QString &value)
{
    writeValue(m_filePath, m_open, Line{Line::Kind::String, name, value, 0, {}});
}

void SettingsStore::writeInteger(const QString &name, int value)
{
    // -1 is stored as 0xFFFFFFFF, which readInteger() turns back into -1.
    writeValue(m_filePath, m_open, Line{Line::Kind::Integer, name, {}, quint32(value), {}});
}

void SettingsStore::writeBool(const QString &name, bool value)
{
    // Stored as the integer 1 or 0, so readInteger() on the same name also works.
    writeInteger(name, value ? 1 : 0);
}

// Removes every line with the name and saves. Returns false without writing when the key is not
// open, the file cannot be read or holds no such value; otherwise returns what save() returns.
bool SettingsStore::deleteValue(const QString &name)
{
    if (!m_open)
        return false;
    QString problem;
    auto contents = load(m_filePath, &problem);
    if (!contents || !contents->find(name))
        return false;
    contents->lines.removeIf([&](const Line &line) { return line.holds(name); });
    return save(m_filePath, *contents, &problem);
}
