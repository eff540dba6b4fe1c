/*
 * Lays out a job estimate as a fixed run of printed lines and wraps that layout as a Printout. The
 * answers to the heading prompts go into an EstimateDocument by position, and they have to be
 * there before the print-out is made, since it keeps its own copy of the document. Each layout
 * then runs from that copy and only reads it. Font size, bold and italic are set on the printer
 * and stay in force for the lines after them, so moving a line or a font call also changes how
 * later lines look.
 */
#include "bidsheet/printedestimate.h"

#include "base/conversions.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/printdocument.h"

namespace {

const QString DocumentKind = QStringLiteral("Estimate");

using Items = QList<PrintItem>;

// Short names for the PrintItem makers, so that each printed line below reads as a list of its
// items from left to right.
constexpr auto gap = &PrintItem::gap;
constexpr auto column = &PrintItem::column;
constexpr auto text = &PrintItem::textItem;
constexpr auto zone = &PrintItem::nextZone;

QString rule(QChar character, int length)
{
    // QString takes the count first and the fill character second, the reverse of this function's
    // parameters.
    return QString(length, character);
}

// Six entries that stand one print zone apart, after a gap of three.
Items zoned(const QStringList &entries)
{
    Items items{gap(3)};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Zones go between entries only, as one after the last would leave the line open for the
        // next print. Six entries give 12 items: the gap, six texts and five zones.
        if (i > 0)
            items << zone();
        items << text(entries[i]);
    }
    return items;
}

} // namespace

