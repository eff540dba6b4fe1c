/*
 * Defines fdatasync itself, so calls bound to this symbol land here, are logged and then go on to
 * the kernel. A mutex guards the list, as syncs may come from several threads.
 */
#include "doubles/recordedsyncs.h"

#include <QFileInfo>
#include <QMutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QMutex syncsLock;
QList<RecordedSync> syncs;

} // namespace

extern "C" int fdatasync(int fd)
{
    // Zeroed, so a failing fstat records a size of 0.
    struct stat status {};
    ::fstat(fd, &status);
    const QString path = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
    {
        QMutexLocker locker(&syncsLock);
        syncs.append({path, qint64(status.st_size)});
    }
    // The raw system call avoids entering this function again; the lock is already released, so a
    // slow sync holds up no other caller.
    return int(::syscall(SYS_fdatasync, fd));
}

QList<RecordedSync> recordedSyncs()
{
    QMutexLocker locker(&syncsLock);
    return syncs;
}

void clearRecordedSyncs()
{
    QMutexLocker locker(&syncsLock);
    syncs.clear();
}
