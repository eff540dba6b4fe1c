#include "shell/datafolderlock.h"

#include "base/datafiles.h"

// The system's own lock rather than a lock file naming its holder: such a file
// must be synced to the disk as it is made, a millisecond of every start, and
// is stale only by a guess about the process it names.
DataFolderLock::DataFolderLock(const QString &dataFolder) : m_path(DataFiles(dataFolder).lockFile())
{
}

DataFolderLock::Outcome DataFolderLock::acquire()
{
    return m_lock.hold(m_path);
}
