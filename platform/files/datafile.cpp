#include "platform/files/datafile.h"

#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A write that stops short reports no error of its own; the next write at
// the same place meets the cause (a full disk, a size limit) and says it.
bool writeAll(QFileDevice &file, const QByteArray &bytes, QString &reason)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            reason = file.error() != QFileDevice::NoError
                         ? file.errorString()
                         : QStringLiteral("only %1 of %2 bytes could be written")
                               .arg(done)
                               .arg(bytes.size());
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

DataFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    DataFileRead read;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        read.missing = true;
        return read;
    }
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly, read.error))
        return read;
    read.bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        read.error = file.errorString();
        read.bytes.clear();
        return read;
    }
    read.cut = file.size() > read.bytes.size();
    return read;
}

bool storeBytes(QFileDevice &file, const QString &path, qint64 offset, const QByteArray &bytes,
                QString &reason)
{
    const qint64 oldSize = file.size();
    if (!file.seek(offset)) {
        reason = file.errorString();
        return false;
    }
    if (writeAll(file, bytes, reason)) {
        if (!file.flush())
            reason = file.errorString();
        // A file that was empty may be new: its folder entry must last too.
        else if (syncToDisk(file, reason) && (oldSize > 0 || syncFolderOf(path, reason)))
            return true;
    }
    if (file.size() > oldSize && !file.resize(oldSize))
        reason += QStringLiteral(", and the part already written could not be taken back (%1), "
                                 "so %2 may hold a partial record at its end")
                      .arg(file.errorString(), QDir::toNativeSeparators(path));
    return false;
}
