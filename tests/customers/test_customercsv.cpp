/*
 * Checks how customer records go out to CSV and come back from it. An export runs from a
 * CustomerFile through customersCsv to bytes. An import runs from bytes through
 * CustomerImport::read to rows, through plan to new IDs and refusals, and from acceptedRecords to
 * RecordCommands::appendRecords. Planning comes after reading, since it needs the last ID, the
 * first free record number and the choice about long fields; replan changes that choice alone. Qt
 * Test runs the private slots in turn, and one with a _data partner once per table row. Files and
 * folders are local to their test.
 */
#include "customerbytes.h"
#include "customerfolder.h"
#include "customers/customercsv.h"
#include "customers/customerfile.h"
#include "customers/recordcommands.h"
#include "support/testfiles.h"

#ifdef TESK_RECORDED_SYNCS
#include "doubles/recordedsyncs.h"
#include "support/filesizelimit.h"
#endif

#include <QTemporaryDir>
#include <QTest>

using Refusal = ImportRow::Refusal;
// Makes the type known to Qt's metatype system, through which the table of marksRefusedRows stores
// and fetches its refusal column. It stays at global scope because the macro specialises a Qt
// template.
Q_DECLARE_METATYPE(Refusal)

namespace {

const QByteArray Header = "Customer ID#,Company,Last Name,First Name,Address,City,State,Zip Code,"
                          "Phone,Fax\r\n";

// Converts nothing: the escapes in the literal already are the UTF-8 bytes.
QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

} // namespace

class TestCustomerCsv : public QObject {
    Q_OBJECT
private slots:
    void exportsLiveRecordsWithoutPadding();
    void exportFailureNamesTheFile();
    void readsColumns_data();
    void readsColumns();
    void refusesFilesWithoutHeader_data();
    void refusesFilesWithoutHeader();
    void marksRefusedRows_data();
    void marksRefusedRows();
    void longFieldsAreStoredCutOnlyWhenAgreed();
    void previewShowsALongTextAsTheRecordFitsIt();
    void newIdsCountOnFromTheLastLiveId();
    void exportThenImportGivesTheSameFields();
    void failedStoreLeavesTheFileAsBefore();
};

void TestCustomerCsv::exportsLiveRecordsWithoutPadding()
{
    // The middle record is deleted, by the asterisk that starts its ID. The others bring a comma,
    // a leading blank, quotes and the Windows-1252 byte E9.
    QByteArray file = recordBytes({"100", "Acme, Inc", "Smith", "Jo", " 12 Main", "Caf\xE9", "NY",
                                   "10001", "555-1234", ""}) +
                      recordBytes("*00", "Gone Ltd") + recordBytes({"300", "Say \"Hi\""});
    const FolderCustomerFile folder(file);
    CustomerFile &customers = folder.file();
    int written = 0;
    const FileRead<QByteArray> csv = customersCsv(customers, &written);
    QVERIFY(csv.ok());
    // Two, not three: neither the header nor the deleted record is counted.
    QCOMPARE(written, 2);
    // A comma, a leading blank or a quote puts a field in quotes, and a quote inside is doubled.
    // The padding of the fields is gone, but the blank in front of 12 Main stays. The byte E9
    // becomes C3 A9 in UTF-8. Record 300 still has nine commas for its ten fields, so empty ones
    // keep their place.
    QCOMPARE(csv.value, "\xEF\xBB\xBF" + Header +
                            utf8("100,\"Acme, Inc\",Smith,Jo,\" 12 Main\",Caf\xC3\xA9,NY,10001,"
                                 "555-1234,\r\n") +
                            utf8("300,\"Say \"\"Hi\"\"\",,,,,,,,\r\n"));
}

