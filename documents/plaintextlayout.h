#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextOption>

class QTextBlock;

// Lays out a plain-text document for QTextEdit without ever laying out all of it.
//
// Qt's own layout for QTextEdit places every block below the one before it, so it must lay out
// the whole text to know where anything is, and it starts over whenever the document is handed
// to an editor again. For a document of a million lines that costs seconds at every switch and
// hundreds of megabytes held by the layouts. Here every line has the same height, and every
// block knows how many lines it takes (QTextBlock::lineCount(), which the document sums up for
// us), so a block's place is its first line number times the line height. A block is shaped
// only when it is painted or the caret or the mouse reaches it; until then its line count is
// estimated from its length, and the estimate gives way to the true count once it is shaped.
//
// The documents it serves hold plain text in one font, the document's default font, and are
// shown wrapped at the editor's width: the document is as wide as the page, so a line that is
// not wrapped is cut at the page's edge rather than scrolled to.
//
// A block's place is exact once everything above it has been shaped; until then it may be off
// by a line or so, and text further down moves by that much when the blocks above are shaped.
class PlainTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit PlainTextLayout(QTextDocument *document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // The height of every line.
    qreal lineHeight() const { return m_lineHeight; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // What the place of every line depends on.
    struct Geometry {
        qreal width = -1;  // the page width; 0 or less lays nothing out
        QFont font;
        qreal margin = 0;
        QTextOption::WrapMode wrapMode = QTextOption::NoWrap;
        qreal tabStopDistance = 0;
        QTextOption::Flags flags;
        bool operator==(const Geometry &) const = default;
    };

    Geometry currentGeometry() const;
    bool isLaidOut() const { return m_geometry.width > 0; }
    qreal textWidth() const;
    int estimatedLineCount(int blockLength) const;
    void adoptGeometry(const Geometry &geometry);
    void layOut(const QTextBlock &block) const;
    void ensureLaidOut(const QTextBlock &block) const;
    qreal blockTop(const QTextBlock &block) const;
    void setLineCount(QTextBlock block, int count) const;
    void reportSizeLater() const;
    void reportSize();

    Geometry m_geometry;
    qreal m_lineHeight = 1;
    qreal m_averageCharWidth = 1;
    // Blocks shaped under the present geometry carry this number as their user state; a block
    // with another number must be shaped again before it is used.
    int m_generation = 0;
    bool m_contentsChanged = false;
    mutable bool m_sizeReportPending = false;
    int m_reportedLineCount = -1;
};
