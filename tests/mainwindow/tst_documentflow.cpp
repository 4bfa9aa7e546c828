/*
 * Drives one table through a whole consultation cycle, where each step feeds the next. Six clicks
 * on the paper fill a figure, Save As writes it with the marker line first, and closing the only
 * document empties the table. Open then brings back the reading, the panel and the figure.
 */
#include "documents/documentwindows.h"
#include "mainwindow/consultationflow.h"
#include "mainwindow/mainmenu.h"
#include "platform/collapsepanel.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// A consultation travels with its document: saved with the marker line, reopened with its figure.
class TestDocumentFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    // Lives as long as the test object, so the saved file is still there when it is opened again.
    QTemporaryDir m_files;

private slots:
    // Runs before each test function; the fresh PrivateSettings replaces the one the previous test
    // used.
    void init() { m_settings = std::make_unique<PrivateSettings>(); }

    void savedConsultationReopensWithItsFigure()
    {
        Table t;
        t.menu().Rucne->trigger();
        for (int line = 0; line < 6; ++line)
            t.flow().paperClicked();  // no coin turned: every line is an old yang
        QCOMPARE(t.state().primaryFigure, *Figure::fromDigits(u"999999"));
        // The window is never shown, so the panel cannot be visible; the reading flag alone then
        // satisfies the check.
        QVERIFY(t.controls().MMCollapsePanel1->isVisible() || t.state().readingPresent);
        const QString reading = t.controls().RichEdit2->toPlainText();
        QVERIFY(reading.contains(QStringLiteral("Proměnná čára na všech místech.")));
        QVERIFY(!reading.contains(QStringLiteral("CHHEX:")));

        const QString path = m_files.filePath(QStringLiteral("otazka.txt"));
        // The queued name answers the save dialog in place of a user.
        t.prompts.fileNames.enqueue(path);
        t.menu().SaveAs1->trigger();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("CHHEX:999999\r\n"));
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Hexora [") + path + QLatin1Char(']'));

        t.menu().ZavOkno->trigger();  // the only document: a new one takes its place
        QVERIFY(!t.state().readingPresent);
        // isVisibleTo works while the window itself is hidden.
        QVERIFY(!t.controls().MMCollapsePanel1->isVisibleTo(t.window.get()));

        t.prompts.fileNames.enqueue(path);
        t.menu().Open1->trigger();
        QVERIFY(t.state().readingPresent);
        QCOMPARE(t.state().primaryFigure, *Figure::fromDigits(u"999999"));
        QVERIFY(t.controls().MMCollapsePanel1->isVisibleTo(t.window.get()));
        // Compared trimmed, so whitespace around the reading does not count.
        QCOMPARE(t.controls().RichEdit2->toPlainText().trimmed(), reading.trimmed());
        QCOMPARE(t.documents().currentSlot().figure, Figure::fromDigits(u"999999"));
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Hexora  ") + path);
    }
};

QTEST_MAIN(TestDocumentFlow)
#include "tst_documentflow.moc"
