/*
 * Lists the customers that match the words typed and gives back the record number of the one
 * taken. Each change of the search text asks the finder for matching positions, which become the
 * rows of the list. A row is therefore turned into a customer in two steps, from row to position
 * and from position to the finder's customer. The finder is held by reference and must outlive the
 * box.
 */
#include "customers/frmfindcustomer.h"

#include "customers/customerfinder.h"
#include "platform/formlook.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

namespace {

// The fields shown in the list, with the width of each column in twips.
constexpr std::pair<CustomerRecord::Field, int> Columns[] = {
    {CustomerRecord::IdNumber, 1000}, {CustomerRecord::Company, 2000},
    {CustomerRecord::LastName, 1700}, {CustomerRecord::FirstName, 1500},
    {CustomerRecord::City, 1400},     {CustomerRecord::Phone, 1400},
};

// Fields read from the file are padded with blanks, which would show in the list. Only trailing
// ones go: "Lee   " becomes "Lee", while blanks inside or in front stay.
QString shownText(const CustomerRecord &record, CustomerRecord::Field field)
{
    QString text = record.field(field);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

constexpr WindowDesign Design{u"Find Customer", 1200, 1200, 9600, 4920};

constexpr DesignFont BoxFont{u"MS Sans Serif", 7.8, true};

// clang-format off
constexpr ControlRow Controls[] = {
    {u"lblFind", ControlKind::Label, u"Find:", 120, 120, 720, 372, BoxFont, WindowColour,
     Qt::AlignLeft | Qt::AlignVCenter},
    {u"txtFind", ControlKind::TextBox, nullptr, 840, 120, 8640, 372, BoxFont},
    {u"lstCustomers", ControlKind::ChoiceList, nullptr, 120, 600, 9360, 3720, BoxFont},
    {u"cmdOK", ControlKind::Button, u"OK", 6930, 4440, 1215, 372, BoxFont},
    {u"cmdCancel", ControlKind::Button, u"Cancel", 8265, 4440, 1215, 372, BoxFont},
};
// clang-format on

} // namespace

frmFindCustomer::frmFindCustomer(const CustomerFinder &finder, QWidget *parent)
    : ChoiceDialog(Design, Controls,
                   {QStringLiteral("ID"), QStringLiteral("Company"), QStringLiteral("Last Name"),
                    QStringLiteral("First Name"), QStringLiteral("City"), QStringLiteral("Phone")},
                   parent),
      m_finder(finder)
{
    lblFind = controls().get<QLabel>(u"lblFind");
    txtFind = controls().get<QLineEdit>(u"txtFind");

    QTreeView *list = listView();
    // Typing always goes to the search box; the list follows it.
    list->setFocusPolicy(Qt::NoFocus);
    // The captions given to ChoiceDialog and the entries of Columns must stay in the same order
    // and number, as both are matched by column index.
    for (int column = 0; column < int(std::size(Columns)); ++column)
        list->header()->resizeSection(column, twipsToPixels(Columns[column].second));
    steerListFrom(txtFind);

    connect(txtFind, &QLineEdit::textChanged, this, &frmFindCustomer::txtFind_Change);
    // Setting up the signal does not fire it, so one direct call fills the list before the box is
    // first shown.
    txtFind_Change();
    txtFind->setFocus();
}

std::optional<qint16> frmFindCustomer::chooseCustomer(const CustomerFinder &finder, QWidget *parent)
{
    // The result of exec is not needed, because chosenRecord is empty when no row was taken. It
    // must be read while the box still exists.
    frmFindCustomer box(finder, parent);
    box.exec();
    return box.chosenRecord();
}

std::optional<qint16> frmFindCustomer::chosenRecord() const
{
    const std::optional<int> row = chosenRow();
    if (!row)
        return std::nullopt;
    // If row 2 was taken and the third match is position 7, this returns the record number of
    // customers()[7], not 7 itself.
    return m_finder.customers()[std::size_t((*m_found)[std::size_t(*row)])].recordNumber;
}

void frmFindCustomer::txtFind_Change()
{
    // The list's cells keep the rows they were made for, as the view may
    // still ask for the old ones while it takes the new.
    const auto found = std::make_shared<const std::vector<int>>(m_finder.matches(txtFind->text()));
    // The member serves chosenRecord, while the function below holds its own share of the same
    // list. Replacing the member at the next keystroke thus cannot pull the list from under a cell
    // still being drawn.
    m_found = found;
    model()->setRows(int(found->size()), [this, found](int row, int column) {
        const CustomerRecord &record =
            m_finder.customers()[std::size_t((*found)[std::size_t(row)])].record;
        return shownText(record, Columns[column].first);
    });
    selectFirstOpenable();
}
