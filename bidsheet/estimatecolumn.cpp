/*
 * Presents one column of a table model as a flat list. It holds no rows itself: counts and data
 * are read from the table on demand, and the table's change signals are passed on as the list's
 * own. The table must therefore outlive any use of the list.
 */
#include "bidsheet/estimatecolumn.h"

EstimateColumn::EstimateColumn(QAbstractItemModel *table, int column, QObject *parent)
    : QAbstractListModel(parent), m_table(table), m_column(column)
{
    // The table is flat and only ever grows, shrinks or empties; rows are
    // never moved or sorted.
    connect(table, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
    // Each begin call needs its matching end, or attached views lose track of the rows.
    connect(table, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(table, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
    connect(table, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(table, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(table, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(table, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                   const QList<int> &roles) {
                // A change spanning columns 1 to 3 is passed on for column 2, not for column 4.
                if (topLeft.column() <= m_column && m_column <= bottomRight.column())
                    emit dataChanged(index(topLeft.row()), index(bottomRight.row()), roles);
            });
}

int EstimateColumn::rowCount(const QModelIndex &parent) const
{
    // List entries have no children.
    return parent.isValid() ? 0 : m_table->rowCount();
}

QVariant EstimateColumn::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_table->index(index.row(), m_column).data(role);
}
