#pragma once

#include "bidsheet/savedbidreader.h"
#include "platform/choicedialog.h"

#include <optional>

// The Open Saved Estimate box: the blocks of the saved bid file, newest
// first, one row each; damaged blocks are listed greyed and cannot be taken.
class frmOpenSavedEstimate : public ChoiceDialog {
    Q_OBJECT
public:
    explicit frmOpenSavedEstimate(const QList<SavedBlock> &blocks, QWidget *parent = nullptr);

    // Shows a new box modally over parent; the position in blocks of the one
    // taken, empty when the box was put away with Esc.
    static std::optional<int> chooseBlock(const QList<SavedBlock> &blocks, QWidget *parent);

    // The position in blocks of the one taken with Enter or a double click.
    std::optional<int> chosenBlock() const;

private:
    int blockAt(int row) const { return int(m_blocks.size()) - 1 - row; }

    const QList<SavedBlock> &m_blocks;
};
