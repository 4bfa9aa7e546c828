#include "documents/filesearch.h"

#include "documents/documentcipher.h"
#include "documents/documenttext.h"
#include "documents/hexagrammarker.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// What each byte of code page 1250 is, as the documents' decoder reads it, and what the word
// rule of findText() makes of it.
struct CodePage {
    std::array<QChar, 256> character;
    std::array<bool, 256> isWordCharacter;
    // The bytes can stand for the characters only when each decodes to one of its own, as it
    // does with Qt's converters; a Qt without them leaves the decoded text as the only guide.
    bool oneCharacterEachByte = true;

    CodePage()
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString decoded = QStringDecoder("windows-1250").decode(QByteArrayView(&byte, 1));
            oneCharacterEachByte = oneCharacterEachByte && decoded.size() == 1;
            character[b] = decoded.isEmpty() ? QChar() : decoded[0];
            isWordCharacter[b] = character[b].isLetterOrNumber();
        }
    }
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

// The text the editor shows for a document: the lines without a marker line, each break one
// character.
QString shownText(QByteArrayView stored)
{
    return HexagramMarker::fromFileLines(decodeDocumentText(stored)).lines.join(u'\n');
}

QByteArrayView upToFirstZero(QByteArrayView stored)
{
    // A byte 0 ends a document's text. (An empty view may have no data at all for memchr().)
    if (stored.isEmpty())
        return stored;
    if (const void *zero = std::memchr(stored.data(), 0, static_cast<size_t>(stored.size())))
        stored.truncate(static_cast<const char *>(zero) - stored.data());
    return stored;
}

#ifdef Q_OS_UNIX
// The name ends in "." and the three letters of `extension`, letter case aside. Only ASCII
// letters match them: "t", "x" and "g" have no other case forms.
bool hasExtension(const char *name, size_t length, const char (&extension)[4])
{
    if (length < 4 || name[length - 4] != '.')
        return false;
    for (int i = 0; i < 3; ++i) {
        const char c = name[length - 3 + i];
        if (c != extension[i] && c != extension[i] - ('a' - 'A'))
            return false;
    }
    return true;
}

// The entries QDir lists as files with hidden ones: regular files, and symbolic links to
// anything that exists and is not a folder.
bool isListedAsFile(int folder, const dirent &entry)
{
    unsigned char type = entry.d_type;
    struct stat status;
    if (type == DT_UNKNOWN) {
        if (::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        type = S_ISREG(status.st_mode) ? DT_REG : S_ISLNK(status.st_mode) ? DT_LNK : DT_DIR;
    }
    if (type == DT_REG)
        return true;
    if (type != DT_LNK)
        return false;
    return ::fstatat(folder, entry.d_name, &status, 0) == 0 && !S_ISDIR(status.st_mode);
}
#endif

// The files of `folder` named "*.txt" (or "*.txg") as QDir::entryList() gives them with the
// filters QDir::Files | QDir::Hidden, sorted by QDir::Name | QDir::IgnoreCase: by the names in
// small letters, compared character by character. QDir looks at every entry in more ways than a
// search through thousands of files can afford, so on Unix the folder is read directly.
QStringList documentFileNames(const QString &folder, const char (&extension)[4])
{
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    struct Named {
        QString key;
        QString name;
    };
    std::vector<Named> found;
    while (const dirent *entry = ::readdir(dir)) {
        if (hasExtension(entry->d_name, std::strlen(entry->d_name), extension) && isListedAsFile(::dirfd(dir), *entry)) {
            QString name = QFile::decodeName(entry->d_name);
            found.push_back({name.toLower(), std::move(name)});
        }
    }
    ::closedir(dir);
    // Names equal in small letters come in an order of QDir's choosing; here by the names as
    // they are.
    std::sort(found.begin(), found.end(), [](const Named &a, const Named &b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.name.compare(b.name) < 0;
    });
    QStringList names;
    names.reserve(static_cast<qsizetype>(found.size()));
    for (Named &file : found)
        names.append(std::move(file.name));
    return names;
#else
    return QDir(folder).entryList({QStringLiteral("*.") + QLatin1String(extension)}, QDir::Files | QDir::Hidden,
                                  QDir::Name | QDir::IgnoreCase);
#endif
}

} // namespace

