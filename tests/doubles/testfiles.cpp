/*
 * Reads and writes whole files for tests. A file that cannot be read gives empty bytes, just as an
 * empty one does. Fixtures are found through the TESK_FIXTURES environment variable.
 */
#include "doubles/testfiles.h"

#include <QFile>

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly truncates an existing file; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fixtureBytes(const QString &relativePath)
{
    return readFileBytes(qEnvironmentVariable("TESK_FIXTURES") + QLatin1Char('/') + relativePath);
}

void keepActual(const QString &name, const QByteArray &bytes)
{
    // A relative name lands in the working directory; a failed write is ignored.
    writeFileBytes(QStringLiteral("actual_") + name, bytes);
}
