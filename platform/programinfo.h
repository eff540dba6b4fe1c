#pragma once

#include "platform/version.h"

#include <QString>

// The program's title, shown on every untitled message or input box.
inline QString applicationTitle()
{
    return QStringLiteral("Tesk");
}

struct ProgramVersion {
    int major = TESK_VERSION_MAJOR;
    int minor = TESK_VERSION_MINOR;
    int revision = TESK_VERSION_PATCH;
};
inline constexpr ProgramVersion programVersion{};
