#pragma once

#include <QFile>
#include <QStringList>

#include <optional>

// The files this process has mapped whose paths hold the part given, read
// from the system's list of its mapped files; none where the system keeps no
// such list.
inline std::optional<QStringList> mappedFiles(const QByteArray &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.contains(part)) {
            const QString file = QString::fromLocal8Bit(line.mid(path));
            if (!files.contains(file))
                files << file;
        }
    }
    return files;
}

// The picture-format plugins this process has loaded.
inline std::optional<QStringList> loadedPicturePlugins()
{
    return mappedFiles("/imageformats/");
}
