/*
 * Runs the hexora-txg command-line companion as its own process and feeds the password on standard
 * input. It checks the exit code, the error text and the files left behind. Encrypted documents
 * must open with openDocument just as the window opens them. A wrong password exits with 1,
 * refused input or output with 2, and a damaged document with 3 after writing what could be read.
 * Every test works in one temporary folder kept for the test object's life.
 */
#include "documents/documentcipher.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

struct Run {
    // Stays −1 when the process times out or crashes, which fails any exit-code comparison.
    int exitCode = -1;
    // Empty when standard output goes to a file.
    QByteArray output;
    QString errors;
};

// Runs the companion with the password on standard input; its standard output goes to
// `outputFile` when one is given.
Run txg(const QStringList &arguments, const QByteArray &passwordLine, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    process.start(QStringLiteral(HEXORA_TXG), arguments);
    // The password goes in before closing the channel, so the companion reads a whole line and
    // then end of input. An empty line stands for no password at all.
    process.write(passwordLine);
    process.closeWriteChannel();
    // Thirty seconds to finish. A timeout or crash returns the default Run.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

bool isFifo(const QString &path)
{
    struct stat status {};
    // stat follows symbolic links. The result is true only when the path exists and is a named
    // pipe.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A failed check here is recorded, but it returns only from this helper.
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestTxg : public QObject {
    Q_OBJECT

private:
    // Shared by every test and row. Files such as in.txt carry over, which is why each test writes
    // its input again.
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private slots:
    void encryptThenDecrypt()
    {
        const QByteArray text = "CHHEX:978678\r\nOt\xe1zka: \x9akola?\r\n";
        write(path("in.txt"), text);

        // Blanks around the password and the line break after it are dropped. The window's key
        // from "kůň" must open the result.
        const Run encrypt = txg({"encrypt", "--password-stdin", path("in.txt"), path("doc.txg")},
                                "  kůň\n");
        QCOMPARE(encrypt.errors, QString());
        QCOMPARE(encrypt.exitCode, 0);
        QByteArray document = contents(path("doc.txg"));
        // The text is 14 bytes of marker line plus 16 of the second line, 30 in all.
        QCOMPARE(document.size(), 8 + 30 + 1 + 1);  // check block, text, one padding byte, count

        // The same document as the window reads it, the blanks around the password dropped.
        const std::optional<OpenedDocument> opened = openDocument(document, *checkPassword(u"kůň").key);
        QVERIFY(opened);
        QCOMPARE(opened->text, text);

        const Run toFile = txg({"decrypt", "--password-stdin", path("doc.txg"), path("out.txt")}, "kůň\n");
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(contents(path("out.txt")), text);

        // "-" sends the text to standard output. The option may come after the file names, and a
        // password line without "\n" is accepted.
        const Run toStdout = txg({"decrypt", path("doc.txg"), "-", "--password-stdin"}, "kůň");
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(toStdout.output, text);
    }

    void wrongPasswordCreatesNothing()
    {
        write(path("plain.txt"), "text\r\n");
        QCOMPARE(txg({"encrypt", "--password-stdin", path("plain.txt"), path("secret.txg")}, "heslo\n").exitCode, 0);

        // Only the first letter's case differs, which is enough for exit code 1 with no output
        // file created.
        const Run run = txg({"decrypt", "--password-stdin", path("secret.txg"), path("never.txt")}, "Heslo\n");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QStringLiteral("Chybné heslo.\n"));
        QVERIFY(!QFile::exists(path("never.txt")));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("passwordLine");
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("missing input") << QStringList{"decrypt", "--password-stdin", "missing.txg", "none.txt"}
                                       << QByteArray("heslo\n") << QStringLiteral("missing.txg");
        QTest::newRow("password on the command line")
            << QStringList{"decrypt", "--password=heslo", "in.txg", "none.txt"} << QByteArray() << "Použití";
        QTest::newRow("character outside the code page")
            << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"} << QByteArray("heslo☯\n") << "nezná: ☯.";
        QTest::newRow("refused key") << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"}
                                     << QByteArray("heslo31495\n") << "nelze šifrovat";
        // A line of blanks counts as no password.
        QTest::newRow("no password") << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"}
                                     << QByteArray("  \n") << "Nebylo zadáno heslo.";
        // The window refuses such a password too, so no document can have been saved under it.
        QTest::newRow("256 characters") << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"}
                                        << QByteArray(256, 'h') + '\n' << "Heslo může mít nejvýše 255 znaků.";
        // Input from /dev/zero never ends. It is stopped at the 512 MiB limit, so the companion
        // cannot run forever.
        QTest::newRow("endless input") << QStringList{"encrypt", "--password-stdin", "/dev/zero", "none.txg"}
                                       << QByteArray("heslo\n")
                                       << "/dev/zero nelze přečíst: Obsah je delší než 512 MiB";
        // The 255-character limit applies when decrypting as well as when encrypting.
        QTest::newRow("256 characters, decrypting") << QStringList{"decrypt", "--password-stdin", "in.txt", "none.txt"}
                                                    << QByteArray(256, 'h') + '\n' << "nejvýše 255 znaků";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, passwordLine);
        QFETCH(QString, mentioned);
        write(path("in.txt"), "text\r\n");
        for (QString &argument : arguments)
            if (argument.contains(u'.'))
                argument = m_dir.filePath(argument);

        const Run run = txg(arguments, passwordLine);
        // Every refusal in these rows exits with 2 and creates no output.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(mentioned), qPrintable(run.errors));
        QVERIFY(!QFile::exists(path("none.txt")));
        QVERIFY(!QFile::exists(path("none.txg")));
    }

    // Files under /proc report a size of 0; their content is read all the same.
    void inputWithoutSize()
    {
        // Without /proc the input cannot be made, so the test is skipped.
        if (!QFile::exists(QStringLiteral("/proc/self/status")))
            QSKIP("no /proc here");
        QCOMPARE(txg({"encrypt", "--password-stdin", "/proc/self/status", path("status.txg")}, "heslo\n").exitCode, 0);
        const Run run = txg({"decrypt", "--password-stdin", path("status.txg"), "-"}, "heslo\n");
        QCOMPARE(run.exitCode, 0);
        // The status read is the companion's own, so its first line names hexora-txg. That shows
        // the content arrived despite a reported size of 0.
        QVERIFY2(run.output.startsWith("Name:\thexora-txg\n"), run.output.constData());
    }

    // What could be read is written all the same, and the user is told the rest is missing.
    void damagedDocument()
    {
        const QByteArray text = "první\r\ndruhý\r\ntřetí\r\n";
        write(path("full.txt"), text);
        QCOMPARE(txg({"encrypt", "--password-stdin", path("full.txt"), path("full.txg")}, "heslo\n").exitCode, 0);
        // Dropping the last 8 bytes damages the document.
        write(path("cut.txg"), contents(path("full.txg")).chopped(8));

        const Run run = txg({"decrypt", "--password-stdin", path("cut.txg"), path("cut.txt")}, "heslo\n");
        // Exit code 3 means the output was written from a damaged document.
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.errors, QStringLiteral("Soubor %1 je poškozený (například zkrácený): zapíše se text, který se "
                                            "podařilo přečíst, bez posledního řádku.\n")
                                 .arg(QDir::toNativeSeparators(path("cut.txg"))));
        const QByteArray read = contents(path("cut.txt"));
        QVERIFY(!read.isEmpty());
        // What was written must be the start of the original text, with nothing added.
        QVERIFY(text.startsWith(read));
    }

    void outputThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << "Je to složka, ne soubor.";
        QTest::newRow("named pipe") << "fifo" << "Je to pojmenovaná roura, ne obyčejný soubor.";
    }

    // Refused, and before the password is asked for: a device or a pipe never becomes a file.
    void outputThatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        write(path("in.txt"), "text\r\n");
        const QString output = path(kind == u"fifo" ? "roura" : "složka");
        // A named pipe with mode 0600, or otherwise a folder.
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(output));

        // No password line: it would be read only after the output is checked.
        const Run run = txg({"encrypt", "--password-stdin", path("in.txt"), output}, QByteArray());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.errors, QStringLiteral("Soubor %1 nelze vytvořit ani nahradit: %2\n")
                                 .arg(QDir::toNativeSeparators(output), reason));
        // The pipe or folder is still there and unchanged.
        QVERIFY(kind == u"fifo" ? isFifo(output) : QFileInfo(output).isDir());
    }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("file") << "out.txt" << "Soubor %1 nelze zapsat: %2\n";
        QTest::newRow("standard output") << "-" << "Standardní výstup nelze zapsat: %1\n";
    }

    // The system's reason, not a guess; a file written before stays as it was.
    void fullDisk()
    {
        QFETCH(QString, output);
        QFETCH(QString, message);
        // 4000 bytes decrypt to more than the 1000-byte limit set below.
        write(path("big.txt"), QByteArray(4000, 'x'));
        QCOMPARE(txg({"encrypt", "--password-stdin", path("big.txt"), path("big.txg")}, "heslo\n").exitCode, 0);
        const QString target = path("out.txt");
        // The target already exists with known content, to show that a failed write leaves it as
        // it was.
        write(target, "staré");
        if (output != u"-")
            output = target;

        Run run;
        {
            // Scoped to this block, so it ends before the files are read back. The errors expected
            // below carry the system's EFBIG text.
            const FileSizeLimit diskFull(1000);
            run = txg({"decrypt", "--password-stdin", path("big.txg"), output}, "heslo\n",
                      output == u"-" ? path("stdout.txt") : QString());
        }
        QCOMPARE(run.exitCode, 2);
        const QString reason = qt_error_string(EFBIG);
        QCOMPARE(run.errors, output == u"-" ? message.arg(reason) : message.arg(QDir::toNativeSeparators(target), reason));
        // The existing file keeps its old content in both rows.
        QCOMPARE(contents(target), QByteArray("staré"));
    }
};

// The test drives an external process and no widgets, so no QApplication is needed.
QTEST_APPLESS_MAIN(TestTxg)
#include "tst_txg.moc"
