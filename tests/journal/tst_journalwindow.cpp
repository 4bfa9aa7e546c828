/*
 * Tests of the journal window, driven without a real event loop: each test builds a Journal, whose
 * window reads a fixture folder of documents while password requests are answered from a script
 * and other dialogs go through fake prompts. Reading is run by calling readStep until isReading
 * turns false, then the list is checked through the window's proxy, whose row order reflects
 * sorting and filtering. Controls are looked up by object name, so renaming one in the window
 * breaks these tests. The expected counts and troubles are the same ones the reading tests in the
 * other file check for the same fixture.
 */
#include "documents/passworddialog.h"
#include "journal/journalcharts.h"
#include "journal/journalmodel.h"
#include "journal/journalplace.h"
#include "journal/journalwindow.h"
#include "settings/settingsstore.h"
#include "tests/journal/journalfixture.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/filesizelimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Answers password requests from a queue (an empty queue answers Storno) and keeps each request.
class ScriptedPasswords final : public PasswordAsker {
public:
    // Every request is recorded, Storno included, so tests can count how often a reading asked;
    // answers are taken from the front, so two queued answers serve two successive readings in
    // order.
    PasswordReply askPassword(const PasswordRequest &request) override
    {
        requests.append(request);
        if (answers.isEmpty())
            return {PasswordResult::Cancel, SecretText()};
        // Taken by value and moved into the SecretText, leaving the queue one shorter for the next
        // request.
        QString answer = answers.takeFirst();
        return {PasswordResult::Ok, SecretText(std::move(answer))};
    }

    QStringList answers;
    QList<PasswordRequest> requests;
};

// The journal window over a fixture folder, with scripted dialogs.
struct Journal {
    // Members are built in declaration order, so the window, declared last, is constructed after
    // the folder, prompts and password asker it is given references to.
    JournalFixture folder;
    FakePrompts prompts;
    ScriptedPasswords passwords;
    // The lambda returns the folder's path each time the window asks, rather than a copy made at
    // construction.
    JournalWindow window{[this] { return folder.dir.path(); }, prompts, passwords};

    // Expected dates, hexagram names and messages are Czech, so the default locale is set here and
    // put back to C on destruction, so that no later test inherits it.
    Journal() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }
    ~Journal() { QLocale::setDefault(QLocale::c()); }

    // Shows the window and lets the reading run to its end.
    void open()
    {
        // Showing the window is what starts a reading; finishReading then drives it to the end.
        window.showInFront();
        finishReading();
    }
    void finishReading()
    {
        // The guard caps the loop at 10000 steps, so a reading that never finishes fails the check
        // below instead of hanging the run.
        for (int guard = 0; window.isReading() && guard < 10000; ++guard)
            window.readStep();
        QVERIFY(!window.isReading());
    }

    // qFatal stops the whole run when a name is not found, so a missing control cannot surface
    // later as a null dereference.
    template <typename T>
    T *control(const char *name) const
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QTreeView *list() const { return control<QTreeView>("Seznam"); }

    // Reads the proxy row by row, so the names come in the current sort order and only for rows
    // the filter lets through.
    QStringList listedNames() const
    {
        QStringList names;
        const JournalProxy &listed = window.listed();
        for (int row = 0; row < listed.rowCount(); ++row)
            names.append(listed.entryAt(row).fileName);
        return names;
    }

    // Export targets are placed in the fixture's folder, beside the documents.
    QString exportPath(const QString &name) const { return folder.path(name); }
};

