#include "book/bookcontents.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int itemHeight = 16;
constexpr int fontPixelHeight = 15;

} // namespace

BookContents::BookContents(QWidget *parent)
    : BookWindow(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Obsah Knihy proměn"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setAccessibleName(QStringLiteral("Hexagramy"));
    m_list->setToolTip(QStringLiteral("Dvojitým kliknutím se zobrazí text vybraného hexagramu."));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(fontPixelHeight);
    m_list->setFont(font);

    // Two columns of entries, in order down the first column and on down the second; the grid
    // is half the list wide (see fitTwoColumns), and further columns scroll in from the right.
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    for (HexagramNumber n = 1; n <= 64; ++n)
        m_list->addItem(contentsEntry(n));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setFocusProxy(m_list);

    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit entryActivated(m_list->row(item) + 1); });

    watchKeys(m_list);
    m_list->viewport()->installEventFilter(this);
    fitTwoColumns();
}

void BookContents::setListEnabled(bool enabled)
{
    m_list->setEnabled(enabled);
}

void BookContents::setLook(const QString &fontName, const QColor &text, const QColor &background)
{
    QFont font = m_list->font();
    font.setFamily(fontName);
    m_list->setFont(font);

    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    m_list->setPalette(palette);
}

bool BookContents::eventFilter(QObject *watched, QEvent *event)
{
    // The window watches itself from its first child on, before the list exists.
    if (!m_list)
        return BookWindow::eventFilter(watched, event);
    if (watched == m_list && m_list->isEnabled() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activateSelectedEntry();
            return true;
        }
    }
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitTwoColumns();
    return BookWindow::eventFilter(watched, event);
}

void BookContents::activateSelectedEntry()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        emit activatedWithoutEntry();
    else
        emit entryActivated(m_list->row(selected.first()) + 1);
}

void BookContents::fitTwoColumns()
{
    const QSize cell(qMax(1, m_list->viewport()->width() / 2), itemHeight);
    m_list->setGridSize(cell);
    // The entries fill their cells; left to the font, they would be taller than the grid.
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setSizeHint(cell);
}
