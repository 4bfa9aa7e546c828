// The command line: its options, the documents it names, and the program run without a display.

#include "documents/documentcipher.h"
#include "documents/documentfiles.h"
#include "documents/documentwindows.h"
#include "mainwindow/commandline.h"
#include "mainwindow/mainwindow.h"
#include "tests/documents/fakedocumenthost.h"
#include "tests/mainwindow/tablefixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// The metatype declaration lets CommandLine::Action serve as a QTest data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// This is the limit message expected exactly once when the document slots run out, compared word
// for word in moreFilesThanSlots.
const QString OpenLimit = QStringLiteral(
    "Může být otevřeno nejvíce 9 oken. Aby mohl být otevřen další soubor, je zapotřebí alespoň jedno okno zavřít.");
// The same password seals b.txg and is queued as the asker's answer, so opening succeeds only when
// both agree.
const QString Password = QStringLiteral("tajné heslo");

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // This is true only when the file opens and every byte is written, so a short write also fails
    // the QVERIFY that calls it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The document windows and file commands of the main window on fakes, opening in a folder of
// their own.
struct Documents {
    // Members are initialised in declaration order, so host exists before windows takes it, and
    // windows and passwords exist before files takes all three. Reordering would hand over
    // references to unbuilt objects. dir is destroyed last, after everything that might use its
    // files.
    QTemporaryDir dir;
    FakeDocumentHost host;
    DocumentWindows windows{host};
    FakePasswordAsker passwords;
    DocumentFiles files{windows, host, passwords};

