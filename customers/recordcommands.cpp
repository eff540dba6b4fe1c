/*
 * Carries out the form's record commands on one open customer file and reports each as a
 * RecordOutcome, without touching any control. The current record is the one before the file's
 * next record number, so moving, updating and deleting all count from there. In new record mode a
 * store appends instead of writing over the current record. Save and Update share storeTexts,
 * which makes its checks before writing, and the browsing commands share showLiveRecord, which
 * skips deleted records in the direction last set.
 */
#include "customers/recordcommands.h"

#include "base/conversions.h"

#include <algorithm>

namespace {

RecordOutcome notice(RecordNotice::Kind kind, const FileResult &file = {})
{
    RecordOutcome outcome;
    outcome.notices.append(RecordNotice{kind, file});
    return outcome;
}

} // namespace

bool RecordOutcome::has(RecordNotice::Kind kind) const
{
    return std::any_of(notices.cbegin(), notices.cend(),
                       [kind](const RecordNotice &notice) { return notice.kind == kind; });
}

// What Add must put back when it is refused: the record in memory, the mode and the file's
// position.
struct RecordCommands::State {
    CustomerRecord record;
    bool newRecordMode;
    int nextRecord;
};

RecordCommands::RecordCommands() = default;
RecordCommands::~RecordCommands() = default;

RecordOutcome RecordCommands::load(const QString &path)
{
    // When opening fails, a file opened earlier stays in use and the modes are unchanged.
    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    if (!opened.ok())
        return notice(RecordNotice::OpenFailed, opened.result);
    return load(std::move(opened.value));
}

// Takes ownership of the file, which must not be null.
RecordOutcome RecordCommands::load(std::unique_ptr<CustomerFile> file)
{
    m_file = std::move(file);
    RecordOutcome outcome;
    if (m_file->recordCount() > 0) {
        outcome = first();
    } else {
        outcome = notice(RecordNotice::FileEmpty);
        // With no record to write over, the first store has to append.
        m_newRecordMode = true;
    }
    m_saveEnabled = false;
    return outcome;
}

void RecordCommands::close()
{
    m_file.reset();
}

CustomerRecord RecordCommands::StoreRecord(const QStringList &texts) const
{
    // Starts from a copy of the current record, so a field beyond the end of a shorter list keeps
    // its value, and the current record stays as it was until the write succeeds.
    CustomerRecord stored = m_currentRecord;
    for (int i = 0; i < CustomerRecord::FieldCount && i < texts.size(); ++i)
        stored.setField(CustomerRecord::Field(i), texts[i]);
    return stored;
}

// Needs an open file. Reads record n into the current record or, when n is deleted, the live one
// found by searching in the direction Next or Previous last set.
RecordOutcome RecordCommands::showLiveRecord(qint16 n)
{
    const FileRead<bool> live = m_file->ReadLiveRecord(m_currentRecord, n, m_searchForward);
    if (!live.ok())
        return notice(RecordNotice::ReadFailed, live.result);
    RecordOutcome outcome;
    if (live.value) {
        outcome.boxes = RecordOutcome::Boxes::Record;
        m_newRecordMode = false;
    } else {
        // Every record is deleted: nothing to show, and nothing stored may be
        // written over, so the next Save or Update appends.
        outcome.boxes = RecordOutcome::Boxes::Cleared;
        m_newRecordMode = true;
    }
    return outcome;
}

RecordOutcome RecordCommands::browseTo(qint16 n)
{
    if (!m_file)
        return {};
    m_browsingEnabled = true;
    return showLiveRecord(n);
}

// The search direction is not changed here or in last(); it stays as Next or Previous set it.
RecordOutcome RecordCommands::first()
{
    if (!m_file || m_file->recordCount() <= 0)
        return {};
    return showLiveRecord(1);
}

RecordOutcome RecordCommands::last()
{
    if (!m_file)
        return {};
    const qint16 last = m_file->lastRecordNumber();
    if (last < 1)
        return {};
    return showLiveRecord(last);
}

RecordOutcome RecordCommands::next()
{
    m_searchForward = true;
    if (!m_file)
        return {};
    // Held as int because the number after record 32,767 does not fit in qint16; the cast below
    // comes only after the limit is checked.
    const int a = m_file->nextRecordNumber();
    // Past record 32,767 there is no record number; the search starts over.
    if (a <= CustomerFile::MaxRecords && m_file->recordCount() >= a)
        return showLiveRecord(qint16(a));
    return first();
}

RecordOutcome RecordCommands::previous()
{
    m_searchForward = false;
    if (!m_file)
        return {};
    // The next number is one past the current record, hence the 2: on record 5 it is 6, so the
    // search starts at 4. On record 1 the result is 0, and Previous wraps round to the last
    // record.
    const int a = m_file->nextRecordNumber() - 2;
    if (a > 0)
        return showLiveRecord(qint16(a));
    return last();
}

RecordCommands::State RecordCommands::state() const
{
    return {m_currentRecord, m_newRecordMode, m_file ? m_file->nextRecordNumber() : 1};
}

void RecordCommands::restore(const State &before)
{
    m_currentRecord = before.record;
    m_newRecordMode = before.newRecordMode;
    if (m_file)
        m_file->setNextRecordNumber(before.nextRecord);
}

