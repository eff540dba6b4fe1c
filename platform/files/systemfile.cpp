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

FileResult openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    // Named pipes and devices do not live among a folder's files here, so
    // the file's kind can be told from its name.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return FileResult::failure(path, QStringLiteral("it is not a regular file"));
    file.setFileName(path);
    if (!file.open(mode))
        return FileResult::failure(path, file.errorString());
    return {};
}

FileResult syncToDisk(QFileDevice &file, const QString &path)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle))
        return FileResult::failure(path, qt_error_string(int(GetLastError())));
    return {};
}

FileResult syncFolderOf(const QString &)
{
    // The file's own flush above also writes its entry in the folder.
    return {};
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

FileResult openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    // Without O_NONBLOCK the open itself waits for the other end of a pipe.
    const int fd =
        ::open(QFile::encodeName(path).constData(), openFlags(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::failure(path, qt_error_string(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString reason = S_ISDIR(status.st_mode) ? qt_error_string(EISDIR)
                                                       : QStringLiteral("it is not a regular file");
        ::close(fd);
        return FileResult::failure(path, reason);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        return FileResult::failure(path, reason);
    }
    return {};
}

FileResult syncToDisk(QFileDevice &file, const QString &path)
{
#ifdef Q_OS_DARWIN
    const int synced = ::fsync(file.handle());
#else
    const int synced = ::fdatasync(file.handle());
#endif
    if (synced != 0)
        return FileResult::failure(path, qt_error_string(errno));
    return {};
}

FileResult syncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString reason = qt_error_string(errno);
        if (fd >= 0)
            ::close(fd);
        return FileResult::failure(path, reason);
    }
    ::close(fd);
    return {};
}

#endif