// A file that cannot be opened yields an empty array, so callers cannot tell it from an empty
// file; the export tests rely on that to mean "not written".
QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// Each slot builds its own Journal, so folder, cache and queues start fresh in every test.
class TestJournalWindow : public QObject {
    Q_OBJECT

private slots:
    // Showing the window reads the folder: the consultations newest first, the counts, the
    // files that gave trouble named with their reasons.
    void showingListsTheConsultations()
    {
        Journal j;
        // One answer queued: the right password, so all four enciphered files are tried.
        j.passwords.answers = {JournalFixture::Password};
        QVERIFY(!j.window.isVisible());
        j.open();
        QVERIFY(j.window.isVisible());
        QVERIFY(!j.window.isModal());
        // Newest first: the two enciphered files, then a-work.txt from 12.3.24, down to
        // k-nodate.txt.
        QCOMPARE(j.listedNames(), QStringList({"f-cut.txg", "c-secret.txg", "a-work.txt", "i-utf8.txt", "b-love.txt",
                                               "k-nodate.txt"}));
        QCOMPARE(j.list()->header()->sortIndicatorSection(), int(JournalColumn::When));
        QCOMPARE(j.list()->header()->sortIndicatorOrder(), Qt::DescendingOrder);

        const QString status = j.control<QLabel>("Stav")->text();
        QCOMPARE(status, QStringLiteral("Konzultací: 6 (zobrazeno 6). Bez značky hexagramu: 2. Přeskočené šifrované: 1. "
                                        "Poškozené nebo nečitelné: 3."));
        auto *tabs = j.control<QTabWidget>("Karty");
        QCOMPARE(tabs->tabText(0), QStringLiteral("&Konzultace (6)"));
        // Five problems, the same five troubles the reading reports; f-cut.txg and i-utf8.txt
        // count here and are also listed as consultations.
        QCOMPARE(tabs->tabText(2), QStringLiteral("P&roblémy se soubory (5)"));
        auto *problems = j.control<QTreeWidget>("Problemy");
        QStringList named;
        for (int i = 0; i < problems->topLevelItemCount(); ++i)
            named << problems->topLevelItem(i)->text(0) + QStringLiteral(": ") + problems->topLevelItem(i)->text(1);
        QCOMPARE(named, QStringList({
                            "h-garbage.txt: Soubor není textový dokument.",
                            "i-utf8.txt: Text je zřejmě v kódování UTF-8, ne Windows-1250; písmena s diakritikou se "
                            "zobrazí nesprávně.",
                            "f-cut.txg: Konec souboru je poškozený; jeho poslední řádek chybí.",
                            "g-tiny.txg: Soubor je příliš krátký na šifrovaný dokument.",
                            "j-other.txg: Šifrovaný dokument přeskočen: chybné heslo.",
                        }));
        // Troubles appear in the problems tab only; no message box is raised for them.
        QVERIFY(j.prompts.shown.isEmpty());

        // What a row shows: the date in the user's formats (the file's time in italics), the
        // figure drawn beside the hexagram.
        const JournalProxy &listed = j.window.listed();
        // The row is found by name because its position depends on the sort.
        const int work = int(j.listedNames().indexOf(QStringLiteral("a-work.txt")));
        const auto cell = [&](int row, JournalColumn column, int role = Qt::DisplayRole) {
            return listed.index(row, int(column)).data(role);
        };
        // The entry's time 14:05:33 is shown to the minute in the short date format.
        QCOMPARE(cell(work, JournalColumn::When).toString(), QStringLiteral("12.03.24 14:05"));
        QCOMPARE(cell(work, JournalColumn::Question).toString(), QStringLiteral("Mám změnit práci?"));
        QCOMPARE(cell(work, JournalColumn::Primary).toString(), QStringLiteral("29. Propadání"));
        QCOMPARE(cell(work, JournalColumn::ChangingLines).toString(), QStringLiteral("1"));
        QCOMPARE(cell(work, JournalColumn::Developing).toString(), QStringLiteral("60. Omezení"));
        QCOMPARE(cell(work, JournalColumn::FileName).toString(), QStringLiteral("a-work.txt"));
        QVERIFY(!cell(work, JournalColumn::Primary, Qt::DecorationRole).value<QImage>().isNull());
        QVERIFY(!cell(work, JournalColumn::When, Qt::FontRole).value<QFont>().italic());
        const int undated = int(j.listedNames().indexOf(QStringLiteral("k-nodate.txt")));
        // The undated entry's time comes from the file, and the italic font marks that.
        QVERIFY(cell(undated, JournalColumn::When, Qt::FontRole).value<QFont>().italic());
        QVERIFY(cell(undated, JournalColumn::Developing, Qt::DecorationRole).isNull());
    }

