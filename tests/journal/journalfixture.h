#pragma once

#include "documents/documentcipher.h"
#include "documents/documenttext.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A document as the program saves it after a consultation: the marker, the date line, the
// question and the reading.
inline QStringList consultation(const QString &digits, const QString &dateLine, const QString &question,
                                const QString &reading = QStringLiteral("Výklad."))
{
    return {QStringLiteral("CHHEX:") + digits, dateLine, QStringLiteral("Otázka: ") + question, QString(), reading};
}

// A documents folder filled by the test.
struct DocumentsFolder {
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    void putBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    void put(const QString &name, const QStringList &lines) const { putBytes(name, encodeDocumentText(lines)); }

    void putEnciphered(const QString &name, const QStringList &lines, const QString &password) const
    {
        const std::optional<QByteArray> file = sealDocument(encodeDocumentText(lines), *checkPassword(password).key);
        QVERIFY(file);
        putBytes(name, *file);
    }

    void setTime(const QString &name, const QDateTime &time) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
};

// The folder every reading test starts from: one file of each kind a documents folder can hold.
//
//   a-work.txt          plain, hexagram 29 changing into 60, line 1 changing
//   b-love.txt          plain, hexagram 1 changing into 2, every line changing
//   c-secret.txg        enciphered under "heslo", hexagram 63 without changing lines
//   d-plain-note.txt    a document without a marker
//   e-broken.txt        a broken marker: no figure, so without a marker too
//   f-cut.txg           enciphered under "heslo", its last eight bytes cut off: hexagram 24 into 2
//   g-tiny.txg          four bytes: no enciphered document at all
//   h-garbage.txt       binary bytes with a byte 0
//   i-utf8.txt          a consultation saved in UTF-8 by another editor: hexagram 11
//   j-other.txg         enciphered under another password
//   k-nodate.txt        a consultation whose date line was deleted: hexagram 12
struct JournalFixture : DocumentsFolder {
    static inline const QString Password = QStringLiteral("heslo");
    static inline const QDateTime NoDateFileTime = QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9));

    JournalFixture()
    {
        put(QStringLiteral("a-work.txt"),
            consultation(QStringLiteral("678878"), QStringLiteral("12.3.24, 14:05:33"), QStringLiteral("Mám změnit práci?"),
                         QStringLiteral("Propast za propastí; voda teče dál.")));
        put(QStringLiteral("b-love.txt"),
            consultation(QStringLiteral("999999"), QStringLiteral("1.2.24, 9:00:00"), QStringLiteral("Co čeká náš vztah?"),
                         QStringLiteral("Tvořivá síla.")));
        putEnciphered(QStringLiteral("c-secret.txg"),
                      consultation(QStringLiteral("787878"), QStringLiteral("5.4.24, 20:15:00"),
                                   QStringLiteral("Tajná otázka"), QStringLiteral("Po dokončení.")),
                      Password);
        put(QStringLiteral("d-plain-note.txt"), {QStringLiteral("12.3.24, 10:00:00"), QStringLiteral("Otázka: bez hodu")});
        put(QStringLiteral("e-broken.txt"), {QStringLiteral("CHHEX:97x"), QStringLiteral("1.1.24, 10:00:00")});
        {
            const std::optional<QByteArray> sealed = sealDocument(
                encodeDocumentText(consultation(QStringLiteral("988888"), QStringLiteral("6.6.24, 6:06:06"),
                                                QStringLiteral("Useknutá"), QStringLiteral("Návrat."))),
                *checkPassword(Password).key);
            QVERIFY(sealed);
            putBytes(QStringLiteral("f-cut.txg"), sealed->chopped(8));
        }
        putBytes(QStringLiteral("g-tiny.txg"), QByteArrayLiteral("abcd"));
        putBytes(QStringLiteral("h-garbage.txt"), QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"));
        putBytes(QStringLiteral("i-utf8.txt"),
                 QStringLiteral("CHHEX:777888\r\n2.2.24, 8:00:00\r\nOtázka: Přijde jaro?\r\n").toUtf8());
        putEnciphered(QStringLiteral("j-other.txg"),
                      consultation(QStringLiteral("888888"), QStringLiteral("7.7.24, 7:07:07"), QStringLiteral("Cizí")),
                      QStringLiteral("jiné heslo"));
        put(QStringLiteral("k-nodate.txt"), {QStringLiteral("CHHEX:888777"), QStringLiteral("Otázka: Bez data")});
        setTime(QStringLiteral("k-nodate.txt"), NoDateFileTime);
    }
};
