#pragma once

#include <QAbstractListModel>

class QAbstractItemModel;

// One column of a table as a list of its own, following the table's rows as
// they are added, removed and cleared. A list box shows it, so the tools that
// read a screen aloud find one entry a row, not every column of the table.
class EstimateColumn : public QAbstractListModel {
    Q_OBJECT
public:
    EstimateColumn(QAbstractItemModel *table, int column, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QAbstractItemModel *m_table;
    int m_column;
};
