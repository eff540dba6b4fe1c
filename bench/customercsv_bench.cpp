// The customers to and from a spreadsheet, with a full file of 32,767
// records. Prints the figures against the goals:
//  - import: the file read, every row checked and the preview shown within 1 s;
//  - export: the spreadsheet file written within 0.5 s.

#include "customers/customercsv.h"
#include "customers/customerfile.h"
#include "customers/frmimportcustomers.h"
#include "listingdata.h"
#include "median.h"
#include "platform/dialogs.h"
#include "platform/files/datafile.h"
#include "platform/workprogress.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>

namespace {

// Both the number of records built and the count that export and import must each come back with.
constexpr int Records = CustomerFile::MaxRecords;
constexpr int Rounds = 5;

// Builds the whole file in memory, record 1 first, so a record's number is its place in the bytes.
// The commas in Company and the quotes in Address are there on purpose: a CSV field holding either
// has to be quoted, with its inner quotes doubled, so the export and the import both do that work
// on every record.
QByteArray customerFile()
{
    QByteArray bytes;
    bytes.reserve(qsizetype(Records) * CustomerRecord::Length);
    for (int n = 1; n <= Records; ++n) {
        CustomerRecord record;
        record.setField(CustomerRecord::IdNumber, QString::number(n));
        // Company names repeat every 977 records: 978 % 977 is 1, so record 978 is "Builders, 1
        // Inc" again.
        record.setField(CustomerRecord::Company, QStringLiteral("Builders, %1 Inc").arg(n % 977));
        record.setField(CustomerRecord::LastName, QStringLiteral("M\u00FCller"));
        record.setField(CustomerRecord::FirstName, QStringLiteral("Zo\u00EB"));
        record.setField(CustomerRecord::Address, QStringLiteral("%1 \"Main\" Street").arg(n));
        record.setField(CustomerRecord::City, QStringLiteral("Montr\u00E9al"));
        record.setField(CustomerRecord::State, QStringLiteral("QC"));
        // Runs from 60001 to 92767, so every zip has five digits.
        record.setField(CustomerRecord::Zip, QString::number(60000 + n));
        record.setField(CustomerRecord::Phone, QStringLiteral("(217) 555-%1").arg(n % 10000));
        bytes += record.toBytes();
    }
    return bytes;
}

// The preview asks nothing until OK.
class NoDialogs final : public Dialogs {
public:
    // Each message is dropped and each question gets a refusal or an empty choice at once, so no
    // timed round can stop to wait for a user.
    void showMessage(const QString &, const QString &) override {}
    void showWarning(const QString &, const QString &) override {}
    bool askOkCancel(const QString &, const QString &) override { return false; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool askYesNoDefaultYes(const QString &, const QString &) override { return false; }
    QString askText(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QFont> chooseFont(const QFont &) override { return {}; }
    std::optional<QColor> chooseColor(const QColor &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString chooseOpenFile(const QString &, const QString &, const QString &) override
    {
        return {};
    }
    // The result is a null pointer, so code that asks for progress through this class has no
    // object to call.
    std::unique_ptr<WorkProgress> showProgress(const QString &, const QString &) override
    {
        return {};
    }
};

} // namespace

// Exports first, because the import then reads the file the export left at path. The exit code is
// 0 when both goals are met, 1 when a count is wrong and 2 when a goal is missed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Declared before the customer file that lies in it: locals are destroyed in reverse order, so
    // the file object goes before the folder is deleted.
    const QTemporaryDir sourceFolder;
    const std::unique_ptr<CustomerFile> source =
        listingdata::openCustomerFile(sourceFolder, customerFile());
    const CustomerFile &file = *source;
    const QString path = dir.filePath(QStringLiteral("Customers.csv"));

    int written = 0;
    // Every round exports to the same path, and written keeps the count of the last round.
    const double exported = medianMilliseconds(Rounds, [&] {
        const FileRead<int> result = exportCustomers(file, path);
        written = result.value;
    });
    // Without this check an export that stopped early would pass for a fast one.
    if (written != Records) {
        std::printf("the export wrote %d customers, not %d\n", written, Records);
        return 1;
    }

    // A second customer file, with no records, stands as the destination the import is planned
    // against.
    const QTemporaryDir intoFolder;
    const std::unique_ptr<CustomerFile> empty = listingdata::openCustomerFile(intoFolder, {});
    const CustomerFile &into = *empty;
    NoDialogs dialogs;
    int rows = 0;
    // Reading, planning, building the window and drawing it all fall inside the timed call, and so
    // does destroying the preview when the lambda ends.
    const double imported = medianMilliseconds(Rounds, [&] {
        const DataFileRead read = readRegularFile(path, 64 * 1024 * 1024);
        CustomerImport import = CustomerImport::read(read.value);
        import.plan(lastLiveId(into).value, into.appendRecordNumber(), true);
        frmImportCustomers preview(import, path, dialogs);
        preview.show();
        // repaint draws at once, where update would only queue the drawing, so the cost of
        // painting the rows is part of the figure.
        preview.lstRows->viewport()->repaint();
        QApplication::processEvents();
        rows = int(import.rows().size());
    });
    if (rows != Records) {
        std::printf("the import read %d rows, not %d\n", rows, Records);
        return 1;
    }

    std::printf("customers: %d\n", Records);
    std::printf("export to a spreadsheet file:     %.1f ms (goal <= 500 ms)\n", exported);
    std::printf("import, preview shown:            %.1f ms (goal <= 1000 ms)\n", imported);
    std::fflush(stdout);
    return exported <= 500 && imported <= 1000 ? 0 : 2;
}
