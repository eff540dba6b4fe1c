/*
 * Checks the pricing of a worksheet item from list selections or typed boxes, and its transfer to
 * an estimate row. Compute turns a PricingInput into cost, units and total, and keeps cost and
 * units in the WorksheetPricing object. Transfer then works from those kept values, not from the
 * typed total, and sets the item total. Several tests therefore plant recognisable amounts in
 * these fields first, to show which step changes them and which leaves them alone.
 */
#include "worksheet/worksheetpricing.h"

#include "base/conversions.h"
#include "base/regionalsettings.h"

#include <QTest>
#include <cmath>
#include <string>

using Refusal = WorksheetPricing::Refusal;
// Lets a Refusal be stored in a test table column, as computeRefuses does. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(WorksheetPricing::Refusal)

namespace {

// Currency counts ten-thousandths, so "0.355" becomes 3550. Rounding rather than truncating
// matters because the floating product may land just below the whole number. The text must be a
// number, as std::stod throws otherwise.
Currency amount(const char *text)
{
    return Currency::fromTenThousandths(qint64(std::llround(std::stod(text) * 10000)));
}

const RegionalSettings Us = RegionalSettings::usEnglish();

// A list text, or no selection for a null variant.
std::optional<QString> listText(const QVariant &entry)
{
    if (entry.isNull())
        return std::nullopt;
    return entry.toString();
}

// The worksheet as it stands when first shown: a job, a unit type and the
// first entry of every number list.
PricingInput firstShow()
{
    // The values are matched to the PricingInput fields by position, so reordering that struct
    // means reordering this list. The typed cost 0.1 and count 1 equal the list products .10 x 1
    // and 1 x 1.
    return {QStringLiteral("1000"), QStringLiteral("Painting"), QStringLiteral("Per Cabinet"),
            QStringLiteral(".10"),  QStringLiteral("1"),        QStringLiteral("1"),
            QStringLiteral("1"),    QStringLiteral("0.1"),      QStringLiteral("1")};
}

// The order cost, count, total matches the "computed" column of compute_data. Units are a count,
// so they print without a currency sign or grouping.
QStringList shown(const WorksheetPricing::Priced &priced)
{
    return {CurrencyText(priced.costPer, Us), PlainText(priced.units, Us),
            CurrencyText(priced.total, Us)};
}

} // namespace

