#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
// Sets or clears one of a file's inode flags; only the superuser may.
inline bool setInodeFlag(const QString &path, int flag, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | flag) : (flags & ~flag);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
#endif

// Makes a file unwritable even for the superuser, where plain permissions do not.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &path) : m_path(path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
#ifdef Q_OS_LINUX
        if (::geteuid() == 0)
            m_immutable = setImmutable(true);
#endif
    }
    ~ReadOnlyFile()
    {
#ifdef Q_OS_LINUX
        if (m_immutable)
            setImmutable(false);
#endif
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool effective() const
    {
#ifdef Q_OS_LINUX
        return ::geteuid() != 0 || m_immutable;
#else
        // Wine run by the superuser maps the read-only attribute onto
        // permissions that the superuser writes through.
        QFile probe(m_path);
        return !probe.open(QIODevice::Append);
#endif
    }

private:
#ifdef Q_OS_LINUX
    bool setImmutable(bool on)
    {
        return setInodeFlag(m_path, FS_IMMUTABLE_FL, on);
    }
    bool m_immutable = false;
#endif
    QString m_path;
};

// Lets a file grow but never shrink, as a file that cannot be cut back after
// a failed append would: only where the superuser can set the append-only flag.
class AppendOnlyFile {
public:
    explicit AppendOnlyFile(const QString &path) : m_path(path)
    {
#ifdef Q_OS_LINUX
        m_set = ::geteuid() == 0 && setInodeFlag(path, FS_APPEND_FL, true);
#endif
    }
    ~AppendOnlyFile()
    {
#ifdef Q_OS_LINUX
        if (m_set)
            setInodeFlag(m_path, FS_APPEND_FL, false);
#endif
    }
    AppendOnlyFile(const AppendOnlyFile &) = delete;
    AppendOnlyFile &operator=(const AppendOnlyFile &) = delete;
    bool set() const
    {
        return m_set;
    }

private:
    QString m_path;
    bool m_set = false;
};
