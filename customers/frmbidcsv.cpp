/*
 * Carries customers between the open customer file and CSV files the user picks. Export hands the
 * file and the chosen path to exportCustomers. Import goes in steps: read the bytes, parse them,
 * plan the new records from where the customer file now ends, let the user confirm them in a
 * preview, then append. A step that fails or is refused ends the import, and nothing is stored
 * before the preview is accepted.
 */
#include "base/services.h"
#include "customers/customercsv.h"
#include "customers/frmbid.h"
#include "customers/frmimportcustomers.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"
#include "platform/files/datafile.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// A spreadsheet of customers is a few megabytes at most; anything far
// larger is no customer list.
constexpr qint64 LargestImport = 64 * 1024 * 1024;

const QString CsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void frmBid::mnuFileExportCustomers_Click()
{
    const CustomerFile *file = m_records.file();
    if (!file)
        return;
    Dialogs &dialogs = *m_services.dialogs;
    const QString path =
        dialogs.chooseSaveFile(QStringLiteral("Export Customers"),
                               documentsFolder() + QStringLiteral("/Customers.csv"), CsvFilter);
    if (path.isEmpty())
        return;
    const FileRead<int> exported = exportCustomers(*file, path);
    if (!exported.ok()) {
        // The failed result names the file it concerns. When that is the chosen path the writing
        // failed; any other path is told as a failure to read the customer file.
        if (exported.result.path() == path)
            showFileFailure(dialogs, QStringLiteral("The file %1 cannot be written: %2."),
                            exported.result);
        else
            showNotice({RecordNotice::ReadFailed, exported.result});
        return;
    }
    dialogs.showMessage(QStringLiteral("%1 customers were written to %2.")
                            .arg(exported.value)
                            .arg(QDir::toNativeSeparators(path)));
}

void frmBid::mnuFileImportCustomers_Click()
{
    const CustomerFile *file = m_records.file();
    if (!file)
        return;
    Dialogs &dialogs = *m_services.dialogs;
    const QString path =
        dialogs.chooseOpenFile(QStringLiteral("Import Customers"), documentsFolder(), CsvFilter);
    if (path.isEmpty())
        return;
    const QString cannotRead = QStringLiteral("The file %1 cannot be read: %2.");
    const DataFileRead read = readRegularFile(path, LargestImport);
    // A missing file and one longer than the limit each get a reason of their own; otherwise the
    // reason comes from the read itself.
    if (!read.ok() || read.missing || read.cut) {
        const QString reason = read.missing ? QStringLiteral("there is no such file")
                               : read.cut   ? QStringLiteral("it is longer than 64 MB")
                                            : read.result.reason();
        showFileFailure(dialogs, cannotRead, FileResult::failure(path, reason));
        return;
    }
    CustomerImport import = CustomerImport::read(read.value);
    if (!import.error().isEmpty()) {
        showFileFailure(dialogs, cannotRead, FileResult::failure(path, import.error()));
        return;
    }
    // The plan needs the last live ID and the number the next appended record will get, so both
    // are taken before planning.
    const FileRead<QString> lastId = lastLiveId(*file);
    if (!lastId.ok()) {
        showNotice({RecordNotice::ReadFailed, lastId.result});
        return;
    }
    import.plan(lastId.value, file->appendRecordNumber(), true);
    frmImportCustomers preview(import, path, dialogs, this);
    if (preview.exec() != QDialog::Accepted)
        return;
    // Taken only after the preview closes, because the box may replan the import when it asks
    // about long fields.
    const QList<CustomerRecord> records = import.acceptedRecords();
    const RecordOutcome stored = m_records.appendRecords(records);
    showOutcome(stored);
    // The count is told only when storing raised no notice.
    if (stored.notices.isEmpty())
        dialogs.showMessage(
            QStringLiteral("%1 customers were added to the customer file.").arg(records.size()));
}
