/*
 * Turns the live records of the customer file into spreadsheet bytes, and a spreadsheet's rows
 * back into records ready to append. Export reads all records at once, drops the deleted ones and
 * writes the rest under a fixed header. Import goes in steps: read matches the columns and notes
 * what is wrong with each row, plan settles refusals and new IDs, and acceptedRecords builds the
 * records. Until plan has run, each row still counts as accepted but has no ID, so plan must come
 * before the counts and records are used.
 */
#include "customers/customercsv.h"

#include "base/codepage.h"
#include "base/conversions.h"
#include "customers/customerfile.h"
#include "platform/csv/csvtable.h"

#include <QHash>
#include <QSaveFile>
#include <algorithm>

namespace {

using Field = CustomerRecord::Field;

// Takes off trailing blanks only: blanks in front stay, and a field of nothing but blanks becomes
// empty.
QString withoutPadding(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A header is matched whatever its case and blanks, by the form's caption
// or the field's own name, so a sheet made by hand is taken too.
QString headerKey(const QString &header)
{
    // "Customer ID#" gives "customerid" and "Zip Code" gives "zipcode".
    QString key;
    for (const QChar ch : header)
        if (ch.isLetterOrNumber())
            key.append(ch.toLower());
    return key;
}

const QHash<QString, Field> &headerFields()
{
    static const QHash<QString, Field> fields = [] {
        QHash<QString, Field> byKey;
        for (int i = 0; i < CustomerRecord::FieldCount; ++i)
            byKey.insert(headerKey(customerCsvHeader().at(i)), Field(i));
        const std::pair<const char16_t *, Field> others[] = {
            {u"id", CustomerRecord::IdNumber},
            {u"idnumber", CustomerRecord::IdNumber},
            {u"customerid", CustomerRecord::IdNumber},
            {u"zip", CustomerRecord::Zip},
        };
        for (const auto &[key, field] : others)
            byKey.insert(QString::fromUtf16(key), field);
        return byKey;
    }();
    return fields;
}

// A partial last record counts as a whole one: 400 bytes give an append number of 4, so 3 here,
// and readRecords fills the missing bytes with blanks. An empty file gives 0.
int lastRecordInFile(const CustomerFile &file)
{
    return std::min(file.appendRecordNumber() - 1, CustomerFile::MaxRecords);
}

// The first character of text that Windows-1252 cannot hold, or empty.
QString firstOutsideCodePage(const QString &text)
{
    // Text that survives the trip to the code page and back unchanged fits; otherwise the first
    // difference is the culprit.
    const QString back = fromCodePage(toCodePage(text));
    if (back == text)
        return {};
    for (qsizetype i = 0, j = 0; i < text.size(); ++i, ++j) {
        const QChar ch = text.at(i);
        // A surrogate pair is returned as both halves, so the message can show the whole
        // character.
        const bool pair =
            ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (back.at(j) != ch || pair)
            return pair ? text.mid(i, 2) : QString(ch);
    }
    return {};
}

} // namespace

const QStringList &customerCsvHeader()
{
    // The position in this list is the field's number. headerFields, mark and the export all index
    // it that way, so its order must stay that of the record.
    static const QStringList header{QStringLiteral("Customer ID#"), QStringLiteral("Company"),
                                    QStringLiteral("Last Name"),    QStringLiteral("First Name"),
                                    QStringLiteral("Address"),      QStringLiteral("City"),
                                    QStringLiteral("State"),        QStringLiteral("Zip Code"),
                                    QStringLiteral("Phone"),        QStringLiteral("Fax")};
    return header;
}

FileRead<QByteArray> customersCsv(const CustomerFile &file, int *written)
{
    const int count = lastRecordInFile(file);
    const FileRead<QByteArray> read = file.readRecords(1, count);
    if (!read.ok())
        return {{}, read.result};
    QByteArray bytes = utf8Mark() + csvRow(customerCsvHeader());
    bytes.reserve(bytes.size() + qsizetype(count) * (CustomerRecord::Length + 16));
    int rows = 0;
    QStringList texts;
    for (int n = 0; n < count; ++n) {
        const QByteArray recordBytes =
            read.value.mid(qsizetype(n) * CustomerRecord::Length, CustomerRecord::Length);
        // The same test as in ReadLiveRecord: an asterisk in the first byte marks a deleted
        // record.
        if (recordBytes.startsWith('*'))
            continue;
        const CustomerRecord record = CustomerRecord::fromBytes(recordBytes);
        texts.clear();
        for (int i = 0; i < CustomerRecord::FieldCount; ++i)
            texts.append(withoutPadding(record.field(Field(i))));
        bytes.append(csvRow(texts));
        ++rows;
    }
    // Set only on success; after a failed read the caller's number is untouched.
    if (written)
        *written = rows;
    return {bytes, {}};
}

FileRead<int> exportCustomers(const CustomerFile &file, const QString &path)
{
    int written = 0;
    const FileRead<QByteArray> csv = customersCsv(file, &written);
    if (!csv.ok())
        return {0, csv.result};
    // Written aside and put in place at the end, so a file already there is
    // never left half overwritten.
    QSaveFile out(path);
    // The tests run in order, so commit is reached only once every byte was taken; a short write
    // counts as a failure.
    if (!out.open(QIODevice::WriteOnly) || out.write(csv.value) != csv.value.size() ||
        !out.commit())
        return {0, FileResult::failure(path, out.errorString())};
    return {written, {}};
}

FileRead<QString> lastLiveId(const CustomerFile &file)
{
    const int count = lastRecordInFile(file);
    const FileRead<QByteArray> read = file.readRecords(1, count);
    if (!read.ok())
        return {{}, read.result};
    // Searched from the end, so deleted records at the tail are passed over.
    for (int n = count - 1; n >= 0; --n) {
        const QByteArray bytes =
            read.value.mid(qsizetype(n) * CustomerRecord::Length, CustomerRecord::Length);
        if (!bytes.startsWith('*'))
            return {CustomerRecord::fromBytes(bytes).field(CustomerRecord::IdNumber), {}};
    }
    // No live record is a success with an empty ID, unlike a failed read, which carries its
    // result.
    return {{}, {}};
}

QStringList ImportRow::storedTexts() const
{
    // Read back from the record itself, so the preview shows a long text as
    // the record fits it in (its blanks closed up first, then cut).
    const CustomerRecord stored = record();
    QStringList texts;
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        texts.append(withoutPadding(stored.field(Field(i))));
    return texts;
}

QString ImportRow::mark() const
{
    const auto fieldNames = [this] {
        QStringList names;
        for (const Field field : longFields)
            names.append(customerCsvHeader().at(field));
        return names.join(QStringLiteral(", "));
    };
    switch (refusal) {
    case Refusal::None:
        // An accepted row can have a mark too, when some of its fields will be cut.
        return longFields.isEmpty()
                   ? QString()
                   : QStringLiteral("Stored cut, if you agree: %1 longer than the file holds")
                         .arg(fieldNames());
    case Refusal::TooLong:
        return QStringLiteral("Refused: %1 longer than the file holds").arg(fieldNames());
    case Refusal::OutsideCodePage:
        return QStringLiteral("Refused: %1 holds \u201C%2\u201D, which the file cannot hold")
            .arg(customerCsvHeader().at(badField), badCharacter);
    case Refusal::NoName:
        return QStringLiteral("Refused: no company, last or first name");
    case Refusal::FileFull:
        return QStringLiteral("Refused: the file would hold more than 32,767 records");
    case Refusal::IdOutOfRange:
        return QStringLiteral("Refused: its ID would fall outside -32,768 to 32,767");
    }
    return {};
}

CustomerRecord ImportRow::record() const
{
    CustomerRecord record;
    // The sheet's own ID is replaced by newId, which is empty on a refused row. fields must hold
    // all ten texts, as read sets them up.
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        record.setField(Field(i), i == CustomerRecord::IdNumber ? newId : fields.at(i));
    return record;
}

CustomerImport CustomerImport::read(const QByteArray &bytes)
{
    CustomerImport import;
    const CsvTable table = readCsv(bytes);
    if (!table.ok()) {
        import.m_error = table.error;
        return import;
    }
    // Where each column of the file goes; -1 for one that is no field.
    QList<int> targets;
    if (!table.rows.isEmpty()) {
        for (const QString &header : table.rows.front()) {
            const auto found = headerFields().constFind(headerKey(header));
            // When two columns name the same field, as "Zip" and "Zip Code" do, the first one
            // supplies it and the second is ignored.
            const bool taken = found != headerFields().cend() && !import.m_columns.contains(*found);
            targets.append(taken ? int(*found) : -1);
            if (taken)
                import.m_columns.append(*found);
        }
    }
    // An empty table ends here too, so at least the header row exists below and the row count less
    // one cannot be negative.
    if (import.m_columns.isEmpty()) {
        import.m_error = QStringLiteral("its first row does not name the customer fields (%1)")
                             .arg(customerCsvHeader().join(QStringLiteral(", ")));
        return import;
    }

    import.m_rows.reserve(table.rows.size() - 1);
    for (qsizetype r = 1; r < table.rows.size(); ++r) {
        const QStringList &cells = table.rows.at(r);
        ImportRow row;
        row.line = int(r + 1);
        row.fields = QStringList(CustomerRecord::FieldCount, QString());
        // Short rows leave their remaining fields empty and cells beyond the header are ignored.
        // The comparison drops unknown columns (-1) and the ID column alike.
        for (qsizetype c = 0; c < cells.size() && c < targets.size(); ++c)
            if (targets.at(c) > CustomerRecord::IdNumber)
                row.fields[targets.at(c)] = cells.at(c);
        for (int i = 1; i < CustomerRecord::FieldCount; ++i) {
            const Field field = Field(i);
            const QString &text = row.fields.at(i);
            // Measured without trailing blanks, so padding alone does not make a field too long.
            if (withoutPadding(text).size() > CustomerRecord::width(field))
                row.longFields.append(field);
            // badField moves along with the search and stops at the first bad character; it means
            // nothing while badCharacter is empty.
            if (row.badCharacter.isEmpty()) {
                row.badCharacter = firstOutsideCodePage(text);
                row.badField = field;
            }
        }
        import.m_rows.append(std::move(row));
    }
    return import;
}

void CustomerImport::plan(const QString &lastId, int firstRecord, bool storeCut)
{
    m_lastId = lastId;
    m_firstRecord = firstRecord;
    // The first ID as Add works it out; each next one is 100 more.
    const std::optional<qint16> firstId = ToInteger16(NumericValue(lastId) + 100);
    // Kept as an int so it can step past 16 bits and be caught below: after a last ID of 32,600
    // the first row gets 32,700, and the next, at 32,800, is refused.
    int id = firstId.value_or(0);
    int record = firstRecord;
    for (ImportRow &row : m_rows) {
        // A replan may refuse a row accepted before, so its old ID must go.
        row.newId.clear();
        const auto blank = [&row](Field field) { return row.fields.at(field).trimmed().isEmpty(); };
        // The first reason that applies wins. TooLong comes after the faults that cutting cannot
        // cure, so agreeing to cut never lets in a row with a bad character or no name.
        if (!row.badCharacter.isEmpty())
            row.refusal = ImportRow::Refusal::OutsideCodePage;
        else if (blank(CustomerRecord::Company) && blank(CustomerRecord::LastName) &&
                 blank(CustomerRecord::FirstName))
            row.refusal = ImportRow::Refusal::NoName;
        else if (!row.longFields.isEmpty() && !storeCut)
            row.refusal = ImportRow::Refusal::TooLong;
        else if (record > CustomerFile::MaxRecords)
            row.refusal = ImportRow::Refusal::FileFull;
        else if (!firstId || id > 32767)
            row.refusal = ImportRow::Refusal::IdOutOfRange;
        else
            row.refusal = ImportRow::Refusal::None;
        // A refused row uses up neither ID nor record number: after a last ID of 500, accepted,
        // refused, accepted gives 600, none, 700.
        if (!row.accepted())
            continue;
        row.newId = PlainText(qint64(id));
        id += 100;
        ++record;
    }
}

int CustomerImport::acceptedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [](const ImportRow &row) { return row.accepted(); }));
}

int CustomerImport::longRowCount() const
{
    // Rows refused for another reason are left out even if they have long fields, since cutting
    // would not get them stored.
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const ImportRow &row) {
        return !row.longFields.isEmpty() &&
               (row.accepted() || row.refusal == ImportRow::Refusal::TooLong);
    }));
}

QList<CustomerRecord> CustomerImport::acceptedRecords() const
{
    // Kept in row order, the order in which plan gave out the IDs.
    QList<CustomerRecord> records;
    for (const ImportRow &row : m_rows)
        if (row.accepted())
            records.append(row.record());
    return records;
}
