#include "help/sysinfo.h"

#include "platform/registry/launcher.h"
#include "platform/registry/registry.h"
#include "base/codepage.h"

#include <QDir>
#include <algorithm>

namespace {

// Read control, query, set value, create subkey, enumerate, notify and
// create link: a user without write rights to the key cannot open it.
constexpr quint32 KeyAccess = 0x2003F;
constexpr quint32 BufferSize = 1024;

quint32 littleEndianNumber(const QByteArray &bytes)
{
    quint32 number = 0;
    for (qsizetype i = std::min<qsizetype>(bytes.size(), 4) - 1; i >= 0; --i)
        number = (number << 8) | quint8(bytes[i]);
    return number;
}

} // namespace

bool GetKeyValue(Registry &registry, quint32 root, const QString &keyPath, const QString &valueName,
                 QString &text)
{
    Registry::Key key = 0;
    if (registry.openKey(root, toCodePage(keyPath), 0, KeyAccess, key) != Registry::Success) {
        text.clear();
        return false;
    }
    QByteArray buffer(BufferSize, '\0');
    quint32 type = 0;
    quint32 size = BufferSize;
    if (registry.queryValue(key, toCodePage(valueName), type, buffer.data(), size) !=
        Registry::Success) {
        text.clear();
        registry.closeKey(key);
        return false;
    }
    QByteArray value = buffer.left(std::min(size, BufferSize));
    if (!value.isEmpty() && value.back() == '\0')
        value.chop(1);
    switch (type) {
    case Registry::TypeText:
    case Registry::TypeExpandableText:
        text = fromCodePage(value);
        break;
    case Registry::TypeNumber:
        // A number whose top byte is zero has lost that byte above; the
        // missing bytes count as zero, so the number stays whole.
        text = QString::number(littleEndianNumber(value));
        break;
    default:
        break;
    }
    registry.closeKey(key);
    return true;
}

bool StartSysInfo(Registry &registry, Launcher &launcher)
{
    QString path;
    if (GetKeyValue(registry, Registry::LocalMachine,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path))
        return launcher.start(path);
    QString folder;
    if (!GetKeyValue(registry, Registry::LocalMachine,
                     QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                     QStringLiteral("MSINFO"), folder))
        return false;
    // The system's own separator: a backslash on Windows, where the value
    // comes from the registry, a slash where it comes from the export.
    const QString program = folder + QDir::separator() + QStringLiteral("MSINFO32.EXE");
    return launcher.fileExists(program) && launcher.start(program);
}
