/*
 * Reads the expected files for the tests, with both readers going through fixturePath, so that a
 * missing file ends the run with its path.
 */
#include "support/fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

QString fixturePath(const QString &relativePath)
{
    // TESK_FIXTURES_DIR must be a string literal, as it is joined to the slash at compile time.
    const QString path = QStringLiteral(TESK_FIXTURES_DIR "/") + relativePath;
    if (!QFileInfo(path).isFile())
        qFatal("missing fixture %s", qPrintable(path));
    return path;
}

QByteArray fixtureBytes(const QString &relativePath)
{
    QFile file(fixturePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("unreadable fixture %s: %s", qPrintable(file.fileName()),
               qPrintable(file.errorString()));
    return file.readAll();
}

QString printingFixture(const QString &name)
{
    return QString::fromUtf8(fixtureBytes(QStringLiteral("printing/") + name));
}
