/*
 * Whole-file reads and writes for the tests; the writers below all go through writeFileBytes.
 */
#include "support/testfiles.h"

#include <QFile>
#include <QTest>

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // WriteOnly truncates, so nothing of a longer old file remains.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // A failure returns from this helper only; the calling test runs on.
    QVERIFY2(writeFileBytes(path, bytes), qPrintable(path));
}

void keepActual(const QString &name, const QByteArray &bytes)
{
    writeFileBytes(QStringLiteral("actual_") + name, bytes);
}

void keepActualPrintout(const QString &name, const QString &text)
{
    keepActual(name, text.toUtf8());
}
