#pragma once

#include <QAbstractItemModel>
#include <QStringList>

// What a list shows: one text per row, its cells joined by '|'.
inline QStringList tableRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}
