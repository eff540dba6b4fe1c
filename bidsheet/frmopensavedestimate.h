#pragma once

#include "bidsheet/savedbidreader.h"
#include "bidsheet/savedblockfinder.h"
#include "platform/choicedialog.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

// The Open Saved Estimate box: a search box over the blocks of the saved
// bid file that match what is typed, newest first, one row each; damaged
// blocks are listed greyed and cannot be taken.
class frmOpenSavedEstimate : public ChoiceDialog {
    Q_OBJECT
public:
    explicit frmOpenSavedEstimate(const QList<SavedBlock> &blocks, QWidget *parent = nullptr);
    // A box that lists nothing until it is given its blocks, so it can be
    // made while the file is still being read.
    explicit frmOpenSavedEstimate(QWidget *parent = nullptr);

    // Lists blocks, which must outlive the box.
    void setBlocks(const QList<SavedBlock> &blocks);

    // The position in blocks of the one taken with Enter or a double click,
    // empty when the box was put away with Esc.
    std::optional<int> chosenBlock() const;

    void txtFind_Change();

    QLabel *lblFind = nullptr;
    QLineEdit *txtFind = nullptr;

private:
    const QList<SavedBlock> *m_blocks = nullptr;
    std::optional<SavedBlockFinder> m_finder;
    // The positions in m_blocks of the rows listed.
    std::shared_ptr<const std::vector<int>> m_found;
};
