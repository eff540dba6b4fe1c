#include "bidsheet/bidtotal.h"

#include "shell/conversions.h"

BidTotalResult BidTotal(const QList<std::optional<Currency>> &amounts)
{
    BidTotalResult result;
    for (qsizetype row = 0; row < amounts.size(); ++row) {
        const std::optional<Currency> &amount = amounts[row];
        if (!amount)
            return {Currency(), BidTotalResult::Failure::NotAnAmount, int(row)};
        const std::optional<Currency> sum = currencySum(result.total, *amount);
        if (!sum)
            return {Currency(), BidTotalResult::Failure::Overflow, int(row)};
        result.total = *sum;
    }
    return result;
}

BidTotalResult BidTotal(const QStringList &itemTotals, const RegionalSettings &regional)
{
    QList<std::optional<Currency>> amounts;
    amounts.reserve(itemTotals.size());
    for (const QString &text : itemTotals)
        amounts.append(ParseCurrency(text, regional));
    return BidTotal(amounts);
}
