#include "customers/frmbid.h"

#include "base/navigation.h"

#include "base/conversions.h"
#include "base/services.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// The record field each of Text1(0)..Text1(8) shows; the state is the combo's.
constexpr CustomerRecord::Field BoxFields[] = {
    CustomerRecord::IdNumber,  CustomerRecord::Company, CustomerRecord::LastName,
    CustomerRecord::FirstName, CustomerRecord::Address, CustomerRecord::City,
    CustomerRecord::Zip,       CustomerRecord::Phone,   CustomerRecord::Fax};

} // namespace

struct frmBid::Snapshot {
    QStringList texts;
    QString state;
    CustomerRecord record;
    bool newRecordMode;
    int nextRecord;
};

void frmBid::ShowRecord()
{
    for (int i = 0; i < int(Text1.size()); ++i)
        Text1[i]->setText(currentRecord.field(BoxFields[i]));
    cboState->setEditText(currentRecord.field(CustomerRecord::State));
}

CustomerRecord frmBid::StoreRecord() const
{
    CustomerRecord stored = currentRecord;
    for (int i = 0; i < int(Text1.size()); ++i)
        stored.setField(BoxFields[i], Text1[i]->text());
    stored.setField(CustomerRecord::State, cboState->currentText());
    return stored;
}

void frmBid::ClearTextBoxes()
{
    for (QLineEdit *box : Text1)
        box->clear();
    Text1[0]->setFocus();
}

void frmBid::reportFileFailure(const QString &what, const QString &reason)
{
    m_services.dialogs->showWarning(
        QStringLiteral("The customer file %1 %2: %3.")
            .arg(QDir::toNativeSeparators(customerFilePath()), what, reason));
}

void frmBid::showLiveRecord(qint16 n)
{
    const LiveRecordResult read = m_customerFile->ReadLiveRecord(currentRecord, n, searchForward);
    switch (read.outcome) {
    case LiveRecordResult::Found:
        ShowRecord();
        newRecordMode = false;
        break;
    case LiveRecordResult::NoneLive:
        // Every record is deleted: nothing to show, and nothing stored may be
        // written over, so the next Save or Update appends.
        ClearTextBoxes();
        newRecordMode = true;
        break;
    case LiveRecordResult::Failed:
        reportFileFailure(QStringLiteral("cannot be read"), read.reason);
        break;
    }
}

void frmBid::cmdFirst_Click()
{
    if (!m_customerFile || m_customerFile->recordCount() <= 0)
        return;
    showLiveRecord(1);
}

void frmBid::cmdLast_Click()
{
    if (!m_customerFile)
        return;
    const qint16 last = m_customerFile->lastRecordNumber();
    if (last < 1)
        return;
    showLiveRecord(last);
}

void frmBid::cmdNext_Click()
{
    searchForward = true;
    if (!m_customerFile)
        return;
    const int a = m_customerFile->nextRecordNumber();
    // Past record 32,767 there is no record number; the search starts over.
    if (a <= CustomerFile::MaxRecords && m_customerFile->recordCount() >= a)
        showLiveRecord(qint16(a));
    else
        cmdFirst_Click();
}

void frmBid::cmdPrevious_Click()
{
    searchForward = false;
    if (!m_customerFile)
        return;
    const int a = m_customerFile->nextRecordNumber() - 2;
    if (a > 0)
        showLiveRecord(qint16(a));
    else
        cmdLast_Click();
}

frmBid::Snapshot frmBid::snapshot() const
{
    QStringList texts;
    for (QLineEdit *box : Text1)
        texts << box->text();
    return {texts, cboState->currentText(), currentRecord, newRecordMode,
            m_customerFile ? m_customerFile->nextRecordNumber() : 1};
}

