/*
 * Qt Test cases for the about box, the help command with its own help window, and the main
 * window's help menu. The fake prompts and web launcher are members passed to each box or command,
 * and init() resets them before every test function, so each test reads only what it caused. Links
 * are followed by real mouse clicks, through clickLink() in text browsers and QTest::mouseClick on
 * labels and buttons.
 */
#include "about/aboutbox.h"
#include "about/help.h"
#include "about/helpwindow.h"
#include "about/makerinfo.h"
#include "mainwindow/mainmenu.h"
#include "tests/mainwindow/tablefixture.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/fakeweblauncher.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Every field is distinct and several hold non-ASCII letters or line breaks, so a label showing
// the wrong field or mangling its text fails its comparison.
MakerInfo testMaker()
{
    return {QStringLiteral("Ukázková kopie"), QStringLiteral("© Výrobce"), QStringLiteral("první\ndruhý\ntřetí"),
            QStringLiteral("Znak"), QStringLiteral("http://www.vyrobce.example/"),
            QStringLiteral("mailto:info@vyrobce.example"), QStringLiteral("/usr/share/doc/vyrobce/index.html")};
}

// Clicks the first link to href as a user would; false when the page has no such link.
bool clickLink(QTextBrowser &browser, const QString &href)
{
    // Walks every fragment of every block in order and clicks the first whose anchor is exactly
    // href.
    const QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            // The click goes to the fragment's middle character; the cursor is moved there and
            // scrolled into view first, so the point from cursorRect() lies inside the viewport.
            QTextCursor middle(browser.document());
            middle.setPosition(fragment.position() + fragment.length() / 2);
            browser.setTextCursor(middle);
            browser.ensureCursorVisible();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(middle).center());
            return true;
        }
    }
    return false;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    FakePrompts m_prompts;
    FakeWebLauncher m_web;

    // A shown box of the test maker's data.
    std::unique_ptr<AboutBox> shownBox()
    {
        // Shown before it is returned, so a click on its labels reaches a visible widget.
        auto box = std::make_unique<AboutBox>(testMaker(), m_web, m_prompts);
        box->showBox();
        return box;
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so opened addresses
        // and shown prompts never carry over.
        m_prompts = FakePrompts();
        m_web = FakeWebLauncher();
    }

    void window()
    {
        AboutBox box(testMaker(), m_web, m_prompts);
        QCOMPARE(box.windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(box.size(), QSize(558, 403));
        // Equal minimum and maximum sizes keep the box from being resized.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!box.isModal());
        QCOMPARE(box.font().pixelSize(), 18);

        const auto *emblem = box.findChild<QLabel *>(QStringLiteral("emblem"));
        QCOMPARE(emblem->geometry(), QRect(9, 15, 230, 200));
        QVERIFY(emblem->hasScaledContents());
        // The emblem has no pixmap until the box is first shown; the test checks both sides of
        // that.
        QVERIFY(emblem->pixmap().isNull());  // decoded when first shown
        box.show();
        QCOMPARE(emblem->pixmap().size(), QSize(230, 200));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("pixels");

        const MakerInfo maker = testMaker();
        // Each row names a label by its object name with its expected text, geometry and pixel
        // size; the two spare lines are expected empty.
        QTest::newRow("notice line") << "noticeLine" << maker.noticeLine << QRect(9, 224, 232, 24) << 18;
        QTest::newRow("title") << "title" << "Hexora" << QRect(267, 9, 279, 32) << 23;
        QTest::newRow("version") << "version" << "Verze 2.1" << QRect(267, 40, 279, 24) << 20;
        QTest::newRow("maker line") << "makerLine" << maker.makerLine << QRect(267, 84, 279, 24) << 18;
        QTest::newRow("spare 1") << "spareLine1" << QString() << QRect(267, 104, 279, 24) << 18;
        QTest::newRow("spare 2") << "spareLine2" << QString() << QRect(267, 125, 279, 24) << 18;
        QTest::newRow("web link") << "webLink" << maker.webAddress << QRect(264, 168, 281, 20) << 17;
        QTest::newRow("mail link") << "mailLink" << maker.mailAddress << QRect(264, 192, 281, 20) << 17;
        QTest::newRow("notice text") << "noticeText" << maker.noticeText << QRect(8, 264, 537, 89) << 17;
    }

    void texts()
    {
        QFETCH(QString, name);
        AboutBox box(testMaker(), m_web, m_prompts);
        const auto *label = box.findChild<QLabel *>(name);
        QVERIFY(label);
        QTEST(label->text(), "text");
        QTEST(label->geometry(), "place");
        QTEST(label->font().pixelSize(), "pixels");
        // Only webLink and mailLink get the link styling checks.
        if (name.endsWith(QLatin1String("Link"))) {
            QVERIFY(label->font().underline());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void closeButtonHides()
    {
        auto box = shownBox();
        auto *close = box->findChild<QPushButton *>(QStringLiteral("closeButton"));
        QCOMPARE(close->text(), QStringLiteral("Zavřít"));
        QCOMPARE(close->geometry(), QRect(364, 368, 85, 25));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(box->isHidden());
    }

    void linkHandsItsTextToTheSystem_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("works");
        QTest::addColumn<QStringList>("shown");

        const QString web = testMaker().webAddress;
        const QString mail = testMaker().mailAddress;
        // The prompt text expected when the launcher fails, with the address filled in.
        const QString failed = QStringLiteral("Can't activate browser or e-mail program for URL \"%1\"");
        QTest::newRow("web") << "webLink" << true << QStringList();
        QTest::newRow("mail") << "mailLink" << true << QStringList();
        QTest::newRow("web, no browser") << "webLink" << false << QStringList{failed.arg(web)};
        QTest::newRow("mail, no mail program") << "mailLink" << false << QStringList{failed.arg(mail)};
    }

    void linkHandsItsTextToTheSystem()
    {
        QFETCH(QString, link);
        QFETCH(bool, works);
        // works decides whether the fake launcher reports success for the click below.
        m_web.works = works;
        auto box = shownBox();
        auto *label = box->findChild<QLabel *>(link);
        QTest::mouseClick(label, Qt::LeftButton);
        // The label's text is handed to the launcher whether or not it works; only the prompt list
        // differs between rows.
        QCOMPARE(m_web.opened, QStringList{label->text()});
        QTEST(m_prompts.texts(), "shown");
        QVERIFY(box->isVisible());  // the box stays
    }

    // The browser gets a page it can read: the installed guide when it is there, else a copy of
    // the embedded one, pictures beside the pages, in a private folder that goes with the command.
    void guideForTheBrowser_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed guide") << true;
        QTest::newRow("embedded guide only") << false;
    }

    void guideForTheBrowser()
    {
        QFETCH(bool, installed);
        QTemporaryDir installation;
        const QString installedPage = installation.filePath(QStringLiteral("napoveda/index.html"));
        // An empty index.html is enough to count as an installed guide.
        if (installed) {
            QVERIFY(QDir(installation.path()).mkpath(QStringLiteral("napoveda")));
            QFile page(installedPage);
            QVERIFY(page.open(QIODevice::WriteOnly));
        }

        QWidget window;
        QString folder;
        {
            // The inner scope destroys the command before the last check, so that check shows the
            // copied guide's folder goes with it.
            HelpCommand help(installedPage, m_web, &window);
            help.open();
            help.open();
            QCOMPARE(m_web.opened.size(), 2);
            // Two opens give the same address, so the embedded guide is copied once and reused.
            QCOMPARE(m_web.opened.at(1), m_web.opened.at(0));  // written once
            // The browser works, so no help window of the program's own is made.
            QVERIFY(!help.helpWindow());

            const QUrl address(m_web.opened.first(), QUrl::StrictMode);
            QVERIFY2(address.isLocalFile(), qPrintable(m_web.opened.first()));
            const QFileInfo page(address.toLocalFile());
            folder = page.absolutePath();
            if (installed) {
                QCOMPARE(page.absoluteFilePath(), QFileInfo(installedPage).absoluteFilePath());
                // The installed case ends here; the folder checks below apply only to the copied
                // guide.
                return;
            }
            QCOMPARE(page.fileName(), QStringLiteral("index.html"));
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                              | QFile::WriteOther | QFile::ExeOther;
            // No group or other permission bit may be set on the copy's folder.
            QVERIFY(!(QFileInfo(folder).permissions() & others));
            const QDir guide(QStringLiteral(":/help"));
            // Every file of the embedded :/help resource must be copied byte for byte beside
            // index.html.
            for (const QString &name : guide.entryList(QDir::Files)) {
                QFile embedded(guide.filePath(name));
                QFile copied(QDir(folder).filePath(name));
                QVERIFY(embedded.open(QIODevice::ReadOnly));
                QVERIFY2(copied.open(QIODevice::ReadOnly), qPrintable(name));
                QVERIFY2(copied.readAll() == embedded.readAll(), qPrintable(name));
            }
        }
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    }

    // No browser: the guide opens in the program's own window, which keeps to the guide's pages.
    void helpWindowWithoutBrowser()
    {
        m_web.works = false;
        QWidget window;
        HelpCommand help(QString(), m_web, &window);
        help.open();
        // The failing browser is tried once before the own window opens.
        QCOMPARE(m_web.opened.size(), 1);  // the browser is tried first
        HelpWindow *shown = help.helpWindow();
        QVERIFY(shown && shown->isVisible());
        QTextBrowser *browser = shown->browser();
        const QUrl contents(QStringLiteral("qrc:/help/index.html"));
        const QUrl firstStep(QStringLiteral("qrc:/help/konzultace.html"));
        QCOMPARE(browser->source(), contents);
        QCOMPARE(shown->windowTitle(), browser->documentTitle());

        // Gives the tool button only when it has the expected caption and a tooltip, else null, so
        // the QVERIFY below fails on any mismatch.
        const auto button = [shown](const char *name, const QString &caption) {
            auto *b = shown->findChild<QToolButton *>(QLatin1String(name));
            return b && b->text() == caption && !b->toolTip().isEmpty() ? b : nullptr;
        };
        QToolButton *back = button("backButton", QStringLiteral("Zpět"));
        QToolButton *forward = button("forwardButton", QStringLiteral("Vpřed"));
        QToolButton *home = button("homeButton", QStringLiteral("Obsah"));
        QVERIFY(back && forward && home);
        // Back and forward start disabled because the window opens with no history.
        QVERIFY(!back->isEnabled() && !forward->isEnabled());

        const QString contentsTitle = shown->windowTitle();
        QVERIFY(clickLink(*browser, QStringLiteral("konzultace.html")));
        QCOMPARE(browser->source(), firstStep);
        QCOMPARE(shown->windowTitle(), browser->documentTitle());
        QVERIFY(shown->windowTitle() != contentsTitle);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(browser->source(), contents);
        QCOMPARE(shown->windowTitle(), contentsTitle);
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(browser->source(), firstStep);
        QTest::mouseClick(home, Qt::LeftButton);
        QCOMPARE(browser->source(), contents);

        // The guide has no links out of itself; were one added, it would not be followed here.
        browser->setHtml(QStringLiteral("<p><a href='http://www.vyrobce.example/'>web</a></p>"
                                        "<p><a href='../hexora/Logo.png'>znak</a></p>"));
        for (const QString &outside : {QStringLiteral("http://www.vyrobce.example/"), QStringLiteral("../hexora/Logo.png")}) {
            QVERIFY(clickLink(*browser, outside));
            QCOMPARE(browser->source(), contents);
        }
        // The replaced page is still shown, so neither click loaded anything.
        QVERIFY(browser->toPlainText().startsWith(QLatin1String("web")));
        QTest::mouseClick(home, Qt::LeftButton);

        // Closed and asked for again: the same window, at the contents.
        QVERIFY(clickLink(*browser, QStringLiteral("konzultace.html")));
        shown->close();
        help.open();
        QCOMPARE(help.helpWindow(), shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(browser->source(), contents);
        // Opening again reuses the window instead of making a second child of the main window.
        QCOMPARE(window.findChildren<HelpWindow *>().size(), 1);
    }

    // The main window's "Nápo&věda" menu: one about box, made when first asked for and shown
    // modeless; help through the launcher.
    void helpMenu()
    {
        PrivateSettings settings;
        Table t;
        QVERIFY(t.menu().OProgramu1->isEnabled());
        QVERIFY(t.menu().Napoveda1->isEnabled());
        QVERIFY(t.window->findChildren<AboutBox *>().isEmpty());

        t.menu().OProgramu1->trigger();
        const QList<AboutBox *> boxes = t.window->findChildren<AboutBox *>();
        QCOMPARE(boxes.size(), 1);
        // A second trigger keeps the same single about box.
        t.menu().OProgramu1->trigger();
        QCOMPARE(t.window->findChildren<AboutBox *>(), boxes);
        QVERIFY(boxes.first()->isVisible());
        // No modal widget is active while the box is shown, so it is modeless.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        t.menu().Napoveda1->trigger();
        QCOMPARE(t.web.opened.size(), 1);
        // With a working launcher, help is handed over as a local file that exists.
        QVERIFY(QFileInfo::exists(QUrl(t.web.opened.first()).toLocalFile()));
        QVERIFY(!t.window->findChild<HelpWindow *>());
        t.web.works = false;
        t.menu().Napoveda1->trigger();
        auto *helpWindow = t.window->findChild<HelpWindow *>();
        QVERIFY(helpWindow && helpWindow->isVisible());
        // A failing launcher opens the help window and shows no prompt.
        QVERIFY(t.prompts.shown.isEmpty());
        QVERIFY(!hexoraMaker().webAddress.isEmpty());
        QVERIFY(hexoraMaker().mailAddress.startsWith(QLatin1String("mailto:")));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
