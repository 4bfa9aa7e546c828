#include "about/aboutbox.h"
#include "about/help.h"
#include "about/makerinfo.h"
#include "mainwindow/mainmenu.h"
#include "tests/mainwindow/tablefixture.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/fakeweblauncher.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

MakerInfo testMaker()
{
    return {QStringLiteral("Ukázková kopie"), QStringLiteral("© Výrobce"), QStringLiteral("první\ndruhý\ntřetí"),
            QStringLiteral("Znak"), QStringLiteral("http://www.vyrobce.example/"),
            QStringLiteral("mailto:info@vyrobce.example"), QStringLiteral("http://www.vyrobce.example/napoveda")};
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    FakePrompts m_prompts;
    FakeWebLauncher m_web;

    // A shown box of the test maker's data.
    std::unique_ptr<AboutBox> shownBox()
    {
        auto box = std::make_unique<AboutBox>(testMaker(), m_web, m_prompts);
        box->showBox();
        return box;
    }

private slots:
    void init()
    {
        m_prompts = FakePrompts();
        m_web = FakeWebLauncher();
    }

    void window()
    {
        AboutBox box(testMaker(), m_web, m_prompts);
        QCOMPARE(box.windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(box.size(), QSize(558, 403));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!box.isModal());
        QCOMPARE(box.font().pixelSize(), 18);

        const auto *emblem = box.findChild<QLabel *>(QStringLiteral("emblem"));
        QCOMPARE(emblem->geometry(), QRect(9, 15, 230, 200));
        QVERIFY(emblem->hasScaledContents());
        QCOMPARE(emblem->pixmap().size(), QSize(230, 200));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("pixels");

        const MakerInfo maker = testMaker();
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
        m_web.works = works;
        auto box = shownBox();
        auto *label = box->findChild<QLabel *>(link);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m_web.opened, QStringList{label->text()});
        QTEST(m_prompts.texts(), "shown");
        QVERIFY(box->isVisible());  // the box stays
    }

    void helpPage_data()
    {
        QTest::addColumn<bool>("works");
        QTest::addColumn<QList<FakePrompts::Shown>>("shown");
        QTest::newRow("browser starts") << true << QList<FakePrompts::Shown>();
        QTest::newRow("no browser")
            << false
            << QList<FakePrompts::Shown>{{FakePrompts::Shown::Error, QStringLiteral("Nelze otevřít internetový prohlížeč."),
                                          QStringLiteral("Chyba")}};
    }

    void helpPage()
    {
        QFETCH(bool, works);
        m_web.works = works;
        showHelpPage(QStringLiteral("http://www.vyrobce.example/napoveda"), m_web, m_prompts);
        QCOMPARE(m_web.opened, QStringList{QStringLiteral("http://www.vyrobce.example/napoveda")});
        QTEST(m_prompts.shown, "shown");
    }

    // The main window's "Nápo&věda" menu: one about box, shown modeless; help through the launcher.
    void helpMenu()
    {
        PrivateSettings settings;
        Table t;
        QVERIFY(t.menu().OProgramu1->isEnabled());
        QVERIFY(t.menu().Napoveda1->isEnabled());
        const QList<AboutBox *> boxes = t.window->findChildren<AboutBox *>();
        QCOMPARE(boxes.size(), 1);

        t.menu().OProgramu1->trigger();
        t.menu().OProgramu1->trigger();
        QCOMPARE(t.window->findChildren<AboutBox *>(), boxes);
        QVERIFY(boxes.first()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        t.menu().Napoveda1->trigger();
        QCOMPARE(t.web.opened, QStringList{hexoraMaker().helpAddress});
        QVERIFY(t.prompts.shown.isEmpty());
        QVERIFY(!hexoraMaker().webAddress.isEmpty());
        QVERIFY(hexoraMaker().mailAddress.startsWith(QLatin1String("mailto:")));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
