/*
 * Checks the search over all customers: which records a typed text finds, what loading leaves
 * untouched, and how a read error comes back. The finder first loads the live records of a
 * customer file into memory, and matching then works on that list alone and returns positions in
 * it. The tests turn these positions back into record numbers, since the two drift apart after a
 * deleted record.
 */
#include "findercustomers.h"

#include <QBuffer>
#include <QtTest>

namespace {

// A device whose every read fails, as a failing disk would.
class FailingBuffer : public QBuffer {
protected:
    // Opening still succeeds, since only reading is replaced; the failure therefore appears inside
    // load and not before it.
    qint64 readData(char *, qint64) override
    {
        setErrorString(QStringLiteral("the disk did not answer"));
        return -1;
    }
};

QList<int> recordNumbers(const CustomerFinder &finder, const std::vector<int> &positions)
{
    // A position counts live records from 0, a record number counts all records from 1. With
    // record 4 deleted, positions 0, 1, 2 and 3 stand for records 1, 2, 3 and 5.
    QList<int> numbers;
    for (int at : positions)
        numbers << finder.customers()[std::size_t(at)].recordNumber;
    return numbers;
}

} // namespace

class TestCustomerFinder : public QObject {
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void readsLiveRecordsOnly();
    void partialLastRecordAsBrowsingReachesIt();
    void readFailureCarriesReason();
};

void TestCustomerFinder::matches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("records");

    QTest::newRow("empty box lists every live record") << "" << QList<int>{1, 2, 3, 5};
    QTest::newRow("blanks only") << "   " << QList<int>{1, 2, 3, 5};
    QTest::newRow("part of a word") << "smi" << QList<int>{1, 5};
    QTest::newRow("case does not matter") << "SPRINGFIELD" << QList<int>{1, 3};
    // Records 1 and 3 both contain "springfield", but only 3 also contains "jones". Each word may
    // be found in a field of its own.
    QTest::newRow("every word must be found") << "springfield jones" << QList<int>{3};
    QTest::newRow("words in any order and field") << "bob 9 oak" << QList<int>{3};
    QTest::newRow("a word not found anywhere") << "springfield nobody" << QList<int>{};
    // Accents are ignored on both sides, so the typed word and the text in the file may each have
    // them or not.
    QTest::newRow("accent typed plainly") << "zoe" << QList<int>{2};
    QTest::newRow("accent typed as accent") << QString::fromUtf8("MÜLLER") << QList<int>{2};
    QTest::newRow("accent typed, plain in file") << QString::fromUtf8("bóston") << QList<int>{2};
    QTest::newRow("sharp s spelt out") << "strasse" << QList<int>{5};
    QTest::newRow("slashed o typed plainly") << "olund" << QList<int>{2};
    QTest::newRow("deleted record never matches") << "roofing" << QList<int>{};
    QTest::newRow("deleted record's other fields neither") << "dora" << QList<int>{};
    QTest::newRow("the ID field") << "300" << QList<int>{3};
    QTest::newRow("state and zip") << "il 62701" << QList<int>{1};
    QTest::newRow("phone with punctuation") << "(617)" << QList<int>{2};
    QTest::newRow("fax, the last field") << "555-0101" << QList<int>{1};
    // The fields must be kept apart when they are searched, or the end of one and the start of the
    // next would form words that no customer has.
    QTest::newRow("a word does not run across two fields") << "smithanna" << QList<int>{};
    QTest::newRow("padding is no part of a word") << "builders " << QList<int>{1};
}

void TestCustomerFinder::matches()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, records);

    const LoadedFinder loaded;
    QVERIFY(loaded.loaded);

    QList<int> expected = records;
    // The finder's answer is not sorted here, so the test also requires matches in ascending
    // record order.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(recordNumbers(loaded.finder, loaded.finder.matches(typed)), expected);
}

void TestCustomerFinder::readsLiveRecordsOnly()
{
    const LoadedFinder loaded(finderCustomers(), 3);
    QVERIFY(loaded.loaded);

    QCOMPARE(recordNumbers(loaded.finder, loaded.finder.matches({})), (QList<int>{1, 2, 3, 5}));
    // The record is held as read, padding included, for the form to show.
    QCOMPARE(loaded.finder.customers()[1].record.toBytes(), finderCustomers().mid(155, 155));
    // Loading reads through the whole file, yet the next record number must still be the 3 given
    // above, or browsing would jump after a search.
    QCOMPARE(loaded.file.nextRecordNumber(), 3);
    QCOMPARE(loaded.bytes, finderCustomers());
}

void TestCustomerFinder::partialLastRecordAsBrowsingReachesIt()
{
    // 2.6 records: Last reaches record 3, so the finder does too; at 2.4 it
    // lies beyond every browsing button.
    for (const auto &[cut, found] : {std::pair{100, QList<int>{3}}, std::pair{60, QList<int>{}}}) {
        // The cuts leave 410 and 370 bytes, which are 2.65 and 2.39 records. The last record
        // number is rounded, to 3 and to 2, and the finder must stop at the same record.
        const LoadedFinder loaded(finderCustomers().left(2 * 155 + cut));
        QVERIFY(loaded.loaded);
        QCOMPARE(recordNumbers(loaded.finder, loaded.finder.matches(QStringLiteral("jones"))),
                 found);
    }
}

void TestCustomerFinder::readFailureCarriesReason()
{
    FailingBuffer buffer;
    // The data must be set before opening, because QBuffer ignores setData while it is open.
    buffer.setData(finderCustomers());
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    CustomerFile file(buffer);
    CustomerFinder finder;
    const FileResult loaded = finder.load(file);
    QVERIFY(!loaded);
    QVERIFY2(loaded.reason().contains(QStringLiteral("did not answer")),
             qPrintable(loaded.reason()));
}

QTEST_GUILESS_MAIN(TestCustomerFinder)
#include "test_customerfinder.moc"
