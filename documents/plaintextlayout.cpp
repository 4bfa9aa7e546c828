#include "documents/plaintextlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Word wrapping leaves the end of most lines empty; an estimate that fills every line to the
// edge would count too few lines for long paragraphs.
constexpr qreal FilledShare = 0.97;

// Text as the documents hold it, whose average character width stands for theirs: the font's
// own average character is wider than the letters of prose.
const QString Sample = QStringLiteral(
    "Nahoře je Hora, dole Voda. U paty hory vyvěrá pramen; voda ještě neví, kudy poteče, a musí si cestu "
    "teprve najít. Příliš žluťoučký kůň úpěl ďábelské ódy. Ušlechtilý člověk jedná rozhodně a důkladně.");

} // namespace

PlainTextLayout::PlainTextLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document)
{
    // An edit reaches documentChanged() right after this signal; a change of page size, font or
    // options reaches it without one.
    connect(document, &QTextDocument::contentsChange, this, [this] { m_contentsChanged = true; });
    adoptGeometry(currentGeometry());
}

PlainTextLayout::Geometry PlainTextLayout::currentGeometry() const
{
    const QTextDocument *doc = document();
    const QTextOption option = doc->defaultTextOption();
    return Geometry{doc->pageSize().width(), doc->defaultFont(), doc->documentMargin(), option.wrapMode(),
                    option.tabStopDistance(), option.flags()};
}

qreal PlainTextLayout::textWidth() const
{
    return std::max<qreal>(m_geometry.width - 2 * m_geometry.margin, 1);
}

int PlainTextLayout::estimatedLineCount(int blockLength) const
{
    if (m_geometry.wrapMode == QTextOption::NoWrap)
        return 1;
    const qreal width = (blockLength - 1) * m_averageCharWidth;
    return std::max(1, int(std::ceil(width / (textWidth() * FilledShare))));
}

// Every line height and every estimate follows from the geometry; a new one makes every shaped
// block stale and every line count an estimate again. That is one pass over the blocks, without
// shaping any of them.
void PlainTextLayout::adoptGeometry(const Geometry &geometry)
{
    m_geometry = geometry;
    ++m_generation;

    QTextLayout probe(QStringLiteral("X"), geometry.font, paintDevice());
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLeadingIncluded(true);
    probe.endLayout();
    m_lineHeight = std::max<qreal>(line.height(), 1);
    m_averageCharWidth = std::max<qreal>(QFontMetricsF(geometry.font, paintDevice()).horizontalAdvance(Sample) / Sample.size(), 1);

    if (!isLaidOut())
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        setLineCount(block, estimatedLineCount(block.length()));
    reportSizeLater();
}

void PlainTextLayout::setLineCount(QTextBlock block, int count) const
{
    // Each change updates the document's sums on the way to the root; most blocks keep theirs.
    if (block.lineCount() != count) {
        block.setLineCount(count);
        reportSizeLater();
    }
}

void PlainTextLayout::layOut(const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    layout->setTextOption(document()->defaultTextOption());  // without wrapping, one line whatever its width
    const qreal width = textWidth();
    int count = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, count * m_lineHeight));
        ++count;
    }
    layout->endLayout();
    QTextBlock(block).setUserState(m_generation);
    setLineCount(block, std::max(count, 1));
}

void PlainTextLayout::ensureLaidOut(const QTextBlock &block) const
{
    if (block.userState() != m_generation || block.layout()->lineCount() == 0)
        layOut(block);
}

qreal PlainTextLayout::blockTop(const QTextBlock &block) const
{
    return m_geometry.margin + block.firstLineNumber() * m_lineHeight;
}

void PlainTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    const bool edited = std::exchange(m_contentsChanged, false);
    const Geometry geometry = currentGeometry();
    if (geometry != m_geometry) {
        adoptGeometry(geometry);
        emit update();
        return;
    }
    if (!isLaidOut())
        return;
    // The whole document announced without an edit: the editor has set the same page size
    // again, as it does whenever it is handed this document. Nothing has moved.
    if (!edited && from == 0 && charsRemoved == 0 && charsAdded == document()->characterCount())
        return;

    // The blocks that hold the change are shaped now when there are few of them, as when typing;
    // a large paste gets estimates and is shaped where it is shown.
    constexpr int ShapedAtOnce = 64;
    QTextBlock block = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(std::max(from, from + charsAdded));
    const qreal top = block.isValid() ? blockTop(block) : 0;
    for (int n = 0; block.isValid(); block = block.next(), ++n) {
        if (n < ShapedAtOnce) {
            layOut(block);
        } else {
            QTextBlock(block).setUserState(-1);
            setLineCount(block, estimatedLineCount(block.length()));
        }
        if (block == last)
            break;
    }
    emit update(QRectF(0, top, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

void PlainTextLayout::reportSizeLater() const
{
    // Line counts change while painting and while the caret moves; the editor hears of the new
    // size once that is over.
    if (m_sizeReportPending)
        return;
    m_sizeReportPending = true;
    QMetaObject::invokeMethod(const_cast<PlainTextLayout *>(this), &PlainTextLayout::reportSize, Qt::QueuedConnection);
}

void PlainTextLayout::reportSize()
{
    m_sizeReportPending = false;
    const int lines = document()->lineCount();
    if (lines == m_reportedLineCount)
        return;
    m_reportedLineCount = lines;
    emit documentSizeChanged(documentSize());
    emit update();  // whatever lies below a block whose count changed has moved
}

QSizeF PlainTextLayout::documentSize() const
{
    const qreal height = 2 * m_geometry.margin + document()->lineCount() * m_lineHeight;
    return QSizeF(std::max<qreal>(m_geometry.width, 0), height);
}

int PlainTextLayout::pageCount() const
{
    return 1;
}

QRectF PlainTextLayout::frameBoundingRect(QTextFrame *frame) const
{
    if (frame != document()->rootFrame())
        return QRectF();
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF PlainTextLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid() || !isLaidOut())
        return QRectF();
    ensureLaidOut(block);
    const QPointF topLeft(m_geometry.margin, blockTop(block));
    block.layout()->setPosition(topLeft);
    return QRectF(topLeft, QSizeF(textWidth(), block.lineCount() * m_lineHeight));
}

int PlainTextLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    const QTextDocument *doc = document();
    if (!isLaidOut())
        return accuracy == Qt::ExactHit ? -1 : 0;
    const int lines = std::max(doc->lineCount(), 1);
    const int lineNumber = std::clamp(int(std::floor((point.y() - m_geometry.margin) / m_lineHeight)), 0, lines - 1);
    QTextBlock block = doc->findBlockByLineNumber(lineNumber);
    if (!block.isValid())
        block = doc->lastBlock();
    ensureLaidOut(block);

    const QTextLayout *layout = block.layout();
    const qreal y = point.y() - blockTop(block);
    const int index = std::clamp(int(std::floor(y / m_lineHeight)), 0, layout->lineCount() - 1);
    const QTextLine line = layout->lineAt(index);
    const qreal x = point.x() - m_geometry.margin;
    if (accuracy == Qt::ExactHit) {
        const bool inside = y >= 0 && y < layout->lineCount() * m_lineHeight && x >= line.x()
                            && x <= line.x() + line.naturalTextWidth();
        if (!inside)
            return -1;
    }
    return block.position() + line.xToCursor(x);
}

void PlainTextLayout::draw(QPainter *painter, const PaintContext &context)
{
    const QTextDocument *doc = document();
    if (!isLaidOut() || doc->lineCount() == 0)
        return;
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    const int lines = doc->lineCount();
    const int firstLine = std::clamp(int(std::floor((clip.top() - m_geometry.margin) / m_lineHeight)), 0, lines - 1);

    bool ok = false;
    int cursorWidth = property("cursorWidth").toInt(&ok);
    if (!ok)
        cursorWidth = 1;

    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = doc->findBlockByLineNumber(firstLine); block.isValid(); block = block.next()) {
        const qreal top = blockTop(block);
        if (top > clip.bottom())
            break;
        ensureLaidOut(block);
        QTextLayout *layout = block.layout();
        const QPointF origin(m_geometry.margin, top);
        layout->setPosition(origin);

        // A selection that goes on past the block's end takes in its line break too.
        const int start = block.position();
        const int end = start + block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection &selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart(), start);
            const int to = std::min(selection.cursor.selectionEnd(), end);
            if (from < to)
                selections.append({from - start, to - from, selection.format});
        }
        // The layout's own position places it; the offset given here would come on top.
        layout->draw(painter, QPointF(), selections, clip);
        if (context.cursorPosition >= start && context.cursorPosition < end)
            layout->drawCursor(painter, QPointF(), context.cursorPosition - start, cursorWidth);
    }
    painter->restore();
}
