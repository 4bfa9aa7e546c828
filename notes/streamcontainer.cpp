/*
 * Keeps named byte streams in a list sorted by name with letter case ignored, and turns that list
 * into the notes-file layout and back. Lookups and inserts go through lowerBound with nameLess, so
 * every change keeps the order. fromBytes parses the layout with Reader and refuses the file at
 * the first short or bad field; it then sorts the entries and merges names that occur twice, the
 * way PutStream would. LoadContainer and SaveContainer wrap fromBytes and toBytes in whole-file
 * reads and writes and turn failures into messages.
 */
#include "notes/streamcontainer.h"

#include "platform/wholefile.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// Only 0x20 is ever written; reading refuses a file with 0x26 in the first flag byte or 0x2A in
// the second.
constexpr char PlainFlag = 0x20;
constexpr char CompressedFlag = 0x26;
constexpr char EncipheredFlag = 0x2A;
constexpr char Signature[] = {1, 2, 3, 4, 5, 6, 7, 8};

// "abc" and "ABC" are neither less than the other, so they count as one name.
bool nameLess(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// A name whose code units are all 0xFF or below passes through toLatin1 in toBytes unchanged.
bool isSingleByte(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Reads the little-endian fields of the file one after another and notices when it runs short.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype left() const { return m_bytes.size() - m_at; }

    // A negative or too large size gives nothing and leaves the position where it was, so a data
    // length of -1 read from a file is refused just like a file that runs short.
    std::optional<QByteArrayView> take(qsizetype size)
    {
        if (size < 0 || size > left())
            return std::nullopt;
        const QByteArrayView part = m_bytes.sliced(m_at, size);
        m_at += size;
        return part;
    }
    std::optional<quint16> takeUInt16()
    {
        const auto part = take(2);
        return part ? std::optional(qFromLittleEndian<quint16>(part->data())) : std::nullopt;
    }
    std::optional<qint32> takeInt32()
    {
        const auto part = take(4);
        return part ? std::optional(qFromLittleEndian<qint32>(part->data())) : std::nullopt;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

void appendUInt16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendInt32(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QList<StreamContainer::Entry>::iterator StreamContainer::lowerBound(const QString &name)
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), name,
                            [](const Entry &e, const QString &n) { return nameLess(e.name, n); });
}

QList<StreamContainer::Entry>::const_iterator StreamContainer::lowerBound(const QString &name) const
{
    return std::lower_bound(m_entries.cbegin(), m_entries.cend(), name,
                            [](const Entry &e, const QString &n) { return nameLess(e.name, n); });
}

std::optional<QByteArray> StreamContainer::GetStream(const QString &name) const
{
    const auto it = lowerBound(name);
    // The lower bound is the first name not less than name; if name is not less than it either,
    // the two names are equal with case ignored.
    if (it == m_entries.cend() || nameLess(name, it->name))
        return std::nullopt;
    return it->bytes;
}

bool StreamContainer::PutStream(const QString &name, const QByteArray &bytes)
{
    // The length limit matches the unsigned 16-bit name-length field that toBytes writes.
    if (name.isEmpty() || name.size() > MaxNameLength || !isSingleByte(name))
        return false;
    const auto it = lowerBound(name);
    if (it != m_entries.end() && !nameLess(name, it->name))
        it->bytes = bytes;  // the entry keeps the spelling it was made with
    else
        m_entries.insert(it, Entry{name, bytes});
    return true;
}

void StreamContainer::ClearContainer()
{
    m_entries.clear();
    // squeeze also gives back the list's storage, not just its items.
    m_entries.squeeze();
}

QStringList StreamContainer::names() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        result.append(e.name);
    return result;
}

QByteArray StreamContainer::toBytes() const
{
    QByteArray out;
    // Two plain flags, the signature and the count make the 14-byte header. An entry "777777" with
    // 3 data bytes adds 2 + 6 + 4 + 3 = 15 bytes, 29 in all.
    out.append(PlainFlag);
    out.append(PlainFlag);
    out.append(Signature, sizeof(Signature));
    appendInt32(out, qint32(m_entries.size()));
    for (const Entry &e : m_entries) {
        // The cast cannot cut the length, because PutStream keeps names at 0xFFFF single-byte
        // characters or fewer.
        appendUInt16(out, quint16(e.name.size()));
        out.append(e.name.toLatin1());
        appendInt32(out, qint32(e.bytes.size()));
        out.append(e.bytes);
    }
    return out;
}

