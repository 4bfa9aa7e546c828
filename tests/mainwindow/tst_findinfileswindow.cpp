#include "documents/findinfiles.h"
#include "mainwindow/bookdisplay.h"
#include "mainwindow/mainmenu.h"
#include "settings/settingsstore.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// The find in files as part of the main window: its menu entry, its place in the settings and
// the click into the document that moves the next search in it to the caret.
class TestFindInFilesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;

    static QPoint defaultPlace(Table &t)
    {
        return QPoint(9, static_cast<int>(0.09666 * measuresOf(*t.window).height));
    }

private slots:
    void init() { m_settings = std::make_unique<PrivateSettings>(); }
    void cleanup() { m_settings.reset(); }

    void menuShowsTheWindowWithoutBlocking()
    {
        Table t;
        // Made when first asked for, hidden, where it opens.
        QVERIFY(!t.window->findChild<FindInFiles *>(QStringLiteral("Form10")));
        FindInFiles *find = &t.window->findInFiles();
        QCOMPARE(t.window->findChild<FindInFiles *>(QStringLiteral("Form10")), find);
        QVERIFY(!find->isVisible());
        QCOMPARE(find->pos(), defaultPlace(t));

        QVERIFY(t.menu().Najtvuloenchsouborech1->isEnabled());
        QCOMPARE(t.menu().Najtvuloenchsouborech1->text(), QStringLiteral("Najít v &souborech..."));
        t.menu().Najtvuloenchsouborech1->trigger();
        QVERIFY(find->isVisible());
        QVERIFY(!find->isModal());
        QVERIFY(t.prompts.shown.isEmpty());
    }

    // The window is made before the settings are read; it starts in the documents folder they
    // name all the same, made when missing, even under hidden folders the folder list does not
    // show.
    void startsInTheDocumentsFolder()
    {
        QTemporaryDir install;
        const QString dir = install.filePath(QStringLiteral(".local/share/Hexora"));
        {
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(true));
            store.writeString(QStringLiteral("Dir"), dir);
            store.close();
        }
        Table t;
        t.menu().Najtvuloenchsouborech1->trigger();
        FindInFiles &find = t.window->findInFiles();
        QCOMPARE(find.directory(), dir + QStringLiteral("/Data"));
        QVERIFY(QFileInfo(find.directory()).isDir());
    }

    void placeSavedAndRestored()
    {
        Table t;
        FindInFiles &find = t.window->findInFiles();
        find.move(40, 77);
        t.menu().UlozNas1->trigger();
        {
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(false));
            QCOMPARE(store.readInteger(QStringLiteral("F10Left")), 40);
            QCOMPARE(store.readInteger(QStringLiteral("F10Top")), 77);
            store.close();
        }

        Table reopened;
        QCOMPARE(reopened.window->findInFiles().pos(), QPoint(40, 77));
        reopened.menu().PuvodniNastaveni->trigger();
        QCOMPARE(reopened.window->findInFiles().pos(), defaultPlace(reopened));
    }

    // The search text field keeps its own copy, cut and paste; the editing commands of the main
    // window do not act on it.
    void clipboardKeysActInTheSearchText()
    {
        Table t;
        t.menu().Najtvuloenchsouborech1->trigger();
        FindInFiles &find = t.window->findInFiles();
        QVERIFY(QTest::qWaitForWindowActive(&find));
        auto *text = find.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        text->setFocus();
        const QString document = t.controls().RichEdit2->toPlainText();

        QGuiApplication::clipboard()->setText(QStringLiteral("kámen"));
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->text(), QStringLiteral("kámen"));
        text->selectAll();
        QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(text->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kámen"));
        QCOMPARE(t.controls().RichEdit2->toPlainText(), document);
    }

    void clickIntoTheDocumentMovesTheSearchToTheCaret()
    {
        Table t;
        FindInFiles &find = t.window->findInFiles();
        t.menu().Najtvuloenchsouborech1->trigger();
        find.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("nikde"));
        find.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        QCOMPARE(t.prompts.texts(), QStringList{QStringLiteral("Zadaný text nebyl nalezen.")});
        QCOMPARE(find.findPosition(), -1);

        QTest::mousePress(t.controls().RichEdit2->viewport(), Qt::LeftButton);
        QCOMPARE(find.findPosition(), 0);
    }
};

QTEST_MAIN(TestFindInFilesWindow)
#include "tst_findinfileswindow.moc"
