// Any bytes as the saved bid file: no crash, the blocks come in file order,
// and a block read whole, saved again and read back gives the same estimate
// and the same bytes.
#include "bidsheet/savedbidreader.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const RegionalSettings us = RegionalSettings::usEnglish();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<SavedBlock> blocks = SavedBidReader::read(bytes);
    int previous = 0;
    for (const SavedBlock &block : blocks) {
        check(block.firstLine > previous);
        previous = block.firstLine;
        check(block.damaged != block.damage.isEmpty());
        if (block.damaged)
            continue;
        const QByteArray saved = SavedBidFile::block(block.bid, us);
        const QList<SavedBlock> again = SavedBidReader::read(saved);
        check(again.size() == 1 && !again[0].damaged);
        check(SavedBidFile::block(again[0].bid, us) == saved);
        // Only the total may change, where saving writes a typed amount as
        // currency; the rest comes back as it was read.
        SavedBid expected = block.bid;
        expected.totalText = again[0].bid.totalText;
        check(sameBid(again[0].bid, expected));
    }
    return 0;
}
