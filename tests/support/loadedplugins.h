#pragma once

#include <QFile>
#include <QStringList>

#include <optional>

// The picture-format plugins this process has loaded, read from the system's
// list of its mapped files; none where the system keeps no such list.
inline std::optional<QStringList> loadedPicturePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.contains("/imageformats/")) {
            const QString file = QString::fromLocal8Bit(line.mid(path));
            if (!plugins.contains(file))
                plugins << file;
        }
    }
    return plugins;
}
