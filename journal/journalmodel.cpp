/*
 * Presents the read consultations to Qt views. JournalModel holds them as shared, immutable
 * entries in reading order and supplies each column's text, figure pictures, fonts and tooltips.
 * JournalProxy sits on top, filtering rows with a JournalFilter and sorting them with
 * compareEntries and a Czech collator. The proxy reaches the entries through its source and hands
 * out shared pointers, so exported entries outlive a clear.
 */
#include "journal/journalmodel.h"

#include "journal/figurepicture.h"

#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QGuiApplication>

namespace {

JournalColumn columnOf(int section)
{
    // Section numbers are taken directly as JournalColumn values, so the column order on screen is
    // the enum's order.
    return static_cast<JournalColumn>(section);
}

} // namespace

JournalModel::JournalModel(QObject *parent) : QAbstractTableModel(parent) {}

void JournalModel::append(const QList<JournalEntry> &entries)
{
    if (entries.isEmpty())
        return;
    const int first = static_cast<int>(m_entries.size());
    // Row numbers continue after the existing ones: with 10 rows and 3 new entries, rows 10 to 12
    // are announced.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(entries.size()) - 1);
    // Each entry is copied into its own shared allocation, so growing the list never moves an
    // entry.
    for (const JournalEntry &entry : entries)
        m_entries.append(std::make_shared<const JournalEntry>(entry));
    endInsertRows();
}

void JournalModel::clear()
{
    beginResetModel();
    m_entries.clear();
    // squeeze releases the list's capacity. Entries still held elsewhere live on through their
    // shared pointers.
    m_entries.squeeze();
    endResetModel();
}

void JournalModel::setFigureHeight(int height)
{
    m_figureHeight = height;
    // Pictures are cached only by the figure's digits, not by height, so a new height must drop
    // them all.
    m_pictures.clear();
}

QSize JournalModel::figureSize() const
{
    return figurePicture(Figure()).size();
}

int JournalModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int JournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : JournalColumnCount;
}

QImage JournalModel::figurePicture(const Figure &figure) const
{
    const QString key = figure.toDigits();
    auto found = m_pictures.constFind(key);
    // A picture is made on first request and kept, with the application palette's text colour at
    // that moment baked in.
    if (found == m_pictures.cend())
        found = m_pictures.insert(key, smallFigurePicture(figure, m_figureHeight, QGuiApplication::palette().text().color()));
    return *found;
}

QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const JournalEntry &entry = *m_entries[index.row()];
    const JournalColumn column = columnOf(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case JournalColumn::When: return QLocale().toString(entry.when, QLocale::ShortFormat);
        case JournalColumn::Question: return entry.question;
        case JournalColumn::Primary: return hexagramLabel(entry.primary());
        case JournalColumn::ChangingLines: return changingLinesText(entry.changingLines());
        case JournalColumn::Developing: {
            const std::optional<HexagramNumber> next = entry.developing();
            return next ? hexagramLabel(*next) : QString();
        }
        case JournalColumn::FileName: return entry.fileName;
        }
        break;
    case Qt::DecorationRole:
        if (column == JournalColumn::Primary)
            return figurePicture(entry.figure);
        // The developing picture appears only when there is a developing hexagram, matching the
        // empty display text.
        if (column == JournalColumn::Developing && entry.developing())
            return figurePicture(developingFigure(entry.figure));
        break;
    case Qt::FontRole:
        // Italics mark a time taken from the file rather than from the document, which the tooltip
        // explains.
        if (column == JournalColumn::When && entry.whenFromFile) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        break;
    case Qt::ToolTipRole:
        switch (column) {
        case JournalColumn::When:
            if (entry.whenFromFile)
                return QStringLiteral("Dokument nemá řádek s datem; uvedeno datum uložení souboru.");
            break;
        case JournalColumn::Question:
            return entry.question;
        case JournalColumn::FileName:
            // Shows the full path with the platform's separators, plus a second line when the
            // document is enciphered.
            return QDir::toNativeSeparators(entry.path) + (entry.enciphered ? QStringLiteral("\nŠifrovaný dokument") : QString());
        default:
            break;
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (columnOf(section)) {
    case JournalColumn::When: return QStringLiteral("Datum a čas");
    case JournalColumn::Question: return QStringLiteral("Otázka");
    case JournalColumn::Primary: return QStringLiteral("Hexagram");
    case JournalColumn::ChangingLines: return QStringLiteral("Měnící se čáry");
    case JournalColumn::Developing: return QStringLiteral("Vývojový hexagram");
    case JournalColumn::FileName: return QStringLiteral("Soubor");
    }
    return {};
}

JournalProxy::JournalProxy(QObject *parent) : QSortFilterProxyModel(parent), m_collator(QLocale(QLocale::Czech))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
}

void JournalProxy::setFilter(const JournalFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The equality check above avoids refiltering every row when the same filter is set again.
    invalidateRowsFilter();
}

const JournalModel &JournalProxy::journal() const
{
    return *static_cast<const JournalModel *>(sourceModel());
}

const JournalEntry &JournalProxy::entryAt(int row) const
{
    // Proxy rows differ from source rows after filtering or sorting, so the row is mapped through
    // column 0 first.
    return journal().entryAt(mapToSource(index(row, 0)).row());
}

QList<std::shared_ptr<const JournalEntry>> JournalProxy::listedEntries() const
{
    QList<std::shared_ptr<const JournalEntry>> entries;
    entries.reserve(rowCount());
    // Shared pointers let the listed entries outlive a clear or a new reading while an export uses
    // them.
    for (int row = 0; row < rowCount(); ++row)
        entries.append(journal().sharedEntryAt(mapToSource(index(row, 0)).row()));
    return entries;
}

bool JournalProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return !sourceParent.isValid() && m_filter.matches(journal().entryAt(sourceRow));
}

// QSortFilterProxyModel passes indexes from the sort column, so the left index's column chooses
// the order.
bool JournalProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return compareEntries(journal().entryAt(left.row()), journal().entryAt(right.row()), columnOf(left.column()),
                          m_collator) < 0;
}
