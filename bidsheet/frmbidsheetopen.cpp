#include "base/conversions.h"
#include "base/navigation.h"
#include "base/services.h"
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/openedestimate.h"
#include "bidsheet/savedbidreader.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

const QString BoxTitle = QStringLiteral("Open Saved Estimate");

QString damageText(int damaged, int all)
{
    // Called only when some but not all estimates are damaged, so "the others can" holds: 1 of 3,
    // never 3 of 3.
    if (damaged == 1)
        return QStringLiteral("1 of the %1 saved estimates is damaged and cannot be opened; the "
                              "others can.")
            .arg(all);
    return QStringLiteral("%1 of the %2 saved estimates are damaged and cannot be opened; the "
                          "others can.")
        .arg(damaged)
        .arg(all);
}

} // namespace

void frmBidSheet::mnuFileOpen_Click()
{
    const SavedBidFile file(services.dataFolder);
    const QString path = QDir::toNativeSeparators(file.path());
    // The box is made while the file is read, on other threads too; it is
    // shown only once every block is checked, as damage is told first.
    std::unique_ptr<frmOpenSavedEstimate> box;
    const SavedBidReader::Result read = SavedBidReader::readFile(
        file.path(), [&] { box = std::make_unique<frmOpenSavedEstimate>(this); });
    if (read.missing) {
        services.dialogs->showMessage(
            QStringLiteral("No estimate has been saved yet: there is no file %1.").arg(path),
            BoxTitle);
        return;
    }
    if (!read.ok()) {
        showFileFailure(*services.dialogs,
                        QStringLiteral("The saved estimates in %1 cannot be read: %2."),
                        read.result, BoxTitle);
        return;
    }
    const int damaged = read.damagedCount();
    const int all = int(read.value.size());
    if (all == 0) {
        services.dialogs->showMessage(QStringLiteral("%1 holds no saved estimate.").arg(path),
                                      BoxTitle);
        return;
    }
    if (damaged == all) {
        services.dialogs->showWarning(
            all == 1 ? QStringLiteral("The one saved estimate in %1 is damaged and cannot be "
                                      "opened.")
                           .arg(path)
                     : QStringLiteral("All %1 saved estimates in %2 are damaged and cannot be "
                                      "opened.")
                           .arg(all)
                           .arg(path),
            BoxTitle);
        return;
    }
    if (damaged > 0)
        services.dialogs->showWarning(damageText(damaged, all), BoxTitle);

    if (!box)
        box = std::make_unique<frmOpenSavedEstimate>(this);
    box->setBlocks(read.value);
    box->exec();
    const std::optional<int> chosen = box->chosenBlock();
    box.reset();
    if (!chosen)
        return;
    if (rowCount() > 0 &&
        !services.dialogs->askYesNo(
            QStringLiteral("The bid sheet holds rows. Replace them with the saved estimate?"),
            BoxTitle))
        return;
    // The rows are read from the file now; a file cut short meanwhile by
    // another program no longer holds them.
    if (!read.stillWhole()) {
        services.dialogs->showWarning(
            QStringLiteral("%1 was changed while the list was open. Open the estimate again.")
                .arg(path),
            BoxTitle);
        return;
    }
    const SavedBlock &block = read.value[*chosen];
    // The rows are read on other threads while the rest of the sheet is
    // made and kept.
    OpenedEstimate::RowsTaken rows(read.bytes, block, services.regional);
    showSavedBid(block.bid, rows);
}

void frmBidSheet::showSavedBid(SavedBid bid, OpenedEstimate::RowsTaken &rows)
{
    // The date and the total come back in the regional form they were
    // saved from, where the file holds stand-ins for it, as the rows do.
    const RegionalSettings &regional = services.regional;
    bid.date = RegionalFormText(bid.date, regional);
    bid.totalText = RegionalFormText(bid.totalText, regional);

    // The print-out is addressed to one customer only: the ID and company
    // are those of the record with these names, or none, never the ones
    // last sent from the customer form. That customer is handed over as the
    // customer form's is, so the worksheet and the printed ID say the same.
    const CustomerHandOff customer = navigation.customerNamed(bid.firstName, bid.lastName);
    // A total that is no amount here (typed by hand, or saved under other
    // regional settings) is printed as the box shows it, never as $0.00.
    const std::optional<Currency> total = ParseCurrency(bid.totalText, regional);

    // The whole sheet stands before any of it is kept, and is then written
    // once: the recovery file never holds the old rows under the new name.
    // Its rows stand in the saved bid file already, so the file names them
    // there, and is written while they are still being read.
    // Changes made while the journal is set aside write nothing to it.
    const auto unjournaled = [this](const auto &change) {
        std::unique_ptr<RecoveryJournal> journal = std::move(recovery);
        change();
        recovery = std::move(journal);
    };
    unjournaled([&] {
        setCustomer(customer.firstName, customer.lastName, customer.company, customer.id);
        showDate(bid.date);
        showTotalText(bid.totalText);
        curBidTotal = total.value_or(Currency());
        unreadTotal = total ? std::nullopt : std::optional(bid.totalText);
    });
    const SavedRowsReference saved = rows.reference();
    const bool naming = recovery && saved.rowCount > 0;
    FileResult named;
    if (naming) {
        SheetInProgress sheet = inProgress();
        sheet.rows.clear();
        named = writeWholeSheet(sheet, &saved);
    }
    table.replaceRows(rows.rows());
    // The rows named are the ones the table holds, unless it took fewer or
    // the file changed under them.
    if (naming && table.rows().size() == saved.rowCount) {
        if (!named)
            tellNotKept(named);
    } else {
        keepWholeSheet();
    }
    // The hand-off sets the names and the ID the sheet holds already; the
    // worksheet it may load reads its job titles then and tells of a file
    // that cannot be read, as ever after the sheet has changed.
    unjournaled([&] { navigation.handOffCustomer(customer); });
}
