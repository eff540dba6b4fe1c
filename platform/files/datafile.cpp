#include "platform/files/datafile.h"

#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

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

// A file that was empty may be new: its folder entry must last too.
FileResult putOnDisk(QFileDevice &file, const QString &path, bool mayBeNew)
{
    if (!file.flush())
        return FileResult::failure(path, file.errorString());
    const FileResult synced = syncToDisk(file, path);
    if (!synced || !mayBeNew)
        return synced;
    return syncFolderOf(path);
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
    read.result = openRegularFile(file, path, QIODevice::ReadOnly);
    if (!read.ok())
        return read;
    read.value = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        read.result = FileResult::failure(path, file.errorString());
        read.value.clear();
        return read;
    }
    read.cut = file.size() > read.value.size();
    return read;
}

DataFileMap mapRegularFile(const QString &path, qint64 maxBytes)
{
    DataFileMap read;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        read.missing = true;
        return read;
    }
    auto file = std::make_shared<QFile>();
    read.result = openRegularFile(*file, path, QIODevice::ReadOnly);
    if (!read.ok())
        return read;
    const qint64 size = std::min(file->size(), maxBytes);
    read.cut = file->size() > size;
    if (size > 0) {
        if (uchar *mapped = file->map(0, size)) {
            read.value = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size);
            read.keep = file;
            return read;
        }
    }
    read.value = file->read(maxBytes);
    if (file->error() != QFileDevice::NoError) {
        read.result = FileResult::failure(path, file->errorString());
        read.value.clear();
        return read;
    }
    read.cut = file->size() > read.value.size();
    return read;
}

FileResult storeBytes(QFileDevice &file, const QString &path, qint64 offset,
                      const QByteArray &bytes)
{
    const qint64 oldSize = file.size();
    if (!file.seek(offset))
        return FileResult::failure(path, file.errorString());
    QString reason;
    if (writeAll(file, bytes, reason)) {
        const FileResult kept = putOnDisk(file, path, oldSize == 0);
        if (kept)
            return {};
        reason = kept.reason();
    }
    if (file.size() > oldSize && !file.resize(oldSize))
        reason += QStringLiteral(", and the part already written could not be taken back (%1), "
                                 "so %2 may hold a partial record at its end")
                      .arg(file.errorString(), QDir::toNativeSeparators(path));
    return FileResult::failure(path, reason);
}
