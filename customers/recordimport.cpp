/*
 * Appends a batch of customers to the open file and moves the form onto the first of them.
 */
#include "customers/recordcommands.h"

RecordOutcome RecordCommands::appendRecords(const QList<CustomerRecord> &records)
{
    if (!m_file || records.isEmpty())
        return {};
    // Read before the store, while it still names the first new record.
    const int first = m_file->appendRecordNumber();
    if (m_beforeStore)
        m_beforeStore();
    if (const FileResult stored = m_file->appendRecords(records); !stored) {
        RecordOutcome outcome;
        outcome.notices.append({RecordNotice::WriteFailed, stored});
        return outcome;
    }
    return browseTo(qint16(first));
}
