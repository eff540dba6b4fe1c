/*
 * Checks the fixed-width customer record and the file that holds such records one after another,
 * 155 bytes apart and numbered from 1. Text goes through setField into padded Windows-1252 fields
 * and comes back through field or toBytes; a CustomerFile reads, searches and writes records by
 * number. It also keeps a next record number that moves on with reads and writes, which several
 * tests check after a call. Tests that need contents work on a real file in a folder of their own
 * and compare the bytes on disk with those expected.
 */
#include "customerbytes.h"
#include "customerfolder.h"
#include "customers/customerfile.h"
#include "support/fixtures.h"

#ifndef Q_OS_WIN
#include "support/filesizelimit.h"
#endif

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file of count records, every one deleted except those listed.
QByteArray deletedExcept(int count, const QList<int> &live)
{
    // For a count of 5 with 1 and 4 live, the IDs are 1, *2, *3, 4 and *5. The ID thus tells which
    // record a search stopped at, even a deleted one.
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes +=
            recordBytes(live.contains(n) ? QByteArray::number(n) : "*" + QByteArray::number(n));
    return bytes;
}

// A customer file holding contents, opened as the program opens it; bytes()
// is what the disk holds.
struct DiskFile {
    // Has to stay above file: members are initialised in the order of their declaration, and file
    // is bound to the CustomerFile that folder provides.
    FolderCustomerFile folder;
    CustomerFile &file = folder.file();

    explicit DiskFile(const QByteArray &contents) : folder(contents) {}
    QByteArray bytes() const { return folder.bytes(); }
    // ReadLiveRecord from n; n follows the record read.
    FileRead<bool> read(CustomerRecord &current, qint16 &n, bool forward)
    {
        // n is both the start and the result, so the caller has to set it before a search.
        return file.ReadLiveRecord(current, n, forward);
    }
};

} // namespace

class TestCustomerFile : public QObject {
    Q_OBJECT
private slots:
    void storeCutsAndPads_data();
    void storeCutsAndPads();
    void unstorableCharacter_data();
    void unstorableCharacter();
    void clickedCursorPosition_data();
    void clickedCursorPosition();
    void recordBytesInFieldOrder();
    void markDeletedChangesOnlyTheId();
    void appendLengthensByOneRecord();
    void readLiveRecord_data();
    void readLiveRecord();
    void longSearchesCrossBlocks_data();
    void longSearchesCrossBlocks();
    void partialLastRecord();
    void codePageRoundTrip();
    void openCreatesMissingFile();
    void openReportsFailure();
    void writesReachTheFile();
    void writeFailureCarriesReason();
};

void TestCustomerFile::storeCutsAndPads_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");

    // The expected texts are as wide as their fields: 10 characters for the ID, 20 for the
    // company, 15 for the city, 2 for the state.
    QTest::newRow("ID padded") << int(CustomerRecord::IdNumber) << "100"
                               << "100       ";
    QTest::newRow("company cut") << int(CustomerRecord::Company) << "ABCDEFGHIJKLMNOPQRSTUVWXY"
                                 << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("empty") << int(CustomerRecord::City) << "" << QString(15, u' ');
    QTest::newRow("state cut") << int(CustomerRecord::State) << "States"
                               << "St";
    QTest::newRow("exact width") << int(CustomerRecord::Fax) << "(217) 555-0102"
                                 << "(217) 555-0102";
    // Blanks in front are given up only when a text is too long; these 7 characters fit into 10.
    QTest::newRow("leading blanks kept") << int(CustomerRecord::Zip) << "  62701"
                                         << "  62701   ";

    // A field read from the file comes padded to its width, and text typed
    // after that padding makes it too long: the blanks give way first.
    const QString padding(15, u' ');
    // 5 letters, 16 blanks and 5 letters make 26 characters for a width of 20. The run closes to a
    // single blank, not just by the 6 characters needed, and the 11 left are padded again.
    QTest::newRow("typed after the padding")
        << int(CustomerRecord::LastName) << "Smith" + padding + " Jones"
        << "Smith Jones         ";
    // A run at the very start closes to nothing, not to one blank: 22 characters become the 8 of
    // the number, then 6 blanks of padding.
    QTest::newRow("typed after an empty field's padding")
        << int(CustomerRecord::Fax) << QString(14, u' ') + "555-1234"
        << "555-1234      ";
    // The text has 26 characters. Dropping the 8 trailing blanks leaves 18, which fits into 20, so
    // the 8 blanks between the names are not touched.
    QTest::newRow("typed inside the padding, trailing blanks go first")
        << int(CustomerRecord::LastName) << "Smith" + QString(7, u' ') + " Jones" + QString(8, u' ')
        << "Smith        Jones  ";
    // The text has 36 characters for a width of 30. Closing the run of 20 blanks brings it to 17,
    // so the double blank after 12 may stay.
    QTest::newRow("the longest run closes first")
        << int(CustomerRecord::Address) << "12  Main St" + QString(19, u' ') + " Apt 4"
        << "12  Main St Apt 4             ";
    // The text has 32 characters for a width of 20. The run of 9 closes first and leaves 24, then
    // the double blank and leaves 23, and only then are the last three letters cut.
    QTest::newRow("every run closes, then the rest is cut")
        << int(CustomerRecord::Company) << "Acme  Roofing" + QString(8, u' ') + " and Siding"
        << "Acme Roofing and Sid";
    QTest::newRow("a text that fits keeps its blanks") << int(CustomerRecord::City) << "New   York"
                                                       << "New   York     ";
    QTest::newRow("blanks only, too long") << int(CustomerRecord::State) << "    "
                                           << "  ";
}

