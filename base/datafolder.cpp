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

bool ensureDataFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists()) {
        if (error)
            *error = QStringLiteral("%1 exists but is not a folder.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The folder %1 could not be created.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}
