// The user guide embedded under ":/help": strict pages that the text browser shows as written,
// with every link, anchor and picture in place.

#include "journal/journalwindow.h"
#include "mainwindow/tablekeys.h"
#include "tests/about/guidekeys.h"
#include "tests/mainwindow/tablefixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Resource prefix for every guide file; the browser tests load the same files as "qrc:/help/" plus
// the page name.
const QString Root = QStringLiteral(":/help");
// Every page except this one must link back to it, and every page must be reachable from its
// links.
const QString ContentsPage = QStringLiteral("index.html");
// Each page must link exactly this one stylesheet, and it counts as used even though no picture
// names it.
const QString StyleSheet = QStringLiteral("styl.css");

// Elements the text browser renders; anything else would be shown as plain text or dropped.
const QSet<QString> &renderedElements()
{
    // Built once on the first call; readPage records any start element missing from this set as a
    // fault.
    static const QSet<QString> names{
        "html", "head", "meta", "title", "link", "body", "h1", "h2", "h3", "p", "a", "b", "i", "em",
        "strong", "code", "kbd", "pre", "ul", "ol", "li", "dl", "dt", "dd", "table", "tr", "th", "td",
        "img", "br", "span"};
    return names;
}

// The raw attribute strings of one <img>; an absent attribute reads as an empty string, so an
// empty width or height means none was stated.
struct Picture {
    QString source;
    QString alt;
    QString width;
    QString height;
};

// What one page holds, read as strict XML.
struct Page {
    // Empty when the reader reached the end without an error; otherwise it holds the page name,
    // line and message.
    QString parseError;
    QString title;
    QString charset;
    QStringList stylesheets;
    QStringList links;
    QList<Picture> pictures;
    // Every id on any element, plus every name on an <a>; these are the targets that "#anchor"
    // links are checked against.
    QSet<QString> anchors;
    QStringList faults;  // elements and attributes the guide does not use
};

// Reads a file under Root; a file that cannot be opened yields an empty byte array rather than an
// error.
QByteArray embedded(const QString &name)
{
    QFile file(QDir(Root).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names of the files directly under Root whose name ends with the suffix, sorted by name, e.g.
// "*.html" for the pages.
QStringList files(const QString &suffix)
{
    QStringList names = QDir(Root).entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
    return names;
}

// Takes everything after the first "charset=", found case-insensitively, then trims and lowercases
// it: "text/html; charset=UTF-8" gives "utf-8". Anything written after the value stays in the
// result, and no "charset=" gives an empty string.
QString charsetOf(const QString &content)
{
    const qsizetype at = content.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : content.mid(at + 8).trimmed().toLower();
}

// A reference must stay inside the guide: no scheme, no absolute path.
bool isRelative(const QString &reference)
{
    const QUrl url(reference);
    return url.isRelative() && !reference.startsWith(u'/') && !reference.isEmpty();
}

// One pass over the page's start elements: the checks for unknown elements, style attributes, "on"
// attributes and ids apply to every element, and then the element's own data is captured by its
// name.
Page readPage(const QString &name)
{
    Page page;
    QXmlStreamReader xml(embedded(name));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString element = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!renderedElements().contains(element))
            page.faults << QStringLiteral("element <%1>").arg(element);
        if (attributes.hasAttribute(QLatin1String("style")))
            page.faults << QStringLiteral("style attribute on <%1>").arg(element);
        for (const QXmlStreamAttribute &attribute : attributes) {
            // Any attribute whose name begins with "on" is reported, e.g. onclick.
            if (attribute.name().startsWith(u"on"))
                page.faults << QStringLiteral("script attribute %1").arg(attribute.name());
        }
        if (attributes.hasAttribute(QLatin1String("id")))
            page.anchors << attributes.value(QLatin1String("id")).toString();

        if (element == u"title") {
            // readElementText consumes the title's text and its end tag; simplified collapses runs
            // of whitespace, so a title broken over several lines compares as one line.
            page.title = xml.readElementText().simplified();
        } else if (element == u"meta" && attributes.value(QLatin1String("http-equiv")).compare(u"Content-Type", Qt::CaseInsensitive) == 0) {
            page.charset = charsetOf(attributes.value(QLatin1String("content")).toString());
        } else if (element == u"link" && attributes.value(QLatin1String("rel")) == u"stylesheet") {
            page.stylesheets << attributes.value(QLatin1String("href")).toString();
        } else if (element == u"a") {
            if (attributes.hasAttribute(QLatin1String("name")))
                page.anchors << attributes.value(QLatin1String("name")).toString();
            if (attributes.hasAttribute(QLatin1String("href")))
                page.links << attributes.value(QLatin1String("href")).toString();
        } else if (element == u"img") {
            page.pictures << Picture{attributes.value(QLatin1String("src")).toString(), attributes.value(QLatin1String("alt")).toString(),
                                     attributes.value(QLatin1String("width")).toString(), attributes.value(QLatin1String("height")).toString()};
        }
    }
    // The reader stops at its first error, so a page that fails to parse may hold only the data
    // read before that point.
    if (xml.hasError())
        page.parseError = QStringLiteral("%1, line %2: %3").arg(name).arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

const QHash<QString, Page> &allPages()
{
    // Parsed once per run, on the first call, and shared by every test; keyed by file name.
    static const QHash<QString, Page> pages = [] {
        QHash<QString, Page> result;
        for (const QString &name : files(QStringLiteral(".html")))
            result.insert(name, readPage(name));
        return result;
    }();
    return pages;
}

// The anchors the text browser knows in a shown document: these are what "#name" can reach.
QSet<QString> shownAnchors(const QTextDocument &document)
{
    QSet<QString> anchors;
    // Walks every block and every fragment in it, and collects the anchor names that the browser
    // attached to the fragments' character formats.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString &name : it.fragment().charFormat().anchorNames())
                anchors << name;
        }
    }
    return anchors;
}

