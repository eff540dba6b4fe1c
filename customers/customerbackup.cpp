#include "customers/customerbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

void dropOldCopies(QDir backups)
{
    // The date in the name sorts the copies oldest first.
    const QStringList copies =
        backups.entryList({QStringLiteral("Customer ???\?-?\?-?\?.bid")}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + KeptCustomerBackups < copies.size(); ++i)
        backups.remove(copies.at(i));
}

} // namespace

bool backUpCustomerFile(const QString &dataFolder, const QDate &today, QString *error)
{
    const QFileInfo customers(dataFolder + QStringLiteral("/Customer.bid"));
    if (!customers.isFile() || customers.size() == 0)
        return true;

    const QString backupFolder = dataFolder + QStringLiteral("/Backups");
    if (!QDir().mkpath(backupFolder))
        return fail(error, QStringLiteral("The folder %1 could not be created.")
                               .arg(QDir::toNativeSeparators(backupFolder)));

    const QString target =
        backupFolder + QStringLiteral("/Customer %1.bid").arg(today.toString(Qt::ISODate));
    if (QFileInfo::exists(target))
        return true;

    // Copy beside the target first, so a half-written copy never carries its name.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QFile source(customers.filePath());
    if (!source.copy(partial)) {
        const QString reason = source.errorString();
        QFile::remove(partial);
        return fail(error, QStringLiteral("%1 could not be copied to %2: %3")
                               .arg(QDir::toNativeSeparators(customers.filePath()),
                                    QDir::toNativeSeparators(target), reason));
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return fail(error, QStringLiteral("The copy %1 could not be written.")
                               .arg(QDir::toNativeSeparators(target)));
    }
    dropOldCopies(QDir(backupFolder));
    return true;
}
