/*
 * Runs the record commands without a window and compares every result with the customer file's
 * bytes. Records plays the form's part: it holds the ten texts, passes them to RecordCommands and
 * applies the RecordOutcome that comes back, noting each notice as a letter. Most cases are table
 * rows with a string of command letters, played in order over a file and followed by a check of
 * buttons, direction, mode, position, texts and bytes. The remaining tests cover new IDs, cutting,
 * characters the file cannot hold, a full file, failed writes and a closed file.
 */
#include "customerbytes.h"
#include "customerfolder.h"
#include "customers/recordcommands.h"
#include "support/fixtures.h"

#ifndef Q_OS_WIN
#include "support/filesizelimit.h"
#endif

#include <QtTest>

namespace {

// Gives a copy with record n marked deleted. Records are 155 bytes long and counted from 1, so
// record 2 starts at byte 155. The ten bytes replaced are the ID field, and since ten go in, the
// length stays the same.
QByteArray marked(QByteArray bytes, int n)
{
    return bytes.replace((n - 1) * 155, 10, "*         ");
}

// The record commands over a customer file in a folder of its own, with the ten texts a
// form would show kept beside them. Commands, one letter each: F L N P A S U
// as the buttons, D Delete answered OK, d answered Cancel, b browse to
// record 3; c types "New Co" as the company, i types 999 as the ID and l
// types "Łukasz" as the first name.
struct Records {
    // Declared before commands, so the folder with its file exists before the commands open it and
    // is destroyed only after them.
    FolderCustomerFile folder;
    RecordCommands commands;
    // The seventh text is the state combo, which reads "States" until a record's state replaces
    // it.
    QStringList texts{"", "", "", "", "", "", "States", "", "", ""};
    // One letter per notice in order (O R W E I F B C, as RecordNotice lists
    // them), and Q where Delete asked.
    QString told;

    explicit Records(const QByteArray &contents) : folder(contents)
    {
        folder.opened.reset(); // the commands open the file themselves, as the form has them do
        // The outcome of loading goes through show() as well, so an empty file puts an E at the
        // front of told before any command runs.
        show(commands.load(folder.path));
    }
    QByteArray bytes() const { return folder.bytes(); }