void TestCustomerFile::storeCutsAndPads()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, read);

    CustomerRecord record;
    record.setField(CustomerRecord::Field(field), text);
    QCOMPARE(record.field(CustomerRecord::Field(field)), read);
    // The length may not depend on the text, or the records behind this one would shift in the
    // file.
    QCOMPARE(record.toBytes().size(), 155);
}

void TestCustomerFile::unstorableCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    // An empty result means that the whole text can be stored. The question mark is included
    // because it also stands in for characters that cannot be stored; typed as itself it is an
    // ordinary character.
    QTest::newRow("Windows-1252 letters and signs") << "Café Müller € ‰ Œ ?"
                                                    << "";
    QTest::newRow("a Polish letter") << "Łukasz"
                                     << "Ł";
    QTest::newRow("the first of several") << "Zoë Ōta Ł"
                                          << "Ō";
    // The house is a surrogate pair in a QString, and both halves have to come back together.
    QTest::newRow("outside the basic plane, whole") << "Home \U0001F3E0"
                                                    << "\U0001F3E0";
    // The common no-break space, U+00A0, is in Windows-1252; this narrow one is not.
    QTest::newRow("a no-break space of another kind") << "2\u202F000"
                                                      << "\u202F";
}

void TestCustomerFile::unstorableCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QCOMPARE(CustomerRecord::unstorableCharacter(text), character);
}

void TestCustomerFile::clickedCursorPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("cursor");
    // The cursor goes to the click or to the end of the text without its trailing blanks,
    // whichever comes first: 20 and 8 are both brought back to 5, while 2 stays.
    QTest::newRow("past the padding") << "Smith" + QString(15, u' ') << 20 << 5;
    QTest::newRow("among the padding") << "Smith" + QString(15, u' ') << 8 << 5;
    QTest::newRow("inside the text") << "Smith" + QString(15, u' ') << 2 << 2;
    // Only trailing blanks are padding. The text ends at 11, so 6, just behind the blank between
    // the words, stays.
    QTest::newRow("between words") << "Smith Jones  " << 6 << 6;
    QTest::newRow("an empty-looking field") << QString(14, u' ') << 14 << 0;
}

void TestCustomerFile::clickedCursorPosition()
{
    QFETCH(QString, text);
    QFETCH(int, clicked);
    QFETCH(int, cursor);
    QCOMPARE(CustomerRecord::clickedCursorPosition(text, clicked), cursor);
}

void TestCustomerFile::recordBytesInFieldOrder()
{
    CustomerRecord record;
    const QList<QByteArray> texts = {
        "100",         "Acme Roofing", "Smith", "John",           "12 Oak Street",
        "Springfield", "IL",           "62701", "(217) 555-0101", "(217) 555-0102"};
    // The loop goes through the enum values from 0, so texts has to follow the order of the enum.
    // The comparison with the fixture then ties that order to the one on disk.
    for (int f = 0; f < CustomerRecord::FieldCount; ++f)
        record.setField(CustomerRecord::Field(f), QString::fromLatin1(texts[f]));
    QCOMPARE(record.toBytes(), recordOf(fixtureBytes("customers/five.bid"), 1));
}

