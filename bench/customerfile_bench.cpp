// Searching the customer file against reading it whole: a file of 32,767
// records in which only record 1 is live. The full wrap-around search should
// cost at most three times one read of the whole file.

#include "base/datafiles.h"
#include "customers/customerfile.h"
#include "median.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

constexpr int Records = CustomerFile::MaxRecords;
constexpr int Rounds = 25;

// Scales the shared median to microseconds, so 0.25 ms is returned as 250.
double medianMicroseconds(const std::function<void()> &run)
{
    return medianMilliseconds(Rounds, run) * 1000.0;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    QTemporaryDir folder;
    const QString path = DataFiles(folder.path()).customerFile();
    {
        // The inner block ends the life of this QFile, which closes it and flushes its buffer,
        // before the customer file is opened from the same path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        CustomerRecord record;
        record.setField(CustomerRecord::IdNumber, QStringLiteral("100"));
        record.setField(CustomerRecord::Company, QStringLiteral("Only Live Customer"));
        QByteArray bytes = record.toBytes();
        // The bytes of record 1 were taken before this mark, so only the copies added below, 2 to
        // 32,767, are deleted ones.
        record.markDeleted();
        for (int n = 2; n <= Records; ++n)
            bytes += record.toBytes();
        file.write(bytes);
    }

    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    if (!opened.ok()) {
        out << "cannot open " << path << ": " << opened.result.reason() << "\n";
        return 1;
    }
    CustomerFile &customers = *opened.value;
    // Opened once and kept open, so the baseline measures reading and not opening.
    QFile whole(path);
    if (!whole.open(QIODevice::ReadOnly))
        return 1;

    qint64 wholeSize = 0;
    const double wholeRead = medianMicroseconds([&] {
        // Without the rewind, every round after the first would start at the end of the file and
        // read nothing.
        whole.seek(0);
        wholeSize = whole.readAll().size();
    });

    // n goes in as the starting record and must come out as 1, the only live one. Any other
    // outcome ends the program with code 1, so a wrong search never becomes a figure.
    auto search = [&](qint16 start, bool forward) {
        CustomerRecord current;
        qint16 n = start;
        const FileRead<bool> live = customers.ReadLiveRecord(current, n, forward);
        if (!live.ok() || !live.value || n != 1) {
            out << "search from " << start << " ended on " << n << "\n";
            std::exit(1);
        }
    };
    // The longest way round: 32,766 deleted records, 2 to 32,767, lie ahead of the wrap to record
    // 1.
    const double forwardWrap = medianMicroseconds([&] { search(2, true); });
    const double startUp = medianMicroseconds([&] { search(1, false); });
    // Goes down through the deleted records without needing to wrap. Its ratio is printed for
    // comparison and has no part in the exit code.
    const double backwardFull = medianMicroseconds([&] { search(Records, false); });

    out << "records: " << Records << ", file bytes: " << wholeSize << "\n";
    out << Qt::fixed;
    out.setRealNumberPrecision(1);
    out << "read whole file:                 " << wholeRead << " us\n";
    out << "forward from 2 (wraps to 1):     " << forwardWrap << " us\n";
    out << "start-up, backward from 1:       " << startUp << " us\n";
    out << "backward from 32767 down to 1:   " << backwardFull << " us\n";
    out.setRealNumberPrecision(2);
    out << "ratio forward / whole read:      " << forwardWrap / wholeRead << "x (goal <= 3x)\n";
    out << "ratio start-up / whole read:     " << startUp / wholeRead << "x (goal <= 3x)\n";
    out << "ratio backward / whole read:     " << backwardFull / wholeRead << "x\n";
    // Code 2 means a goal was missed, while 1 is kept for a failed setup or a wrong search.
    return forwardWrap <= 3 * wholeRead && startUp <= 3 * wholeRead ? 0 : 2;
}
