/*
 * Answers finds from one shared index, which each method refreshes from the open customer file
 * before using it, so answers follow changes to the file.
 */
#include "customers/customerfinder.h"
#include "customers/frmbid.h"
#include "customers/frmfindcustomer.h"

void frmBid::prepareFind()
{
    if (const CustomerFile *file = m_records.file())
        m_finder.refresh(*file);
}

std::optional<CustomerRecord> frmBid::onlyRecordNamed(const QString &firstName,
                                                      const QString &lastName)
{
    const CustomerFile *file = m_records.file();
    if (!file || !m_finder.refresh(*file))
        return std::nullopt;
    const std::vector<int> found = m_finder.named(firstName, lastName);
    // The positions found index customers() and are not record numbers. Two customers with the
    // same name give size 2, so neither is returned.
    if (found.size() != 1)
        return std::nullopt;
    return m_finder.customers()[std::size_t(found.front())].record;
}

void frmBid::mnuEditFind_Click()
{
    const CustomerFile *file = m_records.file();
    if (!file)
        return;
    const FileResult loaded = m_finder.refresh(*file);
    if (!loaded) {
        showNotice({RecordNotice::ReadFailed, loaded});
        return;
    }
    const std::optional<qint16> chosen = frmFindCustomer::chooseCustomer(m_finder, this);
    if (!chosen)
        return;
    // Browsing by record number also turns the record buttons back on.
    showOutcome(m_records.browseTo(*chosen));
}