void TestCustomerCsv::exportFailureNamesTheFile()
{
    QTemporaryDir dir;
    QByteArray file = recordBytes("100", "Acme");
    const FolderCustomerFile folder(file);
    CustomerFile &customers = folder.file();
    // The temporary folder exists but the one named inside it does not, so opening the file fails
    // whatever rights the test runs with.
    const QString path = dir.filePath(QStringLiteral("no such folder/Customers.csv"));
    const FileRead<int> exported = exportCustomers(customers, path);
    QVERIFY(!exported.ok());
    QCOMPARE(exported.result.path(), path);
    QVERIFY(!exported.result.reason().isEmpty());
}

void TestCustomerCsv::readsColumns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // of the first row, the ID left out

    // Names match without regard to case, and ZIP is taken for Zip Code. Notes has no field to go
    // to. The 999 is dropped as well: the first entry stays empty because new IDs come from plan.
    QTest::newRow("columns in another order, unknown ones left out")
        << QByteArray("Notes,Last Name,company,ZIP,Customer ID#\n"
                      "call first,Smith,Acme,10001,999\n")
        << QStringList{"", "Acme", "Smith", "", "", "", "", "10001", "", ""};
    // E9 before a semicolon and FC before an r are not valid UTF-8, so the bytes are read as
    // Windows-1252. The quoted semicolon stays part of the company.
    QTest::newRow("semicolons and Windows-1252")
        << QByteArray("Company;City\n\"Caf\xE9; Bar\";Z\xFCrich\n")
        << QStringList{"", QStringLiteral("Caf\u00E9; Bar"),
                       "", "",
                       "", QStringLiteral("Z\u00FCrich"),
                       "", "",
                       "", ""};
    // The mark must not stick to the first column name, or First Name would not be recognised. The
    // literal is split after BF because a hex escape runs on over hex digits, and the F of First
    // is one.
    QTest::newRow("UTF-8 with its mark")
        << QByteArray("\xEF\xBB\xBF"
                      "First Name,Company\n\xC3\x89mile,\xE2\x82\xAC Co\n")
        << QStringList{"", QStringLiteral("\u20AC Co"),
                       "", QStringLiteral("\u00C9mile"),
                       "", "",
                       "", "",
                       "", ""};
    QTest::newRow("a short row leaves the rest empty")
        << QByteArray("Company,Phone,Fax\nAcme\n")
        << QStringList{"", "Acme", "", "", "", "", "", "", "", ""};
    QTest::newRow("a column named twice: the first counts")
        << QByteArray("Company,Company\nFirst,Second\n")
        << QStringList{"", "First", "", "", "", "", "", "", "", ""};
}

void TestCustomerCsv::readsColumns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    const CustomerImport import = CustomerImport::read(bytes);
    QVERIFY2(import.error().isEmpty(), qPrintable(import.error()));
    // A failed QCOMPARE leaves the test function, so front() below is not reached with an empty
    // list.
    QCOMPARE(import.rows().size(), 1);
    QCOMPARE(import.rows().front().fields, fields);
    // Lines count from 1 and the header is the first, so the first data row is 2.
    QCOMPARE(import.rows().front().line, 2);
}

void TestCustomerCsv::refusesFilesWithoutHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString noHeader = QStringLiteral(
        "its first row does not name the customer fields (Customer ID#, Company, Last Name, "
        "First Name, Address, City, State, Zip Code, Phone, Fax)");
    QTest::newRow("data in the first row")
        << QByteArray("100,Acme,Smith\n200,Bolt,Jones\n") << noHeader;
    QTest::newRow("empty file") << QByteArray() << noHeader;
    // The header is good here, so the reason has to come from the quote still open when the text
    // ends.
    QTest::newRow("quote left open")
        << QByteArray("Company\n\"Acme\n") << QStringLiteral("a quoted field has no closing quote");
}

void TestCustomerCsv::refusesFilesWithoutHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QCOMPARE(CustomerImport::read(bytes).error(), reason);
}

