#pragma once

#include "platform/registry/registryfile.h"

#include <QString>
#include <memory>

// The registry export in the data folder, read afresh whenever a key is
// opened, as the system registry is asked at each lookup: an export made or
// changed while the program runs is seen at the next lookup.
class RegistryExport final : public Registry {
public:
    explicit RegistryExport(QString path) : m_path(std::move(path)) {}

    qint32 openKey(quint32 root, const QByteArray &subKey, quint32 options, quint32 access,
                   Key &key) override;
    qint32 queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                      quint32 &size) override;
    qint32 closeKey(Key key) override;

private:
    QString m_path;
    std::unique_ptr<RegistryFile> m_read = std::make_unique<RegistryFile>();
    int m_openKeys = 0;
};
