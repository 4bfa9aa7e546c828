// Where documents go: Dir/Data, else the user's documents folder, taking over the documents that
// earlier versions kept in a hidden folder without losing one.

#include "platform/paths.h"
#include "tests/support/scopedenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the parent folders first; true only if the file opens and every byte is written. The
// default content suits tests that only need the file to exist.
bool writeFile(const QString &path, const QByteArray &bytes = "dokument")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives an empty array, so only a missing file or an empty one
// matches empty content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `folder`, by relative path.
QStringList filesBelow(const QString &folder)
{
    // Paths below subfolders are prefixed with the subfolder's name, for example "rok
    // 2020/stara.txt". The list is sorted, so comparisons do not depend on the order the folder
    // reports.
    QStringList files;
    const QDir root(folder);
    // Hidden entries are listed too, so a file such as ".zaloha" or a hidden subfolder is never
    // overlooked.
    for (const QString &name : root.entryList(QDir::Files | QDir::Hidden))
        files << name;
    for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        for (const QString &name : filesBelow(root.filePath(sub)))
            files << sub + u'/' + name;
    files.sort();
    return files;
}

} // namespace

// Every test uses one temporary folder; init empties it before each test function and each data
// row.
class TestPaths : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private slots:
    // Removes every entry, hidden ones too. A link to a folder is removed as a link, so
    // removeRecursively never goes into what it points to.
    void init()
    {
        for (const QString &entry : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo info(path(entry));
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }

    void storedDir_keepsItsDataFolder()
    {
        const ScopedEnvironment documents("HEXORA_DOCUMENTS_DIR", path("dokumenty"));
        // A stored folder gives its Data subfolder, even when HEXORA_DOCUMENTS_DIR names another
        // folder.
        QCOMPARE(Paths::documentsFolder(QStringLiteral("/srv/hexora")), QStringLiteral("/srv/hexora/Data"));
    }

    // The XDG documents folder under the name the user's desktop gives it.
    void withoutDir_theUsersDocumentsFolderUnderItsLocalName()
    {
        const ScopedEnvironment home("HOME", path("home"));
        const ScopedEnvironment config("XDG_CONFIG_HOME", path("config"));
        const ScopedEnvironment data("HEXORA_DATA_DIR", path("data"));
        // An empty HEXORA_DOCUMENTS_DIR leaves the choice to the XDG settings read below.
        const ScopedEnvironment documents("HEXORA_DOCUMENTS_DIR", QString());
        // $HOME is expanded from the HOME set above, so the documents folder is
        // path("home/Dokumenty").
        QVERIFY(writeFile(path("config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"));
        QVERIFY(QDir().mkpath(path("home/Dokumenty")));

        // The program's folder is the documents folder plus "Hexora"; asking for it must not
        // create it.
        QCOMPARE(Paths::documentsFolder(QString()), path("home/Dokumenty/Hexora"));
        // Made on first use, by whoever saves or opens there.
        QVERIFY(!QFileInfo::exists(path("home/Dokumenty/Hexora")));
    }

    void documentsOfEarlierVersions_areMovedWhereTheUserSeesThem()
    {
        // The earlier versions' documents lie in Data under HEXORA_DATA_DIR. The notes file next
        // to Data is not a document and must not move.
        const ScopedEnvironment data("HEXORA_DATA_DIR", path("data"));
        const ScopedEnvironment documents("HEXORA_DOCUMENTS_DIR", path("Dokumenty/Hexora"));
        QVERIFY(writeFile(path("data/Data/otazka.txg"), "zasifrovano"));
        QVERIFY(writeFile(path("data/Data/rok 2020/stara.txt"), "stara"));
        QVERIFY(writeFile(path("data/Poznamky.str"), "poznamky"));

        QCOMPARE(Paths::documentsFolder(QString()), path("Dokumenty/Hexora"));

        // Subfolders move with their files, and only the files that were below Data end up in the
        // new folder.
        QCOMPARE(filesBelow(path("Dokumenty/Hexora")), (QStringList{"otazka.txg", "rok 2020/stara.txt"}));
        QCOMPARE(contentOf(path("Dokumenty/Hexora/otazka.txg")), QByteArray("zasifrovano"));
        // The emptied Data folder is removed, so the next call finds nothing to take over.
        QVERIFY(!QFileInfo::exists(path("data/Data")));
        QCOMPARE(contentOf(path("data/Poznamky.str")), QByteArray("poznamky"));  // the notes stay
        // Nothing is left to take over the next time.
        QCOMPARE(Paths::documentsFolder(QString()), path("Dokumenty/Hexora"));
    }

    void takeOver_data()
    {
        QTest::addColumn<QStringList>("oldFiles");
        QTest::addColumn<QStringList>("newFiles");
        QTest::addColumn<bool>("newIsEmptyFolder");
        // In oldFiles the entry "." means an old folder that exists but holds nothing.
        QTest::addColumn<QStringList>("expected");  // below the new folder afterwards

        // Without an old folder, the new folder is used as it is.
        QTest::newRow("no old folder") << QStringList() << QStringList{"a.txt"} << false << QStringList{"a.txt"};
        // An empty old folder moves nothing; the new folder is still the one returned, even when
        // it does not exist.
        QTest::newRow("old folder empty") << QStringList{"."} << QStringList() << false << QStringList();
        // An empty new folder takes the old files at its top level.
        QTest::newRow("new folder empty") << QStringList{"a.txt"} << QStringList() << true << QStringList{"a.txt"};
        QTest::newRow("hidden file only") << QStringList{".zaloha"} << QStringList() << false << QStringList{".zaloha"};
        // When the new folder already holds documents, the old ones go into a subfolder of their
        // own, so that a.txt in the new folder is kept.
        QTest::newRow("both hold documents of one name")
            << QStringList{"a.txt", "b.txg"} << QStringList{"a.txt"} << false
            << QStringList{"Dokumenty z dřívější verze/a.txt", "Dokumenty z dřívější verze/b.txg", "a.txt"};
        // When the subfolder name is taken, " (2)" is added to it rather than mixing the two sets.
        QTest::newRow("subfolder name taken")
            << QStringList{"a.txt"} << QStringList{"Dokumenty z dřívější verze/x.txt"} << false
            << QStringList{"Dokumenty z dřívější verze (2)/a.txt", "Dokumenty z dřívější verze/x.txt"};
    }

    void takeOver()
    {
        QFETCH(QStringList, oldFiles);
        QFETCH(QStringList, newFiles);
        QFETCH(bool, newIsEmptyFolder);
        QFETCH(QStringList, expected);
        for (const QString &name : oldFiles)
            QVERIFY(name == u"." ? QDir().mkpath(path("old")) : writeFile(path("old/") + name, QFileInfo(name).fileName().toUtf8()));
        for (const QString &name : newFiles)
            QVERIFY(writeFile(path("new/") + name, QFileInfo(name).fileName().toUtf8()));
        if (newIsEmptyFolder)
            QVERIFY(QDir().mkpath(path("new")));

        // Every row returns the new folder.
        QCOMPARE(Paths::takeOverOldDocuments(path("old"), path("new")), path("new"));
        QCOMPARE(filesBelow(path("new")), expected);
        for (const QString &file : expected)
            QCOMPARE(contentOf(path("new/") + file), QFileInfo(file).fileName().toUtf8());
    }

    // A move that cannot be made leaves every document where it was, and they stay in use there.
    void takeOverImpossible_keepsUsingTheOldFolder_data()
    {
        QTest::addColumn<QString>("blocker");  // a plain file standing in the way
        // A plain file at the new folder's path keeps the folder from being made.
        QTest::newRow("a file named like the new folder") << "new";
        // A plain file named "parent" keeps "parent/new" from being made.
        QTest::newRow("a file where its parent belongs") << "parent";
    }

    void takeOverImpossible_keepsUsingTheOldFolder()
    {
        QFETCH(QString, blocker);
        QVERIFY(writeFile(path("old/a.txt"), "a"));
        QVERIFY(writeFile(path(blocker), "soubor"));
        const QString wanted = blocker == u"new" ? path("new") : path("parent/new");

        // When the move cannot be made, the old folder is returned, and neither its file nor the
        // blocking file changes.
        QCOMPARE(Paths::takeOverOldDocuments(path("old"), wanted), path("old"));
        QCOMPARE(contentOf(path("old/a.txt")), QByteArray("a"));
        QCOMPARE(contentOf(path(blocker)), QByteArray("soubor"));
    }
};

// No application object is made; these tests use only files and the environment.
QTEST_APPLESS_MAIN(TestPaths)
#include "tst_paths.moc"
