#include "base/datafolder.h"

#include "base/datafiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An earlier installation's files that this program reads; the customer
// file first, as its presence marks a folder in use.
QStringList earlierFileNames()
{
    const DataFiles files{QString()};
    QStringList names;
    for (const QString &path :
         {files.customerFile(), files.jobTitleFile(), files.savedBidFile(), files.helpFile()})
        names.append(QFileInfo(path).fileName());
    return names;
}

#ifdef Q_OS_WIN
// A folder named by an environment variable, or the usual one under the
// user's profile when the variable is missing.
QString profileFolder(const char *variable, const QString &usual)
{
    const QString named = qEnvironmentVariable(variable);
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::fromNativeSeparators(named);
    return QDir::homePath() + u'/' + usual;
}
#endif

} // namespace

QString defaultDataFolder()
{
#ifdef Q_OS_WIN
    // Not QStandardPaths: it adds the organization's name when one is set.
    return QDir::cleanPath(profileFolder("APPDATA", QStringLiteral("AppData/Roaming")) +
                           QStringLiteral("/Tesk"));
#else
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Tesk"));
#endif
}

QStringList earlierDataFolders()
{
#ifdef Q_OS_WIN
    // Earlier installations kept their files beside the program; where Windows
    // refused them that folder, it redirected the writes into the VirtualStore.
    const QString store = profileFolder("LOCALAPPDATA", QStringLiteral("AppData/Local")) +
                          QStringLiteral("/VirtualStore");
    return {QStringLiteral("C:/Program Files/Tesk"), QStringLiteral("C:/Program Files (x86)/Tesk"),
            store + QStringLiteral("/Program Files/Tesk"),
            store + QStringLiteral("/Program Files (x86)/Tesk")};
#else
    return {};
#endif
}

EarlierFiles copyEarlierFiles(const QString &dataFolder, const QStringList &earlierFolders)
{
    EarlierFiles copied;
    const QStringList names = earlierFileNames();
    const QDir target(dataFolder);
    if (QFileInfo::exists(target.filePath(names.first())))
        return copied;
    for (const QString &folder : earlierFolders) {
        const QDir source(folder);
        if (QDir::cleanPath(source.absolutePath()) == QDir::cleanPath(target.absolutePath()) ||
            !QFileInfo(source.filePath(names.first())).isFile())
            continue;
        copied.from = folder;
        for (const QString &name : names) {
            // A copy, never a move: the earlier installation keeps its files, and a
            // file already here is never overwritten.
            if (!QFileInfo(source.filePath(name)).isFile() ||
                QFileInfo::exists(target.filePath(name)))
                continue;
            if (!QFile::copy(source.filePath(name), target.filePath(name)))
                copied.failed.append(name);
        }
        break;
    }
    return copied;
}

QString earlierFilesMessage(const EarlierFiles &copied, const QString &dataFolder)
{
    if (copied.from.isEmpty())
        return {};
    QString message =
        QStringLiteral("The files of an earlier installation were found in %1.\n"
                       "Tesk now keeps them in %2; the earlier files are left as they were.")
            .arg(QDir::toNativeSeparators(copied.from), QDir::toNativeSeparators(dataFolder));
    if (!copied.failed.isEmpty())
        message +=
            QStringLiteral("\nThese could not be copied: %1.").arg(copied.failed.join(u", "));
    return message;
}

FileResult ensureDataFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return {};
    if (info.exists())
        return FileResult::failure(
            folder,
            QStringLiteral("%1 exists but is not a folder.").arg(QDir::toNativeSeparators(folder)));
    if (!QDir().mkpath(folder))
        return FileResult::failure(folder, QStringLiteral("The folder %1 could not be created.")
                                               .arg(QDir::toNativeSeparators(folder)));
    return {};
}
