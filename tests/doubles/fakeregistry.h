/*
 * Lets a test fill keys with setValue and then follows a caller through openKey, queryValue and
 * closeKey. Each call is logged before its result is decided, so failed calls show up as well.
 * Handles left in openKeys at the end were opened but not closed.
 */
#pragma once

#include "platform/registry/registry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <cstring>

// A registry held in memory that records every call made to it.
class FakeRegistry final : public Registry {
public:
    struct Value {
        quint32 type = 0;
        QByteArray data;
    };
    struct Open {
        quint32 root;
        QByteArray subKey;
        quint32 options;
        quint32 access;
    };

    // key path -> value name -> value, all as the 8-bit calls see them
    QHash<QByteArray, QHash<QByteArray, Value>> keys;
    // Keys that exist but refuse to open, with the result given.
    QHash<QByteArray, qint32> refusals;

    QList<Open> opens;
    QList<QByteArray> queries;
    QList<Key> closes;
    QSet<Key> openKeys;

    void setValue(const QByteArray &key, const QByteArray &name, quint32 type,
                  const QByteArray &data)
    {
        keys[key].insert(name, {type, data});
    }

    qint32 openKey(quint32 root, const QByteArray &subKey, quint32 options, quint32 access,
                   Key &key) override
    {
        opens.append({root, subKey, options, access});
        // Checked first, so a refused key needs no entry in keys.
        if (refusals.contains(subKey))
            return refusals.value(subKey);
        if (root != LocalMachine || !keys.contains(subKey))
            return FileNotFound;
        // Numbers only go up, so a closed handle is not given out again.
        key = m_next++;
        m_paths.insert(key, subKey);
        openKeys.insert(key);
        return Success;
    }

    qint32 queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                      quint32 &size) override
    {
        queries.append(valueName);
        if (!openKeys.contains(key))
            return InvalidHandle;
        const auto values = keys.value(m_paths.value(key));
        if (!values.contains(valueName))
            return FileNotFound;
        const Value value = values.value(valueName);
        type = value.type;
        const auto length = quint32(value.data.size());
        // On entry size is the room in data, on return the length of the value. A 12-byte value
        // with room for 8 copies nothing and reports 12.
        if (length > size) {
            size = length;
            return MoreData;
        }
        std::memcpy(data, value.data.constData(), length);
        size = length;
        return Success;
    }

    qint32 closeKey(Key key) override
    {
        closes.append(key);
        // Closing the same handle twice gives InvalidHandle.
        return openKeys.remove(key) ? Success : InvalidHandle;
    }

private:
    Key m_next = 100;
    QHash<Key, QByteArray> m_paths;
};
