#include "platform/registry/qtlauncher.h"

#include <QFileInfo>
#include <QProcess>

bool QtLauncher::fileExists(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool QtLauncher::start(const QString &path)
{
    if (path.isEmpty())
        return false;
    // No shell and no arguments: a path taken from the registry stays one
    // program name, whatever characters it holds.
    return QProcess::startDetached(path, {});
}
