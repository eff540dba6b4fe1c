#include "shell/datafolderlock.h"

#include "base/datafiles.h"

DataFolderLock::DataFolderLock(const QString &dataFolder) : m_lock(DataFiles(dataFolder).lockFile())
{
    // Only a dead holder makes a lock stale, never its age: a copy may run
    // for weeks.
    m_lock.setStaleLockTime(0);
}

DataFolderLock::Outcome DataFolderLock::acquire()
{
    if (m_lock.tryLock(0))
        return Outcome::Held;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::InUse : Outcome::CannotBeMade;
}
