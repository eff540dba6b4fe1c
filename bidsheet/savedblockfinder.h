#pragma once

#include "bidsheet/savedbidreader.h"

#include <QList>
#include <QString>
#include <vector>

// Finds saved estimates by what the user types, as the Find Customer box
// finds customers: a block matches when every typed word lies, without
// regard to case or accents, inside its first name, last name, date or
// total.
class SavedBlockFinder {
public:
    explicit SavedBlockFinder(const QList<SavedBlock> &blocks) : m_blocks(blocks) {}

    // Positions in blocks of the matching ones, newest (last) first; a text
    // without words matches every block.
    std::vector<int> matches(const QString &typed) const;

private:
    const QList<SavedBlock> &m_blocks;
    // Each block's four folded texts, one per line, made at the first
    // search that has words.
    mutable std::vector<QString> m_folded;
};