// Image fragments carry an image format whose name is the src as the browser keeps it; one entry
// is added for each image shown.
QStringList shownImages(const QTextDocument &document)
{
    QStringList images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images << format.toImageFormat().name();
        }
    }
    return images;
}


// Reads the keys in the table with id "klavesy" on the shortcut page; error is set when the table
// is missing or the page does not parse, as the keysInGuideTable rows show.
QStringList guideTableKeys(QString *error)
{
    return ::keysInGuideTable(embedded(QStringLiteral("klavesy.html")), u"klavesy", error);
}

QString portable(QKeyCombination key)
{
    // E.g. Ctrl with F1 gives "Ctrl+F1", the form the guide's table is compared in.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// The menu bar's own keys: Alt and a menu's underlined letter, and every item's shortcut.
QStringList menuKeys(const QList<QAction *> &actions, bool menuBar)
{
    // Menu-bar entries give Alt plus their underlined letter; items anywhere give their shortcuts.
    // Submenus recurse with menuBar false, so underlined letters inside menus are not collected.
    QStringList keys;
    for (const QAction *action : actions) {
        if (menuBar && !QKeySequence::mnemonic(action->text()).isEmpty())
            keys << QKeySequence::mnemonic(action->text()).toString(QKeySequence::PortableText);
        for (const QKeySequence &shortcut : action->shortcuts())
            keys << shortcut.toString(QKeySequence::PortableText);
        if (action->menu())
            keys << menuKeys(action->menu()->actions(), false);
    }
    return keys;
}

// What a released key makes the window's keys do, as their signals tell; empty when nothing.
QString commandOf(TableKeys &keys, QKeyCombination key)
{
    // One spy for each signal that TableKeys declares itself: methodOffset skips the inherited
    // QObject signals. The spies exist before the event is sent, so they record what the release
    // emits.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject &meta = TableKeys::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&keys, meta.method(i)));
    }
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    // A key that keyReleased does not handle gives an empty string.
    if (!keys.keyReleased(&release))
        return QString();
    QStringList command;
    for (const auto &spy : spies) {
        for (const QList<QVariant> &arguments : *spy) {
            QStringList values;
            for (const QVariant &argument : arguments)
                values << argument.toString();
            // Each emission becomes the signal's signature followed by its arguments joined by
            // commas, and emissions are joined by ';' in signal order, so equal strings mean the
            // same signals with the same arguments. A handled key that emits nothing also gives an
            // empty string and counts as doing nothing.
            command << QString::fromLatin1(spy->signal()) + values.join(u',');
        }
    }
    return command.join(u';');
}