void TestCustomerFile::markDeletedChangesOnlyTheId()
{
    const QByteArray original = fixtureBytes("customers/five.bid");
    DiskFile memory(original);

    CustomerRecord record;
    qint16 n = 3;
    QVERIFY(memory.read(record, n, true).value);
    QVERIFY(memory.file.markDeleted(record, 3));

    QByteArray expected = original;
    // Record 3 starts at byte 2 * 155 = 310 and its ID takes 10 bytes. The whole ID is replaced,
    // by an asterisk and nine blanks, not only its first character.
    expected.replace(2 * 155, 10, "*         ");
    QCOMPARE(memory.bytes(), expected);
    // The record in memory is marked along with the one on disk, and its other fields stay
    // readable.
    QVERIFY(record.isDeleted());
    QCOMPARE(record.field(CustomerRecord::Company), QStringLiteral("Cole Masonry        "));
    QCOMPARE(memory.file.nextRecordNumber(), 4);
}

void TestCustomerFile::appendLengthensByOneRecord()
{
    DiskFile memory(fixtureBytes("customers/five.bid").left(4 * 155));
    CustomerFile &file = memory.file;
    // The count is a floating-point number because a file may end inside a record;
    // partialLastRecord has such a fraction.
    QCOMPARE(file.recordCount(), 4.0);
    QCOMPARE(file.appendRecordNumber(), 5);

    CustomerRecord record;
    record.setField(CustomerRecord::IdNumber, QStringLiteral("600"));
    record.setField(CustomerRecord::Company, QStringLiteral("Frost Glass"));
    QVERIFY(file.WriteCustomerRecord(record, 5));

    const QByteArray bytes = memory.bytes();
    QCOMPARE(bytes.size(), 5 * 155);
    QCOMPARE(bytes.left(4 * 155), fixtureBytes("customers/five.bid").left(4 * 155));
    QCOMPARE(recordOf(bytes, 5), recordBytes("600", "Frost Glass"));
    QCOMPARE(file.recordCount(), 5.0);
    QCOMPARE(file.nextRecordNumber(), 6);
}

void TestCustomerFile::readLiveRecord_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("record"); // the record read, and so n on return
    QTest::addColumn<QString>("id");

    const bool found = true;
    const bool none = false;
    QTest::newRow("live at the start")
        << deletedExcept(5, {1, 2, 3, 4, 5}) << 3 << true << found << 3 << "3         ";
    QTest::newRow("forward skips deleted")
        << deletedExcept(5, {1, 4}) << 2 << true << found << 4 << "4         ";
    QTest::newRow("forward wraps to 1")
        << deletedExcept(5, {1, 2, 3, 4}) << 5 << true << found << 1 << "1         ";
    QTest::newRow("backward skips deleted")
        << deletedExcept(5, {1, 2}) << 4 << false << found << 2 << "2         ";
    QTest::newRow("backward wraps to last")
        << deletedExcept(5, {2, 3, 4}) << 1 << false << found << 4 << "4         ";
    // The search visits 4, 5, 1, 2 and 3, so it still tests the record just before its start.
    QTest::newRow("only the start is live, forward")
        << deletedExcept(5, {3}) << 4 << true << found << 3 << "3         ";
    // With nothing live, the search ends after one round: 2, 3, 4, 5, 1 forward, or 2, 1, 5, 4, 3
    // backward in the next case. The record and n are left at the last one tested, although the
    // result is false.
    QTest::newRow("all deleted forward")
        << deletedExcept(5, {}) << 2 << true << none << 1 << "*1        ";
    QTest::newRow("all deleted backward")
        << deletedExcept(5, {}) << 2 << false << none << 3 << "*3        ";
    // With a blank before it the asterisk is part of an ordinary ID, so record 1 is live.
    QTest::newRow("asterisk only in first place") << recordBytes(" *", "A") + recordBytes("*", "B")
                                                  << 1 << true << found << 1 << " *        ";
    // Record 1 of an empty file reads as blanks, and a blank ID does not start with an asterisk,
    // so it counts as live. A true result therefore does not prove that the file holds the record.
    QTest::newRow("past the end reads blank")
        << QByteArray() << 1 << true << found << 1 << QString(10, u' ');
    QTest::newRow("one record, deleted")
        << recordBytes("*7") << 1 << false << none << 1 << "*7        ";
}

