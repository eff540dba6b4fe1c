/*
 * Answers a view's questions from a row count and two callbacks that setRows installs, holding
 * only the headers itself. Whatever the callbacks refer to must outlive their use here.
 */
#include "platform/texttablemodel.h"

TextTableModel::TextTableModel(QStringList headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers))
{
}

void TextTableModel::setRows(int count, Cell cell, Openable openable)
{
    // The reset brackets all three changes, so no view sees the new count with the old callbacks.
    beginResetModel();
    m_count = count;
    m_cell = std::move(cell);
    m_openable = std::move(openable);
    endResetModel();
}

bool TextTableModel::isOpenable(int row) const
{
    // The range test runs first, so the callback never gets a row outside the table; without a
    // callback every row in range is openable.
    return row >= 0 && row < m_count && (!m_openable || m_openable(row));
}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : m_count;
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_count)
        return {};
    return m_cell(index.row(), index.column());
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= m_headers.size())
        return {};
    return m_headers.at(section);
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !isOpenable(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
