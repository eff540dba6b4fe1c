#pragma once

#include "support/fixtures.h"

#include <QByteArray>
#include <QList>
#include <QMap>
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

// five.bid with the IDs of the listed records replaced.
inline QByteArray fiveWithIds(const QMap<int, QByteArray> &ids)
{
    QByteArray bytes = fixtureBytes("customers/five.bid");
    for (auto it = ids.begin(); it != ids.end(); ++it)
        bytes.replace((it.key() - 1) * 155, 10, it.value().leftJustified(10, ' ', true));
    return bytes;
}

inline QByteArray fiveDeleted(const QList<int> &deleted)
{
    QMap<int, QByteArray> ids;
    for (int n : deleted)
        ids[n] = "*";
    return fiveWithIds(ids);
}

// A field's text as read: the text and the spaces up to the width.
inline QString padded(const QString &text, int width)
{
    return text.leftJustified(width, u' ');
}
