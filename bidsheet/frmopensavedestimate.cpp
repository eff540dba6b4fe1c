/*
 * Lets the user pick one saved estimate from a list that a search box narrows. setBlocks hands
 * over the estimates and builds the finder; each change of the search text then yields a list of
 * block indexes, through which the cells are read. chosenBlock goes through the same indexes to
 * turn the picked row back into a block.
 */
#include "bidsheet/frmopensavedestimate.h"

#include "platform/formlook.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

namespace {

// The order must match the header texts given to ChoiceDialog and the entries of Widths, as both
// are matched to columns by position.
enum Column { Date, First, Last, Rows, Total };
// Column widths in twips; the total takes what is left.
constexpr int Widths[] = {1800, 1800, 1800, 900};

constexpr WindowDesign Design{u"Open Saved Estimate", 1200, 1200, 8400, 4320};

constexpr DesignFont BoxFont{u"MS Sans Serif", 7.8, true};

// clang-format off
constexpr ControlRow Controls[] = {
    {u"lblFind", ControlKind::Label, u"Find:", 120, 120, 720, 372, BoxFont, WindowColour,
     Qt::AlignLeft | Qt::AlignVCenter},
    {u"txtFind", ControlKind::TextBox, nullptr, 840, 120, 7440, 372, BoxFont},
    {u"lstEstimates", ControlKind::ChoiceList, nullptr, 120, 600, 8160, 3120, BoxFont},
    {u"cmdOK", ControlKind::Button, u"&Open", 5730, 3840, 1215, 372, BoxFont},
    {u"cmdCancel", ControlKind::Button, u"Cancel", 7065, 3840, 1215, 372, BoxFont},
};
// clang-format on

} // namespace

frmOpenSavedEstimate::frmOpenSavedEstimate(const QList<SavedBlock> &blocks, QWidget *parent)
    : frmOpenSavedEstimate(parent)
{
    setBlocks(blocks);
}

// Makes the box without estimates, so it can be built while the file is still being read;
// setBlocks must follow before there is anything to pick.
frmOpenSavedEstimate::frmOpenSavedEstimate(QWidget *parent)
    : ChoiceDialog(Design, Controls,
                   {QStringLiteral("Date"), QStringLiteral("First Name"),
                    QStringLiteral("Last Name"), QStringLiteral("Rows"), QStringLiteral("Total")},
                   parent)
{
    lblFind = controls().get<QLabel>(u"lblFind");
    txtFind = controls().get<QLineEdit>(u"txtFind");

    QTreeView *list = listView();
    // Typing always goes to the search box; the list follows it.
    list->setFocusPolicy(Qt::NoFocus);
    for (int column = 0; column < int(std::size(Widths)); ++column)
        list->header()->resizeSection(column, twipsToPixels(Widths[column]));
    steerListFrom(txtFind);

    connect(txtFind, &QLineEdit::textChanged, this, &frmOpenSavedEstimate::txtFind_Change);
    txtFind->setFocus();
}

void frmOpenSavedEstimate::setBlocks(const QList<SavedBlock> &blocks)
{
    // Only the address is kept, so the caller's list must stay alive and unchanged for as long as
    // the box is used.
    m_blocks = &blocks;
    m_finder.emplace(blocks);
    txtFind_Change();
}

void frmOpenSavedEstimate::txtFind_Change()
{
    // The search box is connected before setBlocks has run, and until then there is nothing to
    // search.
    if (!m_finder)
        return;
    // The list's cells keep the rows they were made for, as the view may
    // still ask for the old ones while it takes the new.
    const auto found = std::make_shared<const std::vector<int>>(m_finder->matches(txtFind->text()));
    // Kept for chosenBlock: with matches 2 and 5, list row 1 shows block 5, and picking it answers
    // 5.
    m_found = found;
    auto blockAt = [this, found](int row) -> const SavedBlock & {
        return (*m_blocks)[(*found)[std::size_t(row)]];
    };
    model()->setRows(
        int(found->size()),
        [blockAt](int row, int column) {
            const SavedBlock &block = blockAt(row);
            switch (column) {
            case Date:
                return block.bid.date;
            case First:
                return block.bid.firstName.trimmed();
            case Last:
                return block.bid.lastName.trimmed();
            case Rows:
                return block.damaged ? QStringLiteral("damaged")
                                     : QString::number(block.rowsHeld());
            default:
                // A damaged estimate stays in the list with its date and names, but without a
                // total, and its row is marked as one that cannot be opened.
                return block.damaged ? QString() : block.bid.totalText;
            }
        },
        [blockAt](int row) { return !blockAt(row).damaged; });
    selectFirstOpenable();
}

// The answer is an index into the list given to setBlocks, not a row of the narrowed list; it is
// empty when no row was chosen.
std::optional<int> frmOpenSavedEstimate::chosenBlock() const
{
    const std::optional<int> row = chosenRow();
    if (!row)
        return std::nullopt;
    return (*m_found)[std::size_t(*row)];
}
