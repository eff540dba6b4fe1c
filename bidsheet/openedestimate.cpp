#include "bidsheet/openedestimate.h"

#include "base/conversions.h"
#include "base/crc32.h"
#include "base/parallelparts.h"
#include "bidsheet/savedbidreader.h"
#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QThread>

#include <algorithm>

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

RowsTaken::RowsTaken(QByteArrayView fileBytes, const SavedBlock &block,
                     const RegionalSettings &regional)
{
    const qsizetype from = block.rowsFrom;
    const qsizetype to = block.rowsTo;
    const int count = block.rowsHeld();
    if (block.damaged || count == 0 || to <= from)
        return;
    // Parts of about 2,000 rows, split after a line's end: few enough to
    // run each on one thread (the listing reads fewer rows than twice that
    // on the thread that asks), and enough to keep every thread busy.
    constexpr int RowsPerPart = 2000;
    const qsizetype parts = std::max<qsizetype>(1, (count + RowsPerPart - 1) / RowsPerPart);
    const qsizetype each = (to - from) / parts + 1;
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    for (qsizetype start = from; start < to;) {
        qsizetype end = start + each;
        if (end >= to) {
            end = to;
        } else {
            const qsizetype lineEnd = fileBytes.first(to).indexOf('\n', end - 1);
            end = lineEnd < 0 ? to : lineEnd + 1;
        }
        ranges.emplace_back(start, end);
        start = end;
    }
    m_parts.resize(ranges.size());
    m_whole.assign(ranges.size(), 0);
    m_pool.setMaxThreadCount(std::min(8, QThread::idealThreadCount()));
    for (std::size_t part = 0; part < ranges.size(); ++part) {
        m_pool.start([this, part, fileBytes, regional, range = ranges[part]] {
            // The listing reads the lines of any stretch of a block's rows.
            SavedBlock lines;
            lines.rowCount = 1;
            lines.rowsFrom = range.first;
            lines.rowsTo = range.second;
            QList<EstimateRow> rows = SavedBidReader::rowsOf(fileBytes, lines);
            m_whole[part] = !rows.isEmpty();
            takeRows(rows, regional);
            m_parts[part] = std::move(rows);
        });
    }
}

RowsTaken::~RowsTaken()
{
    m_pool.waitForDone();
}

QList<EstimateRow> RowsTaken::rows()
{
    m_pool.waitForDone();
    qsizetype count = 0;
    for (std::size_t part = 0; part < m_parts.size(); ++part) {
        if (!m_whole[part])
            return {};
        count += m_parts[part].size();
    }
    if (m_parts.size() == 1)
        return std::move(m_parts.front());
    QList<EstimateRow> rows;
    rows.reserve(count);
    for (QList<EstimateRow> &part : m_parts) {
        for (EstimateRow &row : part)
            rows.append(std::move(row));
        part.clear();
    }
    return rows;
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
    // The rows are taken as the Open command took them.
    SavedBlock block;
    block.rowCount = reference.rowCount;
    block.rowsFrom = 0;
    block.rowsTo = bytes.size();
    QList<EstimateRow> rows = RowsTaken(bytes, block, reference.regional).rows();
    if (rows.size() != reference.rowCount) {
        read.result = FileResult::failure(path, changed);
        return read;
    }
    read.value = std::move(rows);
    return read;
}

} // namespace OpenedEstimate
