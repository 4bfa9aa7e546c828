// The notes file: the container of one stream per hexagram and the text of a note.

#include "fuzz/fuzzcheck.h"
#include "notes/note.h"
#include "notes/streamcontainer.h"

#include <QList>
#include <QtEndian>

#include <optional>

namespace {

struct Entry {
    QByteArray name;
    QByteArray bytes;
};

struct Layout {
    QByteArray flags;
    QList<Entry> entries;  // in file order
};

// The file read field by field, independently of the container, as the format describes it.
std::optional<Layout> readLayout(const QByteArray &file)
{
    qsizetype at = 0;
    const auto take = [&](qsizetype size) -> std::optional<QByteArray> {
        if (size < 0 || size > file.size() - at)
            return std::nullopt;
        at += size;
        return file.sliced(at - size, size);
    };
    Layout layout;
    const auto flags = take(2);
    if (!flags || (*flags)[0] == 0x26 || (*flags)[1] == 0x2A)
        return std::nullopt;
    layout.flags = *flags;
    if (take(8) != QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8))
        return std::nullopt;
    const auto count = take(4);
    if (!count || qFromLittleEndian<qint32>(count->data()) < 0)
        return std::nullopt;
    for (qint32 i = 0, n = qFromLittleEndian<qint32>(count->data()); i < n; ++i) {
        const auto nameLength = take(2);
        const auto name = nameLength ? take(qFromLittleEndian<quint16>(nameLength->data())) : std::nullopt;
        const auto dataLength = name ? take(4) : std::nullopt;
        const auto data = dataLength ? take(qFromLittleEndian<qint32>(dataLength->data())) : std::nullopt;
        if (!data)
            return std::nullopt;
        layout.entries.append({*name, *data});
    }
    if (at != file.size())
        return std::nullopt;
    return layout;
}

bool nameLess(const QByteArray &a, const QByteArray &b)
{
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) < 0;
}

// The file as the program writes it: plain, every name given, in strictly ascending order.
bool isAsWritten(const Layout &layout)
{
    if (layout.flags != "  ")
        return false;
    for (qsizetype i = 0; i < layout.entries.size(); ++i) {
        if (layout.entries[i].name.isEmpty())
            return false;
        if (i > 0 && !nameLess(layout.entries[i - 1].name, layout.entries[i].name))
            return false;
    }
    return true;
}

bool sameContents(const StreamContainer &a, const StreamContainer &b)
{
    if (a.names() != b.names())
        return false;
    for (const QString &name : a.names())
        if (a.GetStream(name) != b.GetStream(name))
            return false;
    return true;
}

// A note's text survives being stored and read again.
void checkNoteText(const QByteArray &stored)
{
    const QString text = noteTextFromBytes(stored);
    FUZZ_CHECK(noteTextFromBytes(noteBytesFromText(text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzzScratchFile(QStringLiteral("Poznamky.str"));
    static const QString savedPath = fuzzScratchFile(QStringLiteral("Poznamky-ulozene.str"));
    const QByteArray input = fuzzBytes(data, size);

    const std::optional<Layout> layout = readLayout(input);
    QString reason;
    const std::optional<StreamContainer> loaded = StreamContainer::fromBytes(input, &reason);
    FUZZ_CHECK(loaded.has_value() == layout.has_value());
    FUZZ_CHECK(loaded || !reason.isEmpty());

    // The file as the program loads it: all or nothing.
    writeScratchFile(path, input);
    StreamContainer fromFile;
    fromFile.PutStream(QStringLiteral("888888"), QByteArrayLiteral("dřívější"));
    const StreamContainer earlier = fromFile;
    QString error;
    FUZZ_CHECK(fromFile.LoadContainer(path, &error) == loaded.has_value());
    FUZZ_CHECK(sameContents(fromFile, loaded ? *loaded : earlier));
    FUZZ_CHECK(loaded || error.contains(path));
    if (!loaded)
        return 0;

    // Loaded as if each entry were put in turn: a name met again keeps its first spelling and
    // takes the later bytes; a nameless entry cannot be asked for and goes.
    StreamContainer expected;
    for (const Entry &entry : layout->entries)
        if (!entry.name.isEmpty())
            FUZZ_CHECK(expected.PutStream(QString::fromLatin1(entry.name), entry.bytes));
    FUZZ_CHECK(sameContents(*loaded, expected));

    // Written as read when the file is in the program's own form; rewritten byte for byte.
    const QByteArray written = loaded->toBytes();
    if (isAsWritten(*layout))
        FUZZ_CHECK(written == input);
    const std::optional<StreamContainer> reread = StreamContainer::fromBytes(written);
    FUZZ_CHECK(reread && sameContents(*reread, *loaded));
    FUZZ_CHECK(reread->toBytes() == written);
    FUZZ_CHECK(loaded->SaveContainer(savedPath));
    FUZZ_CHECK(readScratchFile(savedPath) == written);

    // A stream put then read back, also through the file; each note's text survives a save.
    StreamContainer changed = *loaded;
    const QString name = layout->entries.isEmpty() ? QStringLiteral("777777")
                                                   : QString::fromLatin1(layout->entries.last().bytes.left(16));
    const QByteArray bytes = layout->entries.isEmpty() ? input : layout->entries.first().bytes;
    if (changed.PutStream(name, bytes)) {
        FUZZ_CHECK(changed.GetStream(name) == bytes);
        const std::optional<StreamContainer> stored = StreamContainer::fromBytes(changed.toBytes());
        FUZZ_CHECK(stored && stored->GetStream(name) == bytes);
        FUZZ_CHECK(stored->count() == loaded->count() + (loaded->GetStream(name) ? 0 : 1));
    } else {
        FUZZ_CHECK(name.isEmpty());
    }
    for (const Entry &entry : layout->entries)
        checkNoteText(entry.bytes);
    return 0;
}
