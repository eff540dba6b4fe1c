// Opening a saved bid file of 10,000 estimates (about 51 MB): read, checked
// block by block and listed in the Open Saved Estimate box.
// Prints the medians of several rounds and the ratio against the goal:
// listing costs at most 3 times one read of the whole file plus splitting it
// into lines, the baseline, which does the least any reader of the lines
// must do; beside it one plain read of the file, the floor. On Linux it also
// prints how far the resident memory rose while listing, against the file's
// size.

#include "base/datafiles.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidreader.h"
#include "listingdata.h"
#include "median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int Blocks = 10000;
constexpr int Rounds = 7;

// The first round (cold) and the median of all, in milliseconds.
struct Figure {
    double first;
    double median;
};

Figure measure(const std::function<void()> &run)
{
    std::vector<double> ms;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {ms.front(), median(ms)};
}

#ifdef Q_OS_LINUX
// The process's resident memory now and at its peak since the last reset, in
// bytes, as the kernel counts them.
qint64 residentBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)))
                       .trimmed()
                       .split(' ')
                       .first()
                       .toLongLong() *
                   1024;
    }
    return -1;
}

bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
#endif

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = DataFiles(folder.path()).savedBidFile();
    const QByteArray contents = listingdata::savedEstimates(Blocks);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return 1;
    }

    // Measured first, before the timed rounds leave memory with the allocator.
#ifdef Q_OS_LINUX
    const qint64 before = residentBytes("VmRSS:");
    if (resetPeak() && before > 0) {
        {
            const SavedBidReader::Result read = SavedBidReader::readFile(path);
            const frmOpenSavedEstimate box(read.value);
        }
        const qint64 rise = residentBytes("VmHWM:") - before;
        std::printf("memory risen while listing:        %.2fx the file's size (goal <= 2x)\n",
                    double(rise) / double(contents.size()));
    }
#endif
    // Into memory already in use, so the figure is the read alone.
    QByteArray buffer(contents.size(), '\0');
    const Figure plainRead = measure([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        file.read(buffer.data(), buffer.size());
    });

    qsizetype lineCount = 0;
    const Figure readAndSplit = measure([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QList<QByteArrayView> lines;
        qsizetype start = 0;
        for (qsizetype end; (end = bytes.indexOf("\r\n", start)) >= 0; start = end + 2)
            lines.append(QByteArrayView(bytes).sliced(start, end - start));
        lineCount = lines.size();
    });

    qsizetype listed = 0;
    const Figure listing = measure([&] {
        const SavedBidReader::Result read = SavedBidReader::readFile(path);
        frmOpenSavedEstimate box(read.value);
        listed = box.listView()->model()->rowCount();
        if (read.damagedCount() != 0)
            listed = -1;
    });
    if (listed != Blocks) {
        std::printf("listed %lld of %d blocks\n", qlonglong(listed), Blocks);
        return 1;
    }

    std::printf("blocks: %d, lines: %lld, file bytes: %lld; first round and median of %d\n", Blocks,
                qlonglong(lineCount), qlonglong(contents.size()), Rounds);
    auto row = [](const char *what, const Figure &figure) {
        std::printf("%-66s first %8.2f ms   median %8.2f ms\n", what, figure.first, figure.median);
    };
    row("plain read() of the whole file into memory in use (the floor)", plainRead);
    row("baseline: read the whole file and split it into lines", readAndSplit);
    row("read, check and list every block", listing);
    std::printf("ratio listing / read and split (medians): %.2fx (goal <= 3x)\n",
                listing.median / readAndSplit.median);
    std::fflush(stdout);
    return listing.median <= 3 * readAndSplit.median ? 0 : 2;
}
