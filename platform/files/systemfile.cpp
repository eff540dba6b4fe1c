#include "platform/files/systemfile.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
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

void letWritesFailAtTheFileSizeLimit()
{
    // Windows sets no limit on a file's size for a process to meet.
}

HeldFile::Outcome HeldFile::hold(const QString &path)
{
    letGo();
    // Opened for writing, sharing only reading: a second holder, which asks to
    // write too, is refused until this handle closes, which the system does
    // when the process ends, while a plain reader may still look in.
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                    GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Outcome::HeldElsewhere
                                                         : Outcome::CannotBeMade;
    m_handle = reinterpret_cast<qintptr>(handle);
    return Outcome::Held;
}

void HeldFile::letGo()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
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

void letWritesFailAtTheFileSizeLimit()
{
    // By default SIGXFSZ ends the process at the write that crosses the
    // limit (ulimit -f), before the write can return its EFBIG.
    ::signal(SIGXFSZ, SIG_IGN);
}

HeldFile::Outcome HeldFile::hold(const QString &path)
{
    letGo();
    // A lock the kernel keeps on the open file: another open of it, here or
    // in another process, cannot take it while this one is open, and the
    // kernel drops it when the process ends. Without O_NONBLOCK a pipe in the
    // file's place would hold up the start.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return Outcome::CannotBeMade;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Outcome::CannotBeMade;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::CannotBeMade;
    }
    m_handle = fd;
    return Outcome::Held;
}

void HeldFile::letGo()
{
    if (m_handle != -1)
        ::close(int(m_handle));
    m_handle = -1;
}

#endif

HeldFile::~HeldFile()
{
    letGo();
}