    // Copies the fields with their padding, so an ID text taken from a record is ten characters
    // long, unlike a new ID such as "600".
    void showRecord()
    {
        for (int i = 0; i < CustomerRecord::FieldCount; ++i)
            texts[i] = commands.currentRecord().field(CustomerRecord::Field(i));
    }
    // The state is left alone. A record saved from otherwise cleared boxes therefore still carries
    // the last state shown.
    void clearTextBoxes()
    {
        for (int i = 0; i < CustomerRecord::FieldCount; ++i)
            if (i != CustomerRecord::State)
                texts[i].clear();
    }
    void show(const RecordOutcome &outcome)
    {
        // The notice kind is used as an index into these letters, so their order has to follow the
        // enum. A kind inserted in the middle would shift every letter after it.
        for (const RecordNotice &notice : outcome.notices)
            told += QStringLiteral("ORWEIFBC").at(notice.kind);
        switch (outcome.boxes) {
        case RecordOutcome::Boxes::Kept:
            break;
        case RecordOutcome::Boxes::Record:
            showRecord();
            break;
        case RecordOutcome::Boxes::Cleared:
            clearTextBoxes();
            break;
        case RecordOutcome::Boxes::NewRecord:
            // Without a new state the combo keeps its text, as on an empty file, where "States" is
            // then stored as "St".
            if (outcome.newState)
                texts[CustomerRecord::State] = *outcome.newState;
            clearTextBoxes();
            // Has to come after the clearing, which would wipe the new ID along with the other
            // texts.
            texts[0] = outcome.newId;
            break;
        }
    }
    void run(QChar command)
    {
        switch (command.toLatin1()) {
        case 'F':
            return show(commands.first());
        case 'L':
            return show(commands.last());
        case 'N':
            return show(commands.next());
        case 'P':
            return show(commands.previous());
        case 'A':
            return show(commands.add(texts[0]));
        case 'S':
            return show(commands.save(texts));
        case 'U':
            return show(commands.update(texts));
        case 'D':
        case 'd':
            // Without an open file Delete neither asks nor changes a text.
            if (!commands.file())
                return;
            // The record is shown again before the question, so unsaved edits are gone even if the
            // answer is Cancel.
            if (commands.isOnRecord())
                showRecord();
            told += u'Q';
            // Both letters end up here, and only D passes true. With d nothing is marked, but the
            // commands still move on to the next record.
            return show(commands.deleteCurrent(command == u'D'));
        case 'b':
            return show(commands.browseTo(3));
        case 'c':
            texts[1] = QStringLiteral("New Co");
            return;
        case 'i':
            texts[0] = QStringLiteral("999");
            return;
        case 'l':
            texts[3] = QStringLiteral("\u0141ukasz");
            return;
        }
        // Reached only by a letter with no case above, so a typing slip in a table row stops the
        // run instead of being passed over.
        qFatal("unknown command");
    }
    // Save, then the six buttons Add disables, as 0 and 1.
    QString buttons() const
    {
        // For example "01" after loading, "10" after Add and "11" once the added record is saved.
        return QString(commands.saveEnabled() ? u'1' : u'0') +
               (commands.browsingEnabled() ? u'1' : u'0');
    }
};

// Shared by the two tables that runSequence() reads. The names and types have to match its QFETCH
// lines, and each row gives its values in this order.
void sequenceColumns()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("buttons"); // cmdSave, then the six
    QTest::addColumn<bool>("searchForward");
    QTest::addColumn<bool>("newRecordMode");
    QTest::addColumn<int>("current");     // the current record number afterwards
    QTest::addColumn<QString>("id");      // the ID text afterwards
    QTest::addColumn<QString>("told");    // notices and questions, in order
    QTest::addColumn<QByteArray>("file"); // null: as it was
}

} // namespace

class TestRecordCommands : public QObject {
    Q_OBJECT
private slots:
    void stateTable_data();
    void stateTable();
    void edgeCases_data();
    void edgeCases();
    void addDerivesNewId_data();
    void addDerivesNewId();
    void storeRecordCutsAndPads();
    void fullFile_data();
    void fullFile();
    void failures_data();
    void failures();
    void unstorableNamesFieldAndCharacter();
    void openFailureNamesTheFile();
    void closedFileDoesNothing();

private:
    // Not a slot, so Qt Test does not run it as a test of its own. stateTable() and edgeCases()
    // call it for each of their rows.
    void runSequence();
};

// QFETCH reads the row of the test now running, so it works from this helper too. A failed
// comparison returns only from here, so a caller should do nothing after the call.
void TestRecordCommands::runSequence()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, commands);
    QFETCH(QString, buttons);
    QFETCH(bool, searchForward);
    QFETCH(bool, newRecordMode);
    QFETCH(int, current);
    QFETCH(QString, id);
    QFETCH(QString, told);
    QFETCH(QByteArray, file);

    Records records(contents);
    for (QChar command : commands)
        records.run(command);
    QCOMPARE(records.buttons(), buttons);
    QCOMPARE(records.commands.searchForward(), searchForward);
    QCOMPARE(records.commands.newRecordMode(), newRecordMode);
    // The file keeps the number of the record it would read next, so the current one is one less:
    // after loading record 1 it holds 2. On an empty file the result is 0.
    QCOMPARE(records.commands.file()->nextRecordNumber() - 1, current);
    QCOMPARE(records.texts[0], id);
    QCOMPARE(records.told, told);
    // Only a null array means unchanged. QByteArray("") is empty but not null and would demand an
    // empty file.
    QCOMPARE(records.bytes(), file.isNull() ? contents : file);
}

