#include "journal/journalreading.h"
#include "tests/journal/journalfixture.h"

#include <QFile>
#include <QTest>

#include <map>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QLocale Czech(QLocale::Czech, QLocale::Czechia);

// A reading run to its end: the password is answered when asked, and how often it was asked is
// counted.
struct Finished {
    QMap<QString, JournalEntry> entries;  // by file name
    std::map<QString, FileTrouble> troubles;
    QMap<QString, bool> listedDespite;
    JournalCounts counts;
    int passwordQuestions = 0;
    qsizetype readBeforePassword = -1;
};

Finished readAll(const QString &folder, const std::optional<QString> &password, JournalCache *cache = nullptr)
{
    Finished done;
    JournalReading reading(folder, cache, Czech);
    while (!reading.atEnd()) {
        if (reading.needsPassword()) {
            ++done.passwordQuestions;
            done.readBeforePassword = reading.filesRead();
            reading.setPassword(password ? checkPassword(*password).key : std::nullopt);
            continue;
        }
        const FileOutcome outcome = reading.readNext();
        if (outcome.entry)
            done.entries.insert(outcome.entry->fileName, *outcome.entry);
    }
    for (const FileProblem &problem : reading.problems()) {
        done.troubles[problem.fileName] = problem.trouble;
        done.listedDespite[problem.fileName] = problem.listed;
        if (problem.reason.isEmpty())
            qWarning("a problem without a reason: %s", qPrintable(problem.fileName));
    }
    done.counts = reading.counts();
    return done;
}

} // namespace

class TestJournalReading : public QObject {
    Q_OBJECT

private slots:
    // Every kind of file a documents folder may hold, read under the right password: each bad
    // file is named with its trouble, and none keeps the others from being read.
    void readsEveryKindOfFile()
    {
        JournalFixture folder;
        const Finished done = readAll(folder.dir.path(), JournalFixture::Password);

        QCOMPARE(done.entries.keys(), QStringList({"a-work.txt", "b-love.txt", "c-secret.txg", "f-cut.txg", "i-utf8.txt",
                                                    "k-nodate.txt"}));
        const std::map<QString, FileTrouble> troubles{
            {"f-cut.txg", FileTrouble::Damaged},        {"g-tiny.txg", FileTrouble::NotEnciphered},
            {"h-garbage.txt", FileTrouble::NotText},    {"i-utf8.txt", FileTrouble::NotCodePage1250},
            {"j-other.txg", FileTrouble::WrongPassword},
        };
        QCOMPARE(done.troubles, troubles);
        QVERIFY(done.listedDespite["f-cut.txg"]);
        QVERIFY(done.listedDespite["i-utf8.txt"]);
        QVERIFY(!done.listedDespite["g-tiny.txg"]);
        QCOMPARE(done.counts, (JournalCounts{.files = 11, .consultations = 6, .unmarked = 2, .skipped = 1, .damaged = 3}));
    }

    void entriesHoldWhatTheDocumentsSay()
    {
        JournalFixture folder;
        const Finished done = readAll(folder.dir.path(), JournalFixture::Password);

        const JournalEntry &work = done.entries["a-work.txt"];
        QCOMPARE(work.when, QDateTime(QDate(2024, 3, 12), QTime(14, 5, 33)));
        QCOMPARE(work.question, QStringLiteral("Mám změnit práci?"));
        QCOMPARE(work.primary(), 29);
        QCOMPARE(work.developing(), std::optional<HexagramNumber>(60));
        QCOMPARE(work.changingLines(), QList<int>{1});
        QVERIFY(work.text.contains(QStringLiteral("Propast za propastí")));
        QCOMPARE(work.path, folder.path(QStringLiteral("a-work.txt")));
        QVERIFY(!work.enciphered);

        const JournalEntry &secret = done.entries["c-secret.txg"];
        QVERIFY(secret.enciphered);
        QCOMPARE(secret.question, QStringLiteral("Tajná otázka"));
        QCOMPARE(secret.primary(), 63);

        // Cut short, it keeps what stands before its lost last line.
        const JournalEntry &cut = done.entries["f-cut.txg"];
        QCOMPARE(cut.primary(), 24);
        QCOMPARE(cut.question, QStringLiteral("Useknutá"));

        const JournalEntry &undated = done.entries["k-nodate.txt"];
        QVERIFY(undated.whenFromFile);
        QCOMPARE(undated.when, JournalFixture::NoDateFileTime);
        QCOMPARE(undated.question, QStringLiteral("Bez data"));
    }

    // The plain files come first; the password is asked once, when the first enciphered file
    // is reached, and its key is let go with the last one.
    void passwordAskedOnceAndHeldWhileNeeded()
    {
        JournalFixture folder;
        JournalReading reading(folder.dir.path(), nullptr, Czech);
        QCOMPARE(reading.fileCount(), 11);
        QCOMPARE(reading.encipheredCount(), 4);
        int questions = 0;
        while (!reading.atEnd()) {
            if (reading.needsPassword()) {
                ++questions;
                QCOMPARE(reading.filesRead(), 7);
                reading.setPassword(checkPassword(JournalFixture::Password).key);
                continue;
            }
            QCOMPARE(reading.holdsKey(), reading.filesRead() >= 7);
            reading.readNext();
        }
        QCOMPARE(questions, 1);
        QVERIFY(!reading.holdsKey());
    }

