#include "worksheet/worksheetpricing.h"

#include "base/conversions.h"

namespace {

// A list pair's product while both have a selection, else the typed box.
std::optional<Currency> pairValue(const std::optional<QString> &left,
                                  const std::optional<QString> &right, const QString &typed)
{
    if (left && right)
        return ToCurrency(WorksheetPricing::listProduct(*left, *right));
    return ToCurrency(NumericValue(typed));
}

} // namespace

double WorksheetPricing::listProduct(const QString &left, const QString &right)
{
    return NumericValue(left) * NumericValue(right);
}

WorksheetPricing::Priced WorksheetPricing::compute(const PricingInput &input)
{
    if (input.jobCode.isEmpty() || input.jobTitle.isEmpty() || input.unitType.isEmpty())
        return {Refusal::SelectionMissing, {}, {}, {}};

    // The typed boxes are read only while a pair of lists lacks a selection.
    // An amount out of range there stops the whole item, so the boxes and the
    // stored values never disagree.
    const std::optional<Currency> cost =
        pairValue(input.amount, input.amountTimes, input.typedCost);
    const std::optional<Currency> count =
        pairValue(input.quantity, input.quantityTimes, input.typedCount);
    const std::optional<Currency> total =
        cost && count ? currencyProduct(*count, *cost) : std::nullopt;
    if (!total)
        return {Refusal::AmountTooLarge, {}, {}, {}};

    curCostPer = *cost;
    curUnits = *count;
    return {Refusal::None, *cost, *count, *total};
}

WorksheetPricing::Transfer WorksheetPricing::transfer(const TransferInput &input,
                                                      const RegionalSettings &regional)
{
    if (input.itemTotal.isEmpty())
        return {Refusal::MissingItem, {}};
    // A product past the range is skipped and the last item's total stays.
    if (const std::optional<Currency> total = currencyProduct(curCostPer, curUnits))
        curItemTotal = *total;

    EstimateRow row;
    row.code = input.jobCode;
    row.job = input.jobTitle;
    row.type = input.unitType;
    row.costPer = CurrencyText(curCostPer, regional);
    row.units = PlainText(curUnits, regional);
    row.total = CurrencyText(curItemTotal, regional);
    // Beside each text the amount it shows: the sheet totals what it shows,
    // to the cent, not the ten-thousandths behind it.
    row.costPerAmount = ShownCurrency(curCostPer, regional);
    row.unitsAmount = curUnits;
    row.totalAmount = ShownCurrency(curItemTotal, regional);
    return {Refusal::None, row};
}
