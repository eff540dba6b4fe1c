// Bid sheet at its largest: 32,767 rows appended one by one (into the hidden
// sheet, as the worksheet sends them, with the event loop running after each
// row), then shown once and totalled.
// Prints the figures and the ratios against the goals:
//  - appending keeps a constant cost per row (last thousand rows at most
//    1.5 times the first thousand);
//  - Total Estimate costs at most 5 times reading the same amounts with
//    ParseCurrency in a plain loop.
// Then the same through the worksheet's "Add to Bid Sheet", with the bid
// sheet hidden and on screen:
//  - each Add costs the same at the last thousand rows as at the first
//    (ratio at most 1.2) and at most 2 ms;
//  - Total Estimate over the full sheet at most 2 ms;
//  - Delete Item on the full sheet at most 4 ms.

#include "base/conversions.h"
#include "base/datafiles.h"
#include "bidsheet/frmbidsheet.h"
#include "doubles/fakeservices.h"
#include "doubles/recordingnavigation.h"
#include "platform/programstyle.h"
#include "shell/program.h"
#include "worksheet/frmworksheet.h"

#include "bidsheet/estimatecolumnview.h"
#include "median.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rows = frmBidSheet::MaxRows;
constexpr int Block = 1000;
constexpr int Repeats = 7;

QList<EstimateRow> makeRows(const RegionalSettings &regional)
{
    QList<EstimateRow> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        const Currency cost = Currency::fromTenThousandths(qint64(i % 5000) * 137 + 100);
        const Currency units = Currency::fromWhole(1 + i % 40);
        const Currency total = *currencyProduct(cost, units);
        // As the worksheet sends them: the amounts the texts show beside them.
        rows.append({QString::number(1000 + i % 60), QStringLiteral("Exterior Painting"),
                     QStringLiteral("Per Sq Foot"), CurrencyText(cost, regional),
                     PlainText(units, regional), CurrencyText(total, regional),
                     ShownCurrency(cost, regional), units, ShownCurrency(total, regional)});
    }
    return rows;
}

enum EventPasses { EventsAfterEachRow, EventsAfterEachBlock };