void TestRecordCommands::stateTable_data()
{
    // Each event's effect on cmdSave, on Delete, Last, First, Next,
    // Previous and Update, and on searchForward; every other event leaves
    // them as they were.
    sequenceColumns();
    const QByteArray five = fixtureBytes("customers/five.bid");
    // What Add, a typed company and Save make of the fixture: the ID is record 5's 500 + 100, and
    // the state WI is taken over from record 5.
    const QByteArray six =
        five + recordBytes(QList<QByteArray>{"600", "New Co", "", "", "", "", "WI"});
    const QString blank;

    QTest::newRow("load") << five << ""
                          << "01" << false << false << 1 << padded("100", 10) << "" << QByteArray();
    // Add moves to the last record to derive the ID, so the position is 5 although the boxes show
    // a new customer.
    QTest::newRow("add") << five << "A"
                         << "10" << false << true << 5 << "600"
                         << "" << QByteArray();
    QTest::newRow("add keeps the direction") << five << "NA"
                                             << "10" << true << true << 5 << "600"
                                             << "" << QByteArray();
    // Save leaves new-record mode on and clears the boxes for another customer, hence the blank
    // ID. The six buttons come back on while Save stays on.
    QTest::newRow("save after add") << five << "AcS"
                                    << "11" << false << true << 6 << blank << "" << six;
    // N moves to record 2, which starts at byte 155. Its company follows the ten bytes of the ID
    // and is 20 bytes long, so only bytes 165 to 184 change.
    QTest::newRow("update") << five << "NcU"
                            << "01" << true << false << 2 << padded("200", 10) << ""
                            << QByteArray(five).replace(155 + 10, 20,
                                                        padded("New Co", 20).toLatin1());
    // Update turns Save off but does not touch the six, which Add had turned off, so all seven are
    // off here.
    QTest::newRow("update after add leaves the six")
        << five << "AcU"
        << "00" << false << false << 6 << padded("600", 10) << "" << six;
    QTest::newRow("next") << five << "N"
                          << "01" << true << false << 2 << padded("200", 10) << "" << QByteArray();
    // Add left the position on record 5, so Next wraps around to record 1. Browsing ends
    // new-record mode but leaves the buttons as Add set them.
    QTest::newRow("next after add")
        << five << "AN"
        << "10" << true << false << 1 << padded("100", 10) << "" << QByteArray();
    QTest::newRow("previous") << five << "NP"
                              << "01" << false << false << 1 << padded("100", 10) << ""
                              << QByteArray();
    // N sets the direction to forward, A moves to record 5, and P turns the direction back and
    // lands on 4.
    QTest::newRow("previous after add")
        << five << "NAP"
        << "10" << false << false << 4 << padded("400", 10) << "" << QByteArray();
    QTest::newRow("first keeps the direction")
        << five << "NF"
        << "01" << true << false << 1 << padded("100", 10) << "" << QByteArray();
    QTest::newRow("last keeps the direction")
        << five << "L"
        << "01" << false << false << 5 << padded("500", 10) << "" << QByteArray();
    // The answer is Cancel, so no byte changes, but the move to record 2 and the forward direction
    // still follow.
    QTest::newRow("delete, through next")
        << five << "d"
        << "01" << true << false << 2 << padded("200", 10) << "Q" << QByteArray();
    QTest::newRow("delete answered OK")
        << five << "D"
        << "01" << true << false << 2 << padded("200", 10) << "Q" << marked(five, 1);
}

void TestRecordCommands::stateTable()
{
    runSequence();
}

