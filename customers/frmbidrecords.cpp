/*
 * Connects the record buttons to the record commands and shows what comes back. Each click passes
 * the form's texts, where needed, to a RecordCommands method, and the outcome goes through
 * showOutcome, which tells the notices, changes the boxes and then sets the buttons. The rules for
 * storing and moving lie in the commands; the code here decides only how the results look and
 * where the focus goes.
 */
#include "customers/frmbid.h"

#include "base/services.h"
#include "platform/boxtext.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The record field each of Text1(0)..Text1(8) shows; the state is the combo's.
constexpr CustomerRecord::Field BoxFields[] = {
    CustomerRecord::IdNumber,  CustomerRecord::Company, CustomerRecord::LastName,
    CustomerRecord::FirstName, CustomerRecord::Address, CustomerRecord::City,
    CustomerRecord::Zip,       CustomerRecord::Phone,   CustomerRecord::Fax};

// The field's name in a message, as the form's captions call it.
QString fieldName(CustomerRecord::Field field)
{
    switch (field) {
    case CustomerRecord::IdNumber:
        return QStringLiteral("Customer ID");
    case CustomerRecord::Company:
        return QStringLiteral("Company");
    case CustomerRecord::LastName:
        return QStringLiteral("Last Name");
    case CustomerRecord::FirstName:
        return QStringLiteral("First Name");
    case CustomerRecord::Address:
        return QStringLiteral("Address");
    case CustomerRecord::City:
        return QStringLiteral("City");
    case CustomerRecord::State:
        return QStringLiteral("State");
    case CustomerRecord::Zip:
        return QStringLiteral("Zip Code");
    case CustomerRecord::Phone:
        return QStringLiteral("Phone");
    case CustomerRecord::Fax:
        return QStringLiteral("Fax");
    }
    return {};
}

