#include "base/datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString defaultDataFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Program Files/Tesk");
#else
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Tesk"));
#endif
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