RecordOutcome RecordCommands::add(const QString &idText)
{
    // Taken before last(), which reads over the current record and moves the file's position.
    const State before = state();
    RecordOutcome outcome = last();
    // The new ID follows the ID box as Last leaves it.
    QString shownId = idText;
    if (outcome.boxes == RecordOutcome::Boxes::Record) {
        shownId = m_currentRecord.field(CustomerRecord::IdNumber);
        outcome.newState = m_currentRecord.field(CustomerRecord::State);
    } else if (outcome.boxes == RecordOutcome::Boxes::Cleared) {
        // With every record deleted the boxes count as cleared, so the number typed earlier must
        // not be used.
        shownId.clear();
    }
    // An ID of 1200 leads to 1300. With 32,700 the sum is 32,800, beyond the qint16 range, and Add
    // is refused.
    const std::optional<qint16> id = ToInteger16(NumericValue(shownId) + 100);
    if (!id) {
        // Undoes the move made by last(). Kept leaves the form as the user had it, and any notice
        // from last() stays in the outcome ahead of this one.
        restore(before);
        outcome.boxes = RecordOutcome::Boxes::Kept;
        outcome.newState.reset();
        outcome.notices.append(RecordNotice{RecordNotice::IdOutOfRange, {}});
        return outcome;
    }
    m_saveEnabled = true;
    // Browsing stays off until Save or a find turns it on again, so the record buttons cannot
    // leave the half-typed customer.
    m_browsingEnabled = false;
    m_newRecordMode = true;
    outcome.boxes = RecordOutcome::Boxes::NewRecord;
    outcome.newId = PlainText(qint64(*id));
    return outcome;
}

// Gives the record number to write to, or 0 when nothing can be stored: with no file, with a full
// file, or with no current record outside new record mode. Only the full file adds a notice.
qint16 RecordCommands::targetRecord(RecordOutcome &outcome) const
{
    if (!m_file)
        return 0;
    const int target =
        m_newRecordMode ? m_file->appendRecordNumber() : m_file->nextRecordNumber() - 1;
    if (target > CustomerFile::MaxRecords) {
        outcome.notices.append(RecordNotice{RecordNotice::FileFull, {}});
        return 0;
    }
    return qint16(std::max(target, 0));
}

bool RecordCommands::storeTexts(const QStringList &texts, RecordOutcome &outcome)
{
    // A record of blanks would be a live customer with nothing in it (as
    // Update right after Save, whose boxes are empty, would append).
    if (std::all_of(texts.cbegin(), texts.cend(),
                    [](const QString &text) { return text.trimmed().isEmpty(); })) {
        outcome.notices.append(RecordNotice{RecordNotice::AllBlank, {}});
        return false;
    }
    // A character turned into '?' would change the customer without a word;
    // the user is told instead, and can type it another way.
    for (int i = 0; i < CustomerRecord::FieldCount && i < texts.size(); ++i) {
        const QString character = CustomerRecord::unstorableCharacter(texts[i]);
        if (!character.isEmpty()) {
            outcome.notices.append(RecordNotice{CustomerRecord::Field(i), character});
            return false;
        }
    }
    // Comes after the checks on the texts, so a blank or unstorable entry is reported even when
    // the file is also full.
    const qint16 target = targetRecord(outcome);
    if (target < 1)
        return false;
    const CustomerRecord stored = StoreRecord(texts);
    // The hook runs only when a write is about to follow, after every check has passed.
    if (m_beforeStore)
        m_beforeStore();
    const FileResult written = m_file->WriteCustomerRecord(stored, target);
    if (!written) {
        outcome.notices.append(RecordNotice{RecordNotice::WriteFailed, written});
        return false;
    }
    // Set only after a successful write, so a failed one leaves the record in memory unchanged.
    m_currentRecord = stored;
    return true;
}

RecordOutcome RecordCommands::save(const QStringList &texts)
{
    RecordOutcome outcome;
    if (!storeTexts(texts, outcome))
        return outcome;
    // New record mode is not changed, so after Add a further Save appends another customer.
    m_saveEnabled = true;
    m_browsingEnabled = true;
    outcome.boxes = RecordOutcome::Boxes::Cleared;
    return outcome;
}

RecordOutcome RecordCommands::update(const QStringList &texts)
{
    RecordOutcome outcome;
    if (!storeTexts(texts, outcome))
        return outcome;
    // Reached only after a successful store; a refused Update leaves Save as it was.
    m_saveEnabled = false;
    if (m_newRecordMode) {
        // The appended record is now the current one; showing it keeps a
        // further Update on this same customer.
        m_newRecordMode = false;
        outcome.boxes = RecordOutcome::Boxes::Record;
    }
    return outcome;
}

bool RecordCommands::isOnRecord() const
{
    // A next number of 1 means that no record has been reached yet, so there is nothing to delete
    // or show again.
    return m_file && m_file->nextRecordNumber() - 1 >= 1;
}

RecordOutcome RecordCommands::deleteCurrent(bool confirmed)
{
    if (!m_file)
        return {};
    // Record 0 is never marked: without a current record, a confirmed delete only moves on.
    if (confirmed && isOnRecord()) {
        if (m_beforeStore)
            m_beforeStore();
        const FileResult marked =
            m_file->markDeleted(m_currentRecord, qint16(m_file->nextRecordNumber() - 1));
        // Returns before moving, so after a failed mark the same customer stays current and the
        // user can try again.
        if (!marked)
            return notice(RecordNotice::WriteFailed, marked);
    }
    // Moves on after a delete and after a refusal alike, searching forward and wrapping round to
    // the first record at the end.
    return next();
}
