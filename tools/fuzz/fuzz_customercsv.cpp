// Any bytes as a spreadsheet file of customers: reading ends; a table read
// writes back and reads again as itself; every row planned for the customer
// file is refused or stores exactly what the preview shows, within 32,767
// records and 16-bit IDs.
#include "base/codepage.h"
#include "customers/customercsv.h"
#include "platform/csv/csvtable.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString withoutPadding(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const CsvTable table = readCsv(bytes);
    if (table.ok()) {
        QByteArray written = utf8Mark();
        QList<QStringList> kept;
        for (const QStringList &row : table.rows) {
            written += csvRow(row, table.separator);
            // A row of one empty field is a blank line, which holds no row.
            if (!(row.size() == 1 && row.front().isEmpty()))
                kept.append(row);
        }
        const CsvTable again = readCsv(written, QByteArray(1, table.separator));
        check(again.ok());
        // Bytes that are no UTF-8 were read as Windows-1252 and written as
        // UTF-8, so the texts themselves must come back.
        check(again.rows == kept);
    }

    CustomerImport import = CustomerImport::read(bytes);
    if (!import.error().isEmpty())
        return 0;
    const int firstRecord = 1 + int(size % 32768);
    import.plan(QString::number(int(size % 400) * 100 - 20000), firstRecord, size % 2 == 0);
    int accepted = 0;
    for (const ImportRow &row : import.rows()) {
        check(row.fields.size() == CustomerRecord::FieldCount);
        if (!row.accepted()) {
            check(row.newId.isEmpty() && !row.mark().isEmpty());
            continue;
        }
        ++accepted;
        check(firstRecord + accepted - 1 <= 32767);
        const CustomerRecord record = row.record();
        const QStringList shown = row.storedTexts();
        for (int i = 0; i < CustomerRecord::FieldCount; ++i) {
            const QString stored = record.field(CustomerRecord::Field(i));
            check(withoutPadding(stored) == shown.at(i));
            check(fromCodePage(toCodePage(shown.at(i))) == shown.at(i));
        }
        const bool ok16 = row.newId.toInt() >= -32768 && row.newId.toInt() <= 32767;
        check(ok16);
    }
    check(accepted == import.acceptedCount());
    check(accepted == import.acceptedRecords().size());
    return 0;
}
