/*
 * Checks the editor's cut, copy, paste, delete and select-all as reached three ways: the main
 * menu's edit entries, the editor's popup and the keys. Each test starts from selectSpring, which
 * puts a known text with a four-letter selection in the editor and clears the modified flag. The
 * test then moves the focus to the editor or to an extra push button. Emitting aboutToShow makes a
 * menu work out which entries are enabled. Data rows pair the focus, selection and clipboard state
 * with the expected enabling, text, clipboard and modified flag.
 */
#include "documents/documentwindows.h"
#include "mainwindow/editcommands.h"
#include "mainwindow/mainmenu.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAction>
#include <QClipboard>
#include <QHash>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// A clipboard holding a picture and no text.
void putPictureOnClipboard()
{
    // An image with no text on the clipboard is what makes paste count as having nothing to paste.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard()->setImage(picture);
}

// Chooses the route a command takes in the data-driven tests.
enum class Via { MainMenu, Popup, Keys };

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSettings> m_settings;
    // Made in init and destroyed in cleanup, so each test function gets a new window.
    std::unique_ptr<Table> m_table;
    // Parented to the central widget, so it lives and dies with the table's window.
    QPushButton *m_elsewhere = nullptr;  // another control of the main window that takes the focus

    Table &t() { return *m_table; }
    QTextEdit *editor() { return t().controls().RichEdit2; }
    QMenu *popup() { return t().window->findChild<QMenu *>(QStringLiteral("PopupMenu1")); }
    // The popup shows the main menu's own actions; its entries are found among them by the name
    // the popup gives each.
    QAction *popupEntry(const char *name)
    {
        // Keys are the popup's own entry names; values are the object names of the main menu
        // actions the popup shows.
        static const QHash<QString, QString> mainName{{"Vyjmout1", "Cut1"},     {"Kopirovat1", "Copy1"},
                                                      {"Vlozit1", "Paste1"},    {"Odstranit1", "Odstranit2"},
                                                      {"VybratVse1", "Vybratve1"}};
        const QString wanted = mainName.value(QLatin1String(name));
        for (QAction *a : popup()->actions()) {
            if (a->objectName() == wanted)
                return a;
        }
        return nullptr;
    }
    // Reads the flag from the document slot, not from the editor.
    bool modified() { return t().documents().currentSlot().modified; }

    // The editor holds "Otázka: jaro a léto" with "jaro" selected, the document unmodified.
    void selectSpring()
    {
        editor()->setPlainText(QStringLiteral("Otázka: jaro a léto"));
        QTextCursor caret(editor()->document());
        // "Otázka: " is eight characters, so positions 8 to 12 select exactly "jaro".
        caret.setPosition(8);
        caret.setPosition(12, QTextCursor::KeepAnchor);
        editor()->setTextCursor(caret);
        // Cleared last, so every later check of modified sees only what the command under test
        // did.
        t().documents().currentSlot().modified = false;
    }

    void focusEditor(bool editorFocused)
    {
        (editorFocused ? static_cast<QWidget *>(editor()) : m_elsewhere)->setFocus();
        // The focus change goes through the event loop, so the check waits for it instead of
        // testing at once.
        QTRY_VERIFY(editorFocused ? editor()->hasFocus() : m_elsewhere->hasFocus());
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<PrivateSettings>();
        m_table = std::make_unique<Table>();
        m_elsewhere = new QPushButton(QStringLiteral("jinde"), t().window->centralWidget());
        m_elsewhere->setFocusPolicy(Qt::StrongFocus);
        // Shown and made active because focus and key clicks only reach widgets of the active
        // window.
        t().window->show();
        QApplication::setActiveWindow(t().window.get());
        QVERIFY(QTest::qWaitForWindowActive(t().window.get()));
        clipboard()->setText(QStringLiteral("schránka"));
    }

    void cleanup()
    {
        // The table goes first, before the settings it was made with.
        m_table.reset();
        m_settings.reset();
    }

    void editMenuEnabling_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("cutCopyDelete");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("selectAll");

        QTest::newRow("editor, selection, text") << true << true << true << true << true << true;
        QTest::newRow("editor, no selection") << true << false << true << false << true << true;
        // A selection but only a picture on the clipboard: cut, copy and delete stay enabled,
        // paste does not.
        QTest::newRow("editor, picture on clipboard") << true << true << false << true << false << true;
        // With the focus away from the editor every edit entry is disabled, select all included.
        QTest::newRow("focus elsewhere") << false << true << true << false << false << false;
    }

    void editMenuEnabling()
    {
        QFETCH(bool, focused);
        QFETCH(bool, selected);
        QFETCH(bool, text);
        selectSpring();
        // Moving the caret to the end drops the selection.
        if (!selected)
            editor()->moveCursor(QTextCursor::End);
        if (!text)
            putPictureOnClipboard();
        focusEditor(focused);

        // Emitting the signal runs the enabling update without opening the menu.
        emit t().menu().edit->aboutToShow();
        MainMenu &m = t().menu();
        QTEST(m.Cut1->isEnabled(), "cutCopyDelete");
        QTEST(m.Copy1->isEnabled(), "cutCopyDelete");
        QTEST(m.Odstranit2->isEnabled(), "cutCopyDelete");
        QTEST(m.Paste1->isEnabled(), "paste");
        QTEST(m.Vybratve1->isEnabled(), "selectAll");
        QVERIFY(!m.Zrusit1->isEnabled());  // the consultation's own entry keeps its own rule
    }

    // The popup belongs to the editor: the focus does not count.
    void popupMenuEnabling_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("cutCopyDelete");
        QTest::addColumn<bool>("paste");

        QTest::newRow("selection, text") << true << true << true << true << true;
        QTest::newRow("no selection") << true << false << true << false << true;
        QTest::newRow("picture on clipboard") << true << true << false << true << false;
        // Unlike the main menu, the popup keeps cut, copy, delete and paste enabled while the
        // focus is elsewhere.
        QTest::newRow("focus elsewhere") << false << true << true << true << true;
    }

    void popupMenuEnabling()
    {
        QFETCH(bool, focused);
        QFETCH(bool, selected);
        QFETCH(bool, text);
        selectSpring();
        if (!selected)
            editor()->moveCursor(QTextCursor::End);
        if (!text)
            putPictureOnClipboard();
        focusEditor(focused);

        QVERIFY(popup());
        QCOMPARE(editor()->findChild<QMenu *>(QStringLiteral("PopupMenu1")), popup());
        // The popup has six actions, and the one at index 4 is a separator.
        QCOMPARE(popup()->actions().size(), 6);
        QVERIFY(popup()->actions().at(4)->isSeparator());
        emit popup()->aboutToShow();
        QTEST(popupEntry("Vyjmout1")->isEnabled(), "cutCopyDelete");
        QTEST(popupEntry("Kopirovat1")->isEnabled(), "cutCopyDelete");
        QTEST(popupEntry("Odstranit1")->isEnabled(), "cutCopyDelete");
        QTEST(popupEntry("Vlozit1")->isEnabled(), "paste");
        // Select all in the popup stays enabled in every row.
        QVERIFY(popupEntry("VybratVse1")->isEnabled());
    }

    void commands_data()
    {
        QTest::addColumn<Via>("via");
        QTest::addColumn<char>("command");  // x cut, c copy, d delete, a select all
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboardText");
        QTest::addColumn<bool>("modified");

        const QString kept = QStringLiteral("Otázka: jaro a léto");
        // Cutting or deleting "jaro" leaves two spaces where it stood.
        const QString cut = QStringLiteral("Otázka:  a léto");
        const QString spring = QStringLiteral("jaro");
        const QString before = QStringLiteral("schránka");
        QTest::newRow("cut, menu") << Via::MainMenu << 'x' << cut << spring << true;
        QTest::newRow("cut, popup") << Via::Popup << 'x' << cut << spring << true;
        QTest::newRow("cut, Ctrl+X") << Via::Keys << 'x' << cut << spring << true;
        QTest::newRow("copy, menu") << Via::MainMenu << 'c' << kept << spring << false;
        QTest::newRow("copy, Ctrl+C") << Via::Keys << 'c' << kept << spring << false;
        // Delete removes the selection without putting it on the clipboard, so the text from init
        // stays.
        QTest::newRow("delete, menu") << Via::MainMenu << 'd' << cut << before << true;
        QTest::newRow("delete, popup") << Via::Popup << 'd' << cut << before << true;
        QTest::newRow("select all, popup") << Via::Popup << 'a' << kept << before << false;
    }

    void commands()
    {
        QFETCH(Via, via);
        QFETCH(char, command);
        selectSpring();
        focusEditor(true);

        MainMenu &m = t().menu();
        if (via == Via::Keys) {
            // Only cut and copy rows use the keys, so the key is chosen from those two.
            QTest::keyClick(editor(), command == 'x' ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        } else {
            const bool main = via == Via::MainMenu;
            switch (command) {
            case 'x': (main ? m.Cut1 : popupEntry("Vyjmout1"))->trigger(); break;
            case 'c': (main ? m.Copy1 : popupEntry("Kopirovat1"))->trigger(); break;
            case 'd': (main ? m.Odstranit2 : popupEntry("Odstranit1"))->trigger(); break;
            case 'a': (main ? m.Vybratve1 : popupEntry("VybratVse1"))->trigger(); break;
            }
        }

        QTEST(editor()->toPlainText(), "text");
        QTEST(clipboard()->text(), "clipboardText");
        QTEST(modified(), "modified");
        if (command == 'a')
            QCOMPARE(editor()->textCursor().selectedText(), editor()->toPlainText());
        // Cut and copy leave plain text only, not the editor's colours.
        QCOMPARE(clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    }

    void pasteTakesPlainTextInEditorFont_data()
    {
        QTest::addColumn<Via>("via");
        QTest::newRow("menu") << Via::MainMenu;
        QTest::newRow("popup") << Via::Popup;
        QTest::newRow("Ctrl+V") << Via::Keys;
    }

    void pasteTakesPlainTextInEditorFont()
    {
        QFETCH(Via, via);
        selectSpring();
        focusEditor(true);
        // setMimeData gives the clipboard ownership of this object, so it is not deleted here.
        auto *formatted = new QMimeData;
        // The HTML carries bold, a font, a size and a colour; the plain text holds a no-break
        // space.
        formatted->setHtml(QStringLiteral("<b style=\"font-family:Courier; font-size:30pt; color:red\">zima</b>"
                                          "<p>a&nbsp;podzim</p>"));
        formatted->setText(QStringLiteral("zima\na\u00a0podzim"));
        formatted->setImageData(QImage(2, 2, QImage::Format_RGB32));
        clipboard()->setMimeData(formatted);

        if (via == Via::MainMenu)
            t().menu().Paste1->trigger();
        else if (via == Via::Popup)
            popupEntry("Vlozit1")->trigger();
        else
            QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(editor()->toPlainText(), QStringLiteral("Otázka: zima\na podzim a léto"));  // shown as plain text
        // toPlainText turns U+00A0 into an ordinary space, so the raw text shows that the pasted
        // no-break space is kept, once.
        QCOMPARE(editor()->document()->toRawText().count(QChar(0x00a0)), 1);
        QVERIFY(modified());
        // Every character pasted carries no format of its own, so it shows in the editor's font.
        for (QTextBlock block = editor()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                QVERIFY(!format.hasProperty(QTextFormat::FontWeight));
                QVERIFY(!format.hasProperty(QTextFormat::FontFamilies));
                QVERIFY(!format.hasProperty(QTextFormat::FontPointSize));
                QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
            }
        }
        // After the paste, the clipboard holds only the plain-text form; the HTML and the image
        // are gone.
        QCOMPARE(clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(clipboard()->text(), QStringLiteral("zima\na\u00a0podzim"));
        // The paste must leave Memo1 empty.
        QVERIFY(t().controls().Memo1->document()->isEmpty());
    }

    // The keys run the command only through the editor; a paste needs text to paste.
    void pasteWithoutTextLeavesClipboardAlone()
    {
        selectSpring();
        focusEditor(true);
        putPictureOnClipboard();
        QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor()->toPlainText(), QStringLiteral("Otázka: jaro a léto"));
        // The picture stays on the clipboard untouched.
        QVERIFY(clipboard()->mimeData()->hasImage());
        QVERIFY(!modified());
    }

    // Printing holds Memo1 while its job runs: the paste refuses and changes nothing.
    void pasteRefusesWhilePrinting()
    {
        selectSpring();
        // The queued answer confirms the print prompt, so the job starts.
        t().prompts.printAnswers.enqueue(true);
        t().menu().Tisk->trigger();
        // The job is still running when the trigger returns, so the paste below happens during it.
        QVERIFY(t().window->printJobRunning());
        const QString printed = t().controls().Memo1->toPlainText();
        auto *formatted = new QMimeData;
        formatted->setHtml(QStringLiteral("<b>zima</b>"));
        formatted->setText(QStringLiteral("zima"));
        clipboard()->setMimeData(formatted);
        focusEditor(true);

        QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);

        const QList<FakePrompts::Shown> refusal{
            {FakePrompts::Shown::Information, QStringLiteral("Text nelze vložit, protože probíhá tisk.")}};
        // Exactly one information prompt is expected, with this text.
        QCOMPARE(t().prompts.shown, refusal);
        QCOMPARE(editor()->toPlainText(), QStringLiteral("Otázka: jaro a léto"));
        QVERIFY(!modified());
        QVERIFY(clipboard()->mimeData()->hasHtml());
        QCOMPARE(t().controls().Memo1->toPlainText(), printed);
        // Pumps events so the job can finish before cleanup destroys the table; the 1000-turn
        // limit keeps a stuck job from hanging the test.
        for (int turns = 0; t().window->printJobRunning() && turns < 1000; ++turns)
            QCoreApplication::processEvents();
    }

    void nothingHappensWithFocusElsewhere_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Ctrl+X") << QKeyCombination(Qt::ControlModifier, Qt::Key_X) << QStringLiteral("Cut1");
        QTest::newRow("Ctrl+C") << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << QStringLiteral("Copy1");
        QTest::newRow("Ctrl+V") << QKeyCombination(Qt::ControlModifier, Qt::Key_V) << QStringLiteral("Paste1");
        QTest::newRow("Od&stranit") << QKeyCombination() << QStringLiteral("Odstranit2");
        QTest::newRow("Vybr&at vše") << QKeyCombination() << QStringLiteral("Vybratve1");
    }

    void nothingHappensWithFocusElsewhere()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, entry);
        selectSpring();
        focusEditor(false);
        QAction *action = t().window->findChild<QAction *>(entry);
        // The entry must exist and be enabled, otherwise a trigger could not reach it.
        QVERIFY(action && action->isEnabled());
        QSignalSpy triggered(action, &QAction::triggered);

        if (key.key() != Qt::Key_unknown)
            QTest::keyClick(m_elsewhere, key.key(), key.keyboardModifiers());
        else
            action->trigger();

        QCOMPARE(triggered.count(), 1);  // the entry was reached, and its command did nothing
        QCOMPARE(editor()->toPlainText(), QStringLiteral("Otázka: jaro a léto"));
        QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("jaro"));
        QCOMPARE(clipboard()->text(), QStringLiteral("schránka"));
        QVERIFY(!modified());
    }

    // The popup opens once the right button is up, so the release still reaches the editor.
    void rightClickOpensPopupAndMarksModified()
    {
        selectSpring();
        focusEditor(true);
        QWidget *surface = editor()->viewport();
        const QPoint at(20, 20);
        QTest::mousePress(surface, Qt::RightButton, {}, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
        QApplication::sendEvent(surface, &request);
        // While the right button is still down, the context-menu request does not open the popup.
        QVERIFY(!popup()->isVisible());

        QTest::mouseRelease(surface, Qt::RightButton, {}, at);
        QVERIFY(popup()->isVisible());
        QVERIFY(popupEntry("Vyjmout1")->isEnabled());
        // Opening the popup by mouse marks the document modified even though its text is
        // unchanged.
        QVERIFY(modified());
        // Hidden so the popup does not stay open into the next test.
        popup()->hide();
    }

    void menuKeyOpensPopupAtOnce()
    {
        focusEditor(true);
        // A keyboard request has no button release to wait for, so the popup opens at once.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), editor()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(editor(), &request);
        QVERIFY(popup()->isVisible());
        popup()->hide();
    }
};

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
