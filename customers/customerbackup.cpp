#include "customers/customerbackup.h"

#include "platform/files/datafile.h"
#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>

namespace {

const QString CopyPattern = QStringLiteral("Customer ???\?-?\?-?\?.bid");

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

// Copies the first bytes of source that the program reads into target,
// synced to the disk. False with the reason.
bool copyReadPart(const QString &source, const QString &target, QString &reason)
{
    QFile in;
    if (!openRegularFile(in, source, QIODevice::ReadOnly, reason))
        return false;
    QFile out;
    if (!openRegularFile(out, target, QIODevice::WriteOnly | QIODevice::Truncate, reason))
        return false;
    constexpr qint64 Block = 1024 * 1024;
    qint64 left = BackedUpCustomerBytes;
    while (left > 0) {
        const QByteArray bytes = in.read(std::min(left, Block));
        if (in.error() != QFileDevice::NoError) {
            reason = in.errorString();
            return false;
        }
        if (bytes.isEmpty())
            break;
        if (!storeBytes(out, target, out.size(), bytes, reason))
            return false;
        left -= bytes.size();
    }
    return true;
}

} // namespace

FileResult backUpCustomerFile(const DataFiles &files, const QDate &today)
{
    const QFileInfo customers(files.customerFile());
    if (!customers.isFile() || customers.size() == 0)
        return {};

    const QString backupFolder = files.backupsFolder();
    if (!QDir().mkpath(backupFolder))
        return FileResult::failure(backupFolder,
                                   QStringLiteral("The folder %1 could not be created.")
                                       .arg(QDir::toNativeSeparators(backupFolder)));

    const QString target =
        backupFolder + QStringLiteral("/Customer %1.bid").arg(today.toString(Qt::ISODate));
    if (QFileInfo::exists(target))
        return {};

    // Copy beside the target first, so a half-written copy never carries its name.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QString reason;
    if (!copyReadPart(customers.filePath(), partial, reason)) {
        QFile::remove(partial);
        return FileResult::failure(target, QStringLiteral("%1 could not be copied to %2: %3")
                                               .arg(QDir::toNativeSeparators(customers.filePath()),
                                                    QDir::toNativeSeparators(target), reason));
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return FileResult::failure(target, QStringLiteral("The copy %1 could not be written.")
                                               .arg(QDir::toNativeSeparators(target)));
    }
    // The copy is whole on the disk already; a lost rename would only cost
    // today's copy, made again at the next start.
    syncFolderOf(target, reason);
    dropOldCopies(QDir(backupFolder), today);
    return {};
}
