// Any bytes as the recovery file, read as a start after a kill reads it,
// beside a saved bid file of three rows: no crash, a file that cannot be
// taken back gives no sheet, and one that reads gives a sheet that, written
// whole again as the restore writes it, reads back as itself and takes a row
// added after it as one more row.
#include "bidsheet/estimaterecovery.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A saved bid file as the program writes it, which an "R" record of the
// seeds names rows of.
const char SavedBids[] =
    "\"First Name \",\"Last Name \"\r\n"
    "\"___________________________________________________________________\"\r\n"
    "\"Jos\xe9"
    "      \",\"Ortiz          \",\"December,22 2026\"\r\n"
    "\"___________________________________________________________________\"\r\n"
    "\"Job Code\",\"Description\",\"Unit Type\",\"Cost Per Item\",\"No.Units\",\"Cost\"\r\n"
    "\"___________________________________________________________________\"\r\n"
    "\"1000\",\"Siding, Cedar\",\"Per Foot\",\"$1,250.00\",\"1\",\"$1,250.00\"\r\n"
    "\"1002\",\"Roofing\",\"Per Sq Foot\",\"$1.05\",\"35.7143\",\"$37.50\"\r\n"
    "\"1005\",\"Caf\xe9"
    " trim\",\"Each\",\"$0.10\",\"1\",\"$0.10\"\r\n"
    "\"_________________________________\"\r\n"
    "\"Total of Bid\",\"$1,287.60\"\r\n"
    "\"_________________________________\"\r\n"
    "\"End of record\"\r\n"
    "\r\n"
    "\r\n";

QString savedBidFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("SaveTesk.txt"));
    QFile file(path);
    const QByteArray bytes(SavedBids, qsizetype(sizeof SavedBids - 1));
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          file.write(bytes) == bytes.size());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    static const QString saved = savedBidFile(folder);
    const QString path = folder.filePath(QStringLiteral("Recovery.txt"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const EstimateRecovery::Read read = EstimateRecovery::parse(bytes, path, saved);
    if (!read.ok()) {
        check(read.sheet == SheetInProgress());
        return 0;
    }
    if (read.missing)
        return 0;

    const QByteArray whole = EstimateRecovery::wholeSheet(read.sheet);
    const EstimateRecovery::Read again = EstimateRecovery::parse(whole, path, saved);
    check(again.ok() && !again.missing && again.sheet == read.sheet);

    // A restored sheet is written whole before anything is added to it, so
    // a row added after that reads as one more row.
    EstimateRow row;
    row.code = QStringLiteral("1000");
    row.job = QStringLiteral("Siding, Cedar");
    const EstimateRecovery::Read added =
        EstimateRecovery::parse(whole + EstimateRecovery::addedRow(row), path, saved);
    check(added.ok());
    QList<EstimateRow> rows = read.sheet.rows;
    rows.append(row);
    check(added.sheet.rows == rows);
    return 0;
}
