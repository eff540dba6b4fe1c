#pragma once

#include "base/estimaterow.h"
#include "base/fileresult.h"
#include "base/regionalsettings.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What one save takes from the bid sheet, as its controls hold it.
struct SavedBid {
    QString firstName;
    QString lastName;
    QString date;
    QList<EstimateRow> rows;
    // The total box's text as it stands, typed or written by Total Estimate.
    QString totalText;
};

// The saved bid file: a plain text log of estimates for the user to read in a
// text editor. Every save appends one block; the program only reads it back to
// open an estimate again (SavedBidReader), and never changes a block saved.
class SavedBidFile {
public:
    explicit SavedBidFile(const QString &dataFolder);
    QString path() const { return m_path; }

    // The 12 + n quoted lines of one estimate, in the data files' code page.
    static QByteArray block(const SavedBid &bid, const RegionalSettings &regional);

    // Appends the block in one write, creating the folder when missing. On
    // any failure the file is cut back to what it held before, so a block is
    // either all there or not there at all.
    FileResult append(const QByteArray &block) const;

private:
    QString m_folder;
    QString m_path;
};
