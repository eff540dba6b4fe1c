/*
 * Turns the worksheet's picks and button presses into box contents, a priced item and finally a
 * row on the bid sheet. List picks go through selectEntry and its handler table when made by code,
 * and each handler writes its product or text into txtInput. cmdAdd_Click prices those boxes and
 * fills the total in txtInput[5], which cmdBid_Click needs before it sends anything. Picking a
 * number list empties that total again, so pricing has to be repeated after such a pick. The
 * priced amounts live in the shared pricing object, not in the boxes, and outlast a clearing.
 */
#include "worksheet/frmworksheet.h"

#include "base/conversions.h"
#include "base/datafiles.h"
#include "base/navigation.h"
#include "base/services.h"
#include "platform/boxtext.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"
#include "worksheet/jobtitlefile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// No selection has to stay distinct from an empty text: compute reads the typed box only when one
// list of the pair has no value, and an empty text would count as a pick.
std::optional<QString> selectedText(const QComboBox *list)
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentText();
}

} // namespace

QString frmWorkSheet::jobTitlePath() const
{
    return DataFiles(m_services.dataFolder).jobTitleFile();
}

void frmWorkSheet::Form_Load()
{
    centreOn(*m_services.screen);

    const JobTitleFile file(jobTitlePath());
    const FileRead<QStringList> loaded = file.load();
    if (loaded.ok()) {
        cboJob->addItems(loaded.value);
        // Filling an empty list makes Qt select its first entry without running the handler here,
        // so the selection is dropped and selectEntry below makes it properly.
        cboJob->setCurrentIndex(-1);
    } else {
        showFileFailure(dlgCommon, QStringLiteral("The job titles could not be read from %1: %2"),
                        loaded.result);
    }

    // With no titles loaded this does nothing, and the code and title boxes stay as they are.
    selectEntry(cboJob, 0);
    selectEntry(cboUnits, 0);
    // The handler for cboTimes multiplies by whatever cboDollar shows, so the cost box is filled
    // here too.
    selectEntry(cboTimes, 0);
    selectEntry(cboNum1, 0);
    selectEntry(cboNum2, 0);
}

// Puts the lists back to entry 0 on each activation. The handlers then overwrite a typed cost or
// count and empty the total, while the amounts held by pricing stay.
void frmWorkSheet::Form_Activate()
{
    selectEntry(cboJob, 0);
    selectEntry(cboUnits, 0);
    selectEntry(cboDollar, 0);
    selectEntry(cboTimes, 0);
    selectEntry(cboNum1, 0);
    selectEntry(cboNum2, 0);
}

void frmWorkSheet::showCustomer(const CustomerHandOff &customer)
{
    Label1[0]->setText(customer.id);
    Label1[1]->setText(customer.company);
    Label1[2]->setText(customer.lastName);
    Label1[3]->setText(customer.firstName);
}

void frmWorkSheet::selectEntry(QComboBox *list, int index)
{
    if (index < 0 || index >= list->count())
        return;
    list->setCurrentIndex(index);
    runSelectionHandler(list);
}

// A list with no entry in m_listHandlers is selected without further effect.
void frmWorkSheet::runSelectionHandler(QComboBox *list)
{
    for (const auto &[owner, handler] : m_listHandlers) {
        if (owner == list) {
            (this->*handler)();
            return;
        }
    }
}

void frmWorkSheet::cboJob_Click()
{
    // The code follows from the position alone: entry 0 gives 1000, entry 31767 gives 32767, and
    // entry 31768 has none, so both boxes keep their earlier contents.
    const std::optional<qint16> code = jobCode(cboJob->currentIndex());
    if (!code) {
        dlgCommon.showMessage(
            QStringLiteral("This job title has no job code: job codes end at 32767."));
        return;
    }
    showTextFromStart(txtInput[0], PlainText(qint64(*code)));
    showTextFromStart(txtInput[1], cboJob->currentText());
}

void frmWorkSheet::cboUnits_Click()
{
    showTextFromStart(txtInput[2], cboUnits->currentText());
}

void frmWorkSheet::cboDollar_Click()
{
    showTextFromStart(txtInput[3], PlainText(WorksheetPricing::listProduct(cboDollar->currentText(),
                                                                           cboTimes->currentText()),
                                             m_services.regional));
    // The old total no longer matches the new cost, and an empty total box makes transfer refuse
    // until the item is priced again.
    txtInput[5]->clear();
}

void frmWorkSheet::cboTimes_Click()
{
    cboDollar_Click();
}

void frmWorkSheet::cboNum1_Click()
{
    showTextFromStart(txtInput[4], PlainText(WorksheetPricing::listProduct(cboNum1->currentText(),
                                                                           cboNum2->currentText()),
                                             m_services.regional));
    txtInput[5]->clear();
}

void frmWorkSheet::cboNum2_Click()
{
    cboNum1_Click();
}

