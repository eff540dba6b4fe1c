/*
 * Matches typed words against one folded text per block, listing positions from the last block to
 * the first.
 */
#include "bidsheet/savedblockfinder.h"

#include "base/searchfold.h"

std::vector<int> SavedBlockFinder::matches(const QString &typed) const
{
    const QStringList wanted = SearchFold::words(typed);
    std::vector<int> found;
    found.reserve(std::size_t(m_blocks.size()));
    if (wanted.isEmpty()) {
        for (int i = int(m_blocks.size()) - 1; i >= 0; --i)
            found.push_back(i);
        return found;
    }
    // Filled once and never refreshed, so the list must keep its blocks and their order
    // afterwards.
    if (m_folded.empty()) {
        m_folded.reserve(std::size_t(m_blocks.size()));
        for (const SavedBlock &block : m_blocks) {
            const SavedBid &bid = block.bid;
            // Line breaks keep "ann" from matching a first name ending in "an" beside a last name
            // starting with "n".
            m_folded.push_back(SearchFold::fold(bid.firstName.trimmed() + u'\n' +
                                                bid.lastName.trimmed() + u'\n' + bid.date + u'\n' +
                                                (block.damaged ? QString() : bid.totalText)));
        }
    }
    for (int i = int(m_blocks.size()) - 1; i >= 0; --i) {
        if (SearchFold::containsAll(m_folded[std::size_t(i)], wanted))
            found.push_back(i);
    }
    return found;
}
