#pragma once

#include "base/estimaterow.h"
#include "support/estimaterows.h"

#include <QList>
#include <QString>

// The rows behind tests/fixtures/bidsheet/three_rows.txt: commas inside
// entries and a character outside plain ASCII, with their amounts.
inline QList<EstimateRow> threeFixtureRows()
{
    return {pricedRow({"1000", "Siding, Cedar", "Per Foot", "$1,250.00", "1", "$1,250.00"}),
            pricedRow({"1002", "Roofing", "Per Sq Foot", "$1.05", "35.7143", "$37.50"}),
            pricedRow({"1005", QString::fromUtf8("Café trim"), "Each", "$0.10", "1", "$0.10"})};
}
