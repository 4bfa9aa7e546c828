/*
 * Tests the whole-file helpers on a POSIX system: readWholeFile gives bytes and an optional
 * failure, appendWholeFile adds a file to a buffer with spare room and a size limit,
 * writeWholeFile gives an empty optional on success, and replacementRefusal gives a reason when a
 * path is not a regular file. Each FileFailure names the step that failed, Open or Transfer, and a
 * reason for the user. Reads and writes check the edge cases: files whose size is not told,
 * endless devices, a full disk, links, folders and named pipes. Tests that need /proc skip where
 * it does not exist.
 */
#include "platform/wholefile.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file only matches empty
// content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// stat follows links, so a link to a pipe would count too; it is only used on the pipe's own path.
bool isFifo(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private:
    // Shared by every test function with no init to empty it, so each test uses names of its own
    // or a temporary folder of its own.
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private slots:
    // Behind what the buffer held, with the spare room free: appending that much moves nothing.
    void appendsWithSpareRoom()
    {
        const QString file = path("a.bin");
        const QByteArray text(100000, 'x');
        // writeWholeFile returns no failure on success, hence the negation.
        QVERIFY(!writeWholeFile(file, text));

        QByteArray buffer = "head";
        // The 9 asked for as spare room is the 9 appended at the end; the unchanged data pointer
        // shows that the append did not reallocate.
        QVERIFY(!appendWholeFile(file, buffer, 9));
        QCOMPARE(buffer, "head" + text);
        const char *const at = buffer.constData();
        buffer.append(9, '\1');
        QCOMPARE(buffer.constData(), at);
    }

    // Files under /proc report a size of 0 and still have content; a device has no size at all.
    void readsToTheEndWhateverTheSize()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/status")))
            QSKIP("no /proc here");
        const FileContents status = readWholeFile(QStringLiteral("/proc/self/status"));
        QVERIFY(!status.failure);
        // On failure the bytes read are printed, to show what came instead.
        QVERIFY2(status.bytes.startsWith("Name:"), status.bytes.constData());

        // /dev/null gives an end of file at once: no failure, and no bytes.
        const FileContents nothing = readWholeFile(QStringLiteral("/dev/null"));
        QVERIFY(!nothing.failure);
        QVERIFY(nothing.bytes.isEmpty());
    }

    // The limit includes its own size: a 4096-byte file is read at a limit of 4096 and refused at
    // 4095. /dev/zero never ends and must hit the 1 MiB limit; /proc/self/status fits in 1 MiB but
    // not in 10 bytes.
    void limit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<bool>("read");
        QTest::newRow("file at the limit") << "limit.bin" << qsizetype(4096) << true;
        QTest::newRow("file one byte beyond") << "limit.bin" << qsizetype(4095) << false;
        QTest::newRow("endless device") << "/dev/zero" << qsizetype(1024 * 1024) << false;
        QTest::newRow("no size told, within") << "/proc/self/status" << qsizetype(1024 * 1024) << true;
        QTest::newRow("no size told, beyond") << "/proc/self/status" << qsizetype(10) << false;
    }

    // More than the limit is refused, also from an input that never ends, and nothing of it is kept.
    void limit()
    {
        QFETCH(QString, file);
        QFETCH(qsizetype, limit);
        QFETCH(bool, read);
        // Skips every row, including the ones that only use the temporary file.
        if (!QFile::exists(QStringLiteral("/proc/self/status")))
            QSKIP("no /proc here");
        // The row name stands for a file made fresh in the temporary folder, exactly 4096 bytes
        // long.
        if (file == u"limit.bin") {
            file = path("limit.bin");
            QVERIFY(!writeWholeFile(file, QByteArray(4096, 'x')));
        }

        QByteArray buffer = "kept";
        // Spare room 0; the buffer starts as "kept", so it grows past 4 bytes only when the file
        // is added.
        const std::optional<FileFailure> failure = appendWholeFile(file, buffer, 0, limit);
        QCOMPARE(!failure, read);
        if (read) {
            QVERIFY(buffer.size() > 4);
            return;
        }
        // A refusal for size comes during the transfer, not at open, and leaves the buffer as it
        // was.
        QCOMPARE(failure->step, FileFailure::Step::Transfer);
        QVERIFY2(failure->reason.startsWith(QStringLiteral("Obsah je delší než ")), qPrintable(failure->reason));
        QCOMPARE(buffer, QByteArray("kept"));
    }

    void limitNamesItsSize()
    {
        // The limit of 1024 × 1024 bytes appears as "1 MiB" in the message.
        QCOMPARE(readWholeFile(QStringLiteral("/dev/zero"), 1024 * 1024).failure->reason,
                 QStringLiteral("Obsah je delší než 1 MiB; větší soubory program nečte."));
        // The default limit is 512 MiB.
        QCOMPARE(MaxWholeFileSize, qsizetype(512) * 1024 * 1024);
    }

    void readFailures()
    {
        QByteArray buffer = "kept";
        // A missing file fails at Open, with a reason, and adds nothing to the buffer.
        const std::optional<FileFailure> missing = appendWholeFile(path("chybí"), buffer);
        QVERIFY(missing);
        QCOMPARE(missing->step, FileFailure::Step::Open);
        QVERIFY(!missing->reason.isEmpty());
        QCOMPARE(buffer, QByteArray("kept"));

        // A folder cannot be read as a file; no bytes come with the failure.
        const FileContents folder = readWholeFile(m_dir.path());
        QVERIFY(folder.failure);
        QVERIFY(folder.bytes.isEmpty());
    }

    // A write that fails leaves the old file whole, says which step failed and gives the
    // system's reason, the same one a full disk gives.
    void writeFailures()
    {
        // A folder of its own, so the list of entries at the end holds only what this test made.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(!writeWholeFile(file, "staré\r\n"));
        {
            // While diskFull lives, a write of 4000 bytes goes past the 1000-byte limit, and the
            // failure reports the system's text for EFBIG as its reason.
            const FileSizeLimit diskFull(1000);
            const std::optional<FileFailure> cut = writeWholeFile(file, QByteArray(4000, 'x'));
            QVERIFY(cut);
            QCOMPARE(cut->step, FileFailure::Step::Transfer);
            QCOMPARE(cut->reason, qt_error_string(EFBIG));
        }
        QCOMPARE(contents(file), QByteArray("staré\r\n"));
        // Only the old file remains: the failed write leaves no partly written file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.txt"}));  // no leftovers

        // A file in a folder that does not exist fails at Open.
        const std::optional<FileFailure> noFolder = writeWholeFile(dir.filePath(QStringLiteral("chybí/a.txt")), "a");
        QVERIFY(noFolder);
        QCOMPARE(noFolder->step, FileFailure::Step::Open);
        QVERIFY(!noFolder->reason.isEmpty());
    }

    // The link stays a link, and what it points to gets the new bytes, in its own folder.
    void symbolicLinkKeepsPointing()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("jinde")));
        const QString target = path("jinde/cíl.txt");
        const QString link = path("odkaz.txt");
        QVERIFY(!writeWholeFile(target, "staré"));
        // The link's target is relative, so it resolves against the link's own folder.
        QVERIFY(QFile::link(QStringLiteral("jinde/cíl.txt"), link));

        // A link to a regular file is not refused.
        QVERIFY(!replacementRefusal(link));
        QVERIFY(!writeWholeFile(link, "nové"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        QCOMPARE(contents(target), QByteArray("nové"));
        // The only file in the target's folder is the target, so nothing else is left there after
        // the write.
        QCOMPARE(QDir(path("jinde")).entryList(QDir::Files), QStringList({"cíl.txt"}));
    }

    // A link is refused with the reason for whatever it points to.
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << "Je to složka, ne soubor.";
        QTest::newRow("named pipe") << "fifo" << "Je to pojmenovaná roura, ne obyčejný soubor.";
        QTest::newRow("link to a named pipe") << "link to fifo" << "Je to pojmenovaná roura, ne obyčejný soubor.";
        QTest::newRow("link to a folder") << "link to folder" << "Je to složka, ne soubor.";
    }

    // Replacing such a thing by a regular file would break whatever uses it; it stays as it was.
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("složka"));
        const QString fifo = dir.filePath(QStringLiteral("roura"));
        const QString link = dir.filePath(QStringLiteral("odkaz"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The link is made in every row, to the pipe in rows ending in "fifo" and to the folder
        // otherwise, so the check at the end always finds three entries.
        QVERIFY(QFile::link(kind.endsWith(u"fifo") ? fifo : folder, link));
        // Link rows write through the link; the other rows write to the folder or the pipe itself.
        const QString target = kind.startsWith(u"link") ? link : kind == u"fifo" ? fifo : folder;

        // replacementRefusal and a refused write give the same reason, and the write fails at
        // Open.
        QCOMPARE(replacementRefusal(target), reason);
        const std::optional<FileFailure> refused = writeWholeFile(target, "text");
        QVERIFY(refused);
        QCOMPARE(refused->step, FileFailure::Step::Open);
        QCOMPARE(refused->reason, reason);

        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(isFifo(fifo));
        QVERIFY(QFileInfo(link).isSymLink());
        // QDir::System is needed for the named pipe to be listed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({"odkaz", "roura", "složka"}));
        QVERIFY(QDir(folder).isEmpty());
    }

    // Devices are only looked at: a test never writes to a real one.
    void deviceIsRefused()
    {
        // /dev/null is only inspected here, never written to.
        QCOMPARE(replacementRefusal(QStringLiteral("/dev/null")), QStringLiteral("Je to zařízení, ne obyčejný soubor."));
        // A path that does not exist yet is not refused, since a new file can be made there.
        QVERIFY(!replacementRefusal(path("ještě není.txt")));
    }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
