#include "platform/files/datafile.h"

#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// A write that stops short reports no error of its own; the next write at
// the same place meets the cause (a full disk, a size limit) and says it.
bool writeAll(QFileDevice &file, QByteArrayView bytes, QString &reason)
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
    // Bytes still in Qt's buffer must reach the system before a sync can cover them.
    if (!file.flush())
        return FileResult::failure(path, file.errorString());
    const FileResult synced = syncToDisk(file, path);
    if (!synced || !mayBeNew)
        return synced;
    return syncFolderOf(path);
}

} // namespace

FileResult writeBytes(QFileDevice &file, const QString &path, QByteArrayView bytes)
{
    QString reason;
    if (!writeAll(file, bytes, reason))
        return FileResult::failure(path, reason);
    return {};
}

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
    // The limit is only a ceiling: room is made for what the file holds now
    // and one step more, and again a step at a time while it grows, so a
    // short file never costs its reader the limit in memory.
    constexpr qint64 Step = 64 * 1024;
    QByteArray &bytes = read.value;
    qint64 got = 0;
    while (got < maxBytes) {
        const qint64 room = std::min(maxBytes, std::max(file.size(), got) + Step);
        if (room > bytes.capacity())
            bytes.reserve(qsizetype(room)); // just this much, not the next power of two
        bytes.resize(qsizetype(room));
        const qint64 chunk = file.read(bytes.data() + got, room - got);
        if (chunk < 0) {
            read.result = FileResult::failure(path, file.errorString());
            bytes = QByteArray();
            return read;
        }
        if (chunk == 0)
            break;
        got += chunk;
    }
    bytes.resize(qsizetype(got));
    read.cut = file.size() > got;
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
    // The bytes an overwrite replaces (an updated or deleted record), kept
    // to be put back should the store fail: a store reported as failed must
    // not show up after a restart.
    QByteArray replaced;
    if (const qint64 overlap = std::min(oldSize, offset + bytes.size()) - offset; overlap > 0) {
        if (!file.seek(offset))
            return FileResult::failure(path, file.errorString());
        replaced = file.read(overlap);
        if (replaced.size() != overlap)
            return FileResult::failure(path, file.error() != QFileDevice::NoError
                                                 ? file.errorString()
                                                 : QStringLiteral("it ended while being read"));
    }
    if (!file.seek(offset))
        return FileResult::failure(path, file.errorString());
    QString reason;
    if (writeAll(file, bytes, reason)) {
        const FileResult kept = putOnDisk(file, path, oldSize == 0);
        if (kept)
            return {};
        reason = kept.reason();
    }
    if (!replaced.isEmpty()) {
        QString ignored;
        const bool putBack = file.seek(offset) && writeAll(file, replaced, ignored) &&
                             putOnDisk(file, path, false).ok();
        if (!putBack)
            reason += QStringLiteral(", and the record it replaced could not be put back, "
                                     "so %1 may hold the new record")
                          .arg(QDir::toNativeSeparators(path));
    }
    if (file.size() > oldSize && !file.resize(oldSize))
        reason += QStringLiteral(", and the part already written could not be taken back (%1), "
                                 "so %2 may hold a partial record at its end")
                      .arg(file.errorString(), QDir::toNativeSeparators(path));
    return FileResult::failure(path, reason);
}

FileResult replaceFileBytes(const QString &path, const QByteArray &bytes)
{
    NewFile file(path);
    if (const FileResult opened = file.open(); !opened)
        return opened;
    if (const FileResult stored = storeBytes(file.device(), file.partName(), 0, bytes); !stored)
        return FileResult::failure(path, stored.reason());
    return file.commitOver();
}
