#pragma once

#include "base/estimaterow.h"
#include "base/fileresult.h"
#include "base/regionalsettings.h"

#include <QByteArrayView>
#include <QList>
#include <QSemaphore>
#include <QString>
#include <QThreadPool>
#include <vector>

struct SavedBlock;

// Where the rows of an estimate opened from the saved bid file lie in it,
// and the regional settings the bid sheet took them under. The program only
// ever appends to that file, so this is enough to take the same rows again,
// and the recovery file need not hold them a second time.
struct SavedRowsReference {
    qint64 offset = 0; // of the first row's line in the file
    qint64 length = 0; // of the rows' lines with their line ends
    int rowCount = 0;
    quint32 crc = 0; // CRC-32 of those bytes
    RegionalSettings regional;
};

// An estimate of the saved bid file taken into the bid sheet.
namespace OpenedEstimate {

// The rows as the sheet holds them, from the texts the file gives: amounts
// and units back in the regional form they were saved from, and the amounts
// read from them. A text that is no amount under these settings gives none,
// and Total Estimate stops at its row.
void takeRows(QList<EstimateRow> &rows, const RegionalSettings &regional);

// The rows of a block of the saved bid file, made into texts as the listing
// reads them and taken as the sheet holds them (takeRows), in parts side by
// side on threads of their own, so the caller's thread can go on with the
// rest of the sheet meanwhile; the check of their bytes is made first, as
// the recovery file needs it before the rows.
class RowsTaken {
public:
    RowsTaken(QByteArrayView fileBytes, const SavedBlock &block, const RegionalSettings &regional);
    ~RowsTaken();
    RowsTaken(const RowsTaken &) = delete;
    RowsTaken &operator=(const RowsTaken &) = delete;

    // Where the rows stand in the file, once their check is made.
    SavedRowsReference reference();
    // Waits for them: none where the bytes no longer split into rows as
    // they did when they were checked.
    QList<EstimateRow> rows();

private:
    QByteArrayView m_bytes;
    SavedRowsReference m_reference;
    QSemaphore m_checked;
    std::vector<QList<EstimateRow>> m_parts;
    std::vector<char> m_whole; // per part: it read as rows
    // Made while the parts are read, for them to be moved into side by side.
    QList<EstimateRow> m_rows;
    QThreadPool m_pool;
};

// The rows the reference names, read from the saved bid file at path and
// taken as the Open command took them; a failure where the file cannot be
// read or no longer holds those bytes (cut short, or changed by hand).
FileRead<QList<EstimateRow>> rowsAt(const QString &path, const SavedRowsReference &reference);

} // namespace OpenedEstimate
