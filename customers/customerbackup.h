#pragma once

#include "base/datafiles.h"
#include "base/fileresult.h"
#include "customers/customerfile.h"

#include <QDate>

// The customer file is the user's one irreplaceable store: once a day, before
// it is opened, a copy goes to Backups/Customer YYYY-MM-DD.bid in the data
// folder (none of an empty or missing file), and the ten newest copies dated
// up to today are kept.
inline constexpr int KeptCustomerBackups = 10;
// A copy holds what the program can reach of the file: its 32,767 records.
// Bytes beyond them are never read, so a huge file costs no more.
inline constexpr qint64 BackedUpCustomerBytes =
    qint64(CustomerFile::MaxRecords) * CustomerFile::RecordLength;

// When the copy could not be made: the file or folder that failed, and a
// reason that names every file it involves (the step that failed decides
// which), so it is shown as it stands.
FileResult backUpCustomerFile(const DataFiles &files, const QDate &today);
