/*
 * Drives the main window's printing through a Table fixture with a FakePrinter and queued prompt
 * answers, then checks the margins dialog, the stored margins, the lines the printer recorded page
 * by page, and how failures and Esc are handled. Each test gets a fresh PrivateSettings and Table
 * from init, and cleanup drops them in reverse order. A print dialog answer must be queued with
 * acceptPrintDialog before printing is triggered; with none queued the dialog counts as cancelled.
 * Jobs print page by page through the event loop, so tests call finishJob before reading the
 * pages. The last test drives PrintJob against a real PDF printer instead of the fake one.
 */
#include "documents/documentprinting.h"
#include "documents/pagemarginsdialog.h"
#include "documents/printjob.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/tablekeys.h"
#include "mainwindow/mainmenu.h"
#include "platform/printer.h"
#include "settings/settingsstore.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

namespace {

// The fake printer's page: 4800 × 6800 dots at 600 dpi, lines 100 dots high. With the default
// margins (472, 472, 590, 354 dots) a page holds 59 lines: the 59th reaches 6490 ≥ 6800 − 354.
constexpr int LinesPerPage = 59;

// Builds the lines "Řádek 1" to "Řádek count"; a count of 0 gives an empty list, which the
// empty-document case uses.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Řádek %1").arg(i));
    return lines;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    // Recreated inside some tests to start the window again against the same settings file that
    // m_settings holds.
    std::unique_ptr<Table> m_table;

    Table &t() { return *m_table; }
    // The dialog is created on first use, as storedMarginsAreReadAtCreation checks, so calling
    // this can bring it into being.
    PageMarginsDialog &dialog() { return t().window->printing().marginsDialog(); }
    // SpinEdit1 carries the left margin and SpinEdit3 the top one, in millimetres; their defaults
    // of 20 and 25 appear on paper as x 472 and y 590 dots.
    QSpinBox *spinEdit(int n) { return dialog().findChild<QSpinBox *>(QStringLiteral("SpinEdit%1").arg(n)); }
    // Button1 stores the margins and closes, Button2 drops the changes and closes, and Button3
    // prints with the values shown.
    QPushButton *button(int n) { return dialog().findChild<QPushButton *>(QStringLiteral("Button%1").arg(n)); }
    // The memo holds the job's text while a job runs; the tests expect it empty once the job has
    // ended, failed or been aborted.
    QPlainTextEdit *memo() { return t().controls().Memo1; }

    // Each queued true answers one print dialog as accepted, so a test that prints twice must
    // queue two answers.
    void acceptPrintDialog(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            t().prompts.printAnswers.enqueue(true);
    }

    // Lines are joined with newlines, so each list entry becomes one paragraph of the printed
    // document.
    void setDocument(const QStringList &lines) { t().controls().RichEdit2->setPlainText(lines.join(u'\n')); }

    // Runs the job's pages through the event loop, as the program does, until it ends.
    void finishJob()
    {
        // The cap of 1000 turns keeps a job that never ends from hanging the test; the check below
        // then fails it instead.
        for (int turns = 0; t().window->printJobRunning() && turns < 1000; ++turns)
            QCoreApplication::processEvents();
        QVERIFY(!t().window->printJobRunning());
    }

    // Each entry is the number of lines on one recorded page, in the form the data rows give as
    // expected pages.
    QList<int> linesPerPage() const
    {
        QList<int> counts;
        for (const FakePrinter::Page &page : m_table->printer.pages)
            counts.append(int(page.size()));
        return counts;
    }

    // Reads the file through a new SettingsStore, so the result shows what was written to disk
    // rather than what the dialog holds.
    PageMargins storedMargins()
    {
        SettingsStore store(m_settings->path());
        return readPageMargins(store, nullptr);
    }

private slots:
    void init()
    {
        // Settings come first so the Table is built against them; cleanup releases the Table
        // before the settings it uses.
        m_settings = std::make_unique<PrivateSettings>();
        m_table = std::make_unique<Table>();
    }

    void cleanup()
    {
        m_table.reset();
        m_settings.reset();
    }

