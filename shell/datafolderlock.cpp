#include "shell/datafolderlock.h"

#include "base/datafiles.h"

#include <QDir>

// The system's own lock rather than a lock file naming its holder: such a file
// must be synced to the disk as it is made, a millisecond of every start, and
// is stale only by a guess about the process it names.
DataFolderLock::DataFolderLock(const QString &dataFolder)
    : m_lockPath(DataFiles(dataFolder).lockFile()),
      m_customerPath(DataFiles(dataFolder).customerFile())
{
}

DataFolderLock::Outcome DataFolderLock::acquire()
{
    m_reason.clear();
    const Outcome own = m_lock.hold(m_lockPath);
    if (own != Outcome::CannotBeMade)
        return own;
    const QString lockReason = m_lock.reason();
    // Every copy that cannot hold the lock file comes here too, so they meet
    // on the customer file.
    const Outcome customers = m_lock.holdForWriting(m_customerPath);
    if (customers == Outcome::CannotBeMade)
        m_reason = QStringLiteral("%1: %2\n%3: %4")
                       .arg(QDir::toNativeSeparators(m_lockPath), lockReason,
                            QDir::toNativeSeparators(m_customerPath), m_lock.reason());
    return customers;
}
