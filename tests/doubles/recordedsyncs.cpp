/*
 * Defines fdatasync in the program itself, notes each call under a mutex, then either fails it or
 * hands it to the kernel.
 */
#include "doubles/recordedsyncs.h"

#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QMutex syncsLock;
QList<RecordedSync> syncs;
QString failingPath;
int failuresLeft = 0;

} // namespace

extern "C" int fdatasync(int fd)
{
    struct stat status {};
    ::fstat(fd, &status);
    const QString path = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
    bool fails = false;
    {
        QMutexLocker locker(&syncsLock);
        syncs.append({path, qint64(status.st_size)});
        // The entry is already appended, so a failed sync is listed too; syncs of other paths
        // leave the count untouched.
        fails = failuresLeft > 0 && path == failingPath;
        if (fails)
            --failuresLeft;
    }
    if (fails) {
        errno = EIO;
        return -1;
    }
    // The raw system call is needed because calling fdatasync by name would come straight back
    // here.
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

void failNextSyncs(const QString &path, int count)
{
    QMutexLocker locker(&syncsLock);
    failingPath = path;
    failuresLeft = count;
}