void TestCustomerCsv::marksRefusedRows_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("lastId");
    QTest::addColumn<int>("firstRecord");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("mark");

    QTest::newRow("stored") << QByteArray("Acme,Smith,Jo") << "100" << 1 << Refusal::None << "";
    QTest::newRow("a last name alone is a name")
        << QByteArray(",Smith,") << "" << 1 << Refusal::None << "";
    // The company is a single blank, which counts as empty, and an address alone does not make a
    // customer.
    QTest::newRow("no name at all") << QByteArray(" ,,,12 Main") << "" << 1 << Refusal::NoName
                                    << "Refused: no company, last or first name";
    // CE A9 is the UTF-8 form of the Greek omega, so the text is read as UTF-8 even without a byte
    // order mark. The message quotes the one character at fault, not the whole name.
    QTest::newRow("outside Windows-1252")
        << QByteArray("Acme,\xCE\xA9mega,Jo") << "" << 1 << Refusal::OutsideCodePage
        << QStringLiteral(
               "Refused: Last Name holds \u201C\u03A9\u201D, which the file cannot hold");
    // U+1F600 takes two UTF-16 units in a QString, and the message must quote both, since half a
    // pair is no character.
    QTest::newRow("outside Windows-1252, beyond 16 bits")
        << QByteArray("Acme,,Jo \xF0\x9F\x98\x80") << "" << 1 << Refusal::OutsideCodePage
        << QStringLiteral("Refused: First Name holds \u201C\U0001F600\u201D, which the file "
                          "cannot hold");
    // Record numbers are signed 16-bit values. The row would become record 32768 and is refused;
    // the next case, at 32767, still fits.
    QTest::newRow("the file is full") << QByteArray("Acme") << "" << 32768 << Refusal::FileFull
                                      << "Refused: the file would hold more than 32,767 records";
    QTest::newRow("the last record fills it")
        << QByteArray("Acme") << "" << 32767 << Refusal::None << "";
    // New IDs go up by 100, and 32700 + 100 = 32800 is past 32767.
    QTest::newRow("the ID would pass 16 bits")
        << QByteArray("Acme") << "32700" << 1 << Refusal::IdOutOfRange
        << "Refused: its ID would fall outside -32,768 to 32,767";
    // State is the seventh column of the header used in marksRefusedRows and holds two characters.
    // With cutting agreed the row is accepted, yet its mark still names the field that loses text.
    QTest::newRow("a long field is shown cut")
        << QByteArray("Acme,,,,,,California") << "" << 1 << Refusal::None
        << "Stored cut, if you agree: State longer than the file holds";
}

void TestCustomerCsv::marksRefusedRows()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, lastId);
    QFETCH(int, firstRecord);
    QFETCH(Refusal, refusal);
    QFETCH(QString, mark);
    CustomerImport import =
        CustomerImport::read("Company,Last Name,First Name,Address,City,Zip,State\n" + row + "\n");
    QVERIFY2(import.error().isEmpty(), qPrintable(import.error()));
    import.plan(lastId, firstRecord, true);
    const ImportRow &imported = import.rows().front();
    QCOMPARE(imported.refusal, refusal);
    QCOMPARE(imported.mark(), mark);
    // Only a refusal keeps a row out. A mark that is not empty, as for the cut state, does not.
    QCOMPARE(imported.accepted(), refusal == Refusal::None);
    QCOMPARE(import.acceptedRecords().size(), imported.accepted() ? 1 : 0);
}