// The main window's own keys, each with a modifier only when that changes what the key does:
// Shift or Alt with F1 does what F1 does, so the table names F1 alone.
QStringList tableKeys()
{
    QWidget window;
    TableKeys keys(&window);
    // Only these keys, with the F-keys, digits and letters added below, are probed; a key outside
    // this list is not found even if TableKeys answers it.
    QList<Qt::Key> candidates{Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                              Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Pause, Qt::Key_Print, Qt::Key_Home,
                              Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Menu};
    // F1 to F24, 0 to 9 and A to Z are consecutive in Qt::Key, so each range can be walked by
    // number.
    for (int key = Qt::Key_F1; key <= Qt::Key_F24; ++key)
        candidates << Qt::Key(key);
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        candidates << Qt::Key(key);
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        candidates << Qt::Key(key);

    QStringList handled;
    for (const Qt::Key key : candidates) {
        const QString plain = commandOf(keys, key);
        if (!plain.isEmpty())
            handled << portable(key);
        // Each modifier is tried alone, never in pairs. A modified key is kept when it does
        // something different from the plain key: with F1 and Shift+F1 alike only "F1" is listed,
        // while a Ctrl+F1 that differs adds "Ctrl+F1". A modified key whose plain key does nothing
        // is always kept.
        for (const Qt::Modifier modifier : {Qt::SHIFT, Qt::CTRL, Qt::ALT}) {
            const QString command = commandOf(keys, modifier | key);
            if (!command.isEmpty() && command != plain)
                handled << portable(modifier | key);
        }
    }
    return handled;
}

} // namespace

// Checks the embedded guide as XML and in a QTextBrowser, its links, anchors and pictures, and
// that its shortcut table covers the keys the program answers.
class TestGuide : public QObject {
    Q_OBJECT

    // One row for each page of the guide.
    static void pageRows();

private slots:
    void guideIsEmbedded();
    // Both data functions share pageRows, so the two checks run once for each page.
    void pageIsStrictAndSelfContained_data() { pageRows(); }
    void pageIsStrictAndSelfContained();
    void pageShowsInTheTextBrowser_data() { pageRows(); }
    void pageShowsInTheTextBrowser();
    void linksAndAnchorsResolve();
    void picturesResolve();
    void contentsReachEveryPageAndEveryPageReturns();
    void everyEmbeddedFileIsUsed();
    void keysInGuideTable_data();
    void keysInGuideTable();
    void shortcutTableListsTheProgramsKeys();
    void shortcutTableListsEveryKeyOfTheMainWindow();
    void shortcutTableListsTheJournalWindowsKeys();
};

void TestGuide::guideIsEmbedded()
{
    QVERIFY(QFileInfo::exists(QDir(Root).filePath(ContentsPage)));
    QVERIFY(QFileInfo::exists(QDir(Root).filePath(StyleSheet)));
    // The failure message shows how many pages were found.
    QVERIFY2(allPages().size() >= 10, qPrintable(QString::number(allPages().size())));
}

void TestGuide::pageRows()
{
    QTest::addColumn<QString>("name");
    // Row names are the file names, in the sorted order that files returns.
    for (const QString &name : files(QStringLiteral(".html")))
        QTest::newRow(qPrintable(name)) << name;
}

void TestGuide::pageIsStrictAndSelfContained()
{
    QFETCH(QString, name);
    const Page &page = allPages()[name];
    QVERIFY2(page.parseError.isEmpty(), qPrintable(page.parseError));
    QVERIFY2(page.faults.isEmpty(), qPrintable(page.faults.join(QStringLiteral("; "))));
    QVERIFY(!page.title.isEmpty());
    QCOMPARE(page.charset, QStringLiteral("utf-8"));
    // Exactly one stylesheet link, written exactly as the name: "./styl.css" or a second link
    // fails.
    QCOMPARE(page.stylesheets, QStringList{StyleSheet});
    for (const QString &link : page.links)
        QVERIFY2(isRelative(link), qPrintable(link));
    for (const Picture &picture : page.pictures)
        QVERIFY2(isRelative(picture.source), qPrintable(picture.source));
}

