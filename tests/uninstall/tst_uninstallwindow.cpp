/*
 * Drives UninstallWindow the way a user would, clicking its buttons, with FakePrompts answering
 * the confirmation and recording the texts it shows. It checks the window's fixed layout and tab
 * order, that Cancel closes without asking, and that any answer but Yes leaves the installation
 * whole. It also checks that Yes removes everything while the progress bar steps through its
 * values, then reports and closes.
 */
#include "tests/support/fakeprompts.h"
#include "tests/uninstall/fakeinstallation.h"
#include "uninstall/installedlayout.h"
#include "uninstall/uninstallwindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// The confirmation asked by a click on the uninstall button.
const QString question = QStringLiteral("Skutečně se má provést odinstalování programu Hexora?");
// The message shown last, after a removal.
const QString done = QStringLiteral("Odinstalování programu je dokončeno.");

// A position of the progress bar and whether it was shown when it got there.
using BarStep = std::pair<int, bool>;

} // namespace

class TestUninstallWindow : public QObject {
    Q_OBJECT

private:
    FakePrompts m_prompts;

private slots:
    // Only the texts are cleared. Each test queues at most one answer, and the single question
    // consumes it.
    void init() { m_prompts.shown.clear(); }

    void window_isLaidOutWithItsTextsAndTheCancelButtonFirst()
    {
        FakeInstallation installation;
        UninstallWindow window(installation.places(), m_prompts);
        window.show();

        QCOMPARE(window.windowTitle(), QStringLiteral("Odinstalování Hexora"));
        // The window, label, bar and buttons are checked against exact pixel geometry.
        QCOMPARE(window.size(), QSize(443, 257));
        QCOMPARE(window.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(window.font().pixelSize(), 13);

        auto *title = window.findChild<QLabel *>(QStringLiteral("titleLabel"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Odinstalování programu Hexora."));
        QCOMPARE(title->geometry(), QRect(16, 80, 401, 25));
        QCOMPARE(title->alignment(), Qt::AlignCenter);
        QCOMPARE(title->font().pixelSize(), 20);

        QProgressBar *bar = window.progressBar();
        QCOMPARE(bar->geometry(), QRect(32, 153, 361, 24));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->isHidden());

        QCOMPARE(window.uninstallButton()->text(), QStringLiteral("Odinstalovat"));
        QCOMPARE(window.uninstallButton()->geometry(), QRect(89, 208, 102, 31));
        QCOMPARE(window.cancelButton()->text(), QStringLiteral("Zrušit"));
        QCOMPARE(window.cancelButton()->geometry(), QRect(246, 208, 85, 31));
        // Focus is checked only once the window is active, since no widget holds focus before
        // that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The Cancel button gets focus first, and Tab moves it to the uninstall button.
        QCOMPARE(QApplication::focusWidget(), window.cancelButton());
        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.uninstallButton());
    }

    void cancel_closesWithoutAsking()
    {
        FakeInstallation installation;
        installation.installCompletely();
        UninstallWindow window(installation.places(), m_prompts);
        window.show();

        QTest::mouseClick(window.cancelButton(), Qt::LeftButton);

        QVERIFY(!window.isVisible());
        QCOMPARE(m_prompts.texts(), QStringList());
        // Files stay in place after Cancel.
        QVERIFY(QFile::exists(installation.installed(InstalledLayout::programFile())));
    }

    void anAnswerOtherThanYes_changesNothing_data()
    {
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::newRow("No") << Prompts::Answer::No;
        // Cancel stands for the question box being closed without an answer.
        QTest::newRow("box closed") << Prompts::Answer::Cancel;
    }

    void anAnswerOtherThanYes_changesNothing()
    {
        QFETCH(Prompts::Answer, answer);
        FakeInstallation installation;
        installation.installCompletely();
        UninstallWindow window(installation.places(), m_prompts);
        window.show();
        m_prompts.answers.enqueue(answer);

        QTest::mouseClick(window.uninstallButton(), Qt::LeftButton);

        // Compared with the kind included, so the question must come as a yes-or-no box shown
        // exactly once.
        QCOMPARE(m_prompts.shown, QList<FakePrompts::Shown>({{FakePrompts::Shown::YesNo, question}}));
        QVERIFY(window.isVisible());
        QVERIFY(window.progressBar()->isHidden());
        QStringList everything = InstalledLayout::files() + FakeInstallation::neighbours;
        everything.sort();
        QCOMPARE(FakeInstallation::filesBelow(installation.path(QStringLiteral("prefix"))), everything);
        // The three entries of menuEntries are still there.
        QCOMPARE(FakeInstallation::entriesOf(installation.menuFolder()).size(), 3);
        // 33 = 29 removed values + 4 kept values, all still stored.
        QCOMPARE(installation.storedValues().size(), 33);
    }

    void yes_removesShowingProgressThenReportsAndCloses_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("installed") << true << QStringList{question, done};
        // Without an installation, the three missing-file messages fall between the question and
        // the final message.
        QTest::newRow("second run") << false
                                    << QStringList{question,
                                                   QStringLiteral("Nebyl nalezen soubor bin/hexora."),
                                                   QStringLiteral("Nebyl nalezen soubor share/doc/hexora/CtiMne.txt."),
                                                   QStringLiteral("Nebyl nalezen soubor share/doc/hexora/napoveda/index.html."),
                                                   done};
    }

    void yes_removesShowingProgressThenReportsAndCloses()
    {
        QFETCH(bool, installed);
        QFETCH(QStringList, messages);
        FakeInstallation installation;
        if (installed)
            installation.installCompletely();
        UninstallWindow window(installation.places(), m_prompts);
        window.show();
        m_prompts.answers.enqueue(Prompts::Answer::Yes);
        QList<BarStep> steps;
        // Records each bar value along with whether the bar was visible when that value arrived.
        connect(window.progressBar(), &QProgressBar::valueChanged, this,
                [&](int value) { steps.append({value, window.progressBar()->isVisible()}); });

        QTest::mouseClick(window.uninstallButton(), Qt::LeftButton);

        QCOMPARE(m_prompts.texts(), messages);
        // 10 and 90 come around the remover's own 30 to 80, and the bar is visible at each step.
        QCOMPARE(steps, QList<BarStep>({{10, true}, {30, true}, {40, true}, {50, true}, {60, true},
                                        {70, true}, {80, true}, {90, true}}));
        // The bar is hidden again and the window closed after the final message.
        QVERIFY(window.progressBar()->isHidden());
        QVERIFY(!window.isVisible());
        QVERIFY(!QFile::exists(installation.installed(InstalledLayout::programFile())));
        QVERIFY(!QFile::exists(installation.menuFolder()));
    }
};

// Creates the application object that the widgets need.
QTEST_MAIN(TestUninstallWindow)
#include "tst_uninstallwindow.moc"
