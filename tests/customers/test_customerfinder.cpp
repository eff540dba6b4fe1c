#include "customerbytes.h"
#include "customers/customerfinder.h"

#include <QBuffer>
#include <QtTest>

namespace {

QByteArray latin(const char *utf8)
{
    return QString::fromUtf8(utf8).toLatin1();
}

// Five customers, record 4 deleted; names in Windows-1252.
QByteArray customers()
{
    return recordBytes({"100", "Acme Builders", "Smith", "Anna", "12 Main St", "Springfield", "IL",
                        "62701", "(217) 555-0100", "(217) 555-0101"}) +
           recordBytes({"200", latin("Café Ølund"), latin("Müller"), latin("Zoë"), "4 Elm Rd",
                        "Boston", "MA", "02108", "(617) 555-0200", ""}) +
           recordBytes({"300", "Brick & Co", "Jones", "Bob", "9 Oak Ave", "Springfield", "MA",
                        "01101", "(413) 555-0300", ""}) +
           recordBytes(
               {"*400", "Acme Roofing", "Deleted", "Dora", "", "Springfield", "IL", "", "", ""}) +
           recordBytes(
               {"500", latin("STRAßE GmbH"), "Smithers", "Al", "", "Salem", "OR", "", "", ""});
}

// A device whose every read fails, as a failing disk would.
class FailingBuffer : public QBuffer {
protected:
    qint64 readData(char *, qint64) override
    {
        setErrorString(QStringLiteral("the disk did not answer"));
        return -1;
    }
};

QList<int> recordNumbers(const CustomerFinder &finder, const std::vector<int> &positions)
{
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
    QTest::newRow("every word must be found") << "springfield jones" << QList<int>{3};
    QTest::newRow("words in any order and field") << "bob 9 oak" << QList<int>{3};
    QTest::newRow("a word not found anywhere") << "springfield nobody" << QList<int>{};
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
    QTest::newRow("a word does not run across two fields") << "smithanna" << QList<int>{};
    QTest::newRow("padding is no part of a word") << "builders " << QList<int>{1};
}

void TestCustomerFinder::matches()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, records);

    QByteArray bytes = customers();
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    CustomerFile file(buffer);
    CustomerFinder finder;
    QVERIFY(finder.load(file));

    QList<int> expected = records;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(recordNumbers(finder, finder.matches(typed)), expected);
}

void TestCustomerFinder::readsLiveRecordsOnly()
{
    QByteArray bytes = customers();
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    CustomerFile file(buffer);
    file.setNextRecordNumber(3);
    CustomerFinder finder;
    QVERIFY(finder.load(file));

    QCOMPARE(recordNumbers(finder, finder.matches({})), (QList<int>{1, 2, 3, 5}));
    // The record is held as read, padding included, for the form to show.
    QCOMPARE(finder.customers()[1].record.toBytes(), bytes.mid(155, 155));
    QCOMPARE(file.nextRecordNumber(), 3);
    QCOMPARE(bytes, customers());
}

void TestCustomerFinder::partialLastRecordAsBrowsingReachesIt()
{
    // 2.6 records: Last reaches record 3, so the finder does too; at 2.4 it
    // lies beyond every browsing button.
    for (const auto &[cut, found] : {std::pair{100, QList<int>{3}}, std::pair{60, QList<int>{}}}) {
        QByteArray bytes = customers().left(2 * 155 + cut);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        CustomerFile file(buffer);
        CustomerFinder finder;
        QVERIFY(finder.load(file));
        QCOMPARE(recordNumbers(finder, finder.matches(QStringLiteral("jones"))), found);
    }
}

void TestCustomerFinder::readFailureCarriesReason()
{
    FailingBuffer buffer;
    buffer.setData(customers());
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    CustomerFile file(buffer);
    CustomerFinder finder;
    const CustomerFileResult loaded = finder.load(file);
    QVERIFY(!loaded);
    QVERIFY2(loaded.reason.contains(QStringLiteral("did not answer")), qPrintable(loaded.reason));
}

QTEST_GUILESS_MAIN(TestCustomerFinder)
#include "test_customerfinder.moc"
