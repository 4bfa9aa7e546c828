#pragma once

#include "journal/journalentry.h"
#include "journal/journalfilter.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSortFilterProxyModel>

#include <memory>

// The consultations read so far, one row each, in the order they were read; the columns are
// those of JournalColumn. Each entry keeps its place in memory while rows are added, and lives on
// while anyone still holds it (an export under way), so a pointer taken from a row stays good.
class JournalModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit JournalModel(QObject *parent = nullptr);

    void append(const QList<JournalEntry> &entries);
    void clear();
    const JournalEntry &entryAt(int row) const { return *m_entries[row]; }
    std::shared_ptr<const JournalEntry> sharedEntryAt(int row) const { return m_entries[row]; }
    // How tall the six lines of the small figures are.
    void setFigureHeight(int height);
    QSize figureSize() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QImage figurePicture(const Figure &figure) const;

    QList<std::shared_ptr<const JournalEntry>> m_entries;
    int m_figureHeight = 20;
    mutable QHash<QString, QImage> m_pictures;  // by the figure's digits
};

// The rows the filter lets through, in the order of the column sorted by. Its source is a
// JournalModel.
class JournalProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit JournalProxy(QObject *parent = nullptr);

    const JournalModel &journal() const;
    const JournalFilter &filter() const { return m_filter; }
    void setFilter(const JournalFilter &filter);
    const JournalEntry &entryAt(int row) const;
    // The entries listed, top to bottom.
    QList<std::shared_ptr<const JournalEntry>> listedEntries() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    JournalFilter m_filter;
    QCollator m_collator;
};
