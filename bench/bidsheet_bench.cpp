// Bid sheet at its largest: 32,767 rows appended one by one (into the hidden
// sheet, as the worksheet sends them, with the event loop running after each
// row), then shown once and totalled.
// Prints the figures and the ratios against the goals:
//  - appending keeps a constant cost per row (last thousand rows at most
//    1.5 times the first thousand);
//  - Total Estimate costs at most 5 times reading the same amounts with
//    ParseCurrency in a plain loop.

#include "base/conversions.h"
#include "bidsheet/frmbidsheet.h"
#include "doubles/fakeservices.h"
#include "doubles/recordingnavigation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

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
        rows.append({QString::number(1000 + i % 60), QStringLiteral("Exterior Painting"),
                     QStringLiteral("Per Sq Foot"), CurrencyText(cost, regional),
                     PlainText(units, regional), CurrencyText(total, regional)});
    }
    return rows;
}

// Best of a few runs, in milliseconds, so one stray pause does not decide.
double bestOf(const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < Repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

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
    const double parseMs = bestOf([&] {
        Currency sum;
        for (const QString &text : amounts)
            sum = *currencySum(sum, *ParseCurrency(text, services.regional));
        loopSum = sum;
    });
    const double totalMs = bestOf([&] { form.cmdTotal_Click(); });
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
    return appendOk && totalOk && sameTotal ? 0 : 1;
}
