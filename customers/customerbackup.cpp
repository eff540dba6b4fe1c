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
    // Only the program's own copies are counted and removed: regular files
    // under its names, never a link or what it leads to.
    QMap<QDate, QString> byDate;
    for (const QString &name : backups.entryList({CopyPattern}, QDir::Files | QDir::NoSymLinks)) {
        const QDate date = copyDate(name);
        if (date.isValid() && date <= today)
            byDate.insert(date, name);
    }
    while (byDate.size() > KeptCustomerBackups)
        removeRegularFile(backups.filePath(byDate.take(byDate.firstKey())));
}

// Copies the first bytes of source that the program reads into target,
// which is written beside its name and named only once it is whole on the disk.
FileResult copyReadPart(const QString &source, NewFile &target)
{
    QFile in;
    if (const FileResult opened = openRegularFile(in, source, QIODevice::ReadOnly); !opened)
        return opened;
    if (const FileResult opened = target.open(); !opened)
        return opened;
    // The copy is made while the form is up, so it holds one small block in
    // memory at a time; the new file is synced once, as it takes its name.
    constexpr qint64 Block = 64 * 1024;
    QByteArray block(Block, Qt::Uninitialized);
    qint64 left = BackedUpCustomerBytes;
    while (left > 0) {
        const qint64 read = in.read(block.data(), std::min(left, Block));
        if (read < 0)
            return FileResult::failure(source, in.errorString());
        if (read == 0)
            break;
        if (const FileResult written =
                writeBytes(target.device(), target.partName(), QByteArrayView(block).first(read));
            !written)
            return written;
        left -= read;
    }
    return target.commit();
}

} // namespace

FileResult backUpCustomerFile(const DataFiles &files, const QDate &today)
{
    const QFileInfo customers(files.customerFile());
    if (!customers.isFile() || customers.size() == 0)
        return {};

    const QString backupFolder = files.backupsFolder();
    if (const FileResult folder = ensureOwnFolder(backupFolder); !folder)
        return folder;

    const QString target =
        backupFolder + QStringLiteral("/Customer %1.bid").arg(today.toString(Qt::ISODate));
    // Anything but a regular file under today's name (a folder, a pipe) is
    // no copy, and none could be made there: the user has to hear of it. A
    // link there is refused by the new file's own making, which names it.
    if (const QFileInfo existing(target); existing.exists() && !existing.isSymLink()) {
        if (existing.isFile())
            return {};
        return FileResult::failure(
            target, QStringLiteral("%1 could not be copied to %2: %3 stands in its place.")
                        .arg(QDir::toNativeSeparators(customers.filePath()),
                             QDir::toNativeSeparators(target),
                             existing.isDir() ? QStringLiteral("a folder")
                                              : QStringLiteral("something that is not a file")));
    }

    NewFile copy(target);
    if (const FileResult copied = copyReadPart(customers.filePath(), copy); !copied)
        return FileResult::failure(target,
                                   QStringLiteral("%1 could not be copied to %2: %3")
                                       .arg(QDir::toNativeSeparators(customers.filePath()),
                                            QDir::toNativeSeparators(target), copied.reason()));
    dropOldCopies(QDir(backupFolder), today);
    return {};
}
