#pragma once

#include <QDate>
#include <QString>

// The customer file is the user's one irreplaceable store: once a day, before
// it is opened, a copy goes to Backups/Customer YYYY-MM-DD.bid in the data
// folder (none of an empty or missing file), and the ten newest copies dated
// up to today are kept.
inline constexpr int KeptCustomerBackups = 10;
// A copy holds what the program can reach of the file: 32,767 records of 155
// bytes. Bytes beyond them are never read, so a huge file costs no more.
inline constexpr qint64 BackedUpCustomerBytes = 32767 * 155;

// The day's copy as the file stood when it was taken, to be written out
// later: the program may show its windows first, and whatever it stores in
// the file meanwhile stays out of the copy.
struct CustomerBackup {
    QString backupFolder;
    QString target; // empty when no copy is due today
    QDate today;
    QByteArray bytes;

    bool isDue() const { return !target.isEmpty(); }
};

// Reads what today's copy will hold, or nothing when it exists already or the
// file is empty or missing. False with the reason when the file cannot be read.
bool takeCustomerBackup(const QString &dataFolder, const QDate &today, CustomerBackup &backup,
                        QString *error);
// Writes a copy that was taken: beside its name first, synced, then renamed,
// so a copy cut short never carries the name. Then drops the oldest copies.
// False with the reason when the copy could not be written.
bool writeCustomerBackup(const CustomerBackup &backup, QString *error);

// Both at once. False with the reason when the copy could not be made.
bool backUpCustomerFile(const QString &dataFolder, const QDate &today, QString *error);
