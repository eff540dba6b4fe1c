#include "platform/files/systemfile.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

bool openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString &reason)
{
    // Named pipes and devices do not live among a folder's files here, so
    // the file's kind can be told from its name.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        reason = QStringLiteral("it is not a regular file");
        return false;
    }
    file.setFileName(path);
    if (!file.open(mode)) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool syncToDisk(QFileDevice &file, QString &reason)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) {
        reason = qt_error_string(int(GetLastError()));
        return false;
    }
    return true;
}

bool syncFolderOf(const QString &, QString &)
{
    // The file's own flush above also writes its entry in the folder.
    return true;
}

#else

namespace {

int openFlags(QIODevice::OpenMode mode)
{
    int flags = 0;
    if (mode.testFlag(QIODevice::ReadOnly) && mode.testFlag(QIODevice::WriteOnly))
        flags = O_RDWR | O_CREAT;
    else if (mode.testFlag(QIODevice::WriteOnly))
        flags = O_WRONLY | O_CREAT;
    else
        flags = O_RDONLY;
    if (mode.testFlag(QIODevice::Append))
        flags |= O_APPEND;
    if (mode.testFlag(QIODevice::Truncate))
        flags |= O_TRUNC;
    return flags;
}

} // namespace

bool openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString &reason)
{
    // Without O_NONBLOCK the open itself waits for the other end of a pipe.
    const int fd =
        ::open(QFile::encodeName(path).constData(), openFlags(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? qt_error_string(EISDIR)
                                         : QStringLiteral("it is not a regular file");
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool syncToDisk(QFileDevice &file, QString &reason)
{
#ifdef Q_OS_DARWIN
    const int synced = ::fsync(file.handle());
#else
    const int synced = ::fdatasync(file.handle());
#endif
    if (synced != 0) {
        reason = qt_error_string(errno);
        return false;
    }
    return true;
}

bool syncFolderOf(const QString &path, QString &reason)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        reason = qt_error_string(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

#endif
