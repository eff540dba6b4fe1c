#include "customers/customerfile.h"

#include "base/conversions.h"
#include "platform/files/datafile.h"
#include "platform/files/systemfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace {

// A long search reads many records at once; a short one stays cheap because
// the block starts at one record and doubles.
constexpr int LargestBlock = 4096;

qint64 recordOffset(int n)
{
    return qint64(n - 1) * CustomerFile::RecordLength;
}

quint64 newFileId()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

FileRead<std::unique_ptr<CustomerFile>> CustomerFile::open(const QString &path)
{
    auto file = std::make_unique<QFile>();
    // Unbuffered, so a write that fails leaves nothing behind in a buffer to
    // land in the file at some later write.
    const FileResult opened =
        openRegularFile(*file, path, QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!opened)
        return {nullptr, opened};
    return {std::unique_ptr<CustomerFile>(new CustomerFile(std::move(file), path)), {}};
}

CustomerFile::CustomerFile(std::unique_ptr<QFile> file, const QString &path)
    : m_file(std::move(file)), m_path(path), m_id(newFileId())
{
}

CustomerFile::State CustomerFile::state() const
{
    State state{m_id, m_stores, m_file->size(), 0};
    const QDateTime modified = QFileInfo(m_path).lastModified();
    if (modified.isValid())
        state.modified = modified.toMSecsSinceEpoch();
    return state;
}

CustomerFile::~CustomerFile() = default;

double CustomerFile::recordCount() const
{
    return double(m_file->size()) / RecordLength;
}

qint16 CustomerFile::lastRecordNumber() const
{
    return ToInteger16(recordCount()).value_or(MaxRecords);
}

int CustomerFile::appendRecordNumber() const
{
    return int((m_file->size() + RecordLength - 1) / RecordLength) + 1;
}

FileResult CustomerFile::failure(const QString &reason) const
{
    return FileResult::failure(m_path, reason);
}

FileRead<QByteArray> CustomerFile::readRecords(int first, int count) const
{
    const qint64 offset = recordOffset(first);
    const qint64 wanted = qint64(count) * RecordLength;
    QByteArray bytes;
    // A seek past the end could lengthen the file, so bytes that are
    // not there are not asked for.
    const qint64 present = std::clamp<qint64>(m_file->size() - offset, 0, wanted);
    if (present > 0) {
        if (!m_file->seek(offset))
            return {{}, failure(m_file->errorString())};
        bytes = m_file->read(present);
        if (bytes.size() < present)
            return {{}, failure(m_file->errorString())};
    }
    bytes.append(QByteArray(wanted - bytes.size(), ' '));
    return {bytes, {}};
}

FileRead<bool> CustomerFile::ReadLiveRecord(CustomerRecord &currentRecord, qint16 &n,
                                            bool searchForward)
{
    if (n < 1)
        return {false, failure(QStringLiteral("there is no record %1").arg(n))};

    const double count = recordCount();
    // Forward, the search wraps once the record number passes the count;
    // backward, once it reaches 0.
    const int forwardEnd = int(std::min<double>(std::floor(count), MaxRecords));
    const int backwardStart = lastRecordNumber();

    std::vector<bool> visited(MaxRecords + 1, false);
    int position = n;
    int block = 1;
    int lastVisited = 0;
    bool cycleClosed = false;
    while (!cycleClosed && position >= 1 && !visited[position]) {
        const int runEnd = searchForward ? std::max(position, forwardEnd) : 1;
        const int span = std::min(block, std::abs(runEnd - position) + 1);
        const int low = searchForward ? position : position - span + 1;
        const FileRead<QByteArray> read = readRecords(low, span);
        if (!read.ok())
            return {false, read.result};
        const QByteArray &bytes = read.value;
        for (int i = 0; i < span && !cycleClosed; ++i) {
            const int record = searchForward ? position + i : position - i;
            if (visited[record]) {
                cycleClosed = true;
                break;
            }
            visited[record] = true;
            lastVisited = record;
            const qint64 at = recordOffset(record - low + 1);
            if (bytes.at(at) != '*') {
                currentRecord = CustomerRecord::fromBytes(bytes.mid(at, RecordLength));
                n = qint16(record);
                m_next = record + 1;
                return {true, {}};
            }
        }
        block = std::min(block * 2, LargestBlock);
        if (searchForward)
            position = position + span > runEnd ? 1 : position + span;
        else
            position = position - span < 1 ? backwardStart : position - span;
    }

    const FileRead<QByteArray> last = readRecords(lastVisited, 1);
    if (!last.ok())
        return {false, last.result};
    currentRecord = CustomerRecord::fromBytes(last.value);
    n = qint16(lastVisited);
    m_next = lastVisited + 1;
    return {false, {}};
}

FileResult CustomerFile::WriteCustomerRecord(const CustomerRecord &currentRecord, qint16 n)
{
    if (n < 1)
        return failure(QStringLiteral("there is no record %1").arg(n));
    // Counted before the attempt, as a write that fails may have changed
    // part of the file all the same.
    ++m_stores;
    qint64 offset = recordOffset(n);
    QByteArray bytes = currentRecord.toBytes();
    const qint64 size = m_file->size();
    if (offset > size) {
        // Blanks, not zeros, so a partial last record still reads as it did.
        bytes.prepend(QByteArray(offset - size, ' '));
        offset = size;
    }
    // A full disk may take part of an appended record: the file goes back
    // to its old length, so no half customer is left at its end.
    if (const FileResult stored = storeBytes(*m_file, m_path, offset, bytes); !stored)
        return stored;
    m_next = n + 1;
    return {};
}

FileResult CustomerFile::markDeleted(CustomerRecord &currentRecord, qint16 n)
{
    CustomerRecord marked = currentRecord;
    marked.markDeleted();
    const FileResult written = WriteCustomerRecord(marked, n);
    if (written)
        currentRecord = marked;
    return written;
}

FileResult CustomerFile::appendRecords(const QList<CustomerRecord> &records)
{
    const int first = appendRecordNumber();
    if (first - 1 + records.size() > MaxRecords)
        return failure(QStringLiteral("it would hold more than %1 records").arg(MaxRecords));
    QByteArray bytes;
    bytes.reserve(records.size() * RecordLength);
    for (const CustomerRecord &record : records)
        bytes.append(record.toBytes());
    qint64 offset = recordOffset(first);
    const qint64 size = m_file->size();
    if (offset > size) {
        // A partial last record is filled out with blanks, as a write past it does.
        bytes.prepend(QByteArray(offset - size, ' '));
        offset = size;
    }
    return storeBytes(*m_file, m_path, offset, bytes);
}
