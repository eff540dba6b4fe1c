// What one customer Save costs now that each store is synced to the disk: a
// record appended to the customer file, and one written over in place, each
// until it is on the disk. Goal: under one frame (16.7 ms) at the 95th
// percentile. The file lies in a temporary folder, or in the folder given as
// the first argument, so the disk under a real data folder can be measured.

#include "base/datafiles.h"
#include "customers/customerfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

constexpr int Saves = 200;
constexpr double FrameMs = 1000.0 / 60.0;

struct Figures {
    double median = 0;
    double p95 = 0;
    double worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString where = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir folder(where.isEmpty() ? QString() : where + QStringLiteral("/bench-XXXXXX"));
    if (!folder.isValid()) {
        out << "cannot make a folder to measure in\n";
        return 1;
    }
    FileRead<std::unique_ptr<CustomerFile>> opened =
        CustomerFile::open(DataFiles(folder.path()).customerFile());
    if (!opened.ok()) {
        out << "cannot open the customer file: " << opened.result.reason() << "\n";
        return 1;
    }
    CustomerFile &customers = *opened.value;
    CustomerRecord record;
    record.setField(CustomerRecord::IdNumber, QStringLiteral("100"));
    record.setField(CustomerRecord::Company, QStringLiteral("Acme Builders"));

    auto measure = [&](auto target) {
        std::vector<double> ms;
        for (int i = 0; i < Saves; ++i) {
            QElapsedTimer timer;
            timer.start();
            const FileResult written = customers.WriteCustomerRecord(record, target(i));
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!written) {
                out << "the save failed: " << written.reason() << "\n";
                std::exit(1);
            }
        }
        return figures(ms);
    };
    const Figures append = measure([](int i) { return qint16(i + 1); });
    const Figures inPlace = measure([](int i) { return qint16(i % 50 + 1); });

    out << Qt::fixed;
    out.setRealNumberPrecision(2);
    out << "saves of each kind:          " << Saves << ", in " << folder.path() << "\n";
    out << "append, median/p95/worst:    " << append.median << " / " << append.p95 << " / "
        << append.worst << " ms\n";
    out << "in place, median/p95/worst:  " << inPlace.median << " / " << inPlace.p95 << " / "
        << inPlace.worst << " ms\n";
    const bool met = append.p95 < FrameMs && inPlace.p95 < FrameMs;
    out << "goal p95 < " << FrameMs << " ms (one frame): " << (met ? "met" : "NOT met") << "\n";
    return met ? 0 : 2;
}
