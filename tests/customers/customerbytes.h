#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>

// Builds record bytes the long way, field by field, so the tests do not lean
// on the code they check.
inline QByteArray recordBytes(const QList<QByteArray> &fields)
{
    static const int widths[] = {10, 20, 20, 20, 30, 15, 2, 10, 14, 14};
    QByteArray bytes;
    for (int i = 0; i < 10; ++i) {
        const QByteArray text = i < fields.size() ? fields[i] : QByteArray();
        bytes += text.left(widths[i]).leftJustified(widths[i], ' ');
    }
    return bytes;
}

// A record with only its ID and company set.
inline QByteArray recordBytes(const QByteArray &id, const QByteArray &company = {})
{
    return recordBytes(QList<QByteArray>{id, company});
}

inline QByteArray recordOf(const QByteArray &file, int n)
{
    return file.mid((n - 1) * 155, 155);
}
