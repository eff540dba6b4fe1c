/*
 * Takes away write permission for the object's lifetime and, on Linux as root, also sets the
 * file's immutable flag, which stops root as well. The destructor undoes both in reverse order and
 * leaves the file readable and writable by its owner, not with its former permissions. The flag
 * may be refused, so effective() tells whether the file is really held.
 */
#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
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
        // The flag goes first: Linux refuses permission changes on an immutable file.
        if (m_immutable)
            setImmutable(false);
#endif
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool effective() const
    {
#ifdef Q_OS_LINUX
        // A normal user is held by the permissions alone, root only by the flag.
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
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Changes just the one bit, so the file's other flags survive.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    bool m_immutable = false;
#endif
    QString m_path;
};
