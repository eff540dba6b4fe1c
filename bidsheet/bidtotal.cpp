/*
 * Adds the item totals from the first row down and stops at the first that is absent or overflows
 * the sum, returning that row's position without the partial sum.
 */
#include "bidsheet/bidtotal.h"

BidTotalResult BidTotal(const QList<EstimateRow> &rows)
{
    BidTotalResult result;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const std::optional<Currency> &amount = rows[row].totalAmount;
        if (!amount)
            return {Currency(), BidTotalResult::Failure::NotAnAmount, int(row)};
        const std::optional<Currency> sum = currencySum(result.total, *amount);
        if (!sum)
            return {Currency(), BidTotalResult::Failure::Overflow, int(row)};
        result.total = *sum;
    }
    return result;
}
