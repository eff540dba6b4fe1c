#include "customers/customerfinder.h"
#include "customers/frmbid.h"
#include "customers/frmfindcustomer.h"

#include <QPushButton>

void frmBid::mnuEditFind_Click()
{
    if (!m_customerFile)
        return;
    CustomerFinder finder;
    const CustomerFileResult loaded = finder.load(*m_customerFile);
    if (!loaded) {
        reportFileFailure(QStringLiteral("cannot be read"), loaded.reason);
        return;
    }
    const std::optional<qint16> chosen = frmFindCustomer::chooseCustomer(finder, this);
    if (!chosen)
        return;
    // A customer found ends a new record begun with Add, as browsing away
    // from it would, so the browsing buttons Add disabled work again.
    for (QPushButton *button : {cmdDelete, cmdLast, cmdFirst, cmdNext, cmdPrevious, cmdUpdate})
        button->setEnabled(true);
    showLiveRecord(*chosen);
}
