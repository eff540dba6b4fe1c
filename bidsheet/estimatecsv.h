#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "base/fileresult.h"
#include "base/regionalsettings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The bid sheet as a spreadsheet takes it.
struct EstimateSheet {
    QString first;
    QString last;
    QString company;
    QString date;
    QList<EstimateRow> rows;
    // The sum of the item totals; empty when it cannot be formed.
    std::optional<Currency> total;
};

// ',' between columns, or ';' where the regional decimal separator is ',',
// as spreadsheet programs read them under those settings.
char estimateSeparator(const RegionalSettings &regional);

// The sheet as a UTF-8 spreadsheet file: the names and the date, one row per
// item with cost per unit, units and item total as plain numbers in the
// regional form (a spreadsheet can sum them), and the total.
QByteArray estimateCsv(const EstimateSheet &sheet, const RegionalSettings &regional);

// Writes estimateCsv to path in one step: a file already there stays as it
// was if it fails.
FileResult exportEstimate(const EstimateSheet &sheet, const RegionalSettings &regional,
                          const QString &path);
