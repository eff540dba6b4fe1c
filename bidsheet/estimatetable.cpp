/*
 * Holds the estimate's rows behind Qt's model calls, so that views on it hear of each change. The
 * list changes only between a begin and an end notice, and rows past MaxRows never get in:
 * appendRow refuses them, replaceRows cuts them off. The total is not stored but summed afresh
 * from the list on each call.
 */
#include "bidsheet/estimatetable.h"

#include <algorithm>

EstimateTable::EstimateTable(QObject *parent) : QAbstractTableModel(parent)
{
}

bool EstimateTable::appendRow(const EstimateRow &row)
{
    if (count() >= MaxRows)
        return false;
    beginInsertRows({}, count(), count());
    m_rows.append(row);
    endInsertRows();
    return true;
}

void EstimateTable::replaceRows(const QList<EstimateRow> &rows)
{
    beginResetModel();
    // Rows within the limit are shared, not copied: a full sheet is tens of
    // thousands of them.
    m_rows = rows.size() <= MaxRows ? rows : rows.first(MaxRows);
    endResetModel();
}

void EstimateTable::clear()
{
    replaceRows({});
}

BidTotalResult EstimateTable::total() const
{
    return BidTotal(m_rows);
}

int EstimateTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int EstimateTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EstimateTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != Qt::DisplayRole)
        return {};
    const EstimateRow &row = m_rows.at(index.row());
    switch (index.column()) {
    case Code:
        return row.code;
    case Job:
        return row.job;
    case Type:
        return row.type;
    case CostPer:
        return row.costPer;
    case Units:
        return row.units;
    default:
        return row.total;
    }
}

bool EstimateTable::removeRows(int row, int count, const QModelIndex &parent)
{
    // A range reaching past the end is refused whole: with 5 rows, row 3 and count 3 make 6, so
    // nothing is removed.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > this->count())
        return false;
    // Qt wants the last row here, not the count: row 3 and count 2 give 3 to 4.
    beginRemoveRows({}, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}
