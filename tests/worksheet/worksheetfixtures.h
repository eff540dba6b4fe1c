/*
 * Builds worksheet fixture paths under the folder in TESK_FIXTURES and reads files whole, giving
 * no bytes when opening fails.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QString fixture(const QString &name)
{
    return qEnvironmentVariable("TESK_FIXTURES") + QStringLiteral("/worksheet/") + name;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
