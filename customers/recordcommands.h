#pragma once

#include "base/fileresult.h"
#include "customers/customerfile.h"
#include "customers/customerrecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Something the customer form has to tell the user after a record command,
// in the order it arose.
struct RecordNotice {
    enum Kind {
        OpenFailed,   // the customer file cannot be opened; the form cannot work
        ReadFailed,   // a record could not be read; the form stays as it was
        WriteFailed,  // a record could not be written; the form stays as it was
        FileEmpty,    // the file holds no record at load
        IdOutOfRange, // Add's new ID falls outside 16 bits; nothing was started
        FileFull,     // no record number is left for a new record
        AllBlank,     // every text is blank, so nothing was stored
        Unstorable,   // a text holds a character the file cannot, so nothing was stored
    };
    RecordNotice(Kind noticeKind, FileResult failure = {})
        : kind(noticeKind), file(std::move(failure))
    {
    }
    RecordNotice(CustomerRecord::Field unstorableField, QString unstorableCharacter)
        : kind(Unstorable), field(unstorableField), character(std::move(unstorableCharacter))
    {
    }

    Kind kind;
    FileResult file; // the failure, for the first three
    // For Unstorable: the first field that cannot be stored and its character.
    CustomerRecord::Field field = CustomerRecord::IdNumber;
    QString character;
};

// What a record command leaves for the form to show.
struct RecordOutcome {
    enum class Boxes {
        Kept,      // the texts stay as they stand
        Record,    // ShowRecord: the texts become currentRecord's fields
        Cleared,   // ClearTextBoxes
        NewRecord, // ClearTextBoxes, then newId in the ID box, the focus in the company box
    };
    Boxes boxes = Boxes::Kept;
    QString newId;
    // For NewRecord, when Last showed a record first: the state it left in
    // the combo, which a new customer takes unless the user changes it.
    std::optional<QString> newState;
    QList<RecordNotice> notices;

    bool has(RecordNotice::Kind kind) const;
};

// The customer form's record rules over the customer file: the one record
// in memory, new-record mode, the search direction, which record each
// command takes, and which buttons each command leaves enabled. Texts come
// in the order of the record's fields: ID, company, last and first name,
// address, city, state, zip, phone, fax.
class RecordCommands {
public:
    RecordCommands();
    ~RecordCommands();

    // The form's load: opens the file at path (created empty when missing)
    // and shows the first live record, or enters new-record mode when the
    // file is empty. Save starts disabled.
    RecordOutcome load(const QString &path);
    // The same over a file already open.
    RecordOutcome load(std::unique_ptr<CustomerFile> file);
    // Exit: the file is closed and every command does nothing from then on.
    void close();
    // Runs just before each change to the file (a record stored or marked
    // deleted), so that whoever keeps a copy of the file can finish it first.
    void setBeforeStore(std::function<void()> hook) { m_beforeStore = std::move(hook); }

    RecordOutcome first();
    RecordOutcome last();
    RecordOutcome next();
    RecordOutcome previous();
    // idText is the ID box as it stands, which the new ID is derived from
    // when Last shows no record.
    RecordOutcome add(const QString &idText);
    RecordOutcome save(const QStringList &texts);
    RecordOutcome update(const QStringList &texts);
    // Whether a record was read or written, so that Delete shows and marks
    // it; before any (an empty file) there is nothing to show or mark.
    bool isOnRecord() const;
    // Delete once asked (with the file open it always asks): marks the
    // current record when confirmed, then goes on as Next does.
    RecordOutcome deleteCurrent(bool confirmed);
    // Makes the first live record from n on (in the search direction) the
    // current one, as browsing onto it would; it ends a new record begun
    // with Add, so the browsing buttons work again.
    RecordOutcome browseTo(qint16 n);

    // Imported customers, appended to the file in one store (before-store
    // hook first); the first of them then becomes the current record.
    RecordOutcome appendRecords(const QList<CustomerRecord> &records);

    // currentRecord with the texts stored into its fields (cut or padded);
    // it becomes currentRecord once it is written.
    CustomerRecord StoreRecord(const QStringList &texts) const;

    const CustomerRecord &currentRecord() const { return m_currentRecord; }
    bool newRecordMode() const { return m_newRecordMode; }
    bool searchForward() const { return m_searchForward; }
    // cmdSave, and the six buttons Add disables: Delete, Last, First, Next,
    // Previous and Update.
    bool saveEnabled() const { return m_saveEnabled; }
    bool browsingEnabled() const { return m_browsingEnabled; }
    // The open customer file; null before load, after a failed open or after close.
    const CustomerFile *file() const { return m_file.get(); }

private:
    struct State;
    State state() const;
    void restore(const State &before);

    RecordOutcome showLiveRecord(qint16 n);
    // Where Save and Update write; 0 when there is no record to write (after
    // a notice when the file is full).
    qint16 targetRecord(RecordOutcome &outcome) const;
    // Save's and Update's write; false when nothing was written.
    bool storeTexts(const QStringList &texts, RecordOutcome &outcome);

    std::unique_ptr<CustomerFile> m_file;
    CustomerRecord m_currentRecord;
    bool m_newRecordMode = false;
    bool m_searchForward = false;
    // Every button is enabled until the load disables Save.
    bool m_saveEnabled = true;
    bool m_browsingEnabled = true;
    std::function<void()> m_beforeStore;
};
