#include "platform/wholefile.h"
#include "tests/support/filesizelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Behind what the buffer held, with the spare room free: appending that much moves nothing.
    void appendsWithSpareRoom()
    {
        const QString path = m_dir.filePath(QStringLiteral("a.bin"));
        const QByteArray text(100000, 'x');
        QVERIFY(!writeWholeFile(path, text));

        QByteArray buffer = "head";
        QVERIFY(!appendWholeFile(path, buffer, 9));
        QCOMPARE(buffer, "head" + text);
        const char *const at = buffer.constData();
        buffer.append(9, '\1');
        QCOMPARE(buffer.constData(), at);
    }

    // Files under /proc report a size of 0 and still have content.
    void readsToTheEndWhateverTheSize()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/status")))
            QSKIP("no /proc here");
        const FileContents status = readWholeFile(QStringLiteral("/proc/self/status"));
        QVERIFY(!status.failure);
        QVERIFY2(status.bytes.startsWith("Name:"), status.bytes.constData());
    }

    void readFailures()
    {
        QByteArray buffer = "kept";
        const std::optional<FileFailure> missing = appendWholeFile(m_dir.filePath(QStringLiteral("chybí")), buffer);
        QVERIFY(missing);
        QCOMPARE(missing->step, FileFailure::Step::Open);
        QVERIFY(!missing->reason.isEmpty());
        QCOMPARE(buffer, QByteArray("kept"));

        const FileContents folder = readWholeFile(m_dir.path());
        QVERIFY(folder.failure);
        QVERIFY(folder.bytes.isEmpty());
    }

    // A write that fails leaves the old file whole, and says which step failed.
    void writeFailures()
    {
        const QString path = m_dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(!writeWholeFile(path, "staré\r\n"));
        {
            const FileSizeLimit diskFull(1000);
            const std::optional<FileFailure> cut = writeWholeFile(path, QByteArray(4000, 'x'));
            QVERIFY(cut);
            QCOMPARE(cut->step, FileFailure::Step::Transfer);
            QVERIFY(!cut->reason.isEmpty());
        }
        QCOMPARE(contents(path), QByteArray("staré\r\n"));

        const std::optional<FileFailure> noFolder = writeWholeFile(m_dir.filePath(QStringLiteral("chybí/a.txt")), "a");
        QVERIFY(noFolder);
        QCOMPARE(noFolder->step, FileFailure::Step::Open);
        QVERIFY(!noFolder->reason.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