    // No password (Storno, or none that can be a key): every enciphered file is skipped and named.
    void withoutPasswordEncipheredFilesAreSkipped_data()
    {
        QTest::addColumn<std::optional<QString>>("password");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("too long to be any file's") << std::optional<QString>(QString(300, u'x'));
    }
    void withoutPasswordEncipheredFilesAreSkipped()
    {
        QFETCH(std::optional<QString>, password);
        JournalFixture folder;
        const Finished done = readAll(folder.dir.path(), password);
        QCOMPARE(done.passwordQuestions, 1);
        QCOMPARE(done.entries.keys(), QStringList({"a-work.txt", "b-love.txt", "i-utf8.txt", "k-nodate.txt"}));
        for (const char *name : {"c-secret.txg", "f-cut.txg", "g-tiny.txg", "j-other.txg"})
            QCOMPARE(done.troubles.at(name), FileTrouble::NoPassword);
        QCOMPARE(done.counts, (JournalCounts{.files = 11, .consultations = 4, .unmarked = 2, .skipped = 4, .damaged = 1}));
    }

    // A wrong password opens none of the enciphered documents; the plain ones are all there.
    void wrongPassword()
    {
        JournalFixture folder;
        const Finished done = readAll(folder.dir.path(), QStringLiteral("jiné heslo"));
        QCOMPARE(done.entries.keys(), QStringList({"a-work.txt", "b-love.txt", "i-utf8.txt", "j-other.txg", "k-nodate.txt"}));
        QCOMPARE(done.troubles.at("c-secret.txg"), FileTrouble::WrongPassword);
        QCOMPARE(done.troubles.at("f-cut.txg"), FileTrouble::WrongPassword);
        QCOMPARE(done.counts.skipped, 2);
    }

    // A file the system refuses to read is named with the system's reason, and the files after
    // it are still read.
    void unreadableFile()
    {
        DocumentsFolder folder;
        folder.put(QStringLiteral("a.txt"), consultation(QStringLiteral("777777"), QStringLiteral("1.1.24, 1:00:00"), QStringLiteral("A")));
        // Read as the superuser too: a read of this file fails with an input/output error.
        if (!QFile::link(QStringLiteral("/proc/self/mem"), folder.path(QStringLiteral("b.txt"))))
            QSKIP("no file here that refuses to be read");
        folder.put(QStringLiteral("c.txt"), consultation(QStringLiteral("888888"), QStringLiteral("1.1.24, 1:00:00"), QStringLiteral("C")));

        JournalReading reading(folder.dir.path(), nullptr, Czech);
        QStringList listed;
        while (!reading.atEnd()) {
            if (const FileOutcome outcome = reading.readNext(); outcome.entry)
                listed.append(outcome.entry->fileName);
        }
        QCOMPARE(listed, QStringList({"a.txt", "c.txt"}));
        QCOMPARE(reading.problems().size(), 1);
        const FileProblem &problem = reading.problems().first();
        QCOMPARE(problem.fileName, QStringLiteral("b.txt"));
        QCOMPARE(problem.trouble, FileTrouble::Unreadable);
        QVERIFY(problem.reason.startsWith(QStringLiteral("Soubor nelze přečíst: ")));
        QVERIFY(problem.reason.size() > QStringLiteral("Soubor nelze přečíst: ").size());
        QCOMPARE(reading.counts().damaged, 1);
    }

    // Only a file named exactly "….txt" is plain, as opening decides; "…TXT" is enciphered.
    void kindFollowsTheExtension()
    {
        DocumentsFolder folder;
        folder.put(QStringLiteral("CAPITALS.TXT"),
                   consultation(QStringLiteral("777777"), QStringLiteral("1.1.24, 1:00:00"), QStringLiteral("A")));
        folder.put(QStringLiteral("notes.doc"), consultation(QStringLiteral("777777"), QStringLiteral("1.1.24, 1:00:00"), QStringLiteral("B")));
        JournalReading reading(folder.dir.path(), nullptr, Czech);
        QCOMPARE(reading.fileCount(), 1);
        QVERIFY(reading.needsPassword());
    }

    void missingFolder()
    {
        JournalReading reading(QStringLiteral("/nonexistent/hexora-journal"), nullptr, Czech);
        QVERIFY(!reading.folderExists());
        QVERIFY(reading.atEnd());
        QVERIFY(!reading.needsPassword());
    }

    // A plain file whose name, size and time are unchanged is not read again: what the cache
    // holds is what the reading gives, even when the bytes changed behind its back.
    void cacheKnowsUnchangedFiles()
    {
        JournalFixture folder;
        JournalCache cache;
        const Finished first = readAll(folder.dir.path(), JournalFixture::Password, &cache);
        // Plain files only, and every one of them: the enciphered ones wait for their password.
        QCOMPARE(cache.size(), 7);

        const QString name = QStringLiteral("a-work.txt");
        const QDateTime time = QFileInfo(folder.path(name)).lastModified();
        folder.put(name, consultation(QStringLiteral("678878"), QStringLiteral("12.3.24, 14:05:33"), QStringLiteral("Mám změnit město?"),
                                      QStringLiteral("Propast za propastí; voda teče dál.")));
        folder.setTime(name, time);
        const Finished second = readAll(folder.dir.path(), JournalFixture::Password, &cache);
        QCOMPARE(second.entries, first.entries);
        QCOMPARE(second.counts, first.counts);

        folder.setTime(name, time.addSecs(60));
        const Finished third = readAll(folder.dir.path(), JournalFixture::Password, &cache);
        QCOMPARE(third.entries[name].question, QStringLiteral("Mám změnit město?"));

        // A file gone is forgotten once a reading has gone through the whole folder.
        QVERIFY(QFile::remove(folder.path(QStringLiteral("b-love.txt"))));
        readAll(folder.dir.path(), JournalFixture::Password, &cache);
        QCOMPARE(cache.size(), 6);
    }
};

QTEST_APPLESS_MAIN(TestJournalReading)
#include "tst_journalreading.moc"