void TestCustomerFile::readLiveRecord()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(bool, live);
    QFETCH(int, record);
    QFETCH(QString, id);

    DiskFile memory(contents);
    CustomerRecord current;
    qint16 n = qint16(start);

    const FileRead<bool> result = memory.read(current, n, forward);

    // ok tells that the reading worked, value whether a live record was found. A file of deleted
    // records gives true for the first and false for the second.
    QVERIFY(result.ok());
    QCOMPARE(result.value, live);
    QCOMPARE(int(n), record);
    QCOMPARE(memory.file.nextRecordNumber(), record + 1);
    QCOMPARE(current.field(CustomerRecord::IdNumber), id);
    // Searching must not write, not even past the end: the empty file has to stay empty.
    QCOMPARE(memory.bytes(), contents);
}

void TestCustomerFile::longSearchesCrossBlocks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("record");

    // 9,000 records with 7,321 and 8,999 live: searches run over many blocks
    // and across both ends.
    QTest::newRow("forward to 7321") << 1 << true << 7321;
    // Record 9000 is deleted, so the search wraps at once and goes from 1 up to 7321.
    QTest::newRow("forward wraps past the end") << 9000 << true << 7321;
    QTest::newRow("forward from 7322") << 7322 << true << 8999;
    QTest::newRow("backward to 7321") << 8998 << false << 7321;
    // The search goes from 7320 down to 1, then to 9000 and 8999, which makes 7322 records tested.
    QTest::newRow("backward wraps past 1") << 7320 << false << 8999;
}

void TestCustomerFile::longSearchesCrossBlocks()
{
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(int, record);

    DiskFile memory(deletedExcept(9000, {7321, 8999}));
    CustomerRecord current;
    qint16 n = qint16(start);

    QVERIFY(memory.read(current, n, forward).value);
    QCOMPARE(int(n), record);
    // Compares the whole record and not just its number, so bytes taken from a wrong place in a
    // block would show.
    QCOMPARE(current.toBytes(), recordOf(memory.bytes(), record));
}

void TestCustomerFile::partialLastRecord()
{
    const QByteArray original = fixtureBytes("customers/partial.bid");
    DiskFile memory(original);
    CustomerFile &file = memory.file;

    // The fixture has 372 bytes: two whole records make 310, and 62 are left of a third. The count
    // is thus 2.4, and the last record number leaves the fraction out.
    QCOMPARE(file.recordCount(), 372.0 / 155.0);
    QCOMPARE(int(file.lastRecordNumber()), 2);

    CustomerRecord current;
    qint16 n = 3;
    QVERIFY(memory.read(current, n, false).value);
    // The partial record can be read. Its 62 bytes hold the ID, the company, the last name and 12
    // characters of the first name; the address lies behind them and comes back blank.
    QCOMPARE(current.toBytes(),
             recordBytes(QList<QByteArray>{"300", "Partial Co", "Brown", "Ann", "77 Main St"})
                 .left(62)
                 .leftJustified(155, ' '));

    // A forward search passes the partial record and wraps.
    current = {};
    n = 2;
    // Byte 155 is the first of record 2, so this marks it deleted while the customer file is open.
    // The search has to read the disk again to notice.
    writeFile(memory.folder.path, QByteArray(original).replace(155, 1, "*"));
    QVERIFY(memory.read(current, n, true).value);
    QCOMPARE(int(n), 1);

    // A new record goes after the partial one, never over it.
    QCOMPARE(file.appendRecordNumber(), 4);
    QVERIFY(file.WriteCustomerRecord(CustomerRecord::fromBytes(recordBytes("900")), 4));
    const QByteArray bytes = memory.bytes();
    QCOMPARE(bytes.size(), 4 * 155);
    QCOMPARE(bytes.left(372), QByteArray(original).replace(155, 1, "*"));
    // Record 4 starts at byte 465, which leaves a gap of 93 bytes behind the partial record.
    // Blanks fill it and make record 3 whole.
    QCOMPARE(bytes.mid(372, 3 * 155 - 372), QByteArray(3 * 155 - 372, ' '));
    QCOMPARE(recordOf(bytes, 4), recordBytes("900"));
}

