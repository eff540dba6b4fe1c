/*
 * Keeps no state of its own: a Key is the system's handle cast to an integer, so the caller must
 * close it.
 */
#pragma once

#include "platform/registry/registry.h"

// The system registry through advapi32.
class WindowsRegistry final : public Registry {
public:
    qint32 openKey(quint32 root, const QByteArray &subKey, quint32 options, quint32 access,
                   Key &key) override;
    qint32 queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                      quint32 &size) override;
    qint32 closeKey(Key key) override;
};
