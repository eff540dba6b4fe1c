/*
 * Starts programs through Qt, refusing an empty path in both calls.
 */
#pragma once

#include "platform/registry/launcher.h"

class QtLauncher final : public Launcher {
public:
    bool fileExists(const QString &path) const override;
    bool start(const QString &path) override;
};
