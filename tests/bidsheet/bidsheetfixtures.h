#pragma once

#include "base/estimaterow.h"

#include <QByteArray>
#include <QFile>
#include <QList>

// The rows behind tests/fixtures/bidsheet/three_rows.txt: commas inside
// entries and a character outside plain ASCII.
inline QList<EstimateRow> threeFixtureRows()
{
    return {{"1000", "Siding, Cedar", "Per Foot", "$1,250.00", "1", "$1,250.00"},
            {"1002", "Roofing", "Per Sq Foot", "$1.05", "35.7143", "$37.50"},
            {"1005", QString::fromUtf8("Café trim"), "Each", "$0.10", "1", "$0.10"}};
}

inline QByteArray fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("TESK_FIXTURES") + QStringLiteral("/bidsheet/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