void TestRecordCommands::edgeCases_data()
{
    sequenceColumns();
    const QByteArray five = fixtureBytes("customers/five.bid");
    const QString blank;

    // First runs before any Next at load, so it searches backward from the end.
    QTest::newRow("record 1 deleted: opens on 5")
        << fiveDeleted({1}) << ""
        << "01" << false << false << 5 << padded("500", 10) << "" << QByteArray();
    // Last lands on the deleted record 5 and looks for a live one in the current direction. After
    // N that is forward, so it passes the end of the file and stops at 1.
    QTest::newRow("last deleted: next, then last wraps to 1")
        << fiveDeleted({5}) << "NL"
        << "01" << true << false << 1 << padded("100", 10) << "" << QByteArray();
    // No Next has run, so the same command searches backward and finds 4.
    QTest::newRow("last deleted: last at start searches back")
        << fiveDeleted({5}) << "L"
        << "01" << false << false << 4 << padded("400", 10) << "" << QByteArray();
    // The steps are 2, 3, 4 and then past the deleted record 5 to 1.
    QTest::newRow("next on the last live goes to the first")
        << fiveDeleted({5}) << "NNNN"
        << "01" << true << false << 1 << padded("100", 10) << "" << QByteArray();
    QTest::newRow("previous on the first goes to the last")
        << five << "P"
        << "01" << false << false << 5 << padded("500", 10) << "" << QByteArray();
    // A character the file cannot hold stores nothing, and nothing changes.
    QTest::newRow("a first name the file cannot hold: Update")
        << five << "NlU"
        << "01" << true << false << 2 << padded("200", 10) << "C" << QByteArray();
    // The refused Save leaves new-record mode on and the ID 600 in its box, so the user can
    // correct the name and save again.
    QTest::newRow("a first name the file cannot hold: Save after Add")
        << five << "AlS"
        << "10" << false << true << 5 << "600"
        << "C" << QByteArray();
    QTest::newRow("delete cancelled moves on, writes nothing")
        << five << "Nd"
        << "01" << true << false << 3 << padded("300", 10) << "Q" << QByteArray();
    // The mark is written to record 5 before the move, and the Next that follows wraps to record
    // 1.
    QTest::newRow("delete on the last live shows the first")
        << five << "LD"
        << "01" << true << false << 1 << padded("100", 10) << "Q" << marked(five, 5);
    // The edits go before the question; the record marked is the one read.
    QTest::newRow("delete drops edits")
        << five << "NicD"
        << "01" << true << false << 3 << padded("300", 10) << "Q" << marked(five, 2);
    // Loading finds record 2 by searching backward round the end of the file. Once it is marked no
    // live record is left, so the boxes are cleared and new-record mode begins, with the position
    // still on 2.
    QTest::newRow("deleting the only live record")
        << fiveDeleted({1, 3, 4, 5}) << "D"
        << "01" << true << true << 2 << blank << "Q" << marked(fiveDeleted({1, 3, 4, 5}), 2);
    // Delete asks whatever the record holds; marking a deleted one again
    // changes no byte.
    QTest::newRow("no live record: nothing to show")
        << fiveDeleted({1, 2, 3, 4, 5}) << "DFLNP"
        << "01" << false << true << 4 << blank << "Q" << QByteArray();
    // Finding no live record at load turned new-record mode on, so Update appends a sixth record
    // instead of writing over a deleted one. "States" was never replaced and is stored as "St".
    QTest::newRow("no live record: a new customer is appended")
        << fiveDeleted({1, 2, 3, 4, 5}) << "icU"
        << "01" << false << false << 6 << padded("999", 10) << ""
        << fiveDeleted({1, 2, 3, 4, 5}) +
               recordBytes(QList<QByteArray>{"999", "New Co", "", "", "", "", "St"});
    QTest::newRow("empty file") << QByteArray("") << ""
                                << "01" << false << true << 0 << blank << "E" << QByteArray();
    // There is no record to show again, yet Delete still asks. The direction ends up forward
    // through Delete's own Next, after P had set it backward.
    QTest::newRow("empty file: browsing changes nothing")
        << QByteArray("") << "cFNLPD"
        << "01" << true << true << 0 << blank << "EQ" << QByteArray();
    // The combo still reads "States", of which the field keeps two letters.
    QTest::newRow("empty file: update stores the first customer")
        << QByteArray("") << "icU"
        << "01" << false << false << 1 << padded("999", 10) << "E"
        << recordBytes(QList<QByteArray>{"999", "New Co", "", "", "", "", "St"});
    // With no last record to count from, the first ID is 0 + 100 = 100.
    QTest::newRow("empty file: add then save")
        << QByteArray("") << "AcS"
        << "11" << false << true << 1 << blank << "E"
        << recordBytes(QList<QByteArray>{"100", "New Co", "", "", "", "", "St"});
    // The first Save cleared the ID box and c types only the company, so the second record is
    // stored with a blank ID.
    QTest::newRow("save again appends another")
        << five << "AcScS"
        << "11" << false << true << 7 << blank << ""
        << five + recordBytes(QList<QByteArray>{"600", "New Co", "", "", "", "", "WI"}) +
               recordBytes(QList<QByteArray>{"", "New Co", "", "", "", "", "WI"});
    // The combo keeps its state, so the emptied boxes are no blank record.
    QTest::newRow("update after save appends the kept state")
        << five << "AcSU"
        << "01" << false << false << 7 << padded("", 10) << ""
        << five + recordBytes(QList<QByteArray>{"600", "New Co", "", "", "", "", "WI"}) +
               recordBytes(QList<QByteArray>{"", "", "", "", "", "", "WI"});
    // The record's ID is blank rather than starred, so it counts as live and is shown, and its
    // state is blank too. That leaves all ten texts empty, which Update refuses.
    QTest::newRow("all ten texts blank are refused")
        << recordBytes("") << "U"
        << "01" << false << false << 1 << padded("", 10) << "B" << QByteArray();
    QTest::newRow("next ends new-record mode")
        << five << "AcSN"
        << "11" << true << false << 1 << padded("100", 10) << ""
        << five + recordBytes(QList<QByteArray>{"600", "New Co", "", "", "", "", "WI"});
    // The saved record is number 6. Its mark is made on the single new record, hence the 1, before
    // it is joined to the other five.
    QTest::newRow("delete after save asks for the saved one")
        << five << "AcSD"
        << "11" << true << false << 1 << padded("100", 10) << "Q"
        << five + marked(recordBytes(QList<QByteArray>{"600", "New Co", "", "", "", "", "WI"}), 1);
    // 32700 + 100 is 32800, above the largest ID, 32767. Add is refused before it changes
    // anything: the position stays on 2 and new-record mode stays off.
    QTest::newRow("add outside the ID range starts nothing")
        << fiveWithIds({{5, "32700"}}) << "NA"
        << "01" << true << false << 2 << padded("200", 10) << "I" << QByteArray();
    // The find window's hand-over: record 3 as browsing onto it would; it
    // ends the new record Add began, and the browsing buttons work again.
    QTest::newRow("browse to a record")
        << five << "Ab"
        << "11" << false << false << 3 << padded("300", 10) << "" << QByteArray();
    // N left the direction forward, so the search goes on from the deleted record 3 to 4.
    QTest::newRow("browse to a deleted record follows the direction")
        << fiveDeleted({3}) << "Nb"
        << "01" << true << false << 4 << padded("400", 10) << "" << QByteArray();
}

