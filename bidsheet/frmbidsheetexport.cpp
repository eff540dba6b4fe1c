/*
 * Writes the estimate on the sheet to a CSV file the user names. Names, company and date are read
 * from the labels and the rows from the table, and the sheet itself is left as it was.
 */
#include "base/services.h"
#include "bidsheet/estimatecsv.h"
#include "bidsheet/frmbidsheet.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"

#include <QDir>
#include <QLabel>
#include <QStandardPaths>

void frmBidSheet::mnuFileExport_Click()
{
    Dialogs &dialogs = *services.dialogs;
    // Only the file name is simplified, not the folder: with no first name, "Estimate  Smith.csv"
    // closes up to "Estimate Smith.csv".
    const QString suggested =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
        QStringLiteral("/Estimate %1 %2.csv").arg(lblFirst->text(), lblLast->text()).simplified();
    const QString path = dialogs.chooseSaveFile(QStringLiteral("Export Estimate"), suggested,
                                                QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // Asked of the table, not read from the total box, so a total typed there is not exported; a
    // failed sum goes out as no total.
    const BidTotalResult total = table.total();
    const EstimateSheet sheet{
        lblFirst->text(), lblLast->text(), lblCompany->text(),
        lblDate->text(),  rows(),          total.ok() ? std::optional(total.total) : std::nullopt};
    if (const FileResult result = exportEstimate(sheet, services.regional, path); !result) {
        showFileFailure(dialogs, QStringLiteral("The estimate could not be exported to %1: %2."),
                        result, QStringLiteral("File Not Saved"));
        return;
    }
    dialogs.showMessage(QStringLiteral("The estimate (%1 rows) was written to %2.")
                            .arg(rows().size())
                            .arg(QDir::toNativeSeparators(path)));
}
