/*
 * Passes each call to the 8-bit registry functions of Windows and returns their result codes
 * unchanged, converting only between the interface's integer types and the system's.
 */
#include "platform/registry/windowsregistry.h"

#include <windows.h>

namespace {

// The root keys are 32-bit values that the system widens with their sign.
HKEY rootHandle(quint32 root)
{
    // The step through the signed LONG matters with 64-bit pointers: 0x80000002 must become
    // 0xFFFFFFFF80000002, not 0x0000000080000002.
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

} // namespace

qint32 WindowsRegistry::openKey(quint32 root, const QByteArray &subKey, quint32 options,
                                quint32 access, Key &key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(rootHandle(root), subKey.constData(), DWORD(options),
                                      REGSAM(access), &opened);
    if (result == ERROR_SUCCESS)
        key = reinterpret_cast<Key>(opened);
    return result;
}

qint32 WindowsRegistry::queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                   quint32 &size)
{
    DWORD valueType = 0;
    // Holds the capacity going in and the value's length coming out.
    DWORD length = size;
    const LONG result =
        RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.constData(), nullptr, &valueType,
                         reinterpret_cast<LPBYTE>(data), &length);
    type = valueType;
    size = length;
    return result;
}

qint32 WindowsRegistry::closeKey(Key key)
{
    return RegCloseKey(reinterpret_cast<HKEY>(key));
}
