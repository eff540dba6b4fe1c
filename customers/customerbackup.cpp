#include "customers/customerbackup.h"

#include "platform/files/datafile.h"
#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <utility>

namespace {

const QString CopyPattern = QStringLiteral("Customer ???\?-?\?-?\?.bid");

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QDate copyDate(const QString &name)
{
    // "Customer " is nine characters, the date ten.
    return QDate::fromString(name.mid(9, 10), Qt::ISODate);
}

void dropOldCopies(QDir backups, const QDate &today)
{
    // Copies dated after today (made under a clock set wrong) are neither
    // counted nor removed, so they can never push today's copy out.
    QMap<QDate, QString> byDate;
    for (const QString &name : backups.entryList({CopyPattern}, QDir::Files)) {
        const QDate date = copyDate(name);
        if (date.isValid() && date <= today)
            byDate.insert(date, name);
    }
    while (byDate.size() > KeptCustomerBackups)
        backups.remove(byDate.take(byDate.firstKey()));
}

QString copyFailure(const QString &source, const QString &target, const QString &reason)
{
    return QStringLiteral("%1 could not be copied to %2: %3")
        .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), reason);
}

} // namespace

bool takeCustomerBackup(const QString &dataFolder, const QDate &today, CustomerBackup &backup,
                        QString *error)
{
    backup = CustomerBackup{};
    const QFileInfo customers(dataFolder + QStringLiteral("/Customer.bid"));
    if (!customers.isFile() || customers.size() == 0)
        return true;
    const QString backupFolder = dataFolder + QStringLiteral("/Backups");
    const QString target =
        backupFolder + QStringLiteral("/Customer %1.bid").arg(today.toString(Qt::ISODate));
    if (QFileInfo::exists(target))
        return true;
    DataFileRead read = readRegularFile(customers.filePath(), BackedUpCustomerBytes);
    if (!read.ok())
        return fail(error, copyFailure(customers.filePath(), target, read.error));
    backup.bytes = std::move(read.bytes);
    if (backup.bytes.isEmpty())
        return true;
    backup.backupFolder = backupFolder;
    backup.target = target;
    backup.today = today;
    return true;
}

bool writeCustomerBackup(const CustomerBackup &backup, QString *error)
{
    if (!backup.isDue())
        return true;
    if (!QDir().mkpath(backup.backupFolder))
        return fail(error, QStringLiteral("The folder %1 could not be created.")
                               .arg(QDir::toNativeSeparators(backup.backupFolder)));

    // Copy beside the target first, so a half-written copy never carries its name.
    const QString &target = backup.target;
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QString reason;
    QFile out;
    const bool written =
        openRegularFile(out, partial, QIODevice::WriteOnly | QIODevice::Truncate, reason) &&
        storeBytes(out, partial, 0, backup.bytes, reason);
    out.close();
    if (!written) {
        QFile::remove(partial);
        return fail(error, QStringLiteral("The copy %1 could not be written: %2")
                               .arg(QDir::toNativeSeparators(target), reason));
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return fail(error, QStringLiteral("The copy %1 could not be written.")
                               .arg(QDir::toNativeSeparators(target)));
    }
    // The copy is whole on the disk already; a lost rename would only cost
    // today's copy, made again at the next start.
    syncFolderOf(target, reason);
    dropOldCopies(QDir(backup.backupFolder), backup.today);
    return true;
}

bool backUpCustomerFile(const QString &dataFolder, const QDate &today, QString *error)
{
    CustomerBackup backup;
    return takeCustomerBackup(dataFolder, today, backup, error) &&
           writeCustomerBackup(backup, error);
}
