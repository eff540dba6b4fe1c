#pragma once

#include "base/currency.h"

#include <QList>

#include <optional>

// The sum of the bid sheet's item totals. The sheet only ever holds amounts
// the program wrote, but a sum that cannot be formed must stop at the row
// that breaks it rather than show a wrong total.
struct BidTotalResult {
    enum class Failure { None, NotAnAmount, Overflow };

    Currency total;
    Failure failure = Failure::None;
    // The position of the entry that stopped the sum, or -1.
    int row = -1;

    bool ok() const { return failure == Failure::None; }
};

// Item totals already read as amounts; an entry that is no amount is empty.
BidTotalResult BidTotal(const QList<std::optional<Currency>> &amounts);
