/*
 * Tests the plain-text document path, from file bytes to a QTextDocument and back. The bytes are
 * code page 1250 with any style of line break and may arrive in pieces of any size. A decoder
 * records how the lines were broken, and a filler strips the hexagram marker before it fills the
 * document. Writing puts the marker and the recorded line breaks back. The rest runs a QTextEdit
 * with a plain document and its PlainTextLayout. It checks that the editor paints exactly as Qt's
 * own layout does, that only what is shown gets shaped, and that caret, clicks and edits agree
 * with the wrapped lines.
 */
#include "documents/documenttext.h"
#include "documents/hexagrammarker.h"
#include "documents/plaindocument.h"
#include "documents/plaintextlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

// Registered so that LineBreaks can be a data column.
Q_DECLARE_METATYPE(LineBreaks)

namespace {

QFont editorFont()
{
    // Text is wrapped by pixel width, so a fixed family and a pixel size keep line counts and
    // screenshots from depending on the system's default font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    return font;
}

// An editor showing a plain document, as the document windows show one.
struct Shown {
    // Declared before the document, so it is destroyed after it.
    QTextEdit edit;
    // The test owns the document; QTextEdit::setDocument does not take ownership of a document it
    // is not the parent of.
    std::unique_ptr<QTextDocument> document;

    explicit Shown(const QStringList &lines, QSize size = QSize(320, 240))
    {
        edit.setFont(editorFont());
        edit.setLineWrapMode(QTextEdit::WidgetWidth);
        edit.resize(size);
        // The document is built with the editor's font and text option, so it lays out like the
        // editor's own document.
        document = newPlainDocument(edit.font(), edit.document()->defaultTextOption());
        setDocumentLines(*document, lines);
        edit.setDocument(document.get());
    }
    // The body runs before the members are destroyed. Detaching here keeps the editor from holding
    // the document while the unique_ptr deletes it.
    ~Shown() { edit.setDocument(nullptr); }

    // The cast holds only for documents from newPlainDocument, which is how every Shown gets its
    // document.
    const PlainTextLayout &layout() const { return *static_cast<PlainTextLayout *>(document->documentLayout()); }
};

// Each line gets its index in place of %1, so no two lines are the same.
QStringList numberedLines(int count, const QString &text)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << text.arg(i);
    return lines;
}

// The paragraph is long enough to wrap several times in an editor 320 pixels wide.
const QString Paragraph = QStringLiteral("Nebe nad zemí, tvořivá síla %1 se pohybuje bez ustání a ušlechtilý člověk "
                                          "z ní bere sílu, aby sám sebe činil silným a neúnavným.");

} // namespace

class TestPlainDocument : public QObject {
    Q_OBJECT

private slots:
    // The tables give what Qt's converter gives, both ways, for every byte.
    void codePageAsQtConvertsIt()
    {
        // All 256 byte values, so the whole table is compared at once.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString expected = QStringDecoder("windows-1250").decode(all);
        QCOMPARE(fromCodePage1250(all), expected);

        QByteArray back;
        MissingCharacters missing;
        // Every character decoded from a byte must encode back to that byte, with nothing reported
        // missing.
        appendCodePage1250(back, expected, &missing);
        QCOMPARE(back, all);
        QCOMPARE(back, QByteArray(QStringEncoder("windows-1250").encode(expected)));
        QVERIFY(missing.isEmpty());
    }

    void charactersTheCodePageLacks()
    {
        // The encoder appends after the existing "x" and does not replace it.
        QByteArray bytes("x");
        MissingCharacters missing;
        appendCodePage1250(bytes, QStringLiteral("Jin☯ a 😀, ☯ a € a ") + QChar(0xd800), &missing);
        // Each character the code page lacks becomes one '?'. That includes the two-unit emoji and
        // the lone surrogate. The euro sign exists in the code page and is written as byte 0x80.
        QCOMPARE(bytes, QByteArray("xJin? a ?, ? a \x80 a ?"));
        // The missing characters are listed once each, in order of first appearance, though ☯
        // occurs twice.
        QCOMPARE(missing.characters(), QStringLiteral("☯😀") + QChar(0xd800));
    }

