#pragma once

#include <QString>

// Finding and starting another program.
class Launcher {
public:
    virtual ~Launcher() = default;

    // True when path names an ordinary file (not a folder).
    virtual bool fileExists(const QString &path) const = 0;
    // Starts the program at path without waiting for it; false when it could
    // not be started. The path is the program itself, never a command line.
    virtual bool start(const QString &path) = 0;
};