void TestGuide::pageShowsInTheTextBrowser()
{
    QFETCH(QString, name);
    QTextBrowser browser;
    // Loaded through a qrc URL, so the page's relative references resolve against ":/help/".
    browser.setSource(QUrl(QStringLiteral("qrc:/help/") + name));
    const QTextDocument &document = *browser.document();

    // The title comes through the page's own charset, so a wrong encoding shows here.
    QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle), allPages()[name].title);
    // More than 200 characters after collapsing whitespace, so a page that shows almost nothing
    // fails.
    QVERIFY(document.toPlainText().simplified().size() > 200);

    // The stylesheet was found and applied: the heading has the guide's colour.
    QTextBlock heading = document.begin();
    // Finds the first block with heading level 1; none at all fails on the next line.
    while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
        heading = heading.next();
    QVERIFY2(heading.isValid(), "no <h1>");
    // Compares the first fragment's text colour with a fixed colour, which only the stylesheet is
    // expected to give the heading.
    QCOMPARE(heading.begin().fragment().charFormat().foreground().color(), QColor(0x7a, 0x1e, 0x12));

    // Every picture the browser shows, it can load.
    const QStringList images = shownImages(document);
    // As many image fragments as <img> elements were read from the XML.
    QCOMPARE(images.size(), allPages()[name].pictures.size());
    for (const QString &image : images) {
        // loadResource may return a QImage or raw bytes; both forms are tried before the image
        // counts as failed.
        const QVariant loaded = browser.loadResource(QTextDocument::ImageResource, QUrl(image));
        QImage picture = loaded.value<QImage>();
        if (picture.isNull())
            picture.loadFromData(loaded.toByteArray());
        QVERIFY2(!picture.isNull(), qPrintable(image));
    }
}

void TestGuide::linksAndAnchorsResolve()
{
    QHash<QString, QSet<QString>> shown;  // the anchors the browser sees, by page
    // A first pass shows every page so that the links below can be checked against what the
    // browser really made anchors of.
    for (const QString &name : allPages().keys()) {
        QTextBrowser browser;
        browser.setSource(QUrl(QStringLiteral("qrc:/help/") + name));
        shown.insert(name, shownAnchors(*browser.document()));
    }

    for (auto page = allPages().cbegin(); page != allPages().cend(); ++page) {
        for (const QString &link : page->links) {
            // "a.html#x" splits into "a.html" and "x"; "#x" has no file and points at the page
            // itself; "a.html" has no anchor. Everything after the first '#' is the anchor.
            const QString file = link.section(u'#', 0, 0);
            const QString anchor = link.section(u'#', 1);
            const QString target = file.isEmpty() ? page.key() : file;
            const QString where = page.key() + QStringLiteral(" -> ") + link;
            QVERIFY2(allPages().contains(target), qPrintable(where));
            if (anchor.isEmpty())
                continue;
            // An anchor must exist both in the XML and in the browser's document, because an id in
            // the markup need not become an anchor the browser can scroll to.
            QVERIFY2(allPages()[target].anchors.contains(anchor), qPrintable(where));
            QVERIFY2(shown[target].contains(anchor), qPrintable(where + QStringLiteral(" (not an anchor the browser finds)")));
        }
    }
}

void TestGuide::picturesResolve()
{
    for (auto page = allPages().cbegin(); page != allPages().cend(); ++page) {
        for (const Picture &picture : page->pictures) {
            const QString where = page.key() + QStringLiteral(": ") + picture.source;
            // The source is taken relative to Root: "a.png" is loaded from ":/help/a.png".
            const QImage image(QDir(Root).filePath(picture.source));
            QVERIFY2(!image.isNull(), qPrintable(where));
            QVERIFY2(!picture.alt.isNull(), qPrintable(where + QStringLiteral(" has no alt")));
            // A stated size that no longer matches the picture would squeeze it.
            if (!picture.width.isEmpty())
                QVERIFY2(picture.width.toInt() == image.width(), qPrintable(where + QStringLiteral(" width")));
            if (!picture.height.isEmpty())
                QVERIFY2(picture.height.toInt() == image.height(), qPrintable(where + QStringLiteral(" height")));
        }
    }
}