// Its number names a character that shows as nothing (a thin or zero-width
// space) or that the face cannot draw.
QString codePoint(const QString &character)
{
    // toUcs4 joins a surrogate pair into one number, so a character outside the first 65,536 is
    // named whole. The number is padded to four hex digits: 0x141 gives U+0141, and 0x1F600 gives
    // U+1F600.
    const QList<uint> points = character.toUcs4();
    return QStringLiteral("U+%1")
        .arg(points.isEmpty() ? 0u : points.first(), 4, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

void frmBid::ShowRecord()
{
    const CustomerRecord &currentRecord = m_records.currentRecord();
    // BoxFields turns a box index into a record field. The two orders part after City: Text1[6]
    // shows the zip, as the state has its own combo.
    for (int i = 0; i < int(Text1.size()); ++i)
        showTextFromStart(Text1[i], currentRecord.field(BoxFields[i]));
    cboState->setEditText(currentRecord.field(CustomerRecord::State));
}

void frmBid::ClearTextBoxes()
{
    // The state box is left alone, so a state set just before this call stays on the form.
    for (QLineEdit *box : Text1)
        box->clear();
    Text1[0]->setFocus();
}

void frmBid::showNotice(const RecordNotice &notice)
{
    Dialogs &dialogs = *m_services.dialogs;
    switch (notice.kind) {
    case RecordNotice::OpenFailed:
        showFileFailure(dialogs, QStringLiteral("The customer file %1 cannot be opened: %2."),
                        notice.file);
        break;
    case RecordNotice::ReadFailed:
        showFileFailure(dialogs, QStringLiteral("The customer file %1 cannot be read: %2."),
                        notice.file);
        break;
    case RecordNotice::WriteFailed:
        showFileFailure(dialogs, QStringLiteral("The customer file %1 cannot be written: %2."),
                        notice.file);
        break;
    case RecordNotice::FileEmpty:
        dialogs.showMessage(QStringLiteral("File is Empty!"), QStringLiteral("Empty File"));
        break;
    case RecordNotice::IdOutOfRange:
        dialogs.showWarning(
            QStringLiteral("The new customer ID would fall outside -32,768 to 32,767, "
                           "so no new record was started."));
        break;
    case RecordNotice::FileFull:
        dialogs.showWarning(
            QStringLiteral("The customer file already holds 32,767 records, the most it can "
                           "hold, so this customer was not stored."));
        break;
    case RecordNotice::AllBlank:
        dialogs.showWarning(QStringLiteral("All ten boxes are blank, so no customer was stored."));
        break;
    case RecordNotice::Unstorable: {
        dialogs.showWarning(
            QStringLiteral("The %1 holds \"%2\" (%3), which the customer file cannot store (it "
                           "keeps Western European characters only), so nothing was stored.")
                .arg(fieldName(notice.field), notice.character, codePoint(notice.character)));
        // The user mends it where it stands.
        QWidget *box = cboState;
        // BoxFields has no entry for the state, so a notice about the state finds no match and the
        // focus goes to the combo.
        for (int i = 0; i < int(Text1.size()); ++i)
            if (BoxFields[i] == notice.field)
                box = Text1[i];
        box->setFocus();
        break;
    }
    }
}

void frmBid::showOutcome(const RecordOutcome &outcome)
{
    // The notices come first, so the user reads them while the boxes still show what the command
    // was given.
    for (const RecordNotice &notice : outcome.notices)
        showNotice(notice);
    // Kept leaves unsaved typing in place, so after a refused Save or Update the user can correct
    // it and try again.
    switch (outcome.boxes) {
    case RecordOutcome::Boxes::Kept:
        break;
    case RecordOutcome::Boxes::Record:
        ShowRecord();
        break;
    case RecordOutcome::Boxes::Cleared:
        ClearTextBoxes();
        break;
    case RecordOutcome::Boxes::NewRecord:
        // The state is carried over from the last live customer, when there is one; otherwise the
        // combo keeps its text.
        if (outcome.newState)
            cboState->setEditText(*outcome.newState);
        ClearTextBoxes();
        showTextFromStart(Text1[0], outcome.newId);
        // The new ID is already filled in, so typing starts at the company. This must follow
        // ClearTextBoxes, which puts the focus on the ID box.
        Text1[1]->setFocus();
        break;
    }
    // Both states are read again after each command, even one that failed or did nothing, so the
    // buttons match what the commands will accept. For instance, Add turns Save on and the six
    // browsing buttons off.
    cmdSave->setEnabled(m_records.saveEnabled());
    for (QPushButton *button : {cmdDelete, cmdLast, cmdFirst, cmdNext, cmdPrevious, cmdUpdate})
        button->setEnabled(m_records.browsingEnabled());
}

void frmBid::cmdFirst_Click()
{
    showOutcome(m_records.first());
}

void frmBid::cmdLast_Click()
{
    showOutcome(m_records.last());
}

void frmBid::cmdNext_Click()
{
    showOutcome(m_records.next());
}

void frmBid::cmdPrevious_Click()
{
    showOutcome(m_records.previous());
}

void frmBid::cmdAdd_Click()
{
    // The ID typed here counts only when moving to the last record neither shows a customer nor
    // clears the boxes, as with an empty file.
    showOutcome(m_records.add(Text1[0]->text()));
}

void frmBid::cmdSave_Click()
{
    showOutcome(m_records.save(customerTexts()));
}

void frmBid::cmdUpdate_Click()
{
    showOutcome(m_records.update(customerTexts()));
}

void frmBid::cmdDelete_Click()
{
    // Without an open file there is nothing to delete, so the question is not asked.
    if (!m_records.file())
        return;
    // The question comes first whatever the record holds, also when its ID
    // already begins with "*"; unsaved edits leave the screen before it.
    if (m_records.isOnRecord())
        ShowRecord();
    const bool confirmed =
        m_services.dialogs->askOkCancel(QStringLiteral("Delete Current Record?"));
    // Called after Cancel too: deleteCurrent then marks nothing but still moves on to the next
    // record.
    showOutcome(m_records.deleteCurrent(confirmed));
}
