#pragma once

#include "platform/files/systemfile.h"

#include <QString>

// Only one copy of the program may use a data folder at a time: two would
// each write over the other's records and make clashing backups. The lock is
// a file in the folder that the running copy holds through the system, which
// lets it go when that copy ends, also when it is killed; the file itself
// stays in the folder, empty.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString &dataFolder);

    // Held: this copy holds the folder until the lock goes. HeldElsewhere:
    // another running copy holds it, and nothing was touched. CannotBeMade: no
    // lock file can be made there (a missing or read-only folder), so no copy
    // can store anything either.
    using Outcome = HeldFile::Outcome;
    Outcome acquire();

private:
    QString m_path;
    HeldFile m_lock;
};
