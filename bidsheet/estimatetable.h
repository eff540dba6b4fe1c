#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "base/regionalsettings.h"
#include "bidsheet/bidtotal.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

// The bid sheet's rows: six columns of text, one row per priced item, in the
// order the items were added. Each row's item total is also kept as the
// amount it reads, worked out once when the row arrives, so totalling a long
// sheet parses nothing.
class EstimateTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Job, Type, CostPer, Units, Total, ColumnCount };

    // Positions and counts are 16-bit, so the sheet holds at most this many rows.
    static constexpr int MaxRows = 32767;

    explicit EstimateTable(const RegionalSettings &regional, QObject *parent = nullptr);

    // A full sheet takes no more rows and answers false.
    bool appendRow(const EstimateRow &row);
    // All rows at once, as many as the sheet holds.
    void replaceRows(const QList<EstimateRow> &rows);
    void clear();
    const QList<EstimateRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    // The item totals summed in row order; a sum stops at the first entry
    // that is no amount or that overflows it.
    BidTotalResult total() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

private:
    RegionalSettings m_regional;
    QList<EstimateRow> m_rows;
    // Beside each row: its item total as an amount, or nothing when the
    // text is none.
    QList<std::optional<Currency>> m_amounts;
};
