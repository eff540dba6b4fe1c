#include "base/conversions.h"
#include "base/navigation.h"
#include "base/parallelparts.h"
#include "base/services.h"
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidreader.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <algorithm>
#include <vector>

#include <memory>

namespace {

const QString BoxTitle = QStringLiteral("Open Saved Estimate");

QString damageText(int damaged, int all)
{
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
    showSavedBid(read.bid(*chosen));
}

void frmBidSheet::showSavedBid(SavedBid bid)
{
    // Amounts and the date come back in the regional form they were saved
    // from, where the file holds stand-ins for it. Where these settings need
    // none, the texts are the regional form already; otherwise each text is
    // read back once, as a long sheet repeats its costs and totals.
    const RegionalSettings &regional = services.regional;
    auto shown = [&](const QString &text) { return RegionalFormText(text, regional); };
    if (!SavedFormIsRegional(regional)) {
        QHash<QString, QString> readBack;
        auto shownOnce = [&](QString &text) {
            auto found = readBack.constFind(text);
            if (found == readBack.constEnd())
                found = readBack.insert(text, shown(text));
            text = *found;
        };
        for (EstimateRow &row : bid.rows) {
            shownOnce(row.costPer);
            shownOnce(row.units);
            shownOnce(row.total);
        }
    }
    // The file keeps texts only, so here alone the amounts are read from
    // them: a text that is no amount under today's settings (typed, or saved
    // under others) gives none, and Total Estimate stops at its row. A full
    // sheet's amounts are read side by side, each part writing its rows'
    // records for the recovery file while they are at hand.
    EstimateRow *rows = bid.rows.data();
    const bool keeping = recovery != nullptr;
    QMutex recordsLock;
    std::vector<std::pair<qsizetype, QByteArray>> recordParts;
    inParallelParts(bid.rows.size(), 2000, [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            EstimateRow &row = rows[i];
            row.costPerAmount = ParseCurrency(row.costPer, regional);
            row.unitsAmount = ParseCurrency(row.units, regional);
            row.totalAmount = ParseCurrency(row.total, regional);
        }
        if (!keeping)
            return;
        QByteArray records = EstimateRecovery::addedRows(rows + begin, rows + end);
        const QMutexLocker locker(&recordsLock);
        recordParts.emplace_back(begin, std::move(records));
    });
    std::sort(recordParts.begin(), recordParts.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QByteArray rowRecords;
    qsizetype recordsSize = 0;
    for (const auto &part : recordParts)
        recordsSize += part.second.size();
    rowRecords.reserve(recordsSize);
    for (const auto &part : recordParts)
        rowRecords += part.second;
    recordParts.clear();
    bid.date = shown(bid.date);
    bid.totalText = shown(bid.totalText);

    // The print-out is addressed to one customer only: the ID and company
    // are those of the record with these names, or none, never the ones
    // last sent from the customer form. That customer is handed over as the
    // customer form's is, so the worksheet and the printed ID say the same.
    const CustomerHandOff customer = navigation.customerNamed(bid.firstName, bid.lastName);
    // A total that is no amount here (typed by hand, or saved under other
    // regional settings) is printed as the box shows it, never as $0.00.
    const std::optional<Currency> total = ParseCurrency(bid.totalText, regional);

    // The whole sheet stands before any of it is kept, and is then written
    // once: the recovery file never holds the old rows under the new name,
    // and a long estimate is not written twice.
    {
        std::unique_ptr<RecoveryJournal> journal = std::move(recovery);
        table.replaceRows(bid.rows);
        setCustomer(customer.firstName, customer.lastName, customer.company, customer.id);
        showDate(bid.date);
        showTotalText(bid.totalText);
        curBidTotal = total.value_or(Currency());
        unreadTotal = total ? std::nullopt : std::optional(bid.totalText);
        recovery = std::move(journal);
    }
    // The records fit the rows the table holds, unless it took fewer.
    const bool recordsFit = keeping && table.rows().constData() == bid.rows.constData() &&
                            table.rows().size() == bid.rows.size();
    keepWholeSheet(recordsFit ? &rowRecords : nullptr);
    // The hand-off sets the names and the ID the sheet holds already; the
    // worksheet it may load reads its job titles then and tells of a file
    // that cannot be read, as ever after the sheet has changed.
    std::unique_ptr<RecoveryJournal> journal = std::move(recovery);
    navigation.handOffCustomer(customer);
    recovery = std::move(journal);
}
