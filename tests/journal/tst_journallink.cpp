/*
 * Tests the journal window inside the main window that the Table fixture builds. init writes a
 * settings store whose "Dir" is a temporary install folder and fills that folder's Data subfolder
 * with nine plain consultations, 1.txt to 9.txt, dated on the hours 1 to 9, so 9.txt is the
 * newest. cleanup drops both, so every test starts from the same folder and settings. finish
 * drives reading one step at a time instead of running an event loop.
 */
#include "documents/documentwindows.h"
#include "journal/journalmodel.h"
#include "journal/journalwindow.h"
#include "mainwindow/mainmenu.h"
#include "settings/settingsstore.h"
#include "tests/journal/journalfixture.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTreeView>

// The journal as part of the main window: its menu entry, the documents folder it reads, the
// documents it opens and the place it keeps.
class TestJournalLink : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    // The temporary install folder; its Data subfolder is the documents folder the journal reads.
    std::unique_ptr<QTemporaryDir> m_install;

    QString documents() const { return m_install->filePath(QStringLiteral("Data")); }

    // Calls readStep until reading stops. The limit of 1000 steps ends a reading that never
    // finishes, and the check after the loop then fails.
    void finish(JournalWindow &journal)
    {
        for (int guard = 0; journal.isReading() && guard < 1000; ++guard)
            journal.readStep();
        QVERIFY(!journal.isReading());
    }

    void doubleClickRow(JournalWindow &journal, int row)
    {
        auto *list = journal.findChild<QTreeView *>(QStringLiteral("Seznam"));
        QVERIFY(list);
        // Picks a cell in column 1 of the row and double-clicks at its center.
        const QModelIndex index = list->model()->index(row, 1);
        // As the window system delivers it: a click, then the second press as a double click.
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // Releases the button held down by the double-click press.
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<PrivateSettings>();
        m_install = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(documents()));
        SettingsStore store(m_settings->path());
        QVERIFY(store.open(true));
        // "Dir" points at the install folder, so documents() becomes the folder the journal reads.
        store.writeString(QStringLiteral("Dir"), m_install->path());
        store.close();
        // Every document is 878878, with no changing lines; only the hour and the question number
        // differ.
        for (int n = 1; n <= 9; ++n) {
            QFile f(QDir(documents()).filePath(QStringLiteral("%1.txt").arg(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(encodeDocumentText(consultation(QStringLiteral("878878"), QStringLiteral("1.1.24, %1:00:00").arg(n),
                                                    QStringLiteral("Otázka číslo %1").arg(n))));
        }
    }
    void cleanup()
    {
        m_settings.reset();
        m_install.reset();
    }

    void menuEntryShowsTheJournal()
    {
        Table t;
        QAction *entry = t.menu().DenikKonzultaci;
        QCOMPARE(entry->text(), QStringLiteral("&Deník konzultací..."));
        QCOMPARE(entry->objectName(), QStringLiteral("DenikKonzultaci"));
        const QList<QAction *> contents = t.menu().contents->actions();
        // The entry must come right after Najtvuloenchsouborech1 in the contents menu.
        QCOMPARE(contents.indexOf(entry), contents.indexOf(t.menu().Najtvuloenchsouborech1) + 1);
        // Its letter is no other entry's in the menu.
        for (QAction *other : contents) {
            if (other != entry && !other->isSeparator())
                QVERIFY2(!other->text().contains(QStringLiteral("&D"), Qt::CaseInsensitive), qPrintable(other->text()));
        }

        JournalWindow &journal = t.window->journal();
        QVERIFY(!journal.isVisible());
        entry->trigger();
        QVERIFY(journal.isVisible());
        QVERIFY(!journal.isModal());
        finish(journal);
        // All nine documents were read, with no prompt shown.
        QCOMPARE(journal.counts().consultations, 9);
        QVERIFY(t.prompts.shown.isEmpty());
    }

    // The main window's shortcuts reach into its tool windows, so a letter of the journal that
    // one of its menus also has would open that menu instead.
    void lettersOfTheJournalAreItsOwn()
    {
        Table t;
        // Returns the lowercased character after the first '&', or a null QChar when there is none
        // or the '&' ends the text.
        const auto letterOf = [](const QString &text) -> QChar {
            const qsizetype at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        };
        QList<QChar> menus;
        for (QAction *menu : t.window->menuBar()->actions())
            menus.append(letterOf(menu->text()));
        // Confirms the menu letters were actually found; a later test relies on 'p' being among
        // them.
        QVERIFY(menus.contains(u'p'));

        JournalWindow &journal = t.window->journal();
        QStringList texts;
        for (QAbstractButton *button : journal.findChildren<QAbstractButton *>())
            texts << button->text();
        for (QLabel *label : journal.findChildren<QLabel *>())
            texts << label->text();
        auto *tabs = journal.findChild<QTabWidget *>(QStringLiteral("Karty"));
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        QList<QChar> own;
        // Every mnemonic in the journal must differ from each menu letter and from the journal's
        // other mnemonics. Texts without a mnemonic are skipped, and at least ten must remain.
        for (const QString &text : texts) {
            const QChar letter = letterOf(text);
            if (letter.isNull())
                continue;
            QVERIFY2(!menus.contains(letter), qPrintable(text));
            QVERIFY2(!own.contains(letter), qPrintable(text));
            own.append(letter);
        }
        QVERIFY(own.size() >= 10);
    }

    // A double click opens the document as "&Otevřít..." does, with its limit of nine.
    void doubleClickOpensAsTheOpenCommand()
    {
        Table t;
        JournalWindow &journal = t.window->journal();
        t.menu().DenikKonzultaci->trigger();
        finish(journal);
        // One document window is already open before any double click.
        QCOMPARE(t.documents().openCount(), 1);

        doubleClickRow(journal, 0);  // the newest: 9.txt
        QCOMPARE(t.documents().openCount(), 2);
        const QString nine = QDir(documents()).filePath(QStringLiteral("9.txt"));
        QCOMPARE(t.documents().currentSlot().fileName, nine);
        QVERIFY(t.controls().RichEdit2->toPlainText().contains(QStringLiteral("Otázka číslo 9")));

        // A second double click on the same file opens nothing new and shows a prompt with the
        // path in native separators.
        doubleClickRow(journal, 0);
        QCOMPARE(t.prompts.texts().last(), QStringLiteral("Soubor %1 je již otevřený.").arg(QDir::toNativeSeparators(nine)));

        // Rows 1 to 7 raise the count to nine windows; row 8 then hits the limit prompt, and the
        // count stays at nine.
        for (int row = 1; row <= 7; ++row)
            doubleClickRow(journal, row);
        QCOMPARE(t.documents().openCount(), 9);
        doubleClickRow(journal, 8);
        QCOMPARE(t.prompts.texts().last(),
                 QStringLiteral("Může být otevřeno nejvíce 9 oken. Aby mohl být otevřen další soubor, je zapotřebí alespoň "
                                "jedno okno zavřít."));
        QCOMPARE(t.documents().openCount(), 9);
    }

    // "&Uložit nastavení" keeps the place with the other windows'; a new program opens the
    // journal there; "Původní nastavení" puts it back where it opens by default.
    void placeKeptWithTheSettings()
    {
        // Declared outside the first Table's scope, so the second program can be checked against
        // them.
        QRect available;
        QRect moved;
        {
            Table t;
            JournalWindow &journal = t.window->journal();
            available = journal.screen()->availableGeometry();
            // A place 7 and 9 pixels in from the available area's corner, 700 by 450 in size.
            moved = QRect(available.left() + 7, available.top() + 9, 700, 450);
            journal.setPlace(moved);
            // Saving the settings writes the journal's place together with the other windows'; the
            // Table is destroyed at the end of this block.
            t.menu().UlozNas1->trigger();
            QVERIFY(t.prompts.shown.isEmpty());
        }
        {
            // Read back after the first program is gone, from the keys DenikLeft, DenikTop,
            // DenikWidth and DenikHeight.
            SettingsStore store(m_settings->path());
            QVERIFY(store.open(false));
            QCOMPARE(store.readInteger(QStringLiteral("DenikLeft")), moved.left());
            QCOMPARE(store.readInteger(QStringLiteral("DenikTop")), moved.top());
            QCOMPARE(store.readInteger(QStringLiteral("DenikWidth")), 700);
            QCOMPARE(store.readInteger(QStringLiteral("DenikHeight")), 450);
            store.close();
        }
        // A new program opens the journal at the saved place.
        Table t;
        JournalWindow &journal = t.window->journal();
        QCOMPARE(journal.place(), moved);
        // The original settings move the journal to its default place, which lies within the
        // available screen area.
        t.menu().PuvodniNastaveni->trigger();
        QVERIFY(journal.place() != moved);
        QVERIFY(available.contains(journal.place()));
    }
};

// Creates an application object, which the windows and widgets under test need.
QTEST_MAIN(TestJournalLink)
#include "tst_journallink.moc"