// Milliseconds for each block of rows, the event loop's passes included.
QList<double> appendAll(frmBidSheet &form, const QList<EstimateRow> &rows, EventPasses passes)
{
    QList<double> blockMs;
    for (int start = 0; start < rows.size(); start += Block) {
        QElapsedTimer timer;
        timer.start();
        const int end = std::min(int(rows.size()), start + Block);
        for (int i = start; i < end; ++i) {
            form.appendRow(rows[i]);
            if (passes == EventsAfterEachRow)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        blockMs.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return blockMs;
}

struct AddFigures {
    double firstMs = 0; // mean of one Add over the first thousand rows
    double lastMs = 0;  // and over the last full thousand
    double totalMs = 0;
    double deleteMs = 0;
    bool agrees = false;
};

// The worksheet prices one item and sends it, as a user does, until the bid
// sheet is full; then the full sheet is totalled and a row deleted.
AddFigures addThroughWorksheet(bool sheetOnScreen)
{
    FakeServices fake;
    QFile titles(DataFiles(fake.folder.path()).jobTitleFile());
    if (titles.open(QIODevice::WriteOnly))
        titles.write("\"Painting\"\r\n\"Drywall\"\r\n\"Roofing\"\r\n");
    titles.close();
    Services services = fake.services();
    Program program(services);
    program.start();
    frmWorkSheet &sheet = program.worksheet();
    sheet.show();
    frmBidSheet &bids = program.bidSheet();
    if (sheetOnScreen)
        bids.show();
    QCoreApplication::processEvents();

    QList<double> blockMs;
    for (int start = 0; start < Rows; start += Block) {
        const int end = std::min(Rows, start + Block);
        QElapsedTimer timer;
        timer.start();
        for (int i = start; i < end; ++i) {
            sheet.selectEntry(sheet.cboJob, i % sheet.cboJob->count());
            sheet.selectEntry(sheet.cboUnits, i % sheet.cboUnits->count());
            sheet.selectEntry(sheet.cboDollar, i % sheet.cboDollar->count());
            sheet.selectEntry(sheet.cboTimes, 0);
            sheet.selectEntry(sheet.cboNum1, i % sheet.cboNum1->count());
            sheet.selectEntry(sheet.cboNum2, 0);
            sheet.cmdAdd->click();
            sheet.cmdBid->click();
            QCoreApplication::processEvents();
        }
        blockMs.append(double(timer.nsecsElapsed()) / 1e6 / (end - start));
    }

    AddFigures figures;
    figures.firstMs = blockMs.first();
    figures.lastMs = blockMs.at(blockMs.size() - 2);
    figures.totalMs = medianMilliseconds(Repeats, [&] { bids.cmdTotal_Click(); });

    Currency loopSum;
    for (const EstimateRow &row : bids.rows())
        loopSum = *currencySum(loopSum, *ParseCurrency(row.total, services.regional));
    figures.agrees =
        bids.rowCount() == Rows && bids.curBidTotal == loopSum && fake.dialogs.unscripted == 0;

    // The first row, so every row after it moves up; the row is put back
    // (untimed) so each run deletes from a full sheet.
    std::vector<double> deleteMs;
    for (int i = 0; i < Repeats && bids.rowCount() > 0; ++i) {
        const EstimateRow first = bids.rows().first();
        bids.lstCode->setCurrentRow(0);
        fake.dialogs.answerOk();
        QElapsedTimer timer;
        timer.start();
        bids.cmdDelete_Click();
        QCoreApplication::processEvents();
        deleteMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        bids.appendRow(first);
    }
    figures.deleteMs = deleteMs.empty() ? 0 : median(deleteMs);
    figures.agrees = figures.agrees && bids.rowCount() == Rows;
    return figures;
}

bool reportAdds(const char *where, const AddFigures &f)
{
    const double ratio = f.lastMs / f.firstMs;
    const bool ok =
        ratio <= 1.2 && f.lastMs <= 2.0 && f.totalMs <= 2.0 && f.deleteMs <= 4.0 && f.agrees;
    std::printf("Add to Bid Sheet, bid sheet %s:\n", where);
    std::printf("  one Add, first %d rows:     %9.3f ms\n", Block, f.firstMs);
    std::printf("  one Add, last full %d rows: %9.3f ms (goal <= 2.00) %s\n", Block, f.lastMs,
                f.lastMs <= 2.0 ? "met" : "MISSED");
    std::printf("  ratio last / first:         %9.2f (goal <= 1.20) %s\n", ratio,
                ratio <= 1.2 ? "met" : "MISSED");
    std::printf("  Total Estimate, %d rows: %9.3f ms (goal <= 2.00) %s\n", Rows, f.totalMs,
                f.totalMs <= 2.0 ? "met" : "MISSED");
    std::printf("  Delete Item, %d rows:    %9.3f ms (goal <= 4.00) %s\n", Rows, f.deleteMs,
                f.deleteMs <= 4.0 ? "met" : "MISSED");
    if (!f.agrees)
        std::printf("  the sheet's rows or total disagree with what was sent\n");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Drawn as the program draws its windows.
    applyProgramLook();

    FakeServices fake;
    Services services = fake.services();
    RecordingNavigation navigation;
    const QList<EstimateRow> rows = makeRows(services.regional);

    // The worksheet appends while the bid sheet is hidden, one row per click,
    // and the event loop runs between clicks.
    frmBidSheet form(services, navigation);
    form.Form_Load();
    const QList<double> blockMs = appendAll(form, rows, EventsAfterEachRow);
    double appendTotal = 0;
    for (double ms : blockMs)
        appendTotal += ms;
    const double firstBlock = blockMs.first();
    // The last full thousand, so a short final block does not flatter the figure.
    const double lastBlock = blockMs.at(blockMs.size() - 2);
    const double appendRatio = lastBlock / firstBlock;

    QElapsedTimer showTimer;
    showTimer.start();
    form.show();
    QCoreApplication::processEvents();
    const double showMs = double(showTimer.nsecsElapsed()) / 1e6;

    // For comparison: a sheet on screen lays out all its rows again at each
    // pass of the event loop after an append.
    double shownRatio = 0;
    {
        frmBidSheet shown(services, navigation);
        shown.Form_Load();
        shown.show();
        QCoreApplication::processEvents();
        const QList<double> shownMs = appendAll(shown, rows, EventsAfterEachBlock);
        shownRatio = shownMs.at(shownMs.size() - 2) / shownMs.first();
    }

    QStringList amounts;
    amounts.reserve(Rows);
    for (const EstimateRow &row : rows)
        amounts.append(row.total);
    Currency loopSum;
    const double parseMs = medianMilliseconds(Repeats, [&] {
        Currency sum;
        for (const QString &text : amounts)
            sum = *currencySum(sum, *ParseCurrency(text, services.regional));
        loopSum = sum;
    });
    const double totalMs = medianMilliseconds(Repeats, [&] { form.cmdTotal_Click(); });
    const double totalRatio = totalMs / parseMs;

    const bool sameTotal = form.curBidTotal == loopSum && fake.dialogs.shown.isEmpty() &&
                           form.lstTotal->count() == Rows;
    const bool appendOk = appendRatio <= 1.5;
    const bool totalOk = totalRatio <= 5.0;

    std::printf("bid sheet of %d rows\n", Rows);
    std::printf("append all rows:              %9.2f ms (%.2f us a row)\n", appendTotal,
                appendTotal * 1000.0 / Rows);
    std::printf("append first %d rows:       %9.2f ms\n", Block, firstBlock);
    std::printf("append last full %d rows:   %9.2f ms\n", Block, lastBlock);
    std::printf("  ratio last / first:         %9.2f (goal <= 1.50) %s\n", appendRatio,
                appendOk ? "met" : "MISSED");
    std::printf("show the full sheet once:     %9.2f ms\n", showMs);
    std::printf(
        "  (appending to a sheet on screen, events after each %d rows: last / first %.2f)\n", Block,
        shownRatio);
    std::printf("ParseCurrency loop:           %9.2f ms\n", parseMs);
    std::printf("Total Estimate:               %9.2f ms -> %s\n", totalMs,
                qPrintable(form.txtTotal->text()));
    std::printf("  ratio total / parse loop:   %9.2f (goal <= 5.00) %s\n", totalRatio,
                totalOk ? "met" : "MISSED");
    if (!sameTotal)
        std::printf("Total Estimate disagrees with the plain loop\n");

    const bool hiddenOk = reportAdds("hidden", addThroughWorksheet(false));
    const bool shownOk = reportAdds("on screen", addThroughWorksheet(true));
    return appendOk && totalOk && sameTotal && hiddenOk && shownOk ? 0 : 1;
}