std::optional<StreamContainer> StreamContainer::fromBytes(QByteArrayView bytes, QString *reason)
{
    auto refuse = [reason](const char16_t *why) -> std::optional<StreamContainer> {
        if (reason)
            *reason = QString::fromUtf16(why);
        return std::nullopt;
    };

    Reader in(bytes);
    // Flag bytes other than the two refused values are let through.
    const auto flags = in.take(2);
    if (!flags)
        return refuse(u"soubor je příliš krátký");
    if ((*flags)[0] == CompressedFlag || (*flags)[1] == EncipheredFlag)
        return refuse(u"obsah je komprimovaný nebo zašifrovaný, takový soubor program neumí číst");
    const auto signature = in.take(sizeof(Signature));
    if (!signature || *signature != QByteArrayView(Signature, sizeof(Signature)))
        return refuse(u"chybí značka souboru poznámek");
    const auto count = in.takeInt32();
    if (!count || *count < 0)
        return refuse(u"chybí nebo je chybný počet poznámek");

    // Taken as they come and sorted once: putting each into the sorted list would move half
    // of the list for every entry of a file stored out of order.
    QList<Entry> entries;
    // Each entry needs at least its two length fields, so the reservation is capped by what the
    // remaining bytes could hold: a count of 1000000 with 60 bytes left reserves 10.
    constexpr qsizetype SmallestEntry = 2 + 4;
    entries.reserve(std::min<qsizetype>(*count, in.left() / SmallestEntry));
    for (qint32 i = 0; i < *count; ++i) {
        // Each field is read only if the one before it was read, and any short read leaves data
        // empty. A name length of 0 still gives a present, empty name.
        const auto nameLength = in.takeUInt16();
        const auto name = nameLength ? in.take(*nameLength) : std::nullopt;
        const auto dataLength = name ? in.takeInt32() : std::nullopt;
        const auto data = dataLength ? in.take(*dataLength) : std::nullopt;
        if (!data)
            return refuse(u"soubor je zkrácený nebo poškozený");
        if (!name->isEmpty())  // a nameless entry cannot be asked for
            entries.append(Entry{QString::fromLatin1(*name), data->toByteArray()});
    }
    if (in.left() != 0)
        return refuse(u"za poslední poznámkou následují neznámá data");

    const auto entryLess = [](const Entry &a, const Entry &b) { return nameLess(a.name, b.name); };
    // stable_sort keeps names that occur twice in their file order, which the merge below relies
    // on.
    if (!std::is_sorted(entries.cbegin(), entries.cend(), entryLess))
        std::stable_sort(entries.begin(), entries.end(), entryLess);  // a name met twice keeps its file order
    // As PutStream() would have it: a name met twice keeps its first spelling and its later bytes.
    StreamContainer result;
    result.m_entries.reserve(entries.size());
    // The file entries "abc" and then "ABC" become one entry named "abc" that holds the bytes read
    // under "ABC".
    for (Entry &e : entries) {
        if (!result.m_entries.isEmpty() && !nameLess(result.m_entries.last().name, e.name))
            result.m_entries.last().bytes = std::move(e.bytes);
        else
            result.m_entries.append(std::move(e));
    }
    return result;
}

bool StreamContainer::LoadContainer(const QString &path, QString *error)
{
    const FileContents file = readWholeFile(path);
    if (file.failure) {
        if (error)
            *error = QStringLiteral("Soubor \"%1\" nelze přečíst.\n%2").arg(shown(path), file.failure->reason);
        return false;
    }
    QString reason;
    auto loaded = fromBytes(file.bytes, &reason);
    if (!loaded) {
        if (error)
            *error = QStringLiteral("Soubor \"%1\" není platný soubor poznámek: %2.").arg(shown(path), reason);
        return false;
    }
    // The entries are replaced only after the whole file has parsed.
    m_entries = std::move(loaded->m_entries);
    return true;
}

bool StreamContainer::SaveContainer(const QString &path, QString *error) const
{
    QString reason;
    // toBytes writes the count and each data length as signed 32-bit values, so anything larger is
    // refused before the file is touched.
    const bool fits = std::all_of(m_entries.begin(), m_entries.end(), [](const Entry &e) {
        return e.bytes.size() <= std::numeric_limits<qint32>::max();
    }) && m_entries.size() <= std::numeric_limits<qint32>::max();
    if (!fits) {
        reason = QStringLiteral("Poznámky jsou pro soubor příliš velké.");
    } else {
        const std::optional<FileFailure> failure = writeWholeFile(path, toBytes());
        if (!failure)
            return true;
        reason = failure->reason;
    }
    if (error)
        *error = QStringLiteral("Cannot create file %1\n%2").arg(shown(path), reason);
    return false;
}
