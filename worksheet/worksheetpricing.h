#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"

#include <QString>
#include <optional>

class RegionalSettings;

// What Compute reads off the worksheet. A number list without a selection
// has no text here, and only then is the typed box beside it read.
struct PricingInput {
    QString jobCode;
    QString jobTitle;
    QString unitType;
    std::optional<QString> amount;        // cboDollar
    std::optional<QString> amountTimes;   // cboTimes
    std::optional<QString> quantity;      // cboNum1
    std::optional<QString> quantityTimes; // cboNum2
    QString typedCost;                    // txtInput(3)
    QString typedCount;                   // txtInput(4)
};

// What the transfer sends: the boxes as they stand.
struct TransferInput {
    QString jobCode;
    QString jobTitle;
    QString unitType;
    QString itemTotal; // txtInput(5): only tested for emptiness
};

// The worksheet's pricing of one bid item and the amounts it keeps for the
// whole run. The amounts start at 0 and survive clearing, activation and the
// window being closed and made afresh, so the program object owns this, not
// the window.
class WorksheetPricing {
public:
    // Why Compute or the transfer did nothing at all.
    enum class Refusal {
        None,
        SelectionMissing, // a job code, job title or unit type box is empty
        AmountTooLarge,   // a typed cost or count, or the item total, is past the Currency range
        MissingItem,      // the total box is empty: nothing computed since the last number pick
    };

    struct Priced {
        Refusal refusal = Refusal::None;
        Currency costPer;
        Currency units;
        Currency total;
    };

    struct Transfer {
        Refusal refusal = Refusal::None;
        EstimateRow row;
    };

    // The floating product of two list texts, as the cost and count boxes
    // show it while the lists are being picked.
    static double listProduct(const QString &left, const QString &right);

    // Prices the item and keeps its cost per unit and unit count. Refused, it
    // keeps what it had.
    Priced compute(const PricingInput &input);

    // The bid sheet row of the item: texts from the boxes, amounts from the
    // last Compute, each beside the text it is shown as; keeps its total.
    Transfer transfer(const TransferInput &input, const RegionalSettings &regional);

    Currency curCostPer;
    Currency curUnits;
    Currency curItemTotal;
};