    // The first two margins allow up to 80 mm and the last two up to 120 mm, all from 0, with the
    // defaults 20, 20, 25 and 15.
    void dialogShowsDefaultsWithinLimits()
    {
        QCOMPARE(dialog().objectName(), QStringLiteral("Form8"));
        QCOMPARE(dialog().windowTitle(), QStringLiteral("Nastavení okrajů stránky"));
        const QList<int> defaults{20, 20, 25, 15};
        const QList<int> maxima{80, 80, 120, 120};
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(spinEdit(n)->value(), defaults[n - 1]);
            QCOMPARE(spinEdit(n)->minimum(), 0);
            QCOMPARE(spinEdit(n)->maximum(), maxima[n - 1]);
        }
        QCOMPARE(dialog().findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Levý okraj v mm"));
        QCOMPARE(dialog().findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("Nastavení okrajů stánky pro tisk"));
        QCOMPARE(button(3)->text(), QStringLiteral("Tisk..."));
        for (QAction *command : {t().menu().Vzhledstrnky1, t().menu().Tisk, t().menu().PrintSetup1})
            QVERIFY(command->isEnabled());
    }

    // The second write of 9s comes after the restart but before the dialog is first shown, so a
    // dialog that read the file again would show 9s.
    void storedMarginsAreReadAtCreation()
    {
        {
            SettingsStore store(m_settings->path());
            QVERIFY(writePageMargins(store, PageMargins{5, 6, 7, 8}).isEmpty());
        }
        QCOMPARE(storedMargins(), (PageMargins{5, 6, 7, 8}));
        m_table = std::make_unique<Table>();
        // The dialog is made when first needed, with the margins the start read; the file is
        // not read again for it.
        QVERIFY(!t().window->findChild<PageMarginsDialog *>());
        {
            SettingsStore store(m_settings->path());
            QVERIFY(writePageMargins(store, PageMargins{9, 9, 9, 9}).isEmpty());
        }
        QCOMPARE(dialog().margins(), (PageMargins{5, 6, 7, 8}));
    }

