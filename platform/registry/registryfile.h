#pragma once

#include "platform/registry/registry.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

// Where there is no system registry, HKEY_LOCAL_MACHINE is read from a
// registry export in the regedit text form ("REGEDIT4" in Windows-1252, or
// "Windows Registry Editor Version 5.00" in UTF-16LE). Lines that cannot be
// read are skipped; a text without either heading is an empty registry.
class RegistryFile final : public Registry {
public:
    // At most this much of an export is read: thousands of keys, far more
    // than the lookups need, and read in a moment at every lookup.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    RegistryFile() = default;
    explicit RegistryFile(const QByteArray &exportText);
    // A missing or unreadable file, or one that is no regular file, gives the
    // empty registry.
    static std::unique_ptr<RegistryFile> fromFile(const QString &path);

    qint32 openKey(quint32 root, const QByteArray &subKey, quint32 options, quint32 access,
                   Key &key) override;
    qint32 queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                      quint32 &size) override;
    qint32 closeKey(Key key) override;

    struct Value {
        quint32 type = 0;
        // As the 8-bit query hands it out: texts in the system code page.
        QByteArray data;
    };

private:
    // Key paths and value names are kept case-folded, as the registry
    // compares them without regard to case.
    QSet<QString> m_keys;
    QHash<QString, QHash<QString, Value>> m_values;
    QHash<Key, QString> m_openKeys;
    Key m_nextKey = 1;
};
