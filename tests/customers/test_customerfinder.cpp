/*
 * Checks that a finder loaded from a customer file returns the right live records for typed words,
 * that folding raw code page bytes agrees with folding the decoded text, and that the index is
 * rebuilt when the file's signs change. A typical check builds the file's bytes, loads a
 * CustomerFinder from them, calls matches() and turns the positions it returns into record
 * numbers. The refresh test keeps one finder and one open CustomerFile through several changes, so
 * its steps depend on their order.
 */
#include "findercustomers.h"

#include "base/codepage.h"
#include "base/searchfold.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// matches() answers with positions in customers(), not with record numbers. With record 4 deleted
// and not held, position 3 is record 5. The order of the positions is kept, so callers check the
// finder's order too.
QList<int> recordNumbers(const CustomerFinder &finder, const std::vector<int> &positions)
{
    QList<int> numbers;
    for (int at : positions)
        numbers << finder.customers()[std::size_t(at)].recordNumber;
    return numbers;
}

} // namespace

// Qt Test runs a slot once for every row of the slot with the same name and _data at the end, so
// the two have to be renamed together.
class TestCustomerFinder : public QObject {
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void readsLiveRecordsOnly();
    void partialLastRecordAsBrowsingReachesIt();
    void takesEveryLiveRecordOfAFullFile();
    void readFailureCarriesReason();
    void foldsStoredBytesAsTheirText_data();
    void foldsStoredBytesAsTheirText();
    void refreshReadsAgainOnlyWhenTheFileChanged();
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

    const LoadedFinder loaded;
    QVERIFY(loaded.loaded);

    QList<int> expected = records;
    // Just the expected side is sorted. The finder's answer is compared as it comes, so the right
    // records in another order than the file's fail here.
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
    // Loading must leave the browsing position at record 3, where it stood, or the next browsing
    // step would jump to another customer.
    QCOMPARE(loaded.file.nextRecordNumber(), 3);
    QCOMPARE(loaded.bytes(), finderCustomers());
}

void TestCustomerFinder::partialLastRecordAsBrowsingReachesIt()
{
    // 2.6 records: Last reaches record 3, so the finder does too; at 2.4 it
    // lies beyond every browsing button.
    for (const auto &[cut, found] : {std::pair{100, QList<int>{3}}, std::pair{60, QList<int>{}}}) {
        // With 100 bytes more, 410 / 155 = 2.65 rounds to 3 records; with 60, 370 / 155 = 2.39
        // rounds to 2. The last name lies in bytes 30 to 49 of a record, so Jones is in both files
        // and the rounding alone decides.
        const LoadedFinder loaded(finderCustomers().left(2 * 155 + cut));
        QVERIFY(loaded.loaded);
        QCOMPARE(recordNumbers(loaded.finder, loaded.finder.matches(QStringLiteral("jones"))),
                 found);
    }
}

void TestCustomerFinder::takesEveryLiveRecordOfAFullFile()
{
    // A full file is read a part at a time: live records on either side of
    // every place where it could be cut up, each found by its own name and
    // in file order, the partial last one included.
    const QList<int> live = {1,    2,    1023,  1024,  1025,  2048,  8191,  8192,
                             8193, 8194, 16384, 16385, 24577, 32765, 32766, 32767};
    QByteArray contents;
    for (int n = 1; n <= 32767; ++n) {
        // N and X close the number in: n1x is no part of N1023X, while a bare 1 would be found in
        // many records. A leading * in the ID marks the remaining records as deleted.
        const QByteArray id = QByteArray::number(n);
        contents += live.contains(n)
                        ? recordBytes({id, "", "N" + id + "X", "", "", "", "", "", "", ""})
                        : recordBytes({"*" + id, "", "Gone" + id, "", "", "", "", "", "", ""});
    }
    // The last record keeps 105 of its 155 bytes, more than half, so it still counts. Its ID and
    // last name lie in the first 50 bytes and survive the cut.
    contents.chop(50);
    const LoadedFinder loaded(contents);
    QVERIFY(loaded.loaded);
    QCOMPARE(recordNumbers(loaded.finder, loaded.finder.matches({})), live);
    for (int n : live)
        QCOMPARE(recordNumbers(loaded.finder, loaded.finder.matches(QStringLiteral("n%1x").arg(n))),
                 QList<int>{n});
    QVERIFY(loaded.finder.matches(QStringLiteral("gone")).empty());
}

