#pragma once

#include <QString>
#include <QStringList>

// One row of the bid sheet: the six texts at one position of its lists.
struct EstimateRow {
    QString code;
    QString job;
    QString type;
    QString costPer;
    QString units;
    QString total;

    QStringList texts() const { return {code, job, type, costPer, units, total}; }
    friend bool operator==(const EstimateRow &, const EstimateRow &) = default;
};