    // One password for the whole folder, asked with the documents' dialog and rules; each new
    // reading asks again, since nothing of the enciphered documents is kept between readings.
    void passwordAskedOncePerReading()
    {
        Journal j;
        // Two answers, one for each of the two readings this test runs.
        j.passwords.answers = {JournalFixture::Password, JournalFixture::Password};
        j.open();
        QCOMPARE(j.passwords.requests.size(), 1);
        const PasswordRequest &asked = j.passwords.requests.first();
        const PasswordRequest opening = PasswordRequest::forOpening();
        QCOMPARE(asked.label, opening.label);
        QCOMPARE(asked.hiddenText, std::optional<bool>(true));
        QVERIFY(!asked.offerAbort);
        // The caption carries the number of enciphered documents found, 4 in the fixture.
        QCOMPARE(asked.caption, QStringLiteral("Heslo - šifrované dokumenty: 4"));

        // Reloading starts a new reading, which asks again and takes the second queued answer.
        j.control<QPushButton>("NacistZnovu")->click();
        j.finishReading();
        QCOMPARE(j.passwords.requests.size(), 2);
        // Six again: the second answer opened the enciphered documents a second time.
        QCOMPARE(j.window.counts().consultations, 6);
    }

    // A folder without enciphered documents asks for no password.
    void noEncipheredDocumentsNoQuestion()
    {
        Journal j;
        // With the four .txg files gone, only plain documents remain and no request is made.
        for (const char *name : {"c-secret.txg", "f-cut.txg", "g-tiny.txg", "j-other.txg"})
            QVERIFY(QFile::remove(j.folder.path(name)));
        j.open();
        QVERIFY(j.passwords.requests.isEmpty());
        QCOMPARE(j.window.counts().consultations, 4);
    }

    void cancelSkipsEveryEncipheredDocument()
    {
        Journal j;
        // An empty answer queue makes ScriptedPasswords answer Storno.
        j.open();  // no answer queued: Storno
        QCOMPARE(j.passwords.requests.size(), 1);
        QCOMPARE(j.listedNames(), QStringList({"a-work.txt", "i-utf8.txt", "b-love.txt", "k-nodate.txt"}));
        QCOMPARE(j.window.counts().skipped, 4);
        QVERIFY(j.prompts.shown.isEmpty());
    }

    // A password that no document can have been enciphered under is refused with the rule it
    // breaks, and the enciphered documents are skipped.
    void passwordAgainstTheRules()
    {
        Journal j;
        // The password contains a character the rules forbid; the window names it through the
        // prompts and then treats the enciphered files as skipped, as with Storno.
        j.passwords.answers = {QStringLiteral("heslo☯")};
        j.open();
        QCOMPARE(j.prompts.texts(),
                 QStringList{"Heslo obsahuje znaky, které v něm nelze použít: ☯. Šifrované dokumenty se přeskočí."});
        QCOMPARE(j.window.counts().skipped, 4);
    }

