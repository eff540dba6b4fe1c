/*
 * Reads a help fixture from under the TESK_FIXTURES folder; one that cannot be opened ends the
 * test program through qFatal.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// A file of tests/fixtures/help, whole.
inline QByteArray helpFixture(const QString &name)
{
    QFile file(qEnvironmentVariable("TESK_FIXTURES") + QStringLiteral("/help/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}
