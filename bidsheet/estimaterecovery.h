#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "base/fileresult.h"
#include "bidsheet/openedestimate.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <optional>

// The bid sheet as it stands, all that a print or a save reads from it.
struct SheetInProgress {
    QString firstName;
    QString lastName;
    QString company;
    QString customerId;
    QString date;
    QList<EstimateRow> rows;
    QString totalText;
    Currency total;
    // The total of an estimate opened again that is no amount under today's
    // regional settings, printed as it stands until the next total.
    std::optional<QString> unreadTotal;
    // Saved with Save To File or printed since its last change.
    bool kept = false;

    friend bool operator==(const SheetInProgress &, const SheetInProgress &) = default;
};

// The recovery file: a journal of the bid sheet's changes, one record a line,
// each closed by its own CRC-32, so a record cut short by a kill or a power
// cut is told from a whole one. It starts with the whole sheet (written
// beside its name and renamed over it), and each change after that is one
// record appended: a row added costs one short write, never the whole sheet.
// Texts are Windows-1252 with a backslash escape for line breaks, tabs, the
// backslash itself and any character the code page has not, so every text
// comes back exactly. An estimate opened from the saved bid file is kept as
// a record naming its rows there (offset, length, CRC-32 and the regional
// settings it was taken under) instead of one record a row; such a file
// starts with the version "Tesk bid sheet 2", and one of version 1 (every
// row a record of its own) still reads.
namespace EstimateRecovery {

// Records, each one line in the file's code page.
QByteArray wholeSheet(const SheetInProgress &sheet);
// The whole sheet, its rows named where they stand in the saved bid file.
QByteArray wholeSheet(const SheetInProgress &sheet, const SavedRowsReference &rows);
QByteArray head(const SheetInProgress &sheet);
QByteArray addedRow(const EstimateRow &row);
QByteArray deletedRow(int index);
QByteArray totalled(const SheetInProgress &sheet);
QByteArray kept();

struct Read {
    SheetInProgress sheet;
    bool missing = false; // no file, or one that holds nothing yet
    // Why the file cannot be taken back (unreadable, or not as the program
    // writes it); empty when it reads.
    FileResult result;
    bool ok() const { return result.ok(); }
};

// The sheet the records give, in order. A last record cut short is left
// out, as the write a kill stopped; any other fault makes the file damaged,
// as do rows named in the saved bid file at savedBidPath that it no longer
// holds as they were saved.
Read parse(const QByteArray &bytes, const QString &path, const QString &savedBidPath = {});
// Through the regular-file reader, at most MaxBytes; rows it names in the
// saved bid file are read from the one beside it.
Read readFile(const QString &path);
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// Moves a file that cannot be taken back out of the way under
// "<name>.damaged" (numbered where that is taken), never over anything;
// the new name, or why it could not be moved.
FileRead<QString> setAside(const QString &path);

} // namespace EstimateRecovery

// The recovery file open for appending. Each record reaches the system at
// once, so a killed program loses nothing; syncs are left to the caller's
// timing (sync), so an Add waits for no disk. A whole sheet is written
// beside the name, synced, and renamed over it, so the file always holds
// either the old or the new sheet.
class RecoveryJournal {
public:
    explicit RecoveryJournal(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Whether the file holds this program's sheet yet (rewrite was called).
    bool isOpen() const { return m_file.isOpen(); }

    // With the sheet's rows named in the saved bid file where they stand
    // there as the sheet holds them.
    FileResult rewrite(const SheetInProgress &sheet, const SavedRowsReference *rows = nullptr);
    FileResult append(const QByteArray &records);
    // Puts what was appended since the last sync on the disk.
    FileResult sync();
    bool hasUnsynced() const { return m_unsynced; }
    // Records appended since the whole sheet was last written.
    int appendedRecords() const { return m_appended; }

private:
    QString m_path;
    QFile m_file;
    bool m_unsynced = false;
    int m_appended = 0;
};
