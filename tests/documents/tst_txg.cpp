#include "documents/documentcipher.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

// Runs the companion with the password on standard input.
Run txg(const QStringList &arguments, const QByteArray &passwordLine)
{
    QProcess process;
    process.start(QStringLiteral(HEXORA_TXG), arguments);
    process.write(passwordLine);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestTxg : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private slots:
    void encryptThenDecrypt()
    {
        const QByteArray text = "CHHEX:978678\r\nOt\xe1zka: \x9akola?\r\n";
        write(path("in.txt"), text);

        const Run encrypt = txg({"encrypt", "--password-stdin", path("in.txt"), path("doc.txg")},
                                "  kůň\n");
        QCOMPARE(encrypt.errors, QString());
        QCOMPARE(encrypt.exitCode, 0);
        QByteArray document = contents(path("doc.txg"));
        QCOMPARE(document.size(), 8 + 30 + 1 + 1);  // check block, text, one padding byte, count

        // The same document as the window reads it, the blanks around the password dropped.
        const std::optional<OpenedDocument> opened = openDocument(document, *checkPassword(u"kůň").key);
        QVERIFY(opened);
        QCOMPARE(opened->text, text);

        const Run toFile = txg({"decrypt", "--password-stdin", path("doc.txg"), path("out.txt")}, "kůň\n");
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(contents(path("out.txt")), text);

        const Run toStdout = txg({"decrypt", path("doc.txg"), "-", "--password-stdin"}, "kůň");
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(toStdout.output, text);
    }

    void wrongPasswordCreatesNothing()
    {
        write(path("plain.txt"), "text\r\n");
        QCOMPARE(txg({"encrypt", "--password-stdin", path("plain.txt"), path("secret.txg")}, "heslo\n").exitCode, 0);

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
            << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"} << QByteArray("heslo☯\n") << "☯";
        QTest::newRow("refused key") << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"}
                                     << QByteArray("heslo31495\n") << "nelze šifrovat";
        QTest::newRow("no password") << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"}
                                     << QByteArray("  \n") << "Nebylo zadáno heslo.";
        // The window refuses such a password too, so no document can have been saved under it.
        QTest::newRow("256 characters") << QStringList{"encrypt", "--password-stdin", "in.txt", "none.txg"}
                                        << QByteArray(256, 'h') + '\n' << "Heslo může mít nejvýše 255 znaků.";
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
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(mentioned), qPrintable(run.errors));
        QVERIFY(!QFile::exists(path("none.txt")));
        QVERIFY(!QFile::exists(path("none.txg")));
    }
};

QTEST_APPLESS_MAIN(TestTxg)
#include "tst_txg.moc"