    // The file's text comes in pieces of any size; where the pieces end changes nothing, not
    // even between the CR and the LF of one line break.
    void decodingInPieces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LineBreaks>("breaks");
        QTest::addColumn<bool>("endedAtZero");
        // The default LineBreaks is CR LF with a break after the last line. The other values give
        // the break text and whether the last line ended with a break.
        const LineBreaks crLf;
        const LineBreaks lf{"\n", true};
        const LineBreaks cr{"\r", true};
        const LineBreaks open{"\r\n", false};
        QTest::newRow("empty") << QByteArray() << QString() << crLf << false;
        // A break after the last line leaves no trailing "\n" in the text. The "\n\n" in the
        // middle keeps the empty line.
        QTest::newRow("CR LF") << QByteArray("ko\xf2\r\n\r\nb\r\n") << QStringLiteral("koň\n\nb") << crLf << false;
        QTest::newRow("LF") << QByteArray("a\n\nb\n") << QStringLiteral("a\n\nb") << lf << false;
        QTest::newRow("CR") << QByteArray("a\r\rb\r") << QStringLiteral("a\n\nb") << cr << false;
        QTest::newRow("no break after the last line") << QByteArray("a\r\nb") << QStringLiteral("a\nb") << open << false;
        // CR, LF and CR LF each end a line. When they are mixed, the recorded style is CR LF.
        QTest::newRow("mixed: written with CR LF") << QByteArray("a\nb\r\nc\rd") << QStringLiteral("a\nb\nc\nd")
                                                   << LineBreaks{"\r\n", false} << false;
        // LF followed by CR is not one break read backwards. It is two breaks with an empty line
        // between them.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringLiteral("a\n\nb")
                                             << LineBreaks{"\r\n", false} << false;
        // A single CR LF is one empty line, which decodes to empty text with the default breaks.
        QTest::newRow("one empty line") << QByteArray("\r\n") << QString() << crLf << false;
        // Byte 0 ends the text and the rest is dropped. "b" had no break after it, so the second
        // field is false.
        QTest::newRow("byte 0") << QByteArray("a\r\nb\0c\r\n", 8) << QStringLiteral("a\nb") << open << true;
        // If byte 0 comes right after a break, that break still counts as ending the last line.
        QTest::newRow("byte 0 after a break") << QByteArray("a\r\n\0c", 5) << QStringLiteral("a") << crLf << true;
    }

    void decodingInPieces()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(LineBreaks, breaks);
        QFETCH(bool, endedAtZero);
        // Every split point from 0 to the full size is tried, including the one between a CR and
        // its LF.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            DocumentTextDecoder decoder;
            QString decoded = decoder.decode(QByteArrayView(bytes).first(cut));
            // The second piece continues the decoder's state. A CR at the end of the first piece
            // and an LF at the start of the second must make one break.
            decoded += decoder.decode(QByteArrayView(bytes).sliced(cut));
            QCOMPARE(decoded, text);
            QCOMPARE(decoder.lineBreaks(), breaks);
            QCOMPARE(decoder.endedAtZero(), endedAtZero);
        }
        // Feeding the bytes one at a time is the finest split. Every CR LF is then cut in two.
        DocumentTextDecoder byteByByte;
        QString decoded;
        for (const char b : bytes)
            decoded += byteByByte.decode(QByteArrayView(&b, 1));
        QCOMPARE(decoded, text);
        QCOMPARE(byteByByte.lineBreaks(), breaks);
    }

    // Filled from a file's bytes and written back, a document gives the same bytes; only a
    // marker that is broken leaves it.
    void fillingAndWritingBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QByteArray>("written");
        // Code-page bytes with CR LF breaks come back byte for byte.
        QTest::newRow("text") << QByteArray("Ot\xe1zka\r\n\r\nV\xfdklad\r\n") << QStringList{"Otázka", "", "Výklad"} << ""
                              << QByteArray("Ot\xe1zka\r\n\r\nV\xfdklad\r\n");
        // The marker is not a document line, yet it is written back first with the file's LF
        // breaks.
        QTest::newRow("marker") << QByteArray("CHHEX:978678\nOtazka\n") << QStringList{"Otazka"} << "978678"
                                << QByteArray("CHHEX:978678\nOtazka\n");
        // The words before the tag are not kept. The file had no break after its only line, so the
        // marker is written back without one.
        QTest::newRow("marker in words") << QByteArray("slova CHHEX:666666") << QStringList() << "666666"
                                         << QByteArray("CHHEX:666666");
        // A broken tag takes its line with it, and nothing is written in its place.
        QTest::newRow("broken marker") << QByteArray("CHHEX:97867\r\nOtazka\r\n") << QStringList{"Otazka"} << ""
                                       << QByteArray("Otazka\r\n");
        // Without the full CHHEX: prefix the line is plain text and stays.
        QTest::newRow("no marker") << QByteArray("CHHE:978678\r\n") << QStringList{"CHHE:978678"} << ""
                                   << QByteArray("CHHE:978678\r\n");
    }

    void fillingAndWritingBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QFETCH(QString, figure);
        QFETCH(QByteArray, written);
        // Sizes of 1, 4 and the whole file. The slice below shortens the last piece with std::min.
        for (const qsizetype piece : {qsizetype(1), qsizetype(4), file.size()}) {
            QTextDocument document;
            PlainDocumentFiller filler(document);
            for (qsizetype at = 0; at < file.size(); at += piece)
                filler.append(QByteArrayView(file).sliced(at, std::min(piece, file.size() - at)));
            filler.finish();
            QCOMPARE(documentLines(document), lines);
            QCOMPARE(filler.figure(), figure.isEmpty() ? std::nullopt : Figure::fromDigits(figure));
            // Filling must leave no undo step, so the user cannot undo back to an empty document.
            QVERIFY(!document.isUndoAvailable());

            QByteArray bytes;
            MissingCharacters missing;
            const std::optional<QString> marker =
                filler.figure() ? std::optional(HexagramMarker::lineFor(*filler.figure())) : std::nullopt;
            appendDocumentBytes(bytes, document, marker, filler.lineBreaks(), missing);
            QCOMPARE(bytes, written);
        }
    }

    // Shift+Enter breaks a line inside a block; the document's lines and text break there too.
    void lineSeparatorBreaksALine()
    {
        QTextDocument document;
        // A QChar::LineSeparator, as Shift+Enter inserts, inside one block.
        setDocumentLines(document, {QStringLiteral("a"), QStringLiteral("b") + QChar(QChar::LineSeparator) + u'c'});
        QCOMPARE(documentLines(document), (QStringList{"a", "b", "c"}));
        QCOMPARE(documentText(document), QStringLiteral("a\nb\nc"));
        QByteArray bytes;
        MissingCharacters missing;
        appendDocumentBytes(bytes, document, std::nullopt, LineBreaks(), missing);
        // With default LineBreaks each line ends in CR LF, the last one included.
        QCOMPARE(bytes, QByteArray("a\r\nb\r\nc\r\n"));
        QVERIFY(missing.isEmpty());
    }

    void appendingLines()
    {
        QTextDocument document;
        // An empty string adds an empty line of its own.
        appendDocumentLines(document, {QStringLiteral("a"), QString()});
        QCOMPARE(documentLines(document), (QStringList{"a", ""}));
        // A second append starts after the empty line and does not join it.
        appendDocumentLines(document, {QStringLiteral("b")});
        QCOMPARE(documentLines(document), (QStringList{"a", "", "b"}));
    }

    // The editor looks the same with this layout as with Qt's own: same lines, same wrapping,
    // same selection.
    void paintsAsQtsOwnLayout()
    {
        // The lines include an empty line and one ending in a blank, both of which must paint like
        // Qt's.
        const QStringList lines{Paragraph.arg(1), QString(), QStringLiteral("Otázka: "), Paragraph.arg(2)};
        Shown plain(lines);
        QTextEdit reference;
        reference.setFont(editorFont());
        reference.resize(plain.edit.size());
        // The reference uses Qt's own layout through setPlainText on the same text.
        reference.setPlainText(lines.join(u'\n'));
        for (QTextEdit *edit : {&plain.edit, &reference}) {
            QTextCursor selection(edit->document());
            selection.setPosition(30);
            // Position 30 lies inside the first paragraph. The end lies in the third line, so the
            // selection crosses the empty line.
            selection.setPosition(int(lines[0].size()) + 5, QTextCursor::KeepAnchor);
            edit->setTextCursor(selection);
        }
        const QImage ours = plain.edit.grab().toImage();
        const QImage theirs = reference.grab().toImage();
        QCOMPARE(ours.size(), theirs.size());
        // The two screenshots must match pixel for pixel.
        QVERIFY(ours == theirs);
        // And there was something to compare: text in the text colour, the selection in its own.
        const QColor text = plain.edit.palette().color(QPalette::Text);
        const QColor highlight = plain.edit.palette().color(QPalette::Highlight);
        int textPixels = 0;
        int selectedPixels = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                textPixels += ours.pixelColor(x, y) == text;
                selectedPixels += ours.pixelColor(x, y) == highlight;
            }
        }
        // Without these counts, two blank images would also compare equal.
        QVERIFY(textPixels > 100);
        QVERIFY(selectedPixels > 100);
    }

    // Showing a long document at its end shapes the lines shown, not the lines above them.
    void showingTheEndShapesOnlyWhatIsShown()
    {
        // Twenty thousand long paragraphs, each wrapping several times.
        Shown shown(numberedLines(20000, Paragraph));
        QTextCursor end(shown.document.get());
        end.movePosition(QTextCursor::End);
        shown.edit.setTextCursor(end);
        // Grabbing paints the widget, which makes the editor lay out what it shows.
        shown.edit.grab();

        const QRect caret = shown.edit.cursorRect();
        QVERIFY(shown.edit.viewport()->rect().contains(caret.center()));
        int shaped = 0;
        for (QTextBlock block = shown.document->begin(); block.isValid(); block = block.next())
            shaped += block.layout()->lineCount() > 0 ? 1 : 0;
        // The message shows how many blocks were shaped when the check fails.
        QVERIFY2(shaped < 100, qPrintable(QString::number(shaped)));

        QScrollBar *bar = shown.edit.verticalScrollBar();
        // The expected height is the document's line count, estimated or shaped, times one line
        // height.
        const qreal height = shown.document->lineCount() * shown.layout().lineHeight();
        // The scroll range must cover every paragraph's wrapped lines, so it exceeds one line per
        // block.
        QVERIFY(bar->maximum() > 20000 * shown.layout().lineHeight());
        // Maximum plus page step is the total height the scroll bar covers. It must match the
        // line-count estimate within two lines and 10 pixels.
        QVERIFY(qAbs(bar->maximum() + bar->pageStep() - height) < 2 * shown.layout().lineHeight() + 10);
    }

    // A block shown has its true number of lines; the estimate for one never shown counts at
    // least one line for every stretch of text as wide as the page.
    void shownBlocksCountTheirTrueLines()
    {
        Shown shown(numberedLines(300, Paragraph));
        shown.edit.grab();
        const QTextBlock first = shown.document->begin();
        QVERIFY(first.layout()->lineCount() > 1);
        // For a shaped block, QTextBlock::lineCount reports the layout's true count, not an
        // estimate.
        QCOMPARE(first.lineCount(), first.layout()->lineCount());
        const QTextBlock last = shown.document->lastBlock();
        // The last block is never shown and has the same paragraph with a longer number, so its
        // estimate may be at most one line short.
        QVERIFY(last.lineCount() >= first.lineCount() - 1);
    }

    // Where the caret is drawn and where a click lands are the same place, on every line of
    // wrapped paragraphs, also far down a document never shown there before.
    void clicksLandWhereTheCaretIsDrawn()
    {
        Shown shown(numberedLines(2000, Paragraph));
        // Two blocks near the top and two far down that no paint has reached before.
        for (const int block : {0, 1, 1500, 1999}) {
            const QTextBlock b = shown.document->findBlockByNumber(block);
            // The offsets reach into the later wrapped lines. length() − 1 is the block's end,
            // before its separator.
            for (const int offset : {0, 17, 60, 95, int(b.length()) - 1}) {
                QTextCursor c(shown.document.get());
                c.setPosition(b.position() + offset);
                // QTextEdit::setTextCursor scrolls the caret into view, which lays out the region
                // around it.
                shown.edit.setTextCursor(c);
                const QRect rect = shown.edit.cursorRect();
                // Clicking at the middle of the caret's rectangle must give back the caret's own
                // position.
                QCOMPARE(shown.edit.cursorForPosition(rect.center()).position(), c.position());
            }
        }
    }

    // Down goes to the next line as shown, inside a wrapped paragraph and into the next one.
    void caretMovesByShownLines()
    {
        Shown shown(numberedLines(3, Paragraph));
        shown.edit.grab();
        const QTextBlock first = shown.document->begin();
        const int lines = first.layout()->lineCount();
        QVERIFY(lines >= 2);
        QTextCursor c(shown.document.get());
        for (int i = 1; i < lines; ++i) {
            // Each Down within the paragraph moves one wrapped line, so lines − 1 moves stay in
            // the first block.
            QVERIFY(c.movePosition(QTextCursor::Down));
            QCOMPARE(c.block(), first);
        }
        // One more Down leaves the last wrapped line for the next paragraph.
        QVERIFY(c.movePosition(QTextCursor::Down));
        QCOMPARE(c.block(), first.next());
    }

    void narrowerEditorWrapsIntoMoreLines()
    {
        Shown shown(numberedLines(50, Paragraph), QSize(600, 200));
        shown.edit.grab();
        const int wide = shown.document->begin().lineCount();
        // Resizing changes the wrap width, so the shown blocks must be shaped again.
        shown.edit.resize(250, 200);
        shown.edit.grab();
        QVERIFY(shown.document->begin().lineCount() > wide);
        // After reshaping, the block's count is the layout's true count again.
        QCOMPARE(shown.document->begin().lineCount(), shown.document->begin().layout()->lineCount());
    }

    // Typing and Enter reshape the block they change; what follows moves down with it.
    void editsReshapeTheirBlock()
    {
        Shown shown({QStringLiteral("krátká"), QStringLiteral("další")});
        shown.edit.grab();
        QTextCursor c(shown.document.get());
        c.movePosition(QTextCursor::EndOfBlock);
        shown.edit.setTextCursor(c);
        // The top of the second block before the edit, to show it moves down once the first block
        // wraps.
        const qreal top = shown.document->documentLayout()->blockBoundingRect(shown.document->lastBlock()).top();
        // Typed at the end of the short first line, the text is long enough to wrap in 320 pixels.
        QTest::keyClicks(&shown.edit, QStringLiteral(" a mnohem delsi radek, ktery se uz na sirku editoru nevejde"));
        QVERIFY(shown.document->begin().lineCount() > 1);
        QVERIFY(shown.document->documentLayout()->blockBoundingRect(shown.document->lastBlock()).top() > top);
        QTest::keyClick(&shown.edit, Qt::Key_Return);
        // Return at the end of the first block adds an empty block between the two.
        QCOMPARE(shown.document->blockCount(), 3);
        QCOMPARE(documentLines(*shown.document).last(), QStringLiteral("další"));
    }
};

// The widgets need a QApplication, so this test uses QTEST_MAIN and not the appless main.
QTEST_MAIN(TestPlainDocument)
#include "tst_plaindocument.moc"