void TestRecordCommands::edgeCases()
{
    runSequence();
}

void TestRecordCommands::unstorableNamesFieldAndCharacter()
{
    Records records(fixtureBytes("customers/five.bid"));
    records.texts[CustomerRecord::City] = QStringLiteral("K\u00f6ln");  // Windows-1252 holds it
    records.texts[CustomerRecord::Zip] = QStringLiteral("75\u2009460"); // a thin space
    // This field cannot be stored either, but just one notice comes back, for Zip, which is
    // earlier in the record.
    records.texts[CustomerRecord::Fax] =
        QStringLiteral("\U0001F4E0 555"); // outside the basic plane
    const RecordOutcome outcome = records.commands.update(records.texts);
    QCOMPARE(outcome.notices.size(), 1);
    const RecordNotice &notice = outcome.notices.first();
    QCOMPARE(int(notice.kind), int(RecordNotice::Unstorable));
    QCOMPARE(int(notice.field), int(CustomerRecord::Zip)); // the first in the record's order
    // The notice carries the character itself, so the user can be told which one to replace.
    QCOMPARE(notice.character, QStringLiteral("\u2009"));
    QCOMPARE(records.bytes(), fixtureBytes("customers/five.bid"));
}

void TestRecordCommands::addDerivesNewId_data()
{
    QTest::addColumn<QByteArray>("lastId");
    QTest::addColumn<QString>("newId");

    // The new ID is the number in the last record's ID field plus 100, with the padding ignored.
    QTest::newRow("300 and seven spaces") << QByteArray("300       ") << "400";
    // Text without a number counts as 0, so the new ID is 100.
    QTest::newRow("no number") << QByteArray("abc") << "100";
    // 12.5 + 100 is 112.5, which lies halfway and goes to the even neighbour, 112, not to 113.
    QTest::newRow("half goes to even") << QByteArray("12.5") << "112";
    // Blanks between digits are skipped, so this reads as 25.
    QTest::newRow("blanks inside") << QByteArray(" 2 5") << "125";
    QTest::newRow("negative") << QByteArray("-350") << "-250";
    // 32667 + 100 is exactly 32767, the upper limit. The edge cases above hold a row that goes
    // past it.
    QTest::newRow("largest that fits") << QByteArray("32667") << "32767";
}

