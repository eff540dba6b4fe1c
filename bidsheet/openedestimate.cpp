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
    : m_bytes(fileBytes)
{
    const qsizetype from = block.rowsFrom;
    const qsizetype to = block.rowsTo;
    m_reference.offset = from;
    m_reference.length = to - from;
    m_reference.rowCount = block.damaged ? 0 : block.rowsHeld();
    m_reference.regional = regional;
    const int threads = std::max(1, std::min(8, QThread::idealThreadCount()));
    m_pool.setMaxThreadCount(threads);
    m_pool.start([this] {
        m_reference.crc = crc32(m_bytes.sliced(m_reference.offset, m_reference.length));
        m_checked.release();
    });
    const int count = m_reference.rowCount;
    if (count == 0 || to <= from)
        return;
    // Parts of at most about 2,000 rows, split after a line's end: few
    // enough for the listing to read each on the thread that asks, and as
    // many for each thread, so all end at about the same time.
    constexpr int RowsPerPart = 2000;
    const qsizetype rounds =
        (count + qsizetype(threads) * RowsPerPart - 1) / (qsizetype(threads) * RowsPerPart);
    const qsizetype parts = count < RowsPerPart ? 1 : threads * rounds;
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
    // The rows are megabytes of memory the system may have to map first:
    // made ready here, while the parts are read.
    if (ranges.size() > 1)
        m_pool.start([this, count] { m_rows.resize(count); });
    for (std::size_t part = 0; part < ranges.size(); ++part) {
        m_pool.start([this, part, regional, range = ranges[part]] {
            // The listing reads the lines of any stretch of a block's rows.
            SavedBlock lines;
            lines.rowCount = 1;
            lines.rowsFrom = range.first;
            lines.rowsTo = range.second;
            QList<EstimateRow> rows = SavedBidReader::rowsOf(m_bytes, lines);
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

SavedRowsReference RowsTaken::reference()
{
    m_checked.acquire();
    m_checked.release();
    return m_reference;
}

QList<EstimateRow> RowsTaken::rows()
{
    m_pool.waitForDone();
    std::vector<qsizetype> starts;
    qsizetype count = 0;
    for (std::size_t part = 0; part < m_parts.size(); ++part) {
        if (!m_whole[part])
            return {};
        starts.push_back(count);
        count += m_parts[part].size();
    }
    if (m_parts.size() == 1)
        return std::move(m_parts.front());
    // A full sheet's rows are megabytes: moved into place side by side.
    QList<EstimateRow> rows = std::move(m_rows);
    rows.resize(count);
    EstimateRow *const first = rows.data();
    for (std::size_t part = 0; part < m_parts.size(); ++part) {
        m_pool.start([this, part, out = first + starts[part]]() mutable {
            for (EstimateRow &row : m_parts[part])
                *out++ = std::move(row);
            m_parts[part] = {};
        });
    }
    m_pool.waitForDone();
    return rows;
}

FileRead<QList<EstimateRow>> rowsAt(const QString &path, const SavedRowsReference &reference)
{
    FileRead<QList<EstimateRow>> read;
    const auto failed = [&](const QString &reason) {
        read.result = FileResult::failure(path, reason);
        return read;
    };
    const QString changed = QStringLiteral("the estimate it takes from %1 is no longer there as "
                                           "it was saved")
                                .arg(QDir::toNativeSeparators(path));
    QFile file;
    if (const FileResult opened = openRegularFile(file, path, QIODevice::ReadOnly); !opened)
        return failed(QStringLiteral("the estimate it takes from %1 cannot be read: %2")
                          .arg(QDir::toNativeSeparators(path), opened.reason()));
    if (reference.offset < 0 || reference.length <= 0 || reference.rowCount <= 0 ||
        file.size() < reference.offset + reference.length || !file.seek(reference.offset))
        return failed(changed);
    const QByteArray bytes = file.read(reference.length);
    if (bytes.size() != reference.length)
        return failed(changed);
    // The rows are taken as the Open command took them.
    SavedBlock block;
    block.rowCount = reference.rowCount;
    block.rowsFrom = 0;
    block.rowsTo = bytes.size();
    RowsTaken taken(bytes, block, reference.regional);
    if (taken.reference().crc != reference.crc)
        return failed(changed);
    QList<EstimateRow> rows = taken.rows();
    if (rows.size() != reference.rowCount)
        return failed(changed);
    read.value = std::move(rows);
    return read;
}

} // namespace OpenedEstimate
