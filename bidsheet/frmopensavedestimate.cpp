/*
 * Shows the saved estimates in a list and returns the index of the one picked. Damaged blocks are
 * listed too, but are marked and cannot be opened. List rows and block indexes are kept apart,
 * with blockAt translating from one to the other.
 */
#include "bidsheet/frmopensavedestimate.h"

#include "platform/formlook.h"

#include <QHeaderView>
#include <QTreeView>

namespace {

// The order must match the headings passed to ChoiceDialog below.
enum Column { Date, First, Last, Rows, Total };
// Column widths in twips; the total takes what is left.
constexpr int Widths[] = {1800, 1800, 1800, 900};

} // namespace

frmOpenSavedEstimate::frmOpenSavedEstimate(const QList<SavedBlock> &blocks, QWidget *parent)
    : ChoiceDialog(1200, 1200, 8400, 4320,
                   {QStringLiteral("Date"), QStringLiteral("First Name"),
                    QStringLiteral("Last Name"), QStringLiteral("Rows"), QStringLiteral("Total")},
                   parent),
      m_blocks(blocks)
{
    setWindowTitle(QStringLiteral("Open Saved Estimate"));
    QTreeView *list = place(listView(), 120, 120, 8160, 4080);
    list->setFont(formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    // Sizes the first four columns only. They take 6300 of the list's 8160 twips, leaving at most
    // 1860 for the total.
    for (int column = 0; column < int(std::size(Widths)); ++column)
        list->header()->resizeSection(column, twipsToPixels(Widths[column]));

    model()->setRows(
        int(m_blocks.size()),
        [this](int row, int column) {
            const SavedBlock &block = m_blocks[blockAt(row)];
            switch (column) {
            case Date:
                return block.bid.date;
            case First:
                return block.bid.firstName.trimmed();
            case Last:
                return block.bid.lastName.trimmed();
            case Rows:
                return block.damaged ? QStringLiteral("damaged")
                                     : QString::number(block.bid.rows.size());
            default:
                return block.damaged ? QString() : block.bid.totalText;
            }
        },
        [this](int row) { return !m_blocks[blockAt(row)].damaged; });
    // Needs the rows and the test for damaged ones, so it follows setRows.
    selectFirstOpenable();
    list->setFocus();
}

std::optional<int> frmOpenSavedEstimate::chooseBlock(const QList<SavedBlock> &blocks,
                                                     QWidget *parent)
{
    frmOpenSavedEstimate box(blocks, parent);
    // Blocks until the dialog closes; the choice is read while the box still exists.
    box.exec();
    return box.chosenBlock();
}

std::optional<int> frmOpenSavedEstimate::chosenBlock() const
{
    const std::optional<int> row = chosenRow();
    if (!row)
        return std::nullopt;
    // Callers index their own list with this, so the displayed row number would not do.
    return blockAt(*row);
}
