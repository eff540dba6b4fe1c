#pragma once

#include "customers/customerfile.h"
#include "support/testfiles.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#ifdef Q_OS_LINUX
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

// A customer file holding contents in a folder of its own, opened as the
// program opens it, so that the tests read and store through the program's
// own path; bytes() is the file as the disk holds it.
struct FolderCustomerFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Customer.bid"));
    std::unique_ptr<CustomerFile> opened;

    explicit FolderCustomerFile(const QByteArray &contents = {})
    {
        if (!folder.isValid() || !writeFileBytes(path, contents))
            qFatal("cannot write the customer file");
        FileRead<std::unique_ptr<CustomerFile>> open = CustomerFile::open(path);
        if (!open.ok())
            qFatal("cannot open the customer file: %s", qPrintable(open.result.reason()));
        opened = std::move(open.value);
    }
    CustomerFile &file() const { return *opened; }
    QByteArray bytes() const { return readFileBytes(path); }
};

#ifdef Q_OS_LINUX
// Puts a write-only descriptor of the same file in place of the one this
// process holds open on path, so that every further read of it fails as a
// failing disk's would. Gives the system's words for that failure, or
// nothing when no descriptor of this process is open on path.
inline QString failReadsOf(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &name : descriptors.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(descriptors.filePath(name)).symLinkTarget() != target)
            continue;
        const int writeOnly = ::open(QFile::encodeName(target).constData(), O_WRONLY);
        if (writeOnly < 0)
            return {};
        const bool swapped = ::dup2(writeOnly, name.toInt()) >= 0;
        ::close(writeOnly);
        return swapped ? QString::fromLocal8Bit(std::strerror(EBADF)) : QString();
    }
    return {};
}
#endif