class TestWorksheetPricing : public QObject {
    Q_OBJECT
private slots:
    void listProduct_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("plain");
        // The floating product is 1.0499999999999998.
        QTest::newRow("amount rounds in the plain text") << ".35"
                                                         << "3"
                                                         << "1.05";
        QTest::newRow("largest cost") << "20.00"
                                      << "100"
                                      << "2000";
        QTest::newRow("count") << "12"
                               << "10"
                               << "120";
        QTest::newRow("largest count, no grouping") << "25"
                                                    << "1000"
                                                    << "25000";
        QTest::newRow("list without a selection counts as 0") << ""
                                                              << "1"
                                                              << "0";
    }
    void listProduct()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, plain);
        // The product itself may carry a floating error. It is the text made from it that has to
        // be clean, since that is what this compares.
        QCOMPARE(PlainText(WorksheetPricing::listProduct(left, right), Us), plain);
    }

    // Cost comes from the two amount lists and count from the two quantity lists. If either list
    // of a pair has no selection, that pair's typed box is used instead, independently of the
    // other pair.
    void compute_data()
    {
        QTest::addColumn<QVariant>("dollar"); // null: no selection
        QTest::addColumn<QVariant>("times");
        QTest::addColumn<QVariant>("num1");
        QTest::addColumn<QVariant>("num2");
        QTest::addColumn<QString>("typedCost");
        QTest::addColumn<QString>("typedCount");
        QTest::addColumn<QStringList>("computed"); // cost, count and total
        const QVariant none;
        QTest::newRow("first entries")
            << QVariant(".10") << QVariant("1") << QVariant("1") << QVariant("1") << "0.1"
            << "1" << QStringList{"$0.10", "1", "$0.10"};
        // The cost is rounded before it is multiplied: .35 x 3 gives 1.05, and 1.05 x 120 gives
        // 126.00.
        QTest::newRow("floating product rounds to the cent")
            << QVariant(".35") << QVariant("3") << QVariant("12") << QVariant("10") << "1.05"
            << "120" << QStringList{"$1.05", "120", "$126.00"};
        QTest::newRow("largest item")
            << QVariant("20.00") << QVariant("100") << QVariant("25") << QVariant("1000") << "2000"
            << "25000" << QStringList{"$2,000.00", "25000", "$50,000,000.00"};
        // The typed 99 differs from the list product on purpose. Using it would show $99.00
        // instead of $0.10.
        QTest::newRow("lists selected: typed cost ignored")
            << QVariant(".10") << QVariant("1") << QVariant("1") << QVariant("1") << "99"
            << "1" << QStringList{"$0.10", "1", "$0.10"};
        QTest::newRow("amount list unselected: typed cost used")
            << none << QVariant("1") << QVariant("1") << QVariant("1") << "2.5"
            << "1" << QStringList{"$2.50", "1", "$2.50"};
        QTest::newRow("multiplier unselected: typed cost used")
            << QVariant(".10") << none << QVariant("1") << QVariant("1") << "3"
            << "1" << QStringList{"$3.00", "1", "$3.00"};
        // Only the count falls back to its box here: the cost stays .10 x 1, and 0.10 x 7 gives
        // $0.70.
        QTest::newRow("quantity unselected: typed count used")
            << QVariant(".10") << QVariant("1") << none << QVariant("1") << "0.1"
            << "7" << QStringList{"$0.10", "7", "$0.70"};
        QTest::newRow("no selections: both typed boxes used")
            << none << none << none << none << "2.5"
            << "4" << QStringList{"$2.50", "4", "$10.00"};
        QTest::newRow("typed box without a number counts as 0")
            << none << QVariant("1") << QVariant("1") << QVariant("1") << ""
            << "1" << QStringList{"$0.00", "1", "$0.00"};
    }
    void compute()
    {
        QFETCH(QVariant, dollar);
        QFETCH(QVariant, times);
        QFETCH(QVariant, num1);
        QFETCH(QVariant, num2);
        QFETCH(QString, typedCost);
        QFETCH(QString, typedCount);
        QFETCH(QStringList, computed);
        // Starting from a complete worksheet keeps the job and unit type filled, so no row is
        // refused for a missing selection.
        PricingInput input = firstShow();
        input.amount = listText(dollar);
        input.amountTimes = listText(times);
        input.quantity = listText(num1);
        input.quantityTimes = listText(num2);
        input.typedCost = typedCost;
        input.typedCount = typedCount;

        WorksheetPricing pricing;
        // An amount none of the rows produces as a total, so a compute that wrote to the item
        // total would be noticed.
        pricing.curItemTotal = amount("5");
        const WorksheetPricing::Priced priced = pricing.compute(input);
        QCOMPARE(priced.refusal, Refusal::None);
        QCOMPARE(shown(priced), computed);
        // These two fields are how a later transfer gets its amounts, so they must hold exactly
        // what compute returned.
        QCOMPARE(pricing.curCostPer, priced.costPer);
        QCOMPARE(pricing.curUnits, priced.units);
        // Only the transfer sets the item total.
        QCOMPARE(pricing.curItemTotal, amount("5"));
    }

    void computeRefuses_data()
    {
        QTest::addColumn<int>("emptied");         // box 0 to 2 emptied, or -1
        QTest::addColumn<QVariant>("typedCost");  // null: the amount lists are used
        QTest::addColumn<QVariant>("typedCount"); // null: the quantity lists are used
        QTest::addColumn<Refusal>("refusal");
        const QVariant lists;
        QTest::newRow("job code") << 0 << lists << lists << Refusal::SelectionMissing;
        QTest::newRow("job title") << 1 << lists << lists << Refusal::SelectionMissing;
        QTest::newRow("unit type") << 2 << lists << lists << Refusal::SelectionMissing;
        // Both faults are present in this row, which fixes the order of the checks: selections
        // first, then ranges.
        QTest::newRow("a missing selection comes before an amount past the range")
            << 0 << QVariant("1e300") << lists << Refusal::SelectionMissing;
        QTest::newRow("typed cost beyond the range")
            << -1 << QVariant("1e300") << lists << Refusal::AmountTooLarge;
        QTest::newRow("typed count beyond the range")
            << -1 << lists << QVariant("-1e300") << Refusal::AmountTooLarge;
        // Each factor fits by itself, as a 64-bit count of ten-thousandths reaches about 922
        // trillion. The product, 900,000 trillion, does not, so the total needs a range check of
        // its own.
        QTest::newRow("total beyond the range")
            << -1 << QVariant("900000000000000") << QVariant("1000") << Refusal::AmountTooLarge;
    }
    void computeRefuses()
    {
        QFETCH(int, emptied);
        QFETCH(QVariant, typedCost);
        QFETCH(QVariant, typedCount);
        QFETCH(Refusal, refusal);
        PricingInput input = firstShow();
        // The order gives "emptied" its meaning: 0 is the job code, 1 the job title and 2 the unit
        // type.
        QString *const boxes[] = {&input.jobCode, &input.jobTitle, &input.unitType};
        if (emptied >= 0)
            boxes[emptied]->clear();
        if (!typedCost.isNull()) {
            // Clearing one list of the pair is enough to make compute read the typed box.
            input.amount.reset();
            input.typedCost = typedCost.toString();
        }
        if (!typedCount.isNull()) {
            input.quantity.reset();
            input.typedCount = typedCount.toString();
        }

        WorksheetPricing pricing;
        // Stand for an earlier successful Compute. A refused one must leave them as they are, or
        // the next transfer would send a half-updated item.
        pricing.curCostPer = amount("7");
        pricing.curUnits = amount("3");
        QCOMPARE(pricing.compute(input).refusal, refusal);
        QCOMPARE(pricing.curCostPer, amount("7"));
        QCOMPARE(pricing.curUnits, amount("3"));
    }

    void transfer_data()
    {
        QTest::addColumn<bool>("computed"); // a Compute of .35 x 3 and 12 x 10 first
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("itemTotal");
        QTest::newRow("computed item")
            << true << QStringList{"1002", "Roofing", "Per Sq Foot", "$1.05", "120", "$126.00"}
            << "126";
        // Without a Compute the kept cost and units are still zero, so the row shows zeros
        // although the total box says 999.
        QTest::newRow("typed total without a Compute sends zeros")
            << false << QStringList{"1002", "Roofing", "Per Sq Foot", "$0.00", "0", "$0.00"} << "0";
    }
    void transfer()
    {
        QFETCH(bool, computed);
        QFETCH(QStringList, row);
        QFETCH(QString, itemTotal);
        WorksheetPricing pricing;
        if (computed) {
            PricingInput input = firstShow();
            input.amount = QStringLiteral(".35");
            input.amountTimes = QStringLiteral("3");
            input.quantity = QStringLiteral("12");
            input.quantityTimes = QStringLiteral("10");
            QCOMPARE(pricing.compute(input).refusal, Refusal::None);
        }
        // The amounts come from the last Compute, never from the boxes.
        const WorksheetPricing::Transfer sent =
            pricing.transfer({QStringLiteral("1002"), QStringLiteral("Roofing"),
                              QStringLiteral("Per Sq Foot"), QStringLiteral("999")},
                             Us);
        QCOMPARE(sent.refusal, Refusal::None);
        QCOMPARE(sent.row.texts(), row);
        QCOMPARE(pricing.curItemTotal, amount(itemTotal.toLatin1().constData()));
    }

    // The row carries beside each money text the amount the text shows, so
    // the bid sheet totals to the cent what its lists show.
    void transferCarriesTheAmountsShown()
    {
        // The fields are set directly to reach fractions of a cent. 0.355 x 3.0001 is 1.0650355,
        // kept to four decimals as 1.065 and shown as $1.07. Multiplying the shown cost of 0.36
        // instead would give $1.08.
        WorksheetPricing pricing;
        pricing.curCostPer = amount("0.355");
        pricing.curUnits = amount("3.0001");
        const WorksheetPricing::Transfer sent =
            pricing.transfer({QStringLiteral("1002"), QStringLiteral("Roofing"),
                              QStringLiteral("Per Sq Foot"), QStringLiteral("1")},
                             Us);
        QCOMPARE(sent.row.texts(),
                 QStringList({"1002", "Roofing", "Per Sq Foot", "$0.36", "3.0001", "$1.07"}));
        // The item total keeps its four decimals, while the row's own amounts below are rounded to
        // the cent like their texts. Units are not money and stay 3.0001.
        QCOMPARE(pricing.curItemTotal, amount("1.065"));
        QCOMPARE(sent.row.costPerAmount, std::optional(amount("0.36")));
        QCOMPARE(sent.row.unitsAmount, std::optional(amount("3.0001")));
        QCOMPARE(sent.row.totalAmount, std::optional(amount("1.07")));
    }

    // An empty total box refuses the transfer even though cost and units are set. The row comes
    // back empty and the item total stays at 5, not 2 x 3 = 6.
    void transferRefusesAnEmptyTotal()
    {
        WorksheetPricing pricing;
        pricing.curCostPer = amount("2");
        pricing.curUnits = amount("3");
        pricing.curItemTotal = amount("5");
        const WorksheetPricing::Transfer sent = pricing.transfer(
            {QStringLiteral("1000"), QStringLiteral("Painting"), QStringLiteral("Per Cabinet"), {}},
            Us);
        QCOMPARE(sent.refusal, Refusal::MissingItem);
        QCOMPARE(sent.row, EstimateRow{});
        QCOMPARE(pricing.curItemTotal, amount("5"));
    }

    // 900,000,000,000 x 10,000 is 9,000 trillion, past what Currency holds. The transfer still
    // goes through, and the row carries the previous item total of $5.00. The "x" shows that the
    // total box needs some text but not a number.
    void transferSkipsATotalPastTheRange()
    {
        WorksheetPricing pricing;
        pricing.curCostPer = amount("900000000000");
        pricing.curUnits = amount("10000");
        pricing.curItemTotal = amount("5");
        const WorksheetPricing::Transfer sent =
            pricing.transfer({QStringLiteral("1000"), QStringLiteral("Painting"),
                              QStringLiteral("Per Cabinet"), QStringLiteral("x")},
                             Us);
        QCOMPARE(sent.refusal, Refusal::None);
        QCOMPARE(sent.row.total, QStringLiteral("$5.00"));
        QCOMPARE(pricing.curItemTotal, amount("5"));
    }
};

// Runs the tests without a GUI application object. The moc include after it is needed because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestWorksheetPricing)
#include "test_worksheetpricing.moc"
