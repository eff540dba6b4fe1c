#include "platform/registry/registryexport.h"

qint32 RegistryExport::openKey(quint32 root, const QByteArray &subKey, quint32 options,
                               quint32 access, Key &key)
{
    // Keys already open belong to the export as it was read; it is read
    // again once they are all closed.
    if (m_openKeys == 0)
        m_read = RegistryFile::fromFile(m_path);
    const qint32 result = m_read->openKey(root, subKey, options, access, key);
    if (result == Success)
        ++m_openKeys;
    return result;
}

qint32 RegistryExport::queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                  quint32 &size)
{
    return m_read->queryValue(key, valueName, type, data, size);
}

qint32 RegistryExport::closeKey(Key key)
{
    const qint32 result = m_read->closeKey(key);
    if (result == Success)
        --m_openKeys;
    return result;
}
