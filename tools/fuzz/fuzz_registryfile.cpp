// Any bytes as a registry export: reading never crashes, and the keys and
// values it names answer the program's queries consistently: the length a
// value reports is the length it hands out, a short buffer is told so, and a
// key closes once.
#include "base/codepage.h"
#include "help/sysinfo.h"
#include "platform/registry/launcher.h"
#include "platform/registry/registryfile.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Starts nothing; only says whether the program was asked for.
class NoLauncher final : public Launcher {
public:
    bool fileExists(const QString &) const override { return exists; }
    bool start(const QString &) override { return true; }
    bool exists = false;
};

void queryAllWays(RegistryFile &registry, const QByteArray &keyPath, const QByteArray &valueName)
{
    Registry::Key key = 0;
    if (registry.openKey(Registry::LocalMachine, keyPath, 0, 0x2003F, key) != Registry::Success)
        return;
    quint32 type = 0;
    quint32 length = 0;
    const qint32 asked = registry.queryValue(key, valueName, type, nullptr, length);
    if (asked == Registry::Success) {
        QByteArray whole(qsizetype(length) + 1, '\x5A');
        quint32 size = length;
        quint32 sameType = 0;
        check(registry.queryValue(key, valueName, sameType, whole.data(), size) ==
              Registry::Success);
        check(size == length && sameType == type);
        check(whole.at(length) == '\x5A'); // nothing past the value is written
        if (length > 0) {
            QByteArray shortBuffer(length - 1, '\0');
            quint32 capacity = length - 1;
            check(registry.queryValue(key, valueName, sameType, shortBuffer.data(), capacity) ==
                  Registry::MoreData);
            check(capacity == length);
        }
    } else {
        check(asked == Registry::FileNotFound);
    }
    QString text;
    GetKeyValue(registry, Registry::LocalMachine, fromCodePage(keyPath), fromCodePage(valueName),
                text);
    check(registry.closeKey(key) == Registry::Success);
    check(registry.closeKey(key) == Registry::InvalidHandle);
    check(registry.queryValue(key, valueName, type, nullptr, length) == Registry::InvalidHandle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RegistryFile registry(bytes);

    // The keys and value names the export spells in 8-bit text, as queries.
    static const QRegularExpression section(
        QStringLiteral("^\\[HKEY_LOCAL_MACHINE\\\\?([^\\]\\r\\n]*)\\]"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression name(QStringLiteral("^\"([^\"\\r\\n]*)\"\\s*="),
                                         QRegularExpression::MultilineOption);
    const QString text = fromCodePage(bytes.left(4096));
    QList<QByteArray> keys{"", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                           "SOFTWARE\\Microsoft\\Shared Tools Location"};
    QList<QByteArray> names{"", "PATH", "MSINFO"};
    for (auto it = section.globalMatch(text); it.hasNext() && keys.size() < 8;)
        keys.append(toCodePage(it.next().captured(1)));
    for (auto it = name.globalMatch(text); it.hasNext() && names.size() < 8;)
        names.append(toCodePage(it.next().captured(1)));
    for (const QByteArray &key : keys)
        for (const QByteArray &valueName : names)
            queryAllWays(registry, key, valueName);

    Registry::Key key = 0;
    check(registry.openKey(0x80000001, "", 0, 0, key) == Registry::FileNotFound);
    check(registry.openKey(0x12345678, "", 0, 0, key) == Registry::InvalidHandle);

    NoLauncher launcher;
    StartSysInfo(registry, launcher);
    launcher.exists = true;
    StartSysInfo(registry, launcher);
    return 0;
}