void TestRecordCommands::addDerivesNewId()
{
    QFETCH(QByteArray, lastId);
    QFETCH(QString, newId);

    Records records(fiveWithIds({{5, lastId}}));
    // The text passed in does not decide the ID here: the result comes from record 5, whose ID the
    // table sets.
    const RecordOutcome outcome = records.commands.add(QStringLiteral("typed"));
    QVERIFY(outcome.boxes == RecordOutcome::Boxes::NewRecord);
    QCOMPARE(outcome.newId, newId);
    QVERIFY(outcome.notices.isEmpty());
    // Last landed on record 5, whose state a new customer takes.
    QCOMPARE(outcome.newState, std::optional<QString>(QStringLiteral("WI")));
}

void TestRecordCommands::storeRecordCutsAndPads()
{
    Records records(fixtureBytes("customers/five.bid"));
    // Two texts are too long for their fields: the company keeps 20 characters, "Baker Homes And
    // Gard", and the state keeps two, "Oh".
    const CustomerRecord stored = records.commands.StoreRecord(
        {"7", "Baker Homes And Gardens", "", "", "", "", "Ohio", "", "", ""});
    QCOMPARE(stored.toBytes(), recordBytes(QList<QByteArray>{"7", "Baker Homes And Gardens", "", "",
                                                             "", "", "Ohio"}));
    // Nothing is written or kept until Save or Update.
    QCOMPARE(records.commands.currentRecord().field(CustomerRecord::IdNumber), padded("100", 10));
    QCOMPARE(records.bytes(), fixtureBytes("customers/five.bid"));
}

void TestRecordCommands::fullFile_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("current");

    // The file already holds its highest possible record number, 32767, so the new record is
    // refused and the position stays on the last one.
    QTest::newRow("save of a new record") << "AcS"
                                          << "F" << 32767;
    QTest::newRow("update of a new record") << "AcU"
                                            << "F" << 32767;
    // Past record 32,767 there is no number: the search starts over at 1.
    QTest::newRow("next from the last record") << "LN"
                                               << "" << 1;
}

