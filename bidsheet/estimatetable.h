#pragma once

#include "base/estimaterow.h"
#include "bidsheet/bidtotal.h"

#include <QAbstractTableModel>
#include <QList>

// The bid sheet's rows: six columns of text, one row per priced item, in the
// order the items were added. Each row brings its item total as an amount,
// so totalling a long sheet parses nothing.
class EstimateTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Job, Type, CostPer, Units, Total, ColumnCount };

    // Positions and counts are 16-bit, so the sheet holds at most this many rows.
    static constexpr int MaxRows = 32767;

    explicit EstimateTable(QObject *parent = nullptr);

    // A full sheet takes no more rows and answers false.
    bool appendRow(const EstimateRow &row);
    // All rows at once, as many as the sheet holds.
    void replaceRows(const QList<EstimateRow> &rows);
    void clear();
    const QList<EstimateRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    // The item totals summed in row order; a sum stops at the first row
    // without an amount or whose amount overflows it.
    BidTotalResult total() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

private:
    QList<EstimateRow> m_rows;
};