void frmBid::restore(const Snapshot &before)
{
    for (int i = 0; i < int(Text1.size()); ++i)
        Text1[i]->setText(before.texts[i]);
    cboState->setEditText(before.state);
    currentRecord = before.record;
    newRecordMode = before.newRecordMode;
    if (m_customerFile)
        m_customerFile->setNextRecordNumber(before.nextRecord);
}

void frmBid::cmdAdd_Click()
{
    const Snapshot before = snapshot();
    cmdLast_Click();
    const std::optional<qint16> id = ToInteger16(NumericValue(Text1[0]->text()) + 100);
    if (!id) {
        restore(before);
        m_services.dialogs->showWarning(
            QStringLiteral("The new customer ID would fall outside -32,768 to 32,767, "
                           "so no new record was started."));
        return;
    }
    cmdSave->setEnabled(true);
    for (QPushButton *button : {cmdDelete, cmdLast, cmdFirst, cmdNext, cmdPrevious, cmdUpdate})
        button->setEnabled(false);
    ClearTextBoxes();
    newRecordMode = true;
    Text1[0]->setText(PlainText(qint64(*id)));
    Text1[1]->setFocus();
}

std::optional<qint16> frmBid::targetRecord()
{
    if (!m_customerFile)
        return std::nullopt;
    const int target = newRecordMode ? m_customerFile->appendRecordNumber()
                                     : m_customerFile->nextRecordNumber() - 1;
    if (target > CustomerFile::MaxRecords) {
        m_services.dialogs->showWarning(
            QStringLiteral("The customer file already holds 32,767 records, the most it can "
                           "hold, so this customer was not stored."));
        return std::nullopt;
    }
    if (target < 1)
        return std::nullopt;
    return qint16(target);
}

bool frmBid::writeRecord(const CustomerRecord &record, qint16 n)
{
    m_navigation.beforeCustomerStore();
    const CustomerFileResult written = m_customerFile->WriteCustomerRecord(record, n);
    if (!written) {
        reportFileFailure(QStringLiteral("cannot be written"), written.reason);
        return false;
    }
    currentRecord = record;
    return true;
}

bool frmBid::storeBoxes()
{
    // A record of blanks would be a live customer with nothing in it (as
    // Update right after Save, whose boxes are empty, would append).
    const QStringList texts = customerTexts();
    if (std::all_of(texts.cbegin(), texts.cend(),
                    [](const QString &text) { return text.trimmed().isEmpty(); })) {
        m_services.dialogs->showWarning(
            QStringLiteral("All ten boxes are blank, so no customer was stored."));
        return false;
    }
    const std::optional<qint16> target = targetRecord();
    return target && writeRecord(StoreRecord(), *target);
}

void frmBid::cmdSave_Click()
{
    if (!storeBoxes())
        return;
    for (QPushButton *button :
         {cmdSave, cmdDelete, cmdLast, cmdFirst, cmdNext, cmdPrevious, cmdUpdate})
        button->setEnabled(true);
    ClearTextBoxes();
}

void frmBid::cmdUpdate_Click()
{
    if (!storeBoxes())
        return;
    cmdSave->setEnabled(false);
    if (newRecordMode) {
        // The appended record is now the current one; showing it keeps a
        // further Update on this same customer.
        newRecordMode = false;
        ShowRecord();
    }
}

void frmBid::cmdDelete_Click()
{
    if (!m_customerFile)
        return;
    const int current = m_customerFile->nextRecordNumber() - 1;
    // With no live record on the form (empty file, every record deleted)
    // there is nothing to delete.
    if (current >= 1 && !currentRecord.isDeleted()) {
        ShowRecord();
        if (m_services.dialogs->askOkCancel(QStringLiteral("Delete Current Record?"))) {
            m_navigation.beforeCustomerStore();
            const CustomerFileResult marked =
                m_customerFile->markDeleted(currentRecord, qint16(current));
            if (!marked) {
                reportFileFailure(QStringLiteral("cannot be written"), marked.reason);
                return;
            }
        }
    }
    cmdNext_Click();
}