void TestCustomerCsv::longFieldsAreStoredCutOnlyWhenAgreed()
{
    CustomerImport import =
        CustomerImport::read("Company,State,Last Name\n"
                             "A Company Name Longer Than Twenty,California,Smith\n"
                             "Short Co,NY,Jones\n");
    import.plan(QStringLiteral("100"), 3, true);
    // Counts rows, not fields: the first row has two fields that are too long and counts once.
    QCOMPARE(import.longRowCount(), 1);
    // The ID is 100 + 100. The company keeps its first 20 characters, which end inside Longer, and
    // the state its first two.
    QCOMPARE(import.rows()[0].storedTexts(),
             (QStringList{"200", "A Company Name Longe", "Smith", "", "", "", "Ca", "", "", ""}));
    QCOMPARE(import.rows()[0].record().toBytes(),
             recordBytes({"200", "A Company Name Longe", "Smith", "", "", "", "Ca"}));
    QCOMPARE(import.acceptedCount(), 2);

    import.replan(false);
    // replan is given only the new choice, so the last ID and record number from plan still apply.
    QCOMPARE(import.rows()[0].refusal, Refusal::TooLong);
    QCOMPARE(import.rows()[0].mark(),
             QStringLiteral("Refused: Company, State longer than the file holds"));
    // The ID goes to the row stored instead.
    QCOMPARE(import.acceptedRecords().size(), 1);
    // While the long row was accepted, Short Co came second and its ID was 300. With that row
    // refused, 100 + 100 = 200 falls to Short Co and the IDs have no gap.
    QCOMPARE(import.acceptedRecords()[0].toBytes(),
             recordBytes({"200", "Short Co", "Jones", "", "", "", "NY"}));
}

// A long text gives up its runs of blanks before it is cut, as the customer
// form stores it; the preview shows exactly that, not a plain cut.
void TestCustomerCsv::previewShowsALongTextAsTheRecordFitsIt()
{
    CustomerImport import = CustomerImport::read("Company,Last Name\n"
                                                 "Acme  Roofing  and  Siding,Smith\n");
    import.plan(QStringLiteral("100"), 1, true);
    // The text has 26 characters. Closing its three double blanks leaves 23, and the cut to 20
    // takes "ing". A plain cut would have kept the double blanks and lost Siding altogether.
    const QString fitted = QStringLiteral("Acme Roofing and Sid");
    QCOMPARE(import.rows()[0].storedTexts().at(CustomerRecord::Company), fitted);
    QCOMPARE(import.rows()[0].record().toBytes(),
             recordBytes({"200", "Acme Roofing and Sid", "Smith"}));
}

void TestCustomerCsv::newIdsCountOnFromTheLastLiveId()
{
    // The deleted record comes last, so the search for the last live ID has to step back over it
    // to record 1.
    QByteArray file = recordBytes("300       ", "Acme") + recordBytes("*", "Gone");
    const FolderCustomerFile folder(file);
    const CustomerFile &customers = folder.file();
    const FileRead<QString> last = lastLiveId(customers);
    QVERIFY(last.ok());
    // The ID arrives with its padding, so plan has to read a number that trailing blanks follow.
    QCOMPARE(last.value, QStringLiteral("300       "));

    CustomerImport import = CustomerImport::read("Company\nB\n\nC\n,\nD\n");
    import.plan(last.value, customers.appendRecordNumber(), true);
    QStringList ids;
    for (const ImportRow &row : import.rows())
        ids.append(row.newId);
    // The blank line holds no row; the row with no name takes no ID.
    QCOMPARE(ids, (QStringList{"400", "500", "", "600"}));

    import.plan(QString(), 1, true);
    // With no last ID the numbering starts at 100.
    QCOMPARE(import.rows()[0].newId, QStringLiteral("100"));
    import.plan(QStringLiteral("12.5"), 1, true); // as Add: 112.5 goes to the even 112
    QCOMPARE(import.rows()[0].newId, QStringLiteral("112"));
}