DocumentFolderWalk::DocumentFolderWalk(QString folder)
    : m_folder(std::move(folder))
{
}

std::optional<QString> DocumentFolderWalk::next()
{
    while (m_next == m_names.size()) {
        if (m_group == Group::Enciphered)
            return std::nullopt;
        m_group = m_group == Group::None ? Group::Plain : Group::Enciphered;
        m_names = documentFileNames(m_folder, m_group == Group::Plain ? "txt" : "txg");
        m_next = 0;
    }
    return QDir(m_folder).filePath(m_names[m_next++]);
}

std::optional<FileFailure> readDocumentFile(const QString &path, QByteArray &buffer)
{
#ifdef Q_OS_UNIX
    // Straight from the system: a QFile costs more per file than reading a small one does.
    buffer.resize(0);
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FileFailure{FileFailure::Step::Open, qt_error_string(errno)};
    const auto fail = [fd, &buffer](FileFailure::Step step, const QString &reason) {
        ::close(fd);
        buffer.resize(0);
        return FileFailure{step, reason};
    };
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return fail(FileFailure::Step::Open, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return fail(FileFailure::Step::Open, QStringLiteral("Nejde o obyčejný soubor."));

    // One byte more than the size asks for the end of the file in the same read; a file that
    // grows meanwhile, or reports no size, is read on until its end.
    qsizetype done = 0;
    qsizetype room = static_cast<qsizetype>(status.st_size) + 1;
    for (;;) {
        buffer.resize(done + room);
        const ssize_t got = ::read(fd, buffer.data() + done, static_cast<size_t>(room));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(FileFailure::Step::Transfer, qt_error_string(errno));
        }
        done += got;
        if (got < room)
            break;
        room = std::max<qsizetype>(room, 64 * 1024);
    }
    buffer.resize(done);
    ::close(fd);
    return std::nullopt;
#else
    buffer.resize(0);
    std::optional<FileFailure> failure = appendWholeFile(path, buffer);
    if (failure)
        buffer.resize(0);
    return failure;
#endif
}

DocumentTextFinder::DocumentTextFinder(QStringView what, TextSearchOptions options)
    : m_what(what.toString())
    , m_options(options)
{
    if (m_what.isEmpty()) {
        m_nowhere = true;
        return;
    }
    const CodePage &page = codePage();
    m_bytewise = page.oneCharacterEachByte && !m_what.contains(u'\r') && !m_what.contains(u'\n');
    if (!m_bytewise)
        return;

    // Qt compares text without regard to case by the folded form of each character.
    const auto comparable = [this](QChar c) { return m_options.matchCase ? c : c.toCaseFolded(); };
    std::array<QChar, 256> compared;
    for (int b = 0; b < 256; ++b) {
        compared[b] = comparable(page.character[b]);
        int first = 0;
        while (compared[first] != compared[b])
            ++first;
        m_classOf[b] = static_cast<unsigned char>(first);
        m_isWordByte[b] = page.isWordCharacter[b];
    }

    m_pattern.reserve(m_what.size());
    for (const QChar c : std::as_const(m_what)) {
        const QChar wanted = comparable(c);
        int b = 0;
        while (b < 256 && compared[b] != wanted)
            ++b;
        if (b == 256) {
            m_nowhere = true;
            return;
        }
        m_pattern.push_back(m_classOf[b]);
    }

    // The bytes that may begin and end an occurrence, for the look at sixteen places at once,
    // which takes two of each at most: a character and its other case.
    const auto bytesOfClass = [this](unsigned char wanted, std::array<unsigned char, 2> &bytes) {
        int count = 0;
        for (int b = 0; b < 256; ++b) {
            if (m_classOf[b] == wanted) {
                if (count == 2)
                    return false;
                bytes[count++] = static_cast<unsigned char>(b);
            }
        }
        if (count == 1)
            bytes[1] = bytes[0];
        return true;
    };
    m_edgeBytesKnown = bytesOfClass(m_pattern.front(), m_firstBytes) && bytesOfClass(m_pattern.back(), m_lastBytes);

    const qsizetype m = static_cast<qsizetype>(m_pattern.size());
    std::array<qsizetype, 256> shiftOfClass;
    shiftOfClass.fill(m);
    for (qsizetype i = 0; i + 1 < m; ++i)
        shiftOfClass[m_pattern[i]] = m - 1 - i;
    for (int b = 0; b < 256; ++b)
        m_shift[b] = shiftOfClass[m_classOf[b]];

    m_wordAtStart = m_options.wholeWords && m_what.front().isLetterOrNumber();
    m_wordAtEnd = m_options.wholeWords && m_what.back().isLetterOrNumber();
}