void TestGuide::contentsReachEveryPageAndEveryPageReturns()
{
    QSet<QString> listed;
    // Only the file part of each contents link counts, so "page.html#part" lists page.html.
    for (const QString &link : allPages()[ContentsPage].links)
        listed << link.section(u'#', 0, 0);
    for (auto page = allPages().cbegin(); page != allPages().cend(); ++page) {
        if (page.key() == ContentsPage)
            continue;
        QVERIFY2(listed.contains(page.key()), qPrintable(page.key() + QStringLiteral(" is missing from the contents")));
        // The page must link "index.html" exactly; a link with an anchor, such as
        // "index.html#top", does not count.
        QVERIFY2(page->links.contains(ContentsPage), qPrintable(page.key() + QStringLiteral(" has no way back to the contents")));
    }
}

void TestGuide::everyEmbeddedFileIsUsed()
{
    // Starts with the stylesheet, then adds every page and every picture source as written.
    QSet<QString> used{StyleSheet};
    for (auto page = allPages().cbegin(); page != allPages().cend(); ++page) {
        used << page.key();
        for (const Picture &picture : page->pictures)
            used << picture.source;
    }
    // Only files directly under Root are listed, and each must match a page, a picture source or
    // the stylesheet by name.
    for (const QString &file : QDir(Root).entryList(QDir::Files))
        QVERIFY2(used.contains(file), qPrintable(file + QStringLiteral(" is embedded but no page shows it")));
}

void TestGuide::keysInGuideTable_data()
{
    // Exercises the table parser on small pages: the keys expected, in order, and whether an error
    // is expected.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("fails");

    // Several keys in one cell each count, in document order, and the spaces around " Ctrl+F2 "
    // are trimmed.
    QTest::newRow("keys in order, one or more a cell")
        << QByteArray("<html><body><table id='k'><tr><td><kbd>F1</kbd></td></tr>"
                      "<tr><td><kbd>Ctrl+F1</kbd>, <kbd> Ctrl+F2 </kbd></td></tr></table></body></html>")
        << QStringList{"F1", "Ctrl+F1", "Ctrl+F2"} << false;
    QTest::newRow("keys outside the table do not count")
        << QByteArray("<body><p><kbd>F3</kbd></p><table id='x'><tr><td><kbd>F4</kbd></td></tr></table>"
                      "<table id='k'><tr><td><kbd>Esc</kbd></td></tr></table><p><kbd>Tab</kbd></p></body>")
        << QStringList{"Esc"} << false;
    // Keys in a table nested in the table count; reading stops at the outer table's end, so F7
    // after it is left out.
    QTest::newRow("a table inside the table counts, up to the outer end")
        << QByteArray("<body><table id='k'><tr><td><table><tr><td><kbd>F5</kbd></td></tr></table>"
                      "<kbd>F6</kbd></td></tr></table><kbd>F7</kbd></body>")
        << QStringList{"F5", "F6"} << false;
    QTest::newRow("no such table") << QByteArray("<body><table id='x'><tr><td><kbd>F8</kbd></td></tr></table></body>")
                                   << QStringList() << true;
    // An unclosed <kbd> makes the page fail to parse: no keys and an error.
    QTest::newRow("malformed page") << QByteArray("<body><table id='k'><tr><td><kbd>F9</td></tr></table></body>")
                                    << QStringList() << true;
}

void TestGuide::keysInGuideTable()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, keys);
    QFETCH(bool, fails);
    QString error;
    QCOMPARE(::keysInGuideTable(page, u"k", &error), keys);
    // error is set exactly when the row expects a failure.
    QCOMPARE(!error.isEmpty(), fails);
}