void TestCustomerFinder::readFailureCarriesReason()
{
#ifndef Q_OS_LINUX
    QSKIP("a read that fails is had by swapping the open file's descriptor, as only Linux lists "
          "them");
#else
    FolderCustomerFile folder(finderCustomers());
    const QString failed = failReadsOf(folder.path);
    QVERIFY2(!failed.isEmpty(), "the customer file's descriptor was not found");
    CustomerFinder finder;
    const FileResult loaded = finder.load(folder.file());
    QVERIFY(!loaded);
    QVERIFY2(loaded.reason().contains(failed), qPrintable(loaded.reason()));
#endif
}

void TestCustomerFinder::foldsStoredBytesAsTheirText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every byte of the code page, alone, between letters and before the
    // padding, so no byte folds otherwise straight from the file.
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(byte, 2, 16, QChar(u'0'))))
            << QByteArray("Ab" + one + "Cd " + one + "  ");
    }
    QTest::newRow("a name with several accents")
        << QString::fromUtf8("ÉTÉ Roofing Ølund STRAßE Œuvre ½ … ™   ").toLatin1();
    QTest::newRow("blanks only") << QByteArray("     ");
    QTest::newRow("empty") << QByteArray();
}

void TestCustomerFinder::foldsStoredBytesAsTheirText()
{
    QFETCH(QByteArray, bytes);
    QString text = fromCodePage(bytes);
    // Trailing blanks are padding. They are dropped here before folding, and appendCodePage() has
    // to leave them out by itself. It also has to add to the text already in the target, not
    // replace it.
    while (text.endsWith(u' '))
        text.chop(1);
    QString folded = QStringLiteral("kept ");
    SearchFold::appendCodePage(folded, bytes);
    QCOMPARE(folded, QStringLiteral("kept ") + SearchFold::fold(text));
}

void TestCustomerFinder::refreshReadsAgainOnlyWhenTheFileChanged()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Customer.bid"));
    // ReadWrite does not empty the file, so the bytes replace its beginning and the rest stays:
    // 155 bytes replace record 1 alone. The time of change is read before the write and put back
    // after close(), because a write flushed later would set it anew. On the first call there is
    // no file yet and no time to restore.
    auto writeOutside = [&path](const QByteArray &bytes) {
        QFile outside(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        QVERIFY(outside.open(QIODevice::ReadWrite));
        QVERIFY(outside.write(bytes) == bytes.size());
        outside.close();
        if (modified.isValid())
            QVERIFY(outside.open(QIODevice::ReadWrite) &&
                    outside.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    writeOutside(finderCustomers());
    auto opened = CustomerFile::open(path);
    QVERIFY(opened.ok());
    CustomerFile &file = *opened.value;
    CustomerFinder finder;
    const auto found = [&finder](const char *typed) {
        return recordNumbers(finder, finder.matches(QString::fromUtf8(typed)));
    };

    QVERIFY(finder.refresh(file));
    QCOMPARE(found("jones"), QList<int>{3});

    // Bytes changed behind the program's back with the length and the time
    // of the last change kept: to the file's signs nothing changed, so the
    // index built before stands.
    writeOutside(recordBytes({"100", "Acme", "Nguyen"}));
    QVERIFY(finder.refresh(file));
    QCOMPARE(found("nguyen"), QList<int>{});

    // The program's own store is seen, whatever the clock says.
    CustomerRecord record;
    record.setField(CustomerRecord::LastName, QStringLiteral("Kowalski"));
    QVERIFY(file.WriteCustomerRecord(record, 2));
    QVERIFY(finder.refresh(file));
    QCOMPARE(found("kowalski"), QList<int>{2});
    // Nguyen was written earlier and went unseen. Finding it now shows that refresh() read the
    // whole file again, not just the record stored through the program.
    QCOMPARE(found("nguyen"), QList<int>{1});

    // A file grown from outside is seen.
    {
        QFile outside(path);
        QVERIFY(outside.open(QIODevice::Append));
        QVERIFY(outside.write(recordBytes({"600", "Late", "Okafor"})) == 155);
    }
    QVERIFY(finder.refresh(file));
    QCOMPARE(found("okafor"), QList<int>{6});

    // And a change of the same length with a new time of last change.
    writeOutside(recordBytes({"100", "Acme", "Petrov"}));
    {
        QFile outside(path);
        QVERIFY(outside.open(QIODevice::ReadWrite));
        // The time is set 60 seconds back, so a refresh that looked for later times alone would
        // miss this change. A different time has to be enough.
        QVERIFY(outside.setFileTime(QFileInfo(path).lastModified().addSecs(-60),
                                    QFileDevice::FileModificationTime));
    }
    QVERIFY(finder.refresh(file));
    QCOMPARE(found("petrov"), QList<int>{1});
}

// No window is created here, so a core application without a display will do.
QTEST_GUILESS_MAIN(TestCustomerFinder)
#include "test_customerfinder.moc"