    // Any column sorts, both ways, as its header is clicked.
    void sortsByAnyColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("oldest first") << int(JournalColumn::When) << int(Qt::AscendingOrder)
                                      << QStringList{"k-nodate.txt", "b-love.txt", "i-utf8.txt", "a-work.txt"};
        QTest::newRow("hexagram") << int(JournalColumn::Primary) << int(Qt::AscendingOrder)
                                  << QStringList{"b-love.txt", "i-utf8.txt", "k-nodate.txt", "a-work.txt"};
        QTest::newRow("hexagram, highest first") << int(JournalColumn::Primary) << int(Qt::DescendingOrder)
                                                 << QStringList{"a-work.txt", "k-nodate.txt", "i-utf8.txt", "b-love.txt"};
        QTest::newRow("question") << int(JournalColumn::Question) << int(Qt::AscendingOrder)
                                  << QStringList{"i-utf8.txt", "k-nodate.txt", "b-love.txt", "a-work.txt"};
        QTest::newRow("file") << int(JournalColumn::FileName) << int(Qt::DescendingOrder)
                              << QStringList{"k-nodate.txt", "i-utf8.txt", "b-love.txt", "a-work.txt"};
    }
    void sortsByAnyColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        Journal j;
        // No answer is queued, so the list holds the four plain consultations only.
        j.open();  // the plain ones only
        // The list follows the header's sort indicator, as a click on the header would set it.
        j.list()->header()->setSortIndicator(column, Qt::SortOrder(order));
        QCOMPARE(j.listedNames(), names);
    }

    // Hexagram 29 in two keystrokes; the statistics follow what is listed.
    void filtersByTheFields()
    {
        Journal j;
        j.passwords.answers = {JournalFixture::Password};
        j.open();
        auto *hexagram = j.control<QComboBox>("FiltrHexagram");
        hexagram->setFocus();
        // Typed keys search the combo's items by text, so "29" lands on hexagram 29.
        QTest::keyClicks(hexagram, QStringLiteral("29"));
        QCOMPARE(hexagram->currentText(), QStringLiteral("29. Propadání"));
        QCOMPARE(j.listedNames(), QStringList({"a-work.txt"}));
        QCOMPARE(j.window.statistics().consultations, 1);
        QCOMPARE(j.control<QTabWidget>("Karty")->tabText(0), QStringLiteral("&Konzultace (1)"));

        // Items carry the hexagram number as their data, so findData(2) picks hexagram 2.
        hexagram->setCurrentIndex(hexagram->findData(2));
        auto *role = j.control<QComboBox>("FiltrRole");
        role->setCurrentIndex(role->findData(int(HexagramRole::Developing)));
        // Hexagram 2 as the developing hexagram matches two entries; as the primary one it matches
        // none, and with an empty list the CSV export is disabled.
        QCOMPARE(j.listedNames(), QStringList({"f-cut.txg", "b-love.txt"}));
        role->setCurrentIndex(role->findData(int(HexagramRole::Primary)));
        QCOMPARE(j.listedNames(), QStringList());
        QVERIFY(!j.control<QPushButton>("VyveztCsv")->isEnabled());

        j.control<QPushButton>("ZrusitFiltr")->click();
        QCOMPARE(j.listedNames().size(), 6);

        // Typing waits for a pause; Enter does not wait.
        auto *text = j.control<QLineEdit>("FiltrText");
        // Typing alone does not filter yet, so all six rows stay until Enter applies the text at
        // once.
        QTest::keyClicks(text, QStringLiteral("tajn"));
        QCOMPARE(j.listedNames().size(), 6);
        QTest::keyClick(text, Qt::Key_Return);
        // "tajn" matches the question "Tajná otázka" of c-secret.txg.
        QCOMPARE(j.listedNames(), QStringList({"c-secret.txg"}));
        text->clear();
        // applyFilter is called directly after clearing, so the test does not wait for the typing
        // pause.
        j.window.applyFilter();

        j.control<QCheckBox>("FiltrOdZapnuto")->setChecked(true);
        j.control<QDateEdit>("FiltrOd")->setDate(QDate(2024, 2, 2));
        j.control<QCheckBox>("FiltrDoZapnuto")->setChecked(true);
        j.control<QDateEdit>("FiltrDo")->setDate(QDate(2024, 4, 5));
        // With both bounds enabled, 2.2.24 to 5.4.24 leaves three entries, still newest first.
        QCOMPARE(j.listedNames(), QStringList({"c-secret.txg", "a-work.txt", "i-utf8.txt"}));
    }

    // A click on a hexagram's bars, or on its place in the ranking, lists its consultations.
    void statisticsLeadToTheList()
    {
        Journal j;
        j.open();
        const JournalStatistics counted = j.window.statistics();
        // No password, so the statistics count the four plain consultations; the arrays are
        // indexed by hexagram number minus one.
        QCOMPARE(counted.consultations, 4);
        QCOMPARE(counted.primary[29 - 1], 1);
        QCOMPARE(counted.developing[2 - 1], 1);
        auto *tabs = j.control<QTabWidget>("Karty");
        tabs->setCurrentIndex(1);
        auto *chart = j.control<HexagramChart>("GrafHexagramu");
        // A fixed size makes hexagramAt's mapping from x to bar independent of the screen; the
        // scan below walks x from the left until it reaches hexagram 11's bar, and the click lands
        // 2 pixels inside it.
        chart->resize(64 * 10 + 60, 200);
        int x = 0;
        while (chart->hexagramAt(x) != 11)
            ++x;
        QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(x + 2, 100));
        // The click switches to the list tab and filters it to that hexagram's consultations.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(j.listedNames(), QStringList({"i-utf8.txt"}));

        j.control<QPushButton>("ZrusitFiltr")->click();
        auto *ranking = j.control<QTreeWidget>("Poradi");
        QCOMPARE(ranking->topLevelItem(0)->text(0), QStringLiteral("1. Tvoření"));
        // The activation signal is emitted directly, standing in for a double click or Enter on
        // the ranking item.
        emit ranking->itemActivated(ranking->topLevelItem(0), 0);
        QCOMPARE(j.listedNames(), QStringList({"b-love.txt"}));
    }

    // A double click, or the button, asks for the document to be opened as "&Otevřít" opens it.
    void doubleClickOpensTheDocument()
    {
        Journal j;
        j.open();
        QSignalSpy opened(&j.window, &JournalWindow::openRequested);
        QTreeView *list = j.list();
        // Row 1 of the newest-first plain list is i-utf8.txt, the path the signal must carry.
        const QModelIndex second = list->model()->index(1, int(JournalColumn::Question));
        // As the window system delivers it: a click, then the second press as a double click.
        const QPoint at = list->visualRect(second).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), j.folder.path(QStringLiteral("i-utf8.txt")));

        auto *open = j.control<QPushButton>("Otevrit");
        // The button opens the current row, here row 0, a-work.txt.
        list->setCurrentIndex(list->model()->index(0, 0));
        QVERIFY(open->isEnabled());
        open->click();
        QCOMPARE(opened.last().first().toString(), j.folder.path(QStringLiteral("a-work.txt")));
    }

    // The list fills as the files are read, a few between the window's events; closing stops
    // the reading and forgets the list, and showing again is served from what was read.
    void readsInStepsAndClosingStops()
    {
        Journal j;
        // Ten more files than one step reads, so a single step cannot finish the folder; minutes
        // are i modulo 60 so every time stays valid.
        const int many = JournalWindow::FilesPerStep + 10;
        for (int i = 0; i < many; ++i) {
            j.folder.put(QStringLiteral("m%1.txt").arg(i, 3, 10, QLatin1Char('0')),
                         consultation(QStringLiteral("777777"), QStringLiteral("1.1.24, 1:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("Otázka %1").arg(i)));
        }
        j.passwords.answers = {JournalFixture::Password};
        j.window.showInFront();
        QVERIFY(j.window.isReading());
        j.window.readStep();
        const int afterOneStep = j.window.model().rowCount();
        QVERIFY(afterOneStep > 0);
        // One step adds at most FilesPerStep rows, leaving the reading unfinished.
        QVERIFY(afterOneStep <= JournalWindow::FilesPerStep);
        QVERIFY(j.window.isReading());
        QVERIFY(j.control<QLabel>("Stav")->text().startsWith(QStringLiteral("Načítám dokumenty ze složky ")));

        j.window.close();
        QVERIFY(!j.window.isReading());
        // Closing empties the model, and a stray step afterwards adds nothing.
        QCOMPARE(j.window.model().rowCount(), 0);
        j.window.readStep();
        QCOMPARE(j.window.model().rowCount(), 0);
        // No request was made: plain files are read before enciphered ones, and the reading
        // stopped before reaching them.
        QVERIFY(j.passwords.requests.isEmpty());

        j.window.showInFront();
        j.finishReading();
        // The fixture's six consultations plus the many added files; the cache holds the plain
        // files only, the fixture's seven plus the added ones.
        QCOMPARE(j.window.counts().consultations, many + 6);
        QCOMPARE(j.window.cache().size(), many + 7);
    }

    // The listed consultations, as filtered and sorted, go out as a table.
    void exportsTheListedConsultations()
    {
        Journal j;
        j.open();
        // Index 29 selects hexagram 29, which leaves only a-work.txt listed.
        j.control<QComboBox>("FiltrHexagram")->setCurrentIndex(29);
        // The name is given without an extension; the export is written under deník.csv.
        j.prompts.fileNames.enqueue(j.exportPath(QStringLiteral("deník")));
        j.control<QPushButton>("VyveztCsv")->click();
        const QByteArray table = contentsOf(j.exportPath(QStringLiteral("deník.csv")));
        QVERIFY(table.startsWith("\xEF\xBB\xBF"));
        // Two CRLF line ends: the single hexagram-29 row and one other line.
        QCOMPARE(table.count("\r\n"), 2);
        // Fields are separated by semicolons, with the full time to the second in year-month-day
        // order.
        QVERIFY(table.contains("2024-03-12 14:05:33;Mám změnit práci?;29;Propadání;1;60;"));
        QVERIFY(j.prompts.shown.isEmpty());
        // The save dialog is opened in the documents folder.
        QCOMPARE(j.prompts.lastDirectory, j.folder.dir.path());

        j.prompts.fileNames.enqueue(j.exportPath(QStringLiteral("deník.html")));
        j.control<QPushButton>("VyveztHtml")->click();
        QVERIFY(contentsOf(j.exportPath(QStringLiteral("deník.html"))).contains("29. Propadání"));
    }

    // Enciphered documents' text leaves them only when the user says so.
    void exportOfEncipheredNeedsConsent_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("secretWritten");
        QTest::newRow("yes: all of them") << int(Prompts::Answer::Yes) << true << true;
        QTest::newRow("no: the plain ones") << int(Prompts::Answer::No) << true << false;
        QTest::newRow("cancel: nothing") << int(Prompts::Answer::Cancel) << false << false;
    }
    void exportOfEncipheredNeedsConsent()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        QFETCH(bool, secretWritten);
        Journal j;
        j.passwords.answers = {JournalFixture::Password};
        j.open();
        // The queued answer replies to the consent question, asked before the file name.
        j.prompts.answers.enqueue(Prompts::Answer(answer));
        j.prompts.fileNames.enqueue(j.exportPath(QStringLiteral("out.csv")));
        j.control<QPushButton>("VyveztCsv")->click();

        QCOMPARE(j.prompts.shown.size(), 1);
        QCOMPARE(j.prompts.shown.first().kind, FakePrompts::Shown::YesNoCancel);
        // Two enciphered consultations are listed: c-secret.txg and f-cut.txg.
        QVERIFY(j.prompts.shown.first().text.startsWith(QStringLiteral("Konzultací ze šifrovaných dokumentů v seznamu: 2.")));
        // Cancelled, not even the file is asked for.
        QCOMPARE(j.prompts.fileNames.isEmpty(), written);
        const QByteArray table = contentsOf(j.exportPath(QStringLiteral("out.csv")));
        QCOMPARE(!table.isEmpty(), written);
        QCOMPARE(table.contains("Tajná otázka"), secretWritten);
        QCOMPARE(table.contains("Mám změnit práci?"), written);
    }

    // A failed write tells why and leaves the file that was there whole.
    void failedExportKeepsTheOldFile()
    {
        Journal j;
        j.open();
        const QString path = j.exportPath(QStringLiteral("old.csv"));
        // An earlier export sits at the target path to show that a failed write leaves it intact.
        j.folder.putBytes(QStringLiteral("old.csv"), QByteArrayLiteral("earlier export"));
        j.prompts.fileNames.enqueue(path);
        {
            // The limit lives only for the block, so the reads and checks below run without it.
            const FileSizeLimit full(64);
            j.control<QPushButton>("VyveztCsv")->click();
        }
        QCOMPARE(contentsOf(path), QByteArrayLiteral("earlier export"));
        QCOMPARE(j.prompts.shown.size(), 1);
        QCOMPARE(j.prompts.shown.first().kind, FakePrompts::Shown::Error);
        // The error names the file and starts with the fixed first line of the message.
        QVERIFY(j.prompts.shown.first().text.startsWith(QStringLiteral("Soubor \"%1\" nelze uložit.\n").arg(path)));
    }

    // The place given is where the window opens, fitted to the screen's free area.
    void defaultPlace()
    {
        // Worked numbers: on 1920×1080 a 1200×800 window is centred at ((1920−1200)/2,
        // (1080−800)/2) = (360, 140); on 1280×1024 the 1088×768 window sits at (96, 128).
        QCOMPARE(defaultJournalPlace(QRect(0, 0, 1920, 1080)), QRect(360, 140, 1200, 800));
        QCOMPARE(defaultJournalPlace(QRect(0, 0, 1280, 1024)), QRect(96, 128, 1088, 768));
        // On 700×400 the window is 640×400, taking the full height at y 0 and centred at x
        // (700−640)/2 = 30.
        QCOMPARE(defaultJournalPlace(QRect(0, 0, 700, 400)), QRect(30, 0, 640, 400));
    }

    void windowOpensWhereItWasPut()
    {
        Journal j;
        const QRect available = j.window.screen()->availableGeometry();
        const QRect place(available.left() + 20, available.top() + 30, 640, 420);
        // The place set before showing is kept and used when the window opens.
        j.window.setPlace(place);
        QCOMPARE(j.window.place(), place);
        j.open();
        QCOMPARE(j.window.pos(), place.topLeft());
        QCOMPARE(j.window.size(), place.size());
        // Moving the window afterwards updates what place reports.
        j.window.move(available.left() + 25, available.top() + 35);
        QCOMPARE(j.window.place().topLeft(), QPoint(available.left() + 25, available.top() + 35));
    }
};

// Unlike the reading tests, these build widgets and so need a full application object.
QTEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
