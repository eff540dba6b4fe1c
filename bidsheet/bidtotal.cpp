#include "bidsheet/bidtotal.h"

#include "base/conversions.h"

BidTotalResult BidTotal(const QStringList &itemTotals, const RegionalSettings &regional)
{
    BidTotalResult result;
    for (qsizetype row = 0; row < itemTotals.size(); ++row) {
        const std::optional<Currency> amount = ParseCurrency(itemTotals[row], regional);
        if (!amount)
            return {Currency(), BidTotalResult::Failure::NotAnAmount, int(row)};
        const std::optional<Currency> sum = currencySum(result.total, *amount);
        if (!sum)
            return {Currency(), BidTotalResult::Failure::Overflow, int(row)};
        result.total = *sum;
    }
    return result;
}
