/*
 * Answers file checks from a set the test fills and logs each path looked up or started, even when
 * the start is set to fail.
 */
#pragma once

#include "platform/registry/launcher.h"

#include <QSet>
#include <QStringList>

// Files that exist and programs started, without touching the system.
class FakeLauncher final : public Launcher {
public:
    QSet<QString> files;
    bool startSucceeds = true;
    mutable QStringList looked;
    QStringList started;

    bool fileExists(const QString &path) const override
    {
        looked.append(path);
        return files.contains(path);
    }
    bool start(const QString &path) override
    {
        started.append(path);
        return startSucceeds;
    }
};
