// Any bytes as the customer file, opened in a folder of its own as the
// program opens it: opening, counting, searching both ways and writing never
// crash, never shrink the file, never touch a byte they were not asked to,
// and a record written reads back as it was written.
#include "customers/customerfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The record at n as the file holds it, blanks past the end.
QByteArray recordAt(const QByteArray &file, int n)
{
    QByteArray bytes = file.mid(qsizetype(n - 1) * CustomerRecord::Length, CustomerRecord::Length);
    return bytes + QByteArray(CustomerRecord::Length - bytes.size(), ' ');
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void search(CustomerFile &file, const QByteArray &contents, qint16 from, bool forward)
{
    CustomerRecord record;
    qint16 n = from;
    const FileRead<bool> live = file.ReadLiveRecord(record, n, forward);
    if (from < 1) {
        check(!live.ok());
        return;
    }
    check(live.ok()); // a file on a sound disk never fails to read
    check(n >= 1);
    check(file.nextRecordNumber() == n + 1);
    check(record.toBytes() == recordAt(contents, n));
    if (live.value) {
        check(!record.isDeleted());
    } else {
        // Nothing live: every whole record is marked deleted.
        check(record.isDeleted());
        for (int r = 1;
             r <= std::min<int>(contents.size() / CustomerRecord::Length, CustomerFile::MaxRecords);
             ++r)
            check(recordAt(contents, r).startsWith('*'));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // The numbers come off the end; what is left is the file.
    const int searches = input.ConsumeIntegralInRange(0, 4);
    qint16 starts[4];
    bool directions[4];
    for (int i = 0; i < searches; ++i) {
        // Mostly records near the file, sometimes any 16-bit record number.
        starts[i] = input.ConsumeBool() ? input.ConsumeIntegral<qint16>()
                                        : input.ConsumeIntegralInRange<qint16>(-1, 40);
        directions[i] = input.ConsumeBool();
    }
    const qint16 writeAt = input.ConsumeIntegralInRange<qint16>(-1, 40);
    const bool deleteIt = input.ConsumeBool();
    const std::string fieldText = input.ConsumeRandomLengthString(40);
    const std::vector<uint8_t> rest = input.ConsumeRemainingBytes<uint8_t>();

    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Customer.bid"));
    const QByteArray original(reinterpret_cast<const char *>(rest.data()), qsizetype(rest.size()));
    {
        QFile written(path);
        check(written.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              written.write(original) == original.size());
    }
    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    check(opened.ok());
    CustomerFile &file = *opened.value;

    check(file.nextRecordNumber() == 1);
    check(file.recordCount() == double(original.size()) / CustomerRecord::Length);
    const qint16 last = file.lastRecordNumber();
    check(last >= 0 && last <= CustomerFile::MaxRecords);
    check(std::abs(last - file.recordCount()) <= 0.5 || last == CustomerFile::MaxRecords);
    const int append = file.appendRecordNumber();
    check(qint64(append - 1) * CustomerRecord::Length >= original.size());
    check(qint64(append - 2) * CustomerRecord::Length < original.size() || append == 1);

    for (int i = 0; i < searches; ++i) {
        search(file, original, starts[i], directions[i]);
        check(fileBytes(path) == original); // reading never writes
    }

    CustomerRecord record = CustomerRecord::fromBytes(recordAt(original, 1));
    record.setField(CustomerRecord::Company, QString::fromUtf8(fieldText));
    check(record.toBytes().size() == CustomerRecord::Length);
    const FileResult written =
        deleteIt ? file.markDeleted(record, writeAt) : file.WriteCustomerRecord(record, writeAt);
    if (writeAt < 1) {
        check(!written);
        check(fileBytes(path) == original);
        return 0;
    }
    check(bool(written));
    const QByteArray contents = fileBytes(path);
    check(contents.size() >= original.size());
    if (deleteIt)
        check(record.isDeleted());
    const qint64 at = qint64(writeAt - 1) * CustomerRecord::Length;
    check(contents.mid(at, CustomerRecord::Length) == record.toBytes());
    check(contents.left(std::min<qint64>(at, original.size())) == original.left(at));
    // A gap before the new record is filled with blanks.
    for (qint64 i = original.size(); i < at; ++i)
        check(contents.at(i) == ' ');
    check(contents.mid(at + CustomerRecord::Length) == original.mid(at + CustomerRecord::Length));
    check(file.nextRecordNumber() == writeAt + 1);

    if (!record.isDeleted()) {
        CustomerRecord back;
        qint16 n = writeAt;
        check(file.ReadLiveRecord(back, n, true).value);
        check(n == writeAt);
        check(back.toBytes() == record.toBytes());
    }
    return 0;
}
