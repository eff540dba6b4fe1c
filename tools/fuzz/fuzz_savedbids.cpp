// Any bytes as the saved bid file, read and saved as the bid sheet does, in a
// folder of its own: no crash, the blocks come in file order, the list gives
// the blocks that reading the bytes whole gives, and a block read whole,
// saved again and read back gives the same estimate and the same bytes.
#include "bidsheet/savedbidreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameBid(const SavedBid &a, const SavedBid &b)
{
    return a.firstName == b.firstName && a.lastName == b.lastName && a.date == b.date &&
           a.rows == b.rows && a.totalText == b.totalText;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          file.write(bytes) == bytes.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const RegionalSettings us = RegionalSettings::usEnglish();
    static const QTemporaryDir root;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const SavedBidFile file(root.filePath(QStringLiteral("read")));
    check(QDir().mkpath(root.filePath(QStringLiteral("read"))));
    writeBytes(file.path(), bytes);
    const SavedBidReader::Result read = SavedBidReader::readFile(file.path());
    check(read.ok());
    // The list checks the rows without making texts of them; read whole,
    // the same bytes give the same blocks, and each block's rows taken from
    // the file are the rows read whole.
    const QList<SavedBlock> whole = SavedBidReader::read(bytes);
    check(whole.size() == read.value.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const SavedBlock &listed = read.value[i];
        check(whole[i].damaged == listed.damaged && whole[i].damage == listed.damage &&
              whole[i].firstLine == listed.firstLine);
        if (!listed.damaged) {
            check(whole[i].bid.rows.size() == listed.rowsHeld());
            check(read.bid(int(i)).rows == whole[i].bid.rows);
        }
    }
    int previous = 0;
    for (const SavedBlock &block : read.value) {
        check(block.firstLine > previous);
        previous = block.firstLine;
        check(block.damaged != block.damage.isEmpty());
        if (block.damaged)
            continue;
        // Saved again through the append the bid sheet runs, into an empty file.
        const SavedBidFile again(root.filePath(QStringLiteral("again")));
        QFile::remove(again.path());
        const QByteArray saved = SavedBidFile::block(block.bid, us);
        check(again.append(saved).ok());
        check(fileBytes(again.path()) == saved);
        const SavedBidReader::Result back = SavedBidReader::readFile(again.path());
        check(back.ok() && back.value.size() == 1 && !back.value[0].damaged);
        check(SavedBidFile::block(back.value[0].bid, us) == saved);
        // Only the total may change, where saving writes a typed amount as
        // currency; the rest comes back as it was read.
        SavedBid expected = block.bid;
        expected.totalText = back.value[0].bid.totalText;
        check(sameBid(back.value[0].bid, expected));
    }
    return 0;
}
