#pragma once

#include "platform/files/systemfile.h"

#include <QString>

// Only one copy of the program may use a data folder at a time: two would
// each write over the other's records and make clashing backups. The lock is
// a file in the folder that the running copy holds through the system, which
// lets it go when that copy ends, also when it is killed; the file itself
// stays in the folder, empty. Where no such file can be made or held (a
// folder or a pipe in its place, a folder that takes no new file), the
// customer file itself is held the same way, opened for writing, so a copy
// never runs unlocked.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString &dataFolder);

    // Held: this copy holds the folder until the lock goes. HeldElsewhere:
    // another running copy holds it, and nothing was touched. CannotBeMade:
    // neither the lock file nor the customer file can be held, and reason()
    // says why.
    using Outcome = HeldFile::Outcome;
    Outcome acquire();
    QString reason() const { return m_reason; }

private:
    QString m_lockPath;
    QString m_customerPath;
    HeldFile m_lock;
    QString m_reason;
};
