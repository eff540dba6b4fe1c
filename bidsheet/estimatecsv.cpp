/*
 * Turns a bid sheet into the bytes of a spreadsheet file and puts them on disk. The whole content
 * is built in memory first, with one separator for all its rows, so the write is a single step
 * that either replaces the file at the path or leaves it alone.
 */
#include "bidsheet/estimatecsv.h"

#include "base/conversions.h"
#include "base/currency.h"
#include "platform/csv/csvtable.h"

#include <QSaveFile>

namespace {

// An amount as a number a spreadsheet sums: no symbol, no grouping, the
// regional decimal separator. A text that shows no amount (one opened under
// other regional settings) stays as it is.
QString plainNumber(const QString &text, const std::optional<Currency> &amount,
                    const RegionalSettings &regional)
{
    return amount ? PlainText(*amount, regional) : text;
}

} // namespace

char estimateSeparator(const RegionalSettings &regional)
{
    // Under a decimal comma a cost reads 12,50 and holds a comma itself, so the columns need
    // another mark.
    return regional.decimalSeparator == u',' ? ';' : ',';
}

QByteArray estimateCsv(const EstimateSheet &sheet, const RegionalSettings &regional)
{
    const char separator = estimateSeparator(regional);
    QByteArray bytes = utf8Mark();
    bytes += csvRow({QStringLiteral("First Name"), QStringLiteral("Last Name"),
                     QStringLiteral("Company"), QStringLiteral("Date")},
                    separator);
    bytes += csvRow({sheet.first, sheet.last, sheet.company, sheet.date}, separator);
    bytes += csvRow({QStringLiteral("Code"), QStringLiteral("Job"), QStringLiteral("Unit Type"),
                     QStringLiteral("Cost per Unit"), QStringLiteral("Units"),
                     QStringLiteral("Item Total")},
                    separator);
    for (const EstimateRow &row : sheet.rows)
        bytes += csvRow({row.code, row.job, row.type,
                         plainNumber(row.costPer, row.costPerAmount, regional),
                         plainNumber(row.units, row.unitsAmount, regional),
                         plainNumber(row.total, row.totalAmount, regional)},
                        separator);
    // A sum that could not be formed leaves its cell empty instead of showing a zero.
    const QString total = sheet.total ? PlainText(*sheet.total, regional) : QString();
    // Four empty cells put the sum in the sixth column, under Item Total.
    bytes += csvRow({QStringLiteral("Total"), {}, {}, {}, {}, total}, separator);
    return bytes;
}

FileResult exportEstimate(const EstimateSheet &sheet, const RegionalSettings &regional,
                          const QString &path)
{
    // Built before the file is opened, so the size to compare with is known.
    const QByteArray bytes = estimateCsv(sheet, regional);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return FileResult::failure(path, out.errorString());
    return {};
}