void printEstimate(LinePrinter &printer, const EstimateDocument &document)
{
    // Printed alone it makes a blank line, but after a line left open it only ends that line.
    const Items empty;
    const QString underscores = rule(u'_', 84);

    // Italic is first chosen at line 9; the heading relies on the document
    // starting upright.
    printer.setFontSize(16);
    // Nothing in this function turns bold off again, so the whole page is bold from here on.
    printer.setBold(true);
    printer.printLine(empty);
    printer.printLine(empty);
    printer.printLine(empty);
    // The four heading lines start at columns 20, 25, 30 and 35, each a step of five further
    // right.
    printer.printLine(
        {gap(5), column(20), text(QStringLiteral("~~~")), text(document.companyName)});
    printer.printLine(
        {gap(5), column(25), text(QStringLiteral("~~~")), text(document.companyAddress)});
    printer.printLine({gap(5), column(30), text(QStringLiteral("~~~")), text(document.cityLine)});
    printer.printLine(
        {gap(5), column(35), text(QStringLiteral("~~~")), text(document.phoneNumber)});
    printer.printLine({text(rule(u'~', 64))});

    printer.setFontSize(12);
    printer.setItalic(true);
    printer.printLine(
        {gap(5), column(15),
         text(QStringLiteral("Commerical and Residential--Professional Contracting Services"))});
    printer.printLine(empty);

    printer.setFontSize(11);
    printer.setBold(true);
    printer.setItalic(true);
    printer.printLine({gap(5), column(40), text(QStringLiteral("Job Estimate Prepared For:"))});
    printer.printLine(empty);

    // Turns off the italic of the lines above, so the customer lines, the table and the total
    // stand upright until the closing terms.
    printer.setItalic(false);
    printer.printLine(
        {gap(3), text(QStringLiteral("ID Number:")), column(20), text(document.customerId)});
    printer.printLine(
        {gap(3), text(QStringLiteral("Company:")), column(20), text(document.lblCompany)});
    printer.printLine(
        {gap(3), text(QStringLiteral("First Name:")), column(20), text(document.lblFirst)});
    printer.printLine(
        {gap(3), text(QStringLiteral("Last Name:")), column(20), text(document.lblLast)});
    printer.printLine({gap(2), text(underscores)});
    printer.printLine(empty);
    // The titles go through zoned just as the rows do, so each title shares its print zone with
    // the entry below it. Their order has to follow that of EstimateRow::texts().
    printer.printLine(zoned({QStringLiteral("Job Code"), QStringLiteral("Job Description"),
                             QStringLiteral("Unit Type"), QStringLiteral("Cost Per"),
                             QStringLiteral("Quantity"), QStringLiteral("Item Cost")}));
    printer.printLine({gap(2), text(underscores)});
    // With no rows, the title rule and the closing rule simply follow each other.
    for (const EstimateRow &row : document.rows)
        printer.printLine(zoned(row.texts()));
    printer.printLine({gap(2), text(underscores)});
    printer.printLine(empty);
    // A shownTotal that is set wins even when its text is empty; only an unset one lets
    // curBidTotal be printed.
    printer.printLine({gap(3), column(60), text(QStringLiteral("Total Bid")), column(85),
                       text(document.shownTotal.value_or(
                           CurrencyText(document.curBidTotal, document.regional)))});
    printer.printLine(empty);
    printer.printLine(empty);

    printer.setFontSize(10);
    printer.setItalic(true);
    // The terms are one paragraph broken by hand over five printed lines, so a change of wording
    // may need the breaks moved too.
    printer.printLine(
        {gap(3), text(QStringLiteral("Our charges will not exceed our estimates.  This bid is "
                                     "valid for 30 days from the prepared date.  We will be"))});
    printer.printLine(
        {gap(3), text(QStringLiteral("happy to amend our bid if the job specifications change. "
                                     "Please let us know of any changes that you would "))});
    printer.printLine(
        {gap(3), text(QStringLiteral("like to make prior to our beginning the job.  Please do not "
                                     "hesitate to contact us should you have any other"))});
    printer.printLine({gap(3), text(QStringLiteral(
                                   "questions regarding this estimate or your job specifications.  "
                                   "We also reserve the right to withdraw this bid"))});
    printer.printLine(
        {gap(3),
         text(QStringLiteral("at any time prior to receipt of approval or award of contract."))});
    printer.printLine(empty);

    printer.setFontSize(12);
    printer.setItalic(true);
    printer.printLine(
        {gap(3), column(15),
         text(QStringLiteral(
             "Thank you for giving us the opportunity to provide you with an estimate."))});
    printer.printLine(empty);

    printer.setFontSize(10);
    printer.setItalic(true);
    // The date comes from the document and not from the clock, so a layout repeated after midnight
    // still shows the same day.
    printer.printLine({gap(3), text(QStringLiteral("Date Prepared: ")),
                       text(DateText(document.printDate, QString::fromLatin1(MonthDayCommaYear),
                                     document.regional))});
    printer.printLine(empty);
    printer.printLine(empty);
    printer.printLine(
        {gap(3), text(QStringLiteral("Bid prepared by:___________________________________"))});
    printer.printLine(empty);
    printer.printLine(empty);
    // The trailing next zone leaves the line open; the empty print only ends it.
    printer.printLine({gap(3), text(QStringLiteral("Fax:___")), zone(),
                       text(QStringLiteral("Mail:___")), zone(), text(QStringLiteral("Phone:___")),
                       zone(), text(QStringLiteral("On Site___")), zone()});
    printer.printLine(empty);

    // Size 10 and italic are still in force from the date line, so the notes heading is printed in
    // both.
    printer.setBold(true);
    printer.printLine({gap(2), text(rule(u'~', 87))});
    printer.printLine(empty);
    printer.printLine({gap(2), text(QStringLiteral("Additional Notes"))});
}

// The order here has to match the heading array in setEstimateHeading, which goes by position and
// not by the CompanyHeading value.
QList<HeadingPrompt> estimateHeadingPrompts()
{
    return {
        {QStringLiteral("Type in your company name."), CompanyHeading::Name},
        {QStringLiteral("Type in your company address."), CompanyHeading::Address},
        {QStringLiteral("Type in your City, State, and Zip code seperated by a comma."),
         CompanyHeading::CityLine},
        {QStringLiteral("Type in your company phone number."), CompanyHeading::Phone},
    };
}

void setEstimateHeading(EstimateDocument &document, const QStringList &answers)
{
    QString *const heading[] = {&document.companyName, &document.companyAddress, &document.cityLine,
                                &document.phoneNumber};
    // value(i) gives an empty text past the end of the list: two answers fill the name and address
    // and clear the city line and phone number. Answers after the fourth are ignored.
    for (qsizetype i = 0; i < qsizetype(std::size(heading)); ++i)
        *heading[i] = answers.value(i);
}

// Nothing is printed by this call; the layout runs whenever the returned function is called.
// Changes made to the caller's document afterwards do not reach the paper.
Printout estimatePrintout(const EstimateDocument &document)
{
    // Held by value: the preview lays the document out again while it is up.
    return {DocumentKind,
            [document](LinePrinter &lines) { printEstimate(lines, document); },
            {QStringLiteral("File Sent to Printer."), QStringLiteral("File Printing")}};
}
