#pragma once

#include <QLockFile>
#include <QString>

// Only one copy of the program may use a data folder at a time: two would
// each write over the other's records and make clashing backups. The lock is
// a file in the folder naming the copy that holds it; a lock left by a copy
// that was killed names a process that is gone, and is taken over.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString &dataFolder);

    enum class Outcome {
        Held,         // this copy holds the folder until the lock goes
        InUse,        // another running copy holds it; nothing was touched
        CannotBeMade, // no lock file can be made there (a missing or
                      // read-only folder), so no copy can store anything
    };
    Outcome acquire();

private:
    QLockFile m_lock;
};
