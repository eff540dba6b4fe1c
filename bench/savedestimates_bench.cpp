// Opening a saved bid file of 10,000 blocks: read, checked block by block and
// listed in the Open Saved Estimate box.
// Prints the figures and the ratio against the goal: listing costs at most
// 3 times one read of the whole file plus splitting it into lines. On Linux
// it also prints how far the resident memory rose while listing, against the
// file's size.

#include "base/datafiles.h"
#include "besttime.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidreader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

namespace {

constexpr int Blocks = 10000;
constexpr int Rounds = 7;

QByteArray savedFile()
{
    const RegionalSettings regional = RegionalSettings::usEnglish();
    QByteArray bytes;
    for (int i = 0; i < Blocks; ++i) {
        SavedBid bid{QStringLiteral("Anna %1").leftJustified(20, u' ').arg(i % 100),
                     QStringLiteral("Smith").leftJustified(20, u' '),
                     QStringLiteral("December,%1 2026").arg(1 + i % 28, 2, 10, QChar(u'0')),
                     {},
                     QStringLiteral("$%1.00").arg(100 + i)};
        for (int row = 0; row < 1 + i % 6; ++row)
            bid.rows.append({QString::number(1000 + row), QStringLiteral("Exterior Painting"),
                             QStringLiteral("Per Sq Foot"), QStringLiteral("$1.25"),
                             QString::number(10 + row), QStringLiteral("$12.50")});
        bytes += SavedBidFile::block(bid, regional);
    }
    return bytes;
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
    const QByteArray contents = savedFile();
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

    qsizetype lineCount = 0;
    const double readAndSplit = bestMilliseconds(Rounds, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QList<QByteArray> lines;
        qsizetype start = 0;
        for (qsizetype end; (end = bytes.indexOf("\r\n", start)) >= 0; start = end + 2)
            lines.append(bytes.mid(start, end - start));
        lineCount = lines.size();
    });

    qsizetype listed = 0;
    const double listing = bestMilliseconds(Rounds, [&] {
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

    std::printf("blocks: %d, lines: %lld, file bytes: %lld\n", Blocks, qlonglong(lineCount),
                qlonglong(contents.size()));
    std::printf("read whole file and split lines:   %.2f ms\n", readAndSplit);
    std::printf("read, check and list every block:  %.2f ms\n", listing);
    std::printf("ratio listing / read and split:    %.2fx (goal <= 3x)\n", listing / readAndSplit);
    std::fflush(stdout);
    return listing <= 3 * readAndSplit ? 0 : 2;
}