void TestCustomerCsv::exportThenImportGivesTheSameFields()
{
    // Customers as Add numbers them, with what a spreadsheet might trip on.
    const QList<QList<QByteArray>> customers = {
        {"100", "Acme, Inc", "Smith", "Jo", "12 \"Main\" St", "Caf\xE9", "NY", "10001", "555",
         "556"},
        {"200", "Bolt; Nut", "O'Neil", "\x80uro", " lead blank", "Z\xFCrich", "ZH", "8000", "", ""},
        {"300", "", "Jones", "", "", "", "", "", "", "(555) 1234"},
    };
    // The import ignores the ID column and numbers an empty file 100, 200, 300. The bytes can
    // match at the end only because the source IDs follow the same steps.
    QByteArray source;
    for (const QList<QByteArray> &fields : customers)
        source += recordBytes(fields);
    source += recordBytes("*00", "Deleted"); // left out of the export
    const FolderCustomerFile sourceFolder(source);
    const FileRead<QByteArray> csv = customersCsv(sourceFolder.file());
    QVERIFY(csv.ok());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Customer.bid"));
    RecordCommands records;
    records.load(path);
    CustomerImport import = CustomerImport::read(csv.value);
    QVERIFY2(import.error().isEmpty(), qPrintable(import.error()));
    import.plan(lastLiveId(*records.file()).value, records.file()->appendRecordNumber(), false);
    // This plan refuses long fields, so three accepted rows also show that no field grew past its
    // width on the way through the CSV.
    QCOMPARE(import.acceptedCount(), 3);
    const RecordOutcome stored = records.appendRecords(import.acceptedRecords());
    QVERIFY(stored.notices.isEmpty());
    QCOMPARE(stored.boxes, RecordOutcome::Boxes::Record);
    // After the store the first of the new records is the current one, not the last.
    QCOMPARE(records.currentRecord().toBytes(), recordBytes(customers[0]));
    QByteArray expected;
    for (const QList<QByteArray> &fields : customers)
        expected += recordBytes(fields);
    QCOMPARE(readFileBytes(path), expected);
}

void TestCustomerCsv::failedStoreLeavesTheFileAsBefore()
{
#ifndef TESK_RECORDED_SYNCS
    QSKIP("a full disk is simulated with a file size limit, which this system lacks");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Customer.bid"));
    // A partial last record, which the store fills out and must give back.
    const QByteArray before = recordBytes("100", "Acme") + QByteArray("200       Bo");
    writeFile(path, before);
    RecordCommands records;
    records.load(path);
    int hooked = 0;
    // The count checked below shows that the hook runs once for the batch of 40, not once for each
    // record.
    records.setBeforeStore([&hooked] { ++hooked; });
    QList<CustomerRecord> imported;
    for (int i = 0; i < 40; ++i) {
        CustomerRecord record;
        record.setField(CustomerRecord::Company, QStringLiteral("Import %1").arg(i));
        imported.append(record);
    }
    {
        // The file has 155 + 12 = 167 bytes, so the limit is 167 + 3100 = 3267, while the finished
        // store needs 6510. Some of the records fit but not 40, so the store can fail with part of
        // them already written.
        FileSizeLimit limit(rlim_t(before.size() + 20 * 155));
        if (!limit.set())
            QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
        const RecordOutcome failed = records.appendRecords(imported);
        QVERIFY(failed.has(RecordNotice::WriteFailed));
        QCOMPARE(failed.notices.front().file.path(), path);
    }
    // Back to 167 bytes: neither imported records nor the blanks that fill out the partial record
    // may remain.
    QCOMPARE(readFileBytes(path), before);
    QCOMPARE(hooked, 1);

    // Forgets the syncs recorded so far, so that the one looked for below comes from the second
    // store.
    clearRecordedSyncs();
    // The limit ended with the block above. The same records must go in now, so a failed store may
    // not leave the commands unusable.
    const RecordOutcome stored = records.appendRecords(imported);
    QVERIFY(stored.notices.isEmpty());
    // The whole record and the partial one, filled out to 155 bytes, make 310; the 40 new ones add
    // 6200.
    const qint64 size = 2 * 155 + 40 * 155;
    QCOMPARE(readFileBytes(path).size(), size);
    // Synced once, whole, before the command says it is done.
    QVERIFY(recordedSyncs().contains(RecordedSync{QFileInfo(path).canonicalFilePath(), size}));
#endif
}

// The Q_OBJECT class is declared in this source file, so its moc code has to be included below for
// the slots to be found and the program to link.
QTEST_GUILESS_MAIN(TestCustomerCsv)
#include "test_customercsv.moc"
