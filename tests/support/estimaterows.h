#pragma once

#include "base/conversions.h"
#include "base/estimaterow.h"
#include "base/regionalsettings.h"

// A row as the worksheet sends it: beside each money text the amount it
// shows, read here from the texts. A text that is no amount gets none, as a
// row opened again would.
inline EstimateRow pricedRow(EstimateRow row,
                             const RegionalSettings &regional = RegionalSettings::usEnglish())
{
    row.costPerAmount = ParseCurrency(row.costPer, regional);
    row.unitsAmount = ParseCurrency(row.units, regional);
    row.totalAmount = ParseCurrency(row.total, regional);
    return row;
}
