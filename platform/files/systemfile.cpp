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

namespace {

const wchar_t *nativePath(const QString &native)
{
    return reinterpret_cast<const wchar_t *>(native.utf16());
}

bool isLinkOrFolder(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    return !GetFileInformationByHandle(handle, &information) ||
           (information.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0;
}

// An existing file is opened as itself, or through the link it is: the
// customer file may be a link the user keeps, a lock file may not.
enum class LinkOpened { AsItself, ThroughIt };

// Opens path for reading and writing, or makes it where nothing stands (a
// made file is never made where a link leads); a rival that makes it in
// between is met by opening it again. On failure the handle is invalid and
// error says why, taken before anything else could change the thread's.
struct HeldHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
};
HeldHandle openOrMakeForHolding(const QString &path, DWORD share, LinkOpened existing)
{
    const QString native = QDir::toNativeSeparators(path);
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (const DWORD disposition :
         {DWORD(OPEN_EXISTING), DWORD(CREATE_NEW), DWORD(OPEN_EXISTING)}) {
        const bool asItself = disposition == CREATE_NEW || existing == LinkOpened::AsItself;
        const DWORD flags = FILE_ATTRIBUTE_NORMAL | (asItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
        handle = CreateFileW(nativePath(native), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                             disposition, flags, nullptr);
        const DWORD error = GetLastError();
        if (handle != INVALID_HANDLE_VALUE ||
            (error != ERROR_FILE_NOT_FOUND && error != ERROR_FILE_EXISTS))
            return {handle, error};
    }
    return {handle, GetLastError()};
}

} // namespace

FileResult createNewFile(QFile &file, const QString &path)
{
    // CREATE_NEW fails on any name that stands, a link leading nowhere too.
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return FileResult::failure(path, QFileInfo(path).isSymLink()
                                             ? QStringLiteral("a link stands in its place")
                                             : file.errorString());
    return {};
}

FileResult nameNewFile(const QString &from, const QString &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails where anything stands.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (!MoveFileExW(nativePath(source), nativePath(target), MOVEFILE_WRITE_THROUGH))
        return FileResult::failure(to, qt_error_string(int(GetLastError())));
    return {};
}

FileResult nameOverFile(const QString &from, const QString &to)
{
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (!MoveFileExW(nativePath(source), nativePath(target),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileResult::failure(to, qt_error_string(int(GetLastError())));
    return {};
}

bool removeRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.isJunction())
        return false;
    return QFile::remove(path);
}

HeldFile::Outcome HeldFile::hold(const QString &path)
{
    letGo();
    // Opened for writing, sharing only reading: a second holder, which asks to
    // write too, is refused until this handle closes, which the system does
    // when the process ends, while a plain reader may still look in. A link
    // is opened as itself and refused, so nothing is ever made where it leads.
    const auto [handle, openError] =
        openOrMakeForHolding(path, FILE_SHARE_READ, LinkOpened::AsItself);
    if (handle == INVALID_HANDLE_VALUE) {
        m_reason = qt_error_string(int(openError));
        return openError == ERROR_SHARING_VIOLATION ? Outcome::HeldElsewhere
                                                    : Outcome::CannotBeMade;
    }
    if (isLinkOrFolder(handle)) {
        CloseHandle(handle);
        m_reason = QStringLiteral("it is not a regular file");
        return Outcome::CannotBeMade;
    }
    m_handle = reinterpret_cast<qintptr>(handle);
    return Outcome::Held;
}

HeldFile::Outcome HeldFile::holdForWriting(const QString &path)
{
    letGo();
    // The holder reads and writes the file through opens of its own, so this
    // handle shares both, and the file is held by a lock on a byte far past
    // any end it will reach, which no read or write ever meets.
    const auto [handle, openError] =
        openOrMakeForHolding(path, FILE_SHARE_READ | FILE_SHARE_WRITE, LinkOpened::ThroughIt);
    if (handle == INVALID_HANDLE_VALUE) {
        m_reason = qt_error_string(int(openError));
        return openError == ERROR_SHARING_VIOLATION ? Outcome::HeldElsewhere
                                                    : Outcome::CannotBeMade;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(handle);
        m_reason = QStringLiteral("it is not a regular file");
        return Outcome::CannotBeMade;
    }
    OVERLAPPED farByte{};
    farByte.Offset = 0xfffffffe;
    farByte.OffsetHigh = 0x7fffffff;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                    &farByte)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        m_reason = qt_error_string(int(error));
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Outcome::HeldElsewhere
                                                                          : Outcome::CannotBeMade;
    }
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

