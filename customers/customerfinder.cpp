#include "customers/customerfinder.h"

#include "base/codepage.h"
#include "base/parallelparts.h"
#include "base/searchfold.h"

#include <algorithm>
#include <array>
#include <iterator>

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

namespace {

// Appends record's folded fields to folded, straight from the stored bytes,
// one line each, through one buffer.
void foldRecord(QString &folded, const QByteArray &bytes)
{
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
    folded.append(QStringView(buffer.data(), out));
}

} // namespace

void CustomerFinder::add(qint16 recordNumber, const CustomerRecord &record)
{
    if (record.isDeleted())
        return;
    foldRecord(m_folded, record.toBytes());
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

    // The records are taken in parts side by side, then put together in
    // file order. A full file is 5 MB: it is read a slice of a few parts at a
    // time, so it never stands in memory whole beside the index being built.
    struct Part {
        std::vector<Customer> customers;
        QString folded;
        std::vector<qsizetype> ends;
    };
    constexpr int PerPart = 1024;
    constexpr int PartsPerSlice = 8;
    std::vector<Part> parts(std::size_t((last + PerPart - 1) / PerPart));
    for (std::size_t slice = 0; slice < parts.size(); slice += PartsPerSlice) {
        const std::size_t sliceEnd = std::min(parts.size(), slice + PartsPerSlice);
        const int sliceFirst = int(slice) * PerPart; // counted from 0
        const int sliceCount = std::min(last, int(sliceEnd) * PerPart) - sliceFirst;
        const FileRead<QByteArray> bytes = file.readRecords(sliceFirst + 1, sliceCount);
        if (!bytes.ok())
            return bytes.result;
        inParallelParts(qsizetype(sliceEnd - slice), 1, [&](qsizetype first, qsizetype end) {
            for (qsizetype index = first; index < end; ++index) {
                Part &part = parts[slice + std::size_t(index)];
                const int from = int(index) * PerPart; // within the slice
                const int to = std::min(sliceCount, from + PerPart);
                part.customers.reserve(std::size_t(to - from));
                part.ends.reserve(part.customers.capacity());
                for (int i = from; i < to; ++i) {
                    const char *record =
                        bytes.value.constData() + qsizetype(i) * CustomerRecord::Length;
                    // A deleted record costs no copy.
                    if (*record == '*')
                        continue;
                    const QByteArray stored =
                        QByteArray::fromRawData(record, CustomerRecord::Length);
                    foldRecord(part.folded, stored);
                    part.customers.push_back(
                        {qint16(sliceFirst + i + 1), CustomerRecord::fromBytes(stored)});
                    part.ends.push_back(part.folded.size());
                }
            }
        });
    }
    qsizetype length = 0;
    std::size_t count = 0;
    for (const Part &part : parts) {
        length += part.folded.size();
        count += part.customers.size();
    }
    m_folded.reserve(length);
    m_customers.reserve(count);
    m_ends.reserve(count);
    for (Part &part : parts) {
        const qsizetype offset = m_folded.size();
        m_folded += part.folded;
        for (qsizetype end : part.ends)
            m_ends.push_back(offset + end);
        std::move(part.customers.begin(), part.customers.end(), std::back_inserter(m_customers));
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

std::vector<int> CustomerFinder::named(const QString &firstName, const QString &lastName) const
{
    // The names are compared as stored, so no field is made into a text:
    // every byte reads as a character of its own, so a field reads as a
    // text exactly when it holds that text's bytes, and a text with a
    // character the code page has not is in no field.
    std::vector<int> found;
    if (!fitsCodePage(firstName) || !fitsCodePage(lastName))
        return found;
    const QByteArray first = toCodePage(firstName);
    const QByteArray last = toCodePage(lastName);
    auto stored = [](const QByteArray &bytes, CustomerRecord::Field field) {
        return QByteArrayView(bytes).sliced(CustomerRecord::offset(field),
                                            CustomerRecord::width(field));
    };
    for (std::size_t i = 0; i < m_customers.size(); ++i) {
        const QByteArray bytes = m_customers[i].record.toBytes();
        if (stored(bytes, CustomerRecord::FirstName) == first &&
            stored(bytes, CustomerRecord::LastName) == last)
            found.push_back(int(i));
    }
    return found;
}
