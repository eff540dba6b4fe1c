#include "customers/customerfinder.h"

#include "base/searchfold.h"

#include <algorithm>
#include <array>

namespace {

// Read in blocks, so a full file of 32,767 records costs a handful of reads.
constexpr int BlockRecords = 4096;

} // namespace

QString CustomerFinder::fold(const QString &text)
{
    return SearchFold::fold(text);
}

QStringList CustomerFinder::words(const QString &typed)
{
    return SearchFold::words(typed);
}

void CustomerFinder::clear()
{
    m_customers.clear();
    m_folded.clear();
    m_ends.clear();
    m_loaded.reset();
}

void CustomerFinder::add(qint16 recordNumber, const CustomerRecord &record)
{
    if (record.isDeleted())
        return;
    // Folded straight from the stored bytes into one buffer, added at once.
    const QByteArray bytes = record.toBytes();
    std::array<char16_t,
               CustomerRecord::Length * SearchFold::MostPerByte + CustomerRecord::FieldCount>
        buffer;
    char16_t *out = buffer.data();
    for (int field = 0; field < CustomerRecord::FieldCount; ++field) {
        const auto which = CustomerRecord::Field(field);
        out = SearchFold::foldCodePage(out,
                                       QByteArrayView(bytes).sliced(CustomerRecord::offset(which),
                                                                    CustomerRecord::width(which)));
        *out++ = u'\n';
    }
    m_folded.append(QStringView(buffer.data(), out));
    m_customers.push_back({recordNumber, record});
    m_ends.push_back(m_folded.size());
}

FileResult CustomerFinder::load(const CustomerFile &file)
{
    clear();
    const CustomerFile::State state = file.state();
    // The records Last and the backward search reach; a partial last record
    // counts when browsing reaches it.
    const int last = file.lastRecordNumber();
    m_customers.reserve(std::size_t(last));
    m_ends.reserve(std::size_t(last));
    m_folded.reserve(qsizetype(last) * CustomerRecord::Length);
    for (int first = 1; first <= last; first += BlockRecords) {
        const int count = std::min(BlockRecords, last - first + 1);
        const FileRead<QByteArray> bytes = file.readRecords(first, count);
        if (!bytes.ok()) {
            clear();
            return bytes.result;
        }
        for (int i = 0; i < count; ++i) {
            const char *record = bytes.value.constData() + qsizetype(i) * CustomerRecord::Length;
            // A deleted record costs no copy.
            if (*record == '*')
                continue;
            add(qint16(first + i),
                CustomerRecord::fromBytes(QByteArray::fromRawData(record, CustomerRecord::Length)));
        }
    }
    m_loaded = state;
    return {};
}

FileResult CustomerFinder::refresh(const CustomerFile &file)
{
    if (m_loaded && *m_loaded == file.state())
        return {};
    return load(file);
}

std::vector<int> CustomerFinder::matches(const QString &typed) const
{
    const QStringList wanted = words(typed);
    std::vector<int> found;
    found.reserve(m_ends.size());
    qsizetype start = 0;
    for (int i = 0; i < int(m_ends.size()); ++i) {
        const qsizetype end = m_ends[std::size_t(i)];
        if (SearchFold::containsAll(QStringView(m_folded).sliced(start, end - start), wanted))
            found.push_back(i);
        start = end;
    }
    return found;
}