void TestRecordCommands::fullFile()
{
    QFETCH(QString, commands);
    QFETCH(QString, told);
    QFETCH(int, current);

    QByteArray full;
    // Reserves the full size, about five million bytes, up front so that the array does not grow
    // again and again in the loop.
    full.reserve(32767 * 155);
    for (int n = 1; n < 32767; ++n)
        full += recordBytes(QByteArray::number(n));
    // The last ID is small on purpose. With 32767 here, Add would stop at the ID range and never
    // reach the check for a full file: 7 + 100 = 107 gets through.
    full += recordBytes("7");
    Records records(full);
    for (QChar command : commands)
        records.run(command);
    QCOMPARE(records.told, told);
    QCOMPARE(records.commands.file()->nextRecordNumber() - 1, current);
    // The size is unchanged, so the refused record was not written in part either.
    QCOMPARE(records.bytes().size(), qsizetype(32767) * 155);
}

void TestRecordCommands::failures_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("searchForward");

    // A write that fails changes neither the buttons nor the record in memory.
    QTest::newRow("save") << "AcS"
                          << "W"
                          << "10" << false;
    QTest::newRow("update") << "cU"
                            << "W"
                            << "01" << false;
    // A failed mark ends Delete before its Next.
    QTest::newRow("delete") << "D"
                            << "QW"
                            << "01" << false;
}

void TestRecordCommands::failures()
{
    QFETCH(QString, commands);
    QFETCH(QString, told);
    QFETCH(QString, buttons);
    QFETCH(bool, searchForward);

#ifdef Q_OS_WIN
    QSKIP(
        "a disk that takes no write is simulated with a file size limit, which this system lacks");
#else
    // Built before the limit is set, because its constructor has to write the customer file.
    Records records(fixtureBytes("customers/five.bid"));
    {
        // With a limit of 0 bytes the writes to the file fail. The inner braces end the life of
        // this object before the checks below run.
        FileSizeLimit limit(0);
        if (!limit.set())
            QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
        for (QChar command : commands)
            records.run(command);
    }
    QCOMPARE(records.told, told);
    QCOMPARE(records.buttons(), buttons);
    QCOMPARE(records.commands.searchForward(), searchForward);
    // The deletion mark must not stay on the record in memory when it could not be written, or the
    // form and the file would disagree.
    QVERIFY(!records.commands.currentRecord().isDeleted());
    QCOMPARE(records.bytes(), fixtureBytes("customers/five.bid"));
#endif
}

void TestRecordCommands::openFailureNamesTheFile()
{
    QTemporaryDir folder;
    // The folder named in this path is never created, so opening the file fails rather than
    // finding it empty.
    const QString path = folder.filePath(QStringLiteral("missing/Customer.bid"));
    RecordCommands commands;
    const RecordOutcome outcome = commands.load(path);
    QVERIFY(outcome.has(RecordNotice::OpenFailed));
    QCOMPARE(outcome.notices.size(), 1);
    QCOMPARE(outcome.notices[0].file.path(), path);
    QVERIFY(!outcome.notices[0].file.reason().isEmpty());
    QVERIFY(!commands.file());
    // Nothing was loaded, so Save keeps the state it was built with.
    QVERIFY(commands.saveEnabled() && commands.browsingEnabled());
}

void TestRecordCommands::closedFileDoesNothing()
{
    Records records(fixtureBytes("customers/five.bid"));
    // From here on there is no file, and each command has to return without a notice, a question
    // or a changed text.
    records.commands.close();
    QVERIFY(!records.commands.file());
    for (QChar command : QStringLiteral("FLPDS"))
        records.run(command);
    QVERIFY(!records.commands.isOnRecord());
    // Still the padded ID of record 1, shown when the file was loaded: closing does not clear the
    // texts.
    QCOMPARE(records.texts[0], padded("100", 10));
    QVERIFY(records.told.isEmpty());
    QCOMPARE(records.bytes(), fixtureBytes("customers/five.bid"));
}

// Runs with a plain core application, since nothing here needs a window or a display.
QTEST_GUILESS_MAIN(TestRecordCommands)
#include "test_recordcommands.moc"
