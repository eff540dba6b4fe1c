#pragma once

#include "base/fileresult.h"
#include "customers/customerrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class CustomerFile;

// The names of the ten fields in a spreadsheet's header row, in the order
// of the record: the captions of the customer form.
const QStringList &customerCsvHeader();

// Every live record of the file as a spreadsheet file, in file order: the
// UTF-8 mark, the header row, then one row per record, each field without
// its padding.
FileRead<QByteArray> customersCsv(const CustomerFile &file, int *written = nullptr);

// Writes customersCsv to path in one step (a file already there stays as it
// was if it fails); the value is the number of customers written.
FileRead<int> exportCustomers(const CustomerFile &file, const QString &path);

// One row of a spreadsheet being taken in, and what becomes of it.
struct ImportRow {
    enum class Refusal {
        None,
        TooLong,         // a field longer than its width, and cutting was not agreed
        OutsideCodePage, // a character Windows-1252 cannot hold
        NoName,          // no company, last or first name
        FileFull,        // past the 32,767 records the file can hold
        IdOutOfRange,    // the new ID would fall outside 16 bits
    };

    int line = 0; // the row's number in the file; the header is row 1
    // The ten texts as the file gives them, in the record's order; a field
    // the file has no column for is empty, and the file's ID is not taken.
    QStringList fields;
    // The fields a store cuts to their width.
    QList<CustomerRecord::Field> longFields;
    Refusal refusal = Refusal::None;
    // For OutsideCodePage: the first such character and its field.
    QString badCharacter;
    CustomerRecord::Field badField = CustomerRecord::IdNumber;
    // The ID the row is stored under, once planned and accepted.
    QString newId;

    bool accepted() const { return refusal == Refusal::None; }
    // The ten texts as they will be stored: the new ID, each field cut to its
    // width, without padding.
    QStringList storedTexts() const;
    // Why the row is refused, or that it is stored cut; empty otherwise.
    QString mark() const;
    CustomerRecord record() const;
};

// A spreadsheet of customers: a header row naming fields (in any order,
// unknown columns left out), then one customer a row.
class CustomerImport {
public:
    // Reads the file's bytes; error() says why when they hold no customers.
    static CustomerImport read(const QByteArray &bytes);

    // Decides for every row whether it is stored and under which ID: each
    // accepted row takes the last ID plus 100, as Add makes them, starting
    // from lastId, and the next record number from firstRecord on. Rows
    // with long fields are stored cut only when storeCut.
    void plan(const QString &lastId, int firstRecord, bool storeCut);
    // Plans again from the same ID and record, with or without cutting.
    void replan(bool storeCut) { plan(m_lastId, m_firstRecord, storeCut); }

    const QString &error() const { return m_error; }
    const QList<ImportRow> &rows() const { return m_rows; }
    // The columns of the record's fields the file has, in the file's order.
    const QList<CustomerRecord::Field> &columns() const { return m_columns; }
    int acceptedCount() const;
    // Rows stored cut (accepted) or refused for it.
    int longRowCount() const;
    QList<CustomerRecord> acceptedRecords() const;

private:
    QString m_error;
    QList<ImportRow> m_rows;
    QList<CustomerRecord::Field> m_columns;
    QString m_lastId;
    int m_firstRecord = 1;
};

// The ID of the last live record, from which Add counts on; empty when no
// record is live.
FileRead<QString> lastLiveId(const CustomerFile &file);
