#pragma once

#include "base/fileresult.h"
#include "customers/customerrecord.h"

#include <QList>
#include <QString>
#include <memory>

class QFile;

// The customer file: consecutive 155-byte records, numbered from 1, no header.
// Records are never removed and the file never shrinks; deleting marks the ID.
// Record numbers are 16-bit, so at most 32,767 records can be reached.
class CustomerFile {
public:
    static constexpr int RecordLength = CustomerRecord::Length;
    static constexpr int MaxRecords = 32767;

    // Opens the file for reading and writing, creating it empty when missing.
    static FileRead<std::unique_ptr<CustomerFile>> open(const QString &path);

    ~CustomerFile();

    // The file's length over 155, not rounded: a partial last record counts
    // as a fraction.
    double recordCount() const;
    // The record count as a record number (nearest, halves to even), within
    // what 16-bit numbers reach; 0 for an empty file.
    qint16 lastRecordNumber() const;
    // The first record number wholly past the end of the file, where a new
    // record goes; a partial last record is never written over. May exceed
    // MaxRecords when the file is full.
    int appendRecordNumber() const;

    // The record after the one last read or written; 1 right after opening.
    int nextRecordNumber() const { return m_next; }
    void setNextRecordNumber(int next) { m_next = next; }

    // Reads the first record not marked deleted, from n on in the search
    // direction, wrapping at both ends and visiting each record at most once.
    // n and the next-record number follow the record read. The value is true
    // when a live record was read, false when none is live (currentRecord
    // then holds the last one visited).
    FileRead<bool> ReadLiveRecord(CustomerRecord &currentRecord, qint16 &n, bool searchForward);
    // Writes currentRecord as record n (n past the end lengthens the file, a
    // gap is filled with blanks) and syncs it to the disk.
    FileResult WriteCustomerRecord(const CustomerRecord &currentRecord, qint16 n);
    // Stores "*" into the ID and writes the record back; record keeps its
    // old contents if the write fails.
    FileResult markDeleted(CustomerRecord &currentRecord, qint16 n);

    // Writes the records one after another from appendRecordNumber() on, in
    // one store that is synced, or cut back to the old length when it fails.
    FileResult appendRecords(const QList<CustomerRecord> &records);

    // count records from first on, in one read; missing bytes read as blanks.
    FileRead<QByteArray> readRecords(int first, int count) const;

    // What tells whether the records may have changed since an earlier
    // look: this program's own stores through this very file, and for
    // changes from outside its length and last change as the system gives
    // them.
    struct State {
        quint64 file = 0; // each CustomerFile made has its own
        quint64 stores = 0;
        qint64 size = -1;
        qint64 modified = 0; // ms since the epoch; 0 where the system gives none
        bool operator==(const State &) const = default;
    };
    State state() const;

private:
    CustomerFile(std::unique_ptr<QFile> file, const QString &path);
    FileResult failure(const QString &reason) const;

    std::unique_ptr<QFile> m_file;
    QString m_path; // as the program named it, for messages
    int m_next = 1;
    quint64 m_id = 0;
    quint64 m_stores = 0;
};