void TestGuide::shortcutTableListsTheProgramsKeys()
{
    QString error;
    const QStringList keys = ::keysInGuideTable(embedded(QStringLiteral("klavesy.html")), u"klavesy", &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Each entry is one key in the form the program's shortcuts print themselves in.
    for (const QString &key : keys) {
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        // A key must parse to a single key and print back unchanged, so "ctrl+f1" or "Control+F1"
        // fails the round trip.
        QVERIFY2(sequence.count() == 1 && sequence.toString(QKeySequence::PortableText) == key, qPrintable(key));
    }

    // The keys the main window answers itself, the coin buttons' and the menus' access keys.
    QStringList expected{"F9", "F12", "Esc", "Tab", "Alt+1", "Alt+2", "Alt+3", "Ctrl+X", "Ctrl+C", "Ctrl+V",
                         "Alt+S", "Alt+P", "Alt+N", "Alt+B", "Alt+O", "Alt+V", "Enter"};
    // Adds F1 to F8, plain and with Ctrl, to the fixed list.
    for (int f = 1; f <= 8; ++f)
        expected << QStringLiteral("F%1").arg(f) << QStringLiteral("Ctrl+F%1").arg(f);
    for (const QString &key : expected)
        QVERIFY2(keys.contains(key), qPrintable(key + QStringLiteral(" is missing from the table")));
}

// Taken from the program itself, so a shortcut or a key added later cannot miss the table.
void TestGuide::shortcutTableListsEveryKeyOfTheMainWindow()
{
    QString error;
    const QStringList listed = guideTableKeys(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    PrivateSettings settings;
    Table t;
    // Harvested from the real menu bar of a window built by Table.
    const QStringList menu = menuKeys(t.window->menuBar()->actions(), true);
    // Sanity checks, so that an empty harvest cannot pass the loop below without checking
    // anything.
    QVERIFY(menu.contains(QStringLiteral("Alt+S")) && menu.contains(QStringLiteral("Ctrl+C")));
    const QStringList table = tableKeys();
    QVERIFY(table.contains(QStringLiteral("F1")) && table.contains(QStringLiteral("Ctrl+F1")));

    // Every key the program answers must be in the table; keys in the table that the program does
    // not answer are not checked.
    for (const QString &key : menu + table)
        QVERIFY2(listed.contains(key), qPrintable(key + QStringLiteral(" is missing from the table")));
}

// The journal window's underlined letters, taken from the window the main window makes, so that a
// letter changed or added there cannot leave the table behind.
void TestGuide::shortcutTableListsTheJournalWindowsKeys()
{
    QString error;
    const QStringList listed = guideTableKeys(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    PrivateSettings settings;
    Table t;
    const QWidget *journal = &t.window->journal();
    QStringList captions;
    // Buttons, labels with a buddy and tab texts are the captions whose underlined letters act in
    // the window; a label without a buddy is skipped.
    for (const QAbstractButton *button : journal->findChildren<QAbstractButton *>())
        captions << button->text();
    for (const QLabel *label : journal->findChildren<QLabel *>()) {
        if (label->buddy())
            captions << label->text();
    }
    for (const QTabBar *tabs : journal->findChildren<QTabBar *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    }
    QStringList keys;
    for (const QString &caption : captions) {
        // Alt plus the letter after '&'; a caption without one gives an empty sequence and is
        // skipped.
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        if (!mnemonic.isEmpty())
            keys << mnemonic.toString(QKeySequence::PortableText);
    }
    // The filter's label, a tick, a tab and a button at the least.
    QVERIFY2(keys.contains(QStringLiteral("Alt+H")) && keys.contains(QStringLiteral("Alt+D")) && keys.contains(QStringLiteral("Alt+K"))
                 && keys.contains(QStringLiteral("Alt+T")),
             qPrintable(keys.join(u' ')));
    for (const QString &key : keys)
        QVERIFY2(listed.contains(key), qPrintable(key + QStringLiteral(" of the journal window is missing from the table")));
}

// QTEST_MAIN creates the application object that the windows and text browsers need.
QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
