#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

// A read-only table whose cells are asked for as they are drawn, so a list
// of thousands of rows is refilled at once without copying its texts.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Cell = std::function<QString(int row, int column)>;
    using Openable = std::function<bool(int row)>;

    explicit TextTableModel(QStringList headers, QObject *parent = nullptr);

    // A row that is not openable is shown greyed and cannot be picked.
    void setRows(int count, Cell cell, Openable openable = {});
    bool isOpenable(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_headers;
    int m_count = 0;
    Cell m_cell;
    Openable m_openable;
};