namespace {

// Why an open that had to make its file found a name standing: a link there
// is named as such, since the system's own words would only say it exists.
QString standingReason(const QString &path, int error)
{
    struct stat status {};
    if ((error == EEXIST || error == ELOOP) &&
        ::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            return QStringLiteral("a link stands in its place");
        if (S_ISDIR(status.st_mode))
            return QStringLiteral("a folder stands in its place");
    }
    return qt_error_string(error);
}

// Opens an existing file with openFlags, or makes it where nothing stands
// (made says so); a rival that makes it in between is met by opening it again.
int openOrMake(const QString &path, int openFlags, bool &made)
{
    const QByteArray name = QFile::encodeName(path);
    made = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(name.constData(), openFlags | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        const int accessFlags = openFlags & O_ACCMODE;
        fd = ::open(name.constData(),
                    accessFlags | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        made = fd >= 0;
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

FileResult createNewFile(QFile &file, const QString &path)
{
    // O_EXCL fails on any name that stands, a link leading nowhere too;
    // O_NOFOLLOW says so for links where a system would not.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileResult::failure(path, standingReason(path, errno));
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        return FileResult::failure(path, reason);
    }
    return {};
}

FileResult nameNewFile(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return {};
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return FileResult::failure(to, standingReason(to, errno));
#endif
    // A second name for the file fails where anything stands as well.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return {};
    }
    if (errno == EEXIST)
        return FileResult::failure(to, standingReason(to, errno));
    // A file system without either: looked at just before the rename.
    if (entryExists(to))
        return FileResult::failure(to, standingReason(to, EEXIST));
    if (::rename(source.constData(), target.constData()) != 0)
        return FileResult::failure(to, qt_error_string(errno));
    return {};
}

FileResult nameOverFile(const QString &from, const QString &to)
{
    // rename() puts the new file in the old one's place in one step; a link
    // under the name is replaced itself, never followed.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return FileResult::failure(to, standingReason(to, errno));
    return {};
}

bool removeRegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    return ::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::unlink(name.constData()) == 0;
}

namespace {

// Takes the kernel's lock on an open file: another open of it, here or in
// another process, cannot take it while this one is open, and the kernel
// drops it when the process ends.
HeldFile::Outcome lockOpenFile(int fd, qintptr &handle, QString &reason)
{
    if (fd < 0) {
        reason = qt_error_string(errno);
        return HeldFile::Outcome::CannotBeMade;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        reason = QStringLiteral("it is not a regular file");
        return HeldFile::Outcome::CannotBeMade;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        reason = qt_error_string(error);
        return error == EWOULDBLOCK ? HeldFile::Outcome::HeldElsewhere
                                    : HeldFile::Outcome::CannotBeMade;
    }
    handle = fd;
    return HeldFile::Outcome::Held;
}

} // namespace

HeldFile::Outcome HeldFile::hold(const QString &path)
{
    letGo();
    // Without O_NONBLOCK a pipe in the file's place would hold up the start;
    // without O_NOFOLLOW a link there would have the file made where it leads.
    bool made = false;
    const int fd = openOrMake(path, O_RDONLY | O_NOFOLLOW, made);
    if (fd < 0 && errno == ELOOP) {
        m_reason = QStringLiteral("a link stands in its place");
        return Outcome::CannotBeMade;
    }
    return lockOpenFile(fd, m_handle, m_reason);
}

HeldFile::Outcome HeldFile::holdForWriting(const QString &path)
{
    letGo();
    // The lock is the same whoever writes; opened for writing, as only one
    // that may write the file should hold it. A data file made here for a
    // lock that then fails goes again, so a refusal leaves the folder as it was.
    bool made = false;
    const Outcome outcome = lockOpenFile(openOrMake(path, O_WRONLY, made), m_handle, m_reason);
    if (made && outcome == Outcome::CannotBeMade)
        ::unlink(QFile::encodeName(path).constData());
    return outcome;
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

bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

FileResult ensureOwnFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (info.isSymLink() || info.isJunction())
        return FileResult::failure(
            path, QStringLiteral("The folder %1 is a link to another place. Tesk makes its files "
                                 "only in a folder of its own there; put a folder in its place.")
                      .arg(shown));
    if (info.exists() && !info.isDir())
        return FileResult::failure(path,
                                   QStringLiteral("%1 exists but is not a folder.").arg(shown));
    if (!info.exists() && !QDir().mkpath(path))
        return FileResult::failure(
            path, QStringLiteral("The folder %1 could not be created.").arg(shown));
    return {};
}

NewFile::NewFile(const QString &path) : m_path(path), m_partial(path + QStringLiteral(".part"))
{
}

NewFile::~NewFile()
{
    discard();
}

FileResult NewFile::open()
{
    // What a crash left beside the name is a file of the program's own.
    removeRegularFile(m_partial);
    const FileResult made = createNewFile(m_file, m_partial);
    m_made = made.ok();
    return made;
}

FileResult NewFile::commit()
{
    if (const FileResult synced = syncToDisk(m_file, m_partial); !synced) {
        discard();
        return synced;
    }
    m_file.close();
    if (const FileResult named = nameNewFile(m_partial, m_path); !named) {
        discard();
        return named;
    }
    // The file is whole on the disk already; a lost name would only cost
    // the file itself, never leave a part of it under its name.
    syncFolderOf(m_path);
    m_made = false;
    return {};
}

FileResult NewFile::commitOver()
{
    if (const FileResult synced = syncToDisk(m_file, m_partial); !synced) {
        discard();
        return synced;
    }
    m_file.close();
    if (const FileResult named = nameOverFile(m_partial, m_path); !named) {
        discard();
        return named;
    }
    m_made = false;
    // Only once the folder's entry is on the disk does a power cut keep the
    // new file rather than the old one.
    return syncFolderOf(m_path);
}

void NewFile::discard()
{
    if (!m_made)
        return;
    m_made = false;
    m_file.close();
    removeRegularFile(m_partial);
}
