#pragma once

#include <QString>

// The program's title, shown on every untitled message or input box.
inline QString applicationTitle()
{
    return QStringLiteral("Tesk");
}

struct ProgramVersion {
    int major = 1;
    int minor = 0;
    int revision = 0;
};
inline constexpr ProgramVersion programVersion{};