void frmWorkSheet::cmdAdd_Click()
{
    // Lists showing 20 and 3 give a cost of 60, and 5 and 2 give 10 units, so the total is 600. If
    // either list of a pair lacks a selection, the typed box for that pair is used instead.
    const WorksheetPricing::Priced priced =
        pricing.compute({txtInput[0]->text(), txtInput[1]->text(), txtInput[2]->text(),
                         selectedText(cboDollar), selectedText(cboTimes), selectedText(cboNum1),
                         selectedText(cboNum2), txtInput[3]->text(), txtInput[4]->text()});
    if (priced.refusal == WorksheetPricing::Refusal::SelectionMissing) {
        dlgCommon.showMessage(QStringLiteral(" Select and Highlight an amount in each lsit."),
                              QStringLiteral("Selection Missing"));
        return;
    }
    if (priced.refusal == WorksheetPricing::Refusal::AmountTooLarge) {
        dlgCommon.showMessage(
            QStringLiteral("The cost per unit, the number of units or their total is too large "
                           "to compute."),
            QStringLiteral("Amount Too Large"));
        return;
    }
    showTextFromStart(txtInput[5], CurrencyText(priced.total, m_services.regional));
    showTextFromStart(txtInput[3], CurrencyText(priced.costPer, m_services.regional));
    showTextFromStart(txtInput[4], PlainText(priced.units, m_services.regional));
}

void frmWorkSheet::cmdTitle_Click()
{
    const QString title = dlgCommon.askText(QStringLiteral("Enter a new name."));
    if (title.isEmpty())
        return;
    if (!JobTitleFile::canStore(title)) {
        dlgCommon.showMessage(QStringLiteral("A job title cannot hold a double quote (\") or a "
                                             "line break. The title was not added."));
        return;
    }
    // The file is written before the list changes, so a failed append leaves the list as it was.
    // Both add at the end, which keeps list positions, and so job codes, in step with the file.
    const JobTitleFile file(jobTitlePath());
    const FileResult appended = file.append(title);
    if (!appended.ok()) {
        showFileFailure(dlgCommon, QStringLiteral("The job title could not be added to %1: %2"),
                        appended);
        return;
    }
    // Qt selects the first entry put into an empty list; the new title is
    // never selected. The list shows what the file holds, so the title reads
    // the same at the next start.
    const int selected = cboJob->currentIndex();
    cboJob->addItem(JobTitleFile::storedForm(title));
    cboJob->setCurrentIndex(selected);
}

void frmWorkSheet::cmdBid_Click()
{
    // Cost and units are not read from their boxes: the row takes the amounts stored by the last
    // successful compute, so later typing there does not reach the bid sheet.
    const WorksheetPricing::Transfer sent = pricing.transfer(
        {txtInput[0]->text(), txtInput[1]->text(), txtInput[2]->text(), txtInput[5]->text()},
        m_services.regional);
    if (sent.refusal == WorksheetPricing::Refusal::MissingItem) {
        dlgCommon.showMessage(QStringLiteral("You need to complete the bid sheet."),
                              QStringLiteral("Missing Item"));
        return;
    }
    // The row must go out before the clearing, which runs pending events and may end with the
    // window gone.
    m_navigation.appendEstimateRow(sent.row);

    QPointer<frmWorkSheet> alive(this);
    ClearAllControls(*this);
    // Clearing selects entry 0 of cboJob, whose handler writes 1000 back into this box. Emptying
    // it last makes cmdAdd_Click refuse until a job is picked again.
    if (alive)
        txtInput[0]->clear();
}

void frmWorkSheet::cmdClear_Click()
{
    if (!dlgCommon.askYesNo(QStringLiteral("Are you sure you want to clear the bid sheet?"),
                            QStringLiteral("Confirm Clear"))) {
        dlgCommon.showMessage(QStringLiteral("Bid Sheet not cleared."),
                              QStringLiteral("Action Cancelled"));
        return;
    }
    QPointer<frmWorkSheet> alive(this);
    ClearAllControls(*this);
    if (alive)
        txtInput[0]->clear();
}

void frmWorkSheet::ClearAllControls(frmWorkSheet &form)
{
    // Pending events run between controls, and one of them may close the
    // window, so each step checks that the form is still there.
    QPointer<frmWorkSheet> alive(&form);
    // A copy, so the loop does not walk a member of a form that an event may have destroyed.
    const std::vector<QObject *> order = form.controlOrder();
    for (QObject *control : order) {
        if (auto *box = qobject_cast<QLineEdit *>(control))
            box->clear();
        else if (auto *list = qobject_cast<QComboBox *>(control))
            form.selectEntry(list, 0);
        QCoreApplication::processEvents();
        if (!alive)
            return;
    }
}

void frmWorkSheet::cmdGo_Click()
{
    hide();
    m_navigation.showBidSheet();
}

void frmWorkSheet::mnuFileBidSheet_Click()
{
    cmdGo_Click();
}

// The window is only hidden, so its boxes and lists keep their contents until something such as
// Form_Activate changes them.
void frmWorkSheet::cmdClose_Click()
{
    hide();
}

void frmWorkSheet::mnuFileMain_Click()
{
    hide();
}

void frmWorkSheet::mnuCalcualtorCalculator_Click()
{
    m_navigation.showCalculator();
}

void frmWorkSheet::mnuCalculatorAbout_Click()
{
    m_navigation.showAboutCalculator();
}

void frmWorkSheet::mnuBidHelp_Click()
{
    m_navigation.showBidHelp();
}