bool DocumentTextFinder::holds(QByteArrayView stored) const
{
    if (m_nowhere)
        return false;
    if (!m_bytewise)
        return true;  // only the decoded text can tell
    return firstOccurrence(upToFirstZero(stored)) >= 0;
}

qsizetype DocumentTextFinder::find(QByteArrayView stored) const
{
    if (!holds(stored))
        return -1;
    return findText(shownText(stored), m_what, 0, m_options);
}

std::optional<qsizetype> DocumentTextFinder::findInEnciphered(QByteArray file, const DocumentKey &key) const
{
    const std::optional<OpenedDocument> opened = openDocument(std::move(file), key);
    if (!opened)
        return std::nullopt;
    return find(opened->text);
}

// Bytes in the middle of a line and the characters they decode to stand in the same places, and
// the line breaks that the decoded text writes differently cannot be part of an occurrence (the
// search text holds none), nor are they letters or digits on either side of one. So the bytes
// hold an occurrence wherever the text shown does; they may hold more, in a marker line, which
// find() then leaves out.
qsizetype DocumentTextFinder::firstOccurrence(QByteArrayView bytes) const
{
    const qsizetype m = static_cast<qsizetype>(m_pattern.size());
    const qsizetype n = bytes.size();
    const auto *text = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *pattern = m_pattern.data();
    const auto occursAt = [&](qsizetype at) {
        for (qsizetype i = 0; i < m; ++i) {
            if (m_classOf[text[at + i]] != pattern[i])
                return false;
        }
        return standsAsWholeWords(bytes, at);
    };

    qsizetype at = 0;
#ifdef __SSE2__
    // Sixteen places at a time: those where the first byte can begin an occurrence and the byte
    // m - 1 further on can end it. Few places pass both, and only those are compared in full.
    if (m_edgeBytesKnown) {
        const auto byte = [](unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); };
        const __m128i first0 = byte(m_firstBytes[0]), first1 = byte(m_firstBytes[1]);
        const __m128i last0 = byte(m_lastBytes[0]), last1 = byte(m_lastBytes[1]);
        for (; at + m - 1 + 16 <= n; at += 16) {
            const __m128i begins = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at + m - 1));
            const __m128i both = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(begins, first0), _mm_cmpeq_epi8(begins, first1)),
                                               _mm_or_si128(_mm_cmpeq_epi8(ends, last0), _mm_cmpeq_epi8(ends, last1)));
            for (auto places = static_cast<unsigned>(_mm_movemask_epi8(both)); places != 0; places &= places - 1) {
                const qsizetype candidate = at + std::countr_zero(places);
                if (occursAt(candidate))
                    return candidate;
            }
        }
        for (; at + m <= n; ++at) {
            if (occursAt(at))
                return at;
        }
        return -1;
    }
#endif
    // Horspool, each byte compared by its class.
    const unsigned char last = pattern[m - 1];
    while (at + m <= n) {
        const unsigned char end = text[at + m - 1];
        if (m_classOf[end] == last && occursAt(at))
            return at;
        at += m_shift[end];
    }
    return -1;
}

// As findText() decides it: a search text that begins (ends) with a letter or digit must not
// have one right before (after) it.
bool DocumentTextFinder::standsAsWholeWords(QByteArrayView bytes, qsizetype at) const
{
    const auto isWord = [&](qsizetype i) { return m_isWordByte[static_cast<unsigned char>(bytes[i])]; };
    const qsizetype end = at + static_cast<qsizetype>(m_pattern.size());
    if (m_wordAtStart && at > 0 && isWord(at - 1))
        return false;
    if (m_wordAtEnd && end < bytes.size() && isWord(end))
        return false;
    return true;
}
