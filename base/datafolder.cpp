#include "base/datafolder.h"

#include "base/datafiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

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

QList<EarlierInstallation> earlierInstallations()
{
#ifdef Q_OS_WIN
    // Earlier installations kept their files beside the program; where Windows
    // refused them that folder, it redirected the writes into the VirtualStore.
    const QString store = profileFolder("LOCALAPPDATA", QStringLiteral("AppData/Local")) +
                          QStringLiteral("/VirtualStore");
    QList<EarlierInstallation> installations;
    for (const QString &programs :
         {QStringLiteral("Program Files/Tesk"), QStringLiteral("Program Files (x86)/Tesk")})
        installations.append({QStringLiteral("C:/") + programs, store + u'/' + programs});
    return installations;
#else
    return {};
#endif
}

namespace {

bool holdsFile(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(name)).isFile();
}

bool sameFolder(const QString &one, const QString &other)
{
    return QDir::cleanPath(QDir(one).absolutePath()) == QDir::cleanPath(QDir(other).absolutePath());
}

// The copy is written beside its name and takes the name only once whole,
// so a copy cut short never passes for the earlier file; a name already
// standing, a link too, is never written through.
bool copyNew(const QString &source, const QString &target)
{
    QFile in(source);
    QFile out(target + QStringLiteral(".part"));
    // What a copy cut short left beside the name is the program's own.
    if (const QFileInfo left(out.fileName()); left.isFile() && !left.isSymLink())
        out.remove();
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool whole = true;
    while (whole && !in.atEnd()) {
        const QByteArray bytes = in.read(1024 * 1024);
        whole = in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size();
    }
    whole = whole && out.flush();
    out.close();
    if (whole && !QFileInfo(target).isSymLink() && !QFileInfo::exists(target) && out.rename(target))
        return true;
    out.remove();
    return false;
}

// An empty customer file is one the lock made where no lock file could be
// made; it is held open by this copy, so the earlier records are written
// into it rather than put in its place.
bool fillEmpty(const QString &source, const QString &target)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::ReadWrite) || out.size() != 0)
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.flush())
        return true;
    out.resize(0);
    return false;
}

} // namespace

EarlierFiles copyEarlierFiles(const QString &dataFolder,
                              const QList<EarlierInstallation> &installations)
{
    EarlierFiles found;
    const QStringList names = earlierFileNames();
    const QDir target(dataFolder);
    const QFileInfo ownCustomers(target.filePath(names.first()));
    const bool emptyCustomers = ownCustomers.isFile() && ownCustomers.size() == 0;
    if ((ownCustomers.exists() || ownCustomers.isSymLink()) && !emptyCustomers)
        return found;
    for (const EarlierInstallation &installation : installations) {
        QStringList folders;
        for (const QString &folder : {installation.virtualStore, installation.programFolder}) {
            if (!folder.isEmpty() && !sameFolder(folder, dataFolder))
                folders.append(folder);
        }
        if (std::none_of(folders.cbegin(), folders.cend(), [&names](const QString &folder) {
                return holdsFile(folder, names.first());
            }))
            continue;
        for (const QString &name : names) {
            const auto from =
                std::find_if(folders.cbegin(), folders.cend(),
                             [&name](const QString &f) { return holdsFile(f, name); });
            if (from == folders.cend())
                continue;
            const QString source = QDir(*from).filePath(name);
            const QString copy = target.filePath(name);
            bool copied = false;
            if (name == names.first() && emptyCustomers)
                copied = fillEmpty(source, copy);
            else if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink())
                // A copy, never a move: the earlier installation keeps its files,
                // and a file already here is never overwritten.
                continue;
            else
                copied = copyNew(source, copy);
            if (copied)
                found.copied.append({name, *from});
            else
                found.failed.append(name);
        }
        break;
    }
    return found;
}

QString earlierFilesMessage(const EarlierFiles &found, const QString &dataFolder)
{
    if (!found.foundAny())
        return {};
    // One line per folder, naming the files that came from it.
    QStringList folders;
    QList<QStringList> namesFrom;
    for (const EarlierFiles::Copied &file : found.copied) {
        qsizetype at = folders.indexOf(file.from);
        if (at < 0) {
            at = folders.size();
            folders.append(file.from);
            namesFrom.append(QStringList());
        }
        namesFrom[at].append(file.name);
    }
    QString message =
        QStringLiteral("The files of an earlier installation were found.\n"
                       "Tesk now keeps them in %1; the earlier files are left as they were.")
            .arg(QDir::toNativeSeparators(dataFolder));
    for (qsizetype i = 0; i < folders.size(); ++i)
        message += QStringLiteral("\n%1 from %2")
                       .arg(namesFrom[i].join(u", "), QDir::toNativeSeparators(folders[i]));
    if (!found.failed.isEmpty())
        message += QStringLiteral("\nThese could not be copied: %1.").arg(found.failed.join(u", "));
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
