/*
 * Adds the amounts in order and stops at the first that is empty or overflows the running total.
 */
#include "bidsheet/bidtotal.h"

BidTotalResult BidTotal(const QList<std::optional<Currency>> &amounts)
{
    BidTotalResult result;
    for (qsizetype row = 0; row < amounts.size(); ++row) {
        const std::optional<Currency> &amount = amounts[row];
        if (!amount)
            return {Currency(), BidTotalResult::Failure::NotAnAmount, int(row)};
        const std::optional<Currency> sum = currencySum(result.total, *amount);
        // A failure returns a default total, never the part summed so far.
        if (!sum)
            return {Currency(), BidTotalResult::Failure::Overflow, int(row)};
        result.total = *sum;
    }
    return result;
}
