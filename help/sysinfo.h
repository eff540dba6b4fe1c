#pragma once

#include <QString>

class Launcher;
class Registry;

// Reads one registry value as text: a text value (plain or expandable, left
// unexpanded) as it stands, a 32-bit number as its decimal digits. Any other
// type counts as read and leaves text as it was. On failure text is emptied.
bool GetKeyValue(Registry &registry, quint32 root, const QString &keyPath, const QString &valueName,
                 QString &text);

// Finds the system information tool through the registry and starts it;
// false when it is not found or could not be started.
bool StartSysInfo(Registry &registry, Launcher &launcher);
