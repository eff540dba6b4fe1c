/*
 * Shows what an import would store and lets the user accept or drop it. The box works on the
 * caller's CustomerImport by reference: the constructor builds the controls and fills the list
 * from it, and OK may replan it and fill the list again. Nothing is written to the customer file
 * here; the caller reads the accepted records from the same import once the box closes with
 * Accepted.
 */
#include "customers/frmimportcustomers.h"

#include "customers/customercsv.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"
#include "platform/texttablemodel.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {

constexpr WindowDesign Design{u"Import Customers", 600, 600, 12480, 6600};

constexpr DesignFont BoxFont{u"MS Sans Serif", 7.8, true};

// clang-format off
constexpr ControlRow Controls[] = {
    {u"lblSummary", ControlKind::Label, nullptr, 120, 120, 12240, 492, BoxFont},
    {u"lstRows", ControlKind::ChoiceList, nullptr, 120, 720, 12240, 5160, BoxFont},
    {u"cmdOK", ControlKind::Button, u"OK", 9720, 6000, 1212, 432, BoxFont},
    {u"cmdCancel", ControlKind::Button, u"Cancel", 11100, 6000, 1212, 432, BoxFont},
};
// clang-format on

// The row's number and its note, then the ten fields as stored, each column
// in twips.
constexpr int Widths[] = {600, 3600, 900, 1500, 1300, 1300, 1900, 1100, 600, 900, 1100, 1100};

// Two columns of the box's own come before the CSV captions, so field n of a record stands in
// column n + 2. Widths follows the same order.
QStringList headers()
{
    return QStringList{QStringLiteral("Row"), QStringLiteral("Note")} + customerCsvHeader();
}

} // namespace

// The model has the box as its Qt parent and is deleted with it. The import and the dialogs are
// only referenced.
frmImportCustomers::frmImportCustomers(CustomerImport &import, const QString &path,
                                       Dialogs &dialogs, QWidget *parent)
    : TwipsDialog(Design, Border::Sizeable, parent), m_import(import), m_path(path),
      m_dialogs(dialogs), m_model(new TextTableModel(headers(), this))
{
    buildControls(Controls);
    const ControlTable &table = controls();
    table.take(lblSummary, u"lblSummary");
    table.take(lstRows, u"lstRows");
    table.take(cmdOK, u"cmdOK");
    table.take(cmdCancel, u"cmdCancel");
    lblSummary->setWordWrap(true);
    lstRows->setModel(m_model);
    lstRows->setRootIsDecorated(false);
    lstRows->setItemsExpandable(false);
    // One line per row keeps a sheet of thousands of customers quick to show.
    lstRows->setUniformRowHeights(true);
    lstRows->setAllColumnsShowFocus(true);
    lstRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRows->header()->setStretchLastSection(true);
    for (int column = 0; column < int(std::size(Widths)); ++column)
        lstRows->header()->resizeSection(column, twipsToPixels(Widths[column]));
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmImportCustomers::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImportCustomers::cmdCancel_Click);
    // Filling comes after the model and buttons are in place, since showRows uses the label, the
    // model and cmdOK.
    showRows();
    cmdOK->setFocus();
}

void frmImportCustomers::showRows()
{
    // The functions given to the model keep this reference and read the rows when a cell is drawn,
    // so the import must live as long as the model shows them.
    const QList<ImportRow> &rows = m_import.rows();
    const int accepted = m_import.acceptedCount();
    // Refused rows are those not accepted: of 120 rows with 117 accepted, 3 are told as refused.
    lblSummary->setText(
        QStringLiteral("%1 rows read from %2: %3 will be added as new customers, %4 refused "
                       "(greyed, with the reason).")
            .arg(rows.size())
            .arg(QDir::toNativeSeparators(m_path))
            .arg(accepted)
            .arg(rows.size() - accepted));
    m_model->setRows(
        int(rows.size()),
        [&rows](int row, int column) {
            const ImportRow &imported = rows.at(row);
            if (column == 0)
                return QString::number(imported.line);
            if (column == 1)
                return imported.mark();
            // The first two columns are handled above, so column 2 shows the first stored text and
            // column 11 the tenth.
            return imported.storedTexts().at(column - 2);
        },
        [&rows](int row) { return rows.at(row).accepted(); });
    // With no row accepted, only Cancel can end the box by button.
    cmdOK->setEnabled(accepted > 0);
}

void frmImportCustomers::cmdOK_Click()
{
    // The question is asked only when some row would be cut; otherwise OK accepts at once.
    if (const int cut = m_import.longRowCount(); cut > 0) {
        const bool agreed = m_dialogs.askYesNo(
            QStringLiteral("%1 of these customers have a field longer than the customer file "
                           "holds. Store them cut as shown? (No leaves them out.)")
                .arg(cut));
        // The answer goes to the import either way, and the list is filled again so that it
        // matches the new plan.
        m_import.replan(agreed);
        showRows();
        // Leaving out the long rows can empty the plan: if all 3 accepted rows were too long, No
        // leaves 0. The box then stays open, with OK turned off by showRows, and the user can
        // still look at the reasons.
        if (m_import.acceptedCount() == 0) {
            m_dialogs.showMessage(QStringLiteral("No customer is left to add."));
            return;
        }
    }
    accept();
}

void frmImportCustomers::cmdCancel_Click()
{
    // The caller goes on only after Accepted, so this ends the import with nothing stored.
    reject();
}