    Documents()
    {
        // host is attached only once windows is built. The first new document fills slot 1, so
        // named files land from slot 2 upward.
        host.attach(windows);
        windows.openNewDocument();  // "Nový 1", as at every start
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList messages() const { return host.fakePrompts.texts(); }
};

// The built program run with `environment`; its exit code, standard output and error.
struct Run {
    // The defaults stand for a run that did not finish: a test that requires NormalExit then fails
    // instead of reading empty output as success.
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

Run runProgram(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HEXORA_PROGRAM), arguments);
    Run run;
    // After 60 seconds the run is given up and the default Run returned; the QProcess destructor
    // then ends a process that is still running.
    if (!program.waitForFinished(60000))
        return run;
    run.exitCode = program.exitCode();
    run.status = program.exitStatus();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// The test's environment without any display, and with what else it names.
QProcessEnvironment environmentWith(const std::map<QString, QString> &variables)
{
    // The system environment is copied and every display variable is removed, so the program sees
    // no display unless `variables` puts one back; insert replaces any existing value.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    return environment;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // From the rows: the first option decides the action, and an unknown one wins over a later
    // --help. Files named before an option are kept. Everything after -- is a file, a lone dash is
    // a file, and Qt's own -platform counts as unknown.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("unknown");
        using A = CommandLine::Action;
        QTest::newRow("nothing") << QStringList() << A::Run << QStringList() << QString();
        QTest::newRow("files in order") << QStringList{"b.txg", "a.txt"} << A::Run << QStringList{"b.txg", "a.txt"} << QString();
        QTest::newRow("--help") << QStringList{"--help"} << A::Help << QStringList() << QString();
        QTest::newRow("-h after a file") << QStringList{"a.txt", "-h"} << A::Help << QStringList{"a.txt"} << QString();
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << QStringList() << QString();
        QTest::newRow("-v") << QStringList{"-v"} << A::Version << QStringList() << QString();
        QTest::newRow("unknown long") << QStringList{"--print", "a.txt"} << A::Usage << QStringList() << "--print";
        QTest::newRow("a Qt option is unknown too") << QStringList{"-platform", "offscreen"} << A::Usage << QStringList() << "-platform";
        QTest::newRow("the first decides") << QStringList{"--version", "--bogus"} << A::Version << QStringList() << QString();
        QTest::newRow("unknown before help") << QStringList{"-x", "--help"} << A::Usage << QStringList() << "-x";
        QTest::newRow("after -- all are files") << QStringList{"--", "--help", "-v"} << A::Run << QStringList{"--help", "-v"} << QString();
        QTest::newRow("a lone dash is a file") << QStringList{"-"} << A::Run << QStringList{"-"} << QString();
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QStringList, files);
        QFETCH(QString, unknown);
        // A program name is put first as argv[0]; the expected file lists never contain it, so
        // parse must skip the first entry.
        const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("hexora")} + arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.files, files);
        QCOMPARE(line.unknownOption, unknown);
    }

    // From the rows: with no platform set, either display variable is enough. offscreen needs
    // none, and anything after a colon is ignored. xcb needs DISPLAY and wayland needs
    // WAYLAND_DISPLAY, and in a semicolon list any one that finds its display will do.
    void displayFromEnvironment_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("named");
        QTest::newRow("nothing") << "" << "" << "" << false;
        QTest::newRow("X display") << "" << ":0" << "" << true;
        QTest::newRow("Wayland display") << "" << "" << "wayland-0" << true;
        QTest::newRow("offscreen needs none") << "offscreen" << "" << "" << true;
        QTest::newRow("platform with arguments") << "offscreen:fontengine=freetype" << "" << "" << true;
        QTest::newRow("xcb without X") << "xcb" << "" << "wayland-0" << false;
        QTest::newRow("xcb with X") << "xcb" << ":1" << "" << true;
        QTest::newRow("wayland without Wayland") << "wayland" << ":0" << "" << false;
        QTest::newRow("fallback finds X") << "wayland;xcb" << ":0" << "" << true;
        QTest::newRow("no fallback found") << "wayland;xcb" << "" << "" << false;
    }

    void displayFromEnvironment()
    {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(bool, named);
        const std::map<QByteArray, QString> environment{
            {"QT_QPA_PLATFORM", platform}, {"DISPLAY", x11}, {"WAYLAND_DISPLAY", wayland}};
        // at() throws for any other name, so environmentNamesDisplay may read only these three
        // variables through the lookup.
        QCOMPARE(environmentNamesDisplay([&](const char *name) { return environment.at(name); }), named);
    }

    // The built program: what it prints and how it ends, before any window is made.
    void programEndsWithoutWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The rows fix the exit codes: 0 for help and version on standard output, 2 for an unknown
        // option with the usage text on error output, and 1 when no display is named.
        QTest::newRow("--help") << QStringList{"--help"} << 0 << helpText() << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << versionText() << QString();
        QTest::newRow("unknown option") << QStringList{"--tisk", "a.txt"} << 2 << QString() << usageText("--tisk");
        QTest::newRow("no display") << QStringList{"a.txt"} << 1 << QString() << noDisplayText();
    }

    void programEndsWithoutWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // environmentWith({}) removes every display variable, which is what makes the "a.txt" row
        // reach the no-display case.
        const Run run = runProgram(arguments, environmentWith({}));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }

    void texts()
    {
        QVERIFY(helpText().startsWith(QStringLiteral("Použití: hexora [VOLBY] [SOUBOR...]\n")));
        QCOMPARE(versionText(), QStringLiteral("Hexora, verze 2.1\n"));
        QVERIFY(noDisplayText().contains(QStringLiteral("potřebuje grafický displej")));
    }

    // A display that is named but cannot be reached is found out only when Qt tries it; the
    // program still ends with the sentence and 1, not with a core dump.
    void unreachableDisplay_endsWithTheSentence()
    {
        QTemporaryDir runtime;
        // A display is named, so the program's own check passes, and the failure comes only from
        // Qt's connection attempt. Only the ending of the error output is checked, since Qt may
        // print its own lines first.
        const Run run = runProgram({}, environmentWith({{"DISPLAY", ":4711"},
                                                        {"XDG_RUNTIME_DIR", runtime.path()},
                                                        {"QT_QPA_PLATFORM", "xcb"}}));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith(noDisplayText()), qPrintable(run.err));
    }

    void plainAndEncipheredDocuments_openInSlotsOfTheirOwn()
    {
        Documents d;
        QVERIFY(writeBytes(d.path("a.txt"), QByteArray("Otazka: prvni\r\n")));
        const PasswordCheck check = checkPassword(Password);
        // The key must exist before it is dereferenced to seal the document.
        QVERIFY(check.key);
        QVERIFY(writeBytes(d.path("b.txg"), sealDocument(QByteArray("Otazka: druha\r\n"), *check.key).value()));
        d.passwords.answer(Password);

        // a.txt is plain and b.txg is sealed. Only b.txg asks for a password, captioned Heslo.
        // Slot 1 holds the start document, so the files fill slots 2 and 3. The last file opened
        // becomes current, and its CRLF line is shown without the line ending.
        openNamedDocuments(d.files, d.windows, {d.path("a.txt"), d.path("b.txg")});

        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(d.passwords.captions, QStringList{QStringLiteral("Heslo")});
        QCOMPARE(d.windows.openCount(), 3);
        QCOMPARE(d.windows.slot(2).fileName, d.path("a.txt"));
        QCOMPARE(d.windows.slot(2).lines(), QStringList{QStringLiteral("Otazka: prvni")});
        QCOMPARE(d.windows.slot(3).fileName, d.path("b.txg"));
        QCOMPARE(d.windows.currentIndex(), 3);
        QCOMPARE(d.windows.editorLines().first(), QStringLiteral("Otazka: druha"));
    }

    void wrongPasswordOrMissingFile_saySoAndOpenNothing()
    {
        Documents d;
        const PasswordCheck check = checkPassword(Password);
        QVERIFY(writeBytes(d.path("b.txg"), sealDocument(QByteArray("text\r\n"), *check.key).value()));
        d.passwords.answer(QStringLiteral("jiné"));

        // The first b.txg gets the wrong answer and reports it, and the missing file's message
        // names its native path. The third name asks again, but with no answer queued that acts as
        // Storno. Only the start document stays open.
        openNamedDocuments(d.files, d.windows, {d.path("b.txg"), d.path("chybí.txt"), d.path("b.txg")});

        // The third name is asked for again, and Storno (no answer queued) says nothing.
        QCOMPARE(d.passwords.captions.size(), 2);
        QCOMPARE(d.messages().size(), 2);
        QCOMPARE(d.messages().at(0), QStringLiteral("Chybné heslo."));
        QVERIFY2(d.messages().at(1).contains(QDir::toNativeSeparators(d.path("chybí.txt"))), qPrintable(d.messages().at(1)));
        QCOMPARE(d.windows.openCount(), 1);
    }

    void relativeNames_areTakenFromTheCurrentFolder()
    {
        Documents d;
        QVERIFY(writeBytes(d.path("a.txt"), QByteArray("x\r\n")));
        const QString before = QDir::currentPath();
        // The current folder is switched so that "./a.txt" resolves inside the temporary folder,
        // and it is put back before comparing. The slot keeps the absolute path.
        QVERIFY(QDir::setCurrent(d.dir.path()));
        openNamedDocuments(d.files, d.windows, {QStringLiteral("./a.txt")});
        QDir::setCurrent(before);
        QCOMPARE(d.windows.slot(2).fileName, d.path("a.txt"));
    }

    // With "Nový 1" open, eight files fit; the ninth is refused once and the rest not tried.
    void moreFilesThanSlots_fillThemAndSayTheLimitOnce()
    {
        Documents d;
        QStringList names;
        for (int i = 1; i <= 11; ++i) {
            names << d.path(QStringLiteral("%1.txt").arg(i));
            QVERIFY(writeBytes(names.last(), QByteArray("x\r\n")));
        }
        // The first name again when all slots are taken: it is open, so that is said instead.
        names.insert(8, names.first());

        openNamedDocuments(d.files, d.windows, names);

        QCOMPARE(d.windows.openCount(), DocumentWindows::SlotCount);
        QCOMPARE(d.windows.slot(9).fileName, names.at(7));
        QCOMPARE(d.messages(), (QStringList{QStringLiteral("Soubor %1 je již otevřený.").arg(QDir::toNativeSeparators(names.first())),
                                            OpenLimit}));
    }

    void mainWindow_opensTheFilesAsItsOpenCommandDoes()
    {
        // The private settings are created before the Table, so the new window reads empty
        // settings. A non-ASCII file name checks the path handling. openFiles must behave like the
        // open command: no prompt, slot 2 current, and the native path shown in the title.
        PrivateSettings settings;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("otázka.txt"));
        QVERIFY(writeBytes(file, QByteArray("Otazka: z prikazoveho radku\r\n")));
        Table t;
        t.window->openFiles({file});
        QCOMPARE(t.prompts.texts(), QStringList());
        QCOMPARE(t.documents().openCount(), 2);
        QCOMPARE(t.documents().currentSlot().fileName, file);
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Hexora  ") + QDir::toNativeSeparators(file));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
