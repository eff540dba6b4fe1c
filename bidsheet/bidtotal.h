#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"

#include <QList>

#include <optional>

// The sum of the bid sheet's item totals. A row the worksheet sent always
// has its amount, but one opened again may not, and a sum that cannot be
// formed must stop at the row that breaks it rather than show a wrong total.
struct BidTotalResult {
    enum class Failure { None, NotAnAmount, Overflow };

    Currency total;
    Failure failure = Failure::None;
    // The position of the entry that stopped the sum, or -1.
    int row = -1;

    bool ok() const { return failure == Failure::None; }
};

// The rows' item total amounts, in row order.
BidTotalResult BidTotal(const QList<EstimateRow> &rows);