void TestCustomerFile::codePageRoundTrip()
{
    const QByteArray original = fixtureBytes("customers/cp1252.bid");
    DiskFile memory(original);
    CustomerRecord current;
    qint16 n = 1;
    QVERIFY(memory.read(current, n, true).value);

    QCOMPARE(current.field(CustomerRecord::Company), QStringLiteral("Café Müller         "));
    // The euro sign is one byte, 80, in Windows-1252 and does not exist in Latin-1, so this field
    // tells the two apart.
    QCOMPARE(current.field(CustomerRecord::FirstName), QStringLiteral("€uro                "));
    QCOMPARE(current.field(CustomerRecord::City), QStringLiteral("Köln           "));

    // Every field stored again from its text gives the same bytes back.
    CustomerRecord again;
    for (int f = 0; f < CustomerRecord::FieldCount; ++f)
        again.setField(CustomerRecord::Field(f), current.field(CustomerRecord::Field(f)));
    QVERIFY(memory.file.WriteCustomerRecord(again, 1));
    QCOMPARE(memory.bytes(), original);

    // What the code page cannot hold is stored as '?', one per character.
    CustomerRecord foreign;
    foreign.setField(CustomerRecord::LastName, QStringLiteral("Łódź \U0001F3E0 é"));
    // The last name starts at byte 30, after 10 for the ID and 20 for the company. The code page
    // has ó and é but not Ł, ź or the house, and the house gives one question mark despite its two
    // UTF-16 units. The literal is split because the d would otherwise be read as part of the hex
    // escape.
    QCOMPARE(foreign.toBytes().mid(30, 20), QByteArray("?\xf3"
                                                       "d? ? \xe9")
                                                .leftJustified(20, ' '));
}

void TestCustomerFile::openCreatesMissingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Customer.bid"));
    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    QVERIFY2(opened.value, qPrintable(opened.result.reason()));
    QVERIFY(QFile::exists(path));
    QCOMPARE(opened.value->recordCount(), 0.0);
    QCOMPARE(opened.value->nextRecordNumber(), 1);
}

void TestCustomerFile::openReportsFailure()
{
    QTemporaryDir folder;
    // A missing file is created on opening, but a missing folder is not, so this path has to fail.
    const QString path = folder.filePath(QStringLiteral("missing/Customer.bid"));
    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    QVERIFY(!opened.value);
    QVERIFY(!opened.ok());
    QVERIFY(!opened.result.reason().isEmpty());
    QCOMPARE(opened.result.path(), path);
}

void TestCustomerFile::writesReachTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Customer.bid"));
    {
        // The block closes this handle, which flushes what it wrote, before the customer file is
        // opened.
        QFile seed(path);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(fixtureBytes("customers/five.bid"));
    }
    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    QVERIFY(opened.value);
    CustomerRecord current;
    qint16 n = 2;
    QVERIFY(opened.value->ReadLiveRecord(current, n, true).value);
    QVERIFY(opened.value->markDeleted(current, 2));
    // The fixture has five records, so writing number 6 lengthens the file, while the deletion
    // before it changes bytes in place.
    QVERIFY(opened.value->WriteCustomerRecord(CustomerRecord::fromBytes(recordBytes("600")), 6));

    // Read by another handle while the customer file is still open.
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    // The customer file is neither closed nor flushed by the test, so a write held back in its
    // buffer would be missing here.
    const QByteArray onDisk = reader.readAll();
    QCOMPARE(onDisk.size(), 6 * 155);
    QCOMPARE(onDisk.mid(155, 10), QByteArray("*         "));
    QCOMPARE(recordOf(onDisk, 6), recordBytes("600"));
}

void TestCustomerFile::writeFailureCarriesReason()
{
#ifdef Q_OS_WIN
    QSKIP(
        "a disk that takes no write is simulated with a file size limit, which this system lacks");
#else
    DiskFile memory(fixtureBytes("customers/five.bid"));
    // Declared outside the block so that the result outlasts the limit and is checked once files
    // can be written again.
    FileResult written;
    {
        // A disk that takes no byte more, not even over the record it held.
        FileSizeLimit limit(0);
        if (!limit.set())
            QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
        written = memory.file.WriteCustomerRecord(CustomerRecord(), 1);
    }
    QVERIFY(!written);
    QVERIFY(!written.reason().isEmpty());
    QCOMPARE(memory.bytes(), fixtureBytes("customers/five.bid"));
    // A failed write does not move the number on: a successful write of record 1 would leave it at
    // 2.
    QCOMPARE(memory.file.nextRecordNumber(), 1);
#endif
}

QTEST_GUILESS_MAIN(TestCustomerFile)
#include "test_customerfile.moc"
