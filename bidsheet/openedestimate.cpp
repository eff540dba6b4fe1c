#include "bidsheet/openedestimate.h"

#include "base/conversions.h"
#include "base/crc32.h"
#include "base/parallelparts.h"
#include "bidsheet/savedbidreader.h"
#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace OpenedEstimate {

void takeRows(QList<EstimateRow> &rows, const RegionalSettings &regional)
{
    // Where these settings need no stand-ins, the texts are the regional
    // form already; otherwise each text is read back once, as a long sheet
    // repeats its costs and totals.
    if (!SavedFormIsRegional(regional)) {
        QHash<QString, QString> readBack;
        auto shownOnce = [&](QString &text) {
            auto found = readBack.constFind(text);
            if (found == readBack.constEnd())
                found = readBack.insert(text, RegionalFormText(text, regional));
            text = *found;
        };
        for (EstimateRow &row : rows) {
            shownOnce(row.costPer);
            shownOnce(row.units);
            shownOnce(row.total);
        }
    }
    // A full sheet's amounts are read side by side.
    EstimateRow *const out = rows.data();
    inParallelParts(rows.size(), 2000, [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            EstimateRow &row = out[i];
            row.costPerAmount = ParseCurrency(row.costPer, regional);
            row.unitsAmount = ParseCurrency(row.units, regional);
            row.totalAmount = ParseCurrency(row.total, regional);
        }
    });
}

SavedRowsReference referenceTo(QByteArrayView fileBytes, const SavedBlock &block,
                               const RegionalSettings &regional)
{
    SavedRowsReference reference;
    reference.offset = block.rowsFrom;
    reference.length = block.rowsTo - block.rowsFrom;
    reference.rowCount = block.rowsHeld();
    reference.crc = crc32(fileBytes.sliced(block.rowsFrom, block.rowsTo - block.rowsFrom));
    reference.regional = regional;
    return reference;
}

FileRead<QList<EstimateRow>> rowsAt(const QString &path, const SavedRowsReference &reference)
{
    FileRead<QList<EstimateRow>> read;
    const QString changed = QStringLiteral("the estimate it takes from %1 is no longer there as "
                                           "it was saved")
                                .arg(QDir::toNativeSeparators(path));
    QFile file;
    if (const FileResult opened = openRegularFile(file, path, QIODevice::ReadOnly); !opened) {
        read.result = FileResult::failure(
            path, QStringLiteral("the estimate it takes from %1 cannot be read: %2")
                      .arg(QDir::toNativeSeparators(path), opened.reason()));
        return read;
    }
    if (reference.offset < 0 || reference.length <= 0 || reference.rowCount <= 0 ||
        file.size() < reference.offset + reference.length || !file.seek(reference.offset)) {
        read.result = FileResult::failure(path, changed);
        return read;
    }
    const QByteArray bytes = file.read(reference.length);
    if (bytes.size() != reference.length || crc32(bytes) != reference.crc) {
        read.result = FileResult::failure(path, changed);
        return read;
    }
    // The rows' lines are read as the listing read them when it was opened.
    SavedBlock block;
    block.rowCount = reference.rowCount;
    block.rowsFrom = 0;
    block.rowsTo = bytes.size();
    QList<EstimateRow> rows = SavedBidReader::rowsOf(bytes, block);
    if (rows.size() != reference.rowCount) {
        read.result = FileResult::failure(path, changed);
        return read;
    }
    takeRows(rows, reference.regional);
    read.value = std::move(rows);
    return read;
}

} // namespace OpenedEstimate