    // SpE1 = 500 is above its maximum of 80 and SpE3 holds text where a number belongs; both fall
    // back to their defaults and each adds one startup problem.
    void missingAndOutOfRangeValues()
    {
        {
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(true));
            store.writeInteger(QStringLiteral("SpE1"), 500);   // a hand-edited file
            store.writeString(QStringLiteral("SpE3"), QStringLiteral("x"));
        }
        m_table = std::make_unique<Table>();
        QCOMPARE(dialog().margins(), (PageMargins{20, 20, 25, 15}));
        QCOMPARE(t().window->startupProblems(),
                 (QStringList{QStringLiteral("Hodnota nastavení SpE1 = 500 je mimo rozsah 0 až 80; platí výchozí hodnota."),
                              QStringLiteral("Invalid data type for 'SpE3'")}));
    }

    // OK must hide the dialog, write both changed values to the file and keep them in the dialog.
    void okStoresTheMargins()
    {
        dialog().show();
        spinEdit(1)->setValue(30);
        spinEdit(4)->setValue(40);
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(!dialog().isVisible());
        QCOMPARE(storedMargins(), (PageMargins{30, 20, 25, 40}));
        QCOMPARE(dialog().margins(), (PageMargins{30, 20, 25, 40}));
    }

    // The dialog's print button uses the unsaved 33 mm, while Storno afterwards restores 20 mm,
    // writes nothing, and leaves the menu's print at the default 472 dots.
    void stornoDropsChangesButTheDialogPrintsThem()
    {
        dialog().show();
        spinEdit(1)->setValue(33);
        // Two answers: one for the dialog's print and one for the menu's print that follows
        // Storno.
        acceptPrintDialog(2);
        setDocument({QStringLiteral("Otázka")});

        QTest::mouseClick(button(3), Qt::LeftButton);
        finishJob();
        QCOMPARE(t().printer.pages.first().first().topLeft.x(), millimetresToDots(33, 600));

        QTest::mouseClick(button(2), Qt::LeftButton);
        QVERIFY(!dialog().isVisible());
        QCOMPARE(spinEdit(1)->value(), 20);
        QVERIFY(!SettingsStore(m_settings->path()).keyExists());  // nothing written

        t().menu().Tisk->trigger();
        finishJob();
        QCOMPARE(t().printer.pages.first().first().topLeft.x(), 472);
    }

    // The preview scales dots to pixels by 167 / 4800 and drops the fraction: the default left
    // margin 472 dots gives 472 × 167 / 4800 ≈ 16.4, so the stroke starts at pixel 16.
    void previewFollowsTheMargins()
    {
        dialog().show();
        const auto *preview = dialog().findChild<QLabel *>(QStringLiteral("Image1"));
        QImage page = preview->pixmap().toImage();
        // 167 wide, as high as the 4800 × 6800 page makes it; strokes 3 pixels thick, the first
        // at 20 + 3 from the top, starting 16 pixels in.
        QCOMPARE(page.size(), QSize(167, 236));
        QCOMPARE(page.pixelColor(16, 23), QColor(Qt::black));
        QCOMPARE(page.pixelColor(15, 23), QColor(Qt::white));
        // Pixel row 19 lies above the top stroke, so it stays white.
        QCOMPARE(page.pixelColor(30, 19), QColor(Qt::white));

        spinEdit(1)->setValue(80);  // 1889 dots: 65 pixels in
        page = preview->pixmap().toImage();
        QCOMPARE(page.pixelColor(64, 23), QColor(Qt::white));
        // 1889 × 167 / 4800 ≈ 65.7, which becomes 65, so pixel 64 stays white and 65 is the first
        // black one.
        QCOMPARE(page.pixelColor(65, 23), QColor(Qt::black));
    }

    void printsPageAfterPageWithinTheMargins_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("pages");
        // Even an empty document prints one page, with no lines on it.
        QTest::newRow("empty document") << 0 << QList<int>{0};
        QTest::newRow("one page") << 3 << QList<int>{3};
        QTest::newRow("continues on the next page") << LinesPerPage + 2 << QList<int>{LinesPerPage, 2};
        // When the text ends exactly on a full page of 59 lines, the job still adds a page with no
        // lines.
        QTest::newRow("a full last page is followed by an empty one") << LinesPerPage << QList<int>{LinesPerPage, 0};
    }

    void printsPageAfterPageWithinTheMargins()
    {
        QFETCH(int, lineCount);
        QFETCH(QList<int>, pages);
        const QStringList lines = numberedLines(lineCount);
        setDocument(lines);
        acceptPrintDialog();
        // Recorded so the test can check the job gives the memo back at the same width.
        const int memoWidth = memo()->width();

        t().menu().Tisk->trigger();
        QVERIFY(t().window->printJobRunning());
        QCOMPARE(memo()->toPlainText(), lines.join(u'\n'));  // the memo is taken while the job runs
        finishJob();

        QCOMPARE(linesPerPage(), pages);
        QCOMPARE(t().printer.jobsBegun, 1);
        QCOMPARE(t().printer.jobsEnded, 1);
        QCOMPARE(t().printer.jobFont, t().controls().RichEdit2->font());
        int next = 0;
        for (const FakePrinter::Page &page : std::as_const(t().printer.pages))
            for (int k = 0; k < page.size(); ++k)
                QCOMPARE(page[k], (FakePrinter::Line{QPoint(472, 590 + 100 * k), lines[next++]}));
        QVERIFY(memo()->toPlainText().isEmpty());
        QCOMPARE(memo()->width(), memoWidth);
    }

    void longParagraphIsWrappedToThePrintableWidth()
    {
        const QString paragraph = QStringLiteral("Kdo chce mnoho, musí se naučit málo žádat; ").repeated(12).trimmed();
        setDocument({paragraph});
        acceptPrintDialog();
        t().menu().Tisk->trigger();
        const QFontMetrics metrics = memo()->fontMetrics();
        // The printable width of the 4800-dot page within the default margins, expressed in the
        // memo's screen pixels, which is the limit each wrapped line is measured against.
        const int width = lineWidthOnScreen(4800, MarginDots{472, 472, 590, 354}, memo()->logicalDpiX(), 600);
        finishJob();

        const FakePrinter::Page page = t().printer.pages.first();
        QVERIFY(page.size() > 1);
        QString joined;
        for (const FakePrinter::Line &line : page) {
            // Trimmed before measuring because the spaces at a break stay in the line's text, as
            // the joined comparison below requires.
            QVERIFY(metrics.horizontalAdvance(line.text.trimmed()) <= width);
            joined += line.text;
        }
        // Joining the pieces with nothing between them gives back the paragraph, so wrapping only
        // splits the text and neither adds nor drops characters.
        QCOMPARE(joined, paragraph);
    }

    void cancelledPrintDialogPrintsNothing()
    {
        setDocument({QStringLiteral("text")});
        // Nothing was queued by acceptPrintDialog here, so the print dialog is answered as
        // cancelled and no job begins.
        t().menu().Tisk->trigger();  // no answer queued: the dialog is cancelled
        QVERIFY(!t().window->printJobRunning());
        QCOMPARE(t().printer.jobsBegun, 0);
        QVERIFY(memo()->toPlainText().isEmpty());
    }

    void printerFailureIsReported_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("no printer to start a job on") << false;
        QTest::newRow("the printer does not take the job") << true;
    }

    // With opens false the job cannot start; with opens true the printer opens but does not
    // deliver; both must end in the one message and an empty memo.
    void printerFailureIsReported()
    {
        QFETCH(bool, opens);
        t().printer.opens = opens;
        t().printer.delivers = false;
        acceptPrintDialog();
        setDocument({QStringLiteral("text")});
        t().menu().Tisk->trigger();
        finishJob();
        QCOMPARE(t().prompts.texts(), QStringList{QStringLiteral("Tisk se nezdařil.")});
        QVERIFY(memo()->toPlainText().isEmpty());
    }

    void escAbortsTheJobAndLeavesTheFigure()
    {
        // Three paper clicks in the Rucne mode draw three lines of the figure, which must survive
        // the aborted print.
        t().menu().Rucne->trigger();
        for (int line = 0; line < 3; ++line)
            t().flow().paperClicked();
        setDocument(numberedLines(3 * LinesPerPage));
        acceptPrintDialog();
        t().menu().Tisk->trigger();
        // Called directly, without the event loop, so exactly one page is out when Esc arrives.
        t().window->printing().job().printNextPage();  // the first page is out

        QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        // While a job runs, Esc aborts it: one abort, one end, the single page kept and an
        // information prompt shown.
        t().window->keys().keyReleased(&esc);
        QVERIFY(!t().window->printJobRunning());
        QCOMPARE(t().printer.jobsAborted, 1);
        QCOMPARE(t().printer.jobsEnded, 1);
        QCOMPARE(t().printer.pages.size(), 1);
        QCOMPARE(t().prompts.shown.last(), (FakePrompts::Shown{FakePrompts::Shown::Information,
                                                               QStringLiteral("Tisk byl zrušen.")}));
        QVERIFY(memo()->toPlainText().isEmpty());
        QCOMPARE(t().state().linesDrawn, 3);

        // With no job left, Esc cancels the figure.
        t().window->keys().keyReleased(&esc);
        QCOMPARE(t().state().linesDrawn, 0);
        QCOMPARE(t().printer.jobsAborted, 1);
    }

    void printerSetupShowsItsDialogOnly()
    {
        t().menu().PrintSetup1->trigger();
        QCOMPARE(t().printer.setUpsShown, 1);
        QCOMPARE(t().printer.jobsBegun, 0);
    }

    // A real QPrinter writes a PDF so the job is checked against a device that paginates for
    // itself.
    void pdfPrinterReceivesRealPages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tisk.pdf"));
        QtPrinter printer;
        printer.device().setOutputFormat(QPrinter::PdfFormat);
        printer.device().setOutputFileName(path);
        const QSize dpi = printer.resolution();
        // The default PageMargins converted at the printer's own resolution, not at the fake
        // printer's 600 dpi.
        const MarginDots margins = marginsToDots(PageMargins(), dpi);

        PrintJob job(printer);
        QVERIFY(job.start(numberedLines(150), margins, printer.pageSize().height(), QFont(QStringLiteral("Arial CE"), 11)));
        // The printer's line height is known only once the job has started with its font.
        QVERIFY(printer.lineHeight() > 0);
        while (job.isRunning())
            job.printNextPage();

        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF"));
        // "/Type /Page" also matches inside "/Type /Pages", so the second count is taken away; 150
        // lines must give more than one page.
        QVERIFY(content.count("/Type /Page") - content.count("/Type /Pages") > 1);

        // A job thrown away after its first page prints nothing at all.
        const QString abortedPath = dir.filePath(QStringLiteral("zrušeno.pdf"));
        printer.device().setOutputFileName(abortedPath);
        // The same PrintJob is started again on a new output file after the first run ended.
        QVERIFY(job.start(numberedLines(150), margins, printer.pageSize().height(), QFont()));
        job.printNextPage();
        QVERIFY(job.abort());
        // After abort no file is left at the new path, even though one page had been sent.
        QVERIFY(!QFile::exists(abortedPath));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
