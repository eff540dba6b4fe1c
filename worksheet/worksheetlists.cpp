/*
 * Builds the fixed texts offered by the worksheet's unit and number lists. Units and amounts are
 * written out, while the whole-number lists are put together from stepped ranges. Each call
 * returns a fresh list whose order is the order of the entries.
 */
#include "worksheet/worksheetlists.h"

namespace {

// Both ends are included when the step lands on them: 20, 100, 10 gives 20, 30 and so on to 100.
// The step must be positive or the loop would not end.
void appendRange(QStringList &into, int from, int to, int step)
{
    for (int value = from; value <= to; value += step)
        into.append(QString::number(value));
}

} // namespace

QStringList unitTypeEntries()
{
    // Already in the list's sorted order.
    return {
        QStringLiteral("Per Cabinet"), QStringLiteral("Per Each"),    QStringLiteral("Per Foot"),
        QStringLiteral("Per Gross"),   QStringLiteral("Per Hour"),    QStringLiteral("Per Inch"),
        QStringLiteral("Per Item"),    QStringLiteral("Per Room"),    QStringLiteral("Per Sheet"),
        QStringLiteral("Per Side"),    QStringLiteral("Per Sq Foot"), QStringLiteral("Per Sq Yard"),
        QStringLiteral("Per Square"),  QStringLiteral("Per Tile"),    QStringLiteral("Per Unit"),
        QStringLiteral("Per Yard")};
}

QStringList amountEntries()
{
    // Written out because the steps are uneven and appendRange handles whole numbers only.
    return {QStringLiteral(".10"),   QStringLiteral(".25"),   QStringLiteral(".35"),
            QStringLiteral(".45"),   QStringLiteral(".50"),   QStringLiteral(".75"),
            QStringLiteral("1.00"),  QStringLiteral("1.25"),  QStringLiteral("1.50"),
            QStringLiteral("2.00"),  QStringLiteral("2.50"),  QStringLiteral("3.00"),
            QStringLiteral("3.50"),  QStringLiteral("4.00"),  QStringLiteral("4.50"),
            QStringLiteral("5.00"),  QStringLiteral("6.00"),  QStringLiteral("7.00"),
            QStringLiteral("8.00"),  QStringLiteral("9.00"),  QStringLiteral("10.00"),
            QStringLiteral("11.00"), QStringLiteral("12.00"), QStringLiteral("13.00"),
            QStringLiteral("14.00"), QStringLiteral("15.00"), QStringLiteral("16.00"),
            QStringLiteral("17.00"), QStringLiteral("18.00"), QStringLiteral("19.00"),
            QStringLiteral("20.00")};
}

QStringList amountMultiplierEntries()
{
    QStringList entries;
    appendRange(entries, 1, 10, 1);
    // Starts at 20 because the first range already ends with 10, which would otherwise appear
    // twice.
    appendRange(entries, 20, 100, 10);
    return entries;
}

QStringList quantityEntries()
{
    QStringList entries;
    appendRange(entries, 1, 25, 1);
    return entries;
}

QStringList quantityMultiplierEntries()
{
    QStringList entries;
    appendRange(entries, 1, 20, 1);
    // Each range starts one of its own steps past the previous end, so 20 and 100 appear once; the
    // three give 20, 8 and 9 entries.
    appendRange(entries, 30, 100, 10);
    appendRange(entries, 200, 1000, 100);
    return entries;
}
