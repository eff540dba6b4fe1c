/*
 * Tests the adding up of item totals given as text, read by the US English rules. A table row
 * lists the texts and the outcome: an exact sum in ten-thousandths, or a kind of failure with the
 * zero-based index of the entry that caused it. A row of -1 means no entry failed, as for an empty
 * sheet.
 */
#include "bidsheet/bidtotal.h"

#include <QTest>

Q_DECLARE_METATYPE(BidTotalResult::Failure)

class TestBidTotal : public QObject {
    Q_OBJECT
private slots:
    void total_data()
    {
        QTest::addColumn<QStringList>("itemTotals");
        QTest::addColumn<BidTotalResult::Failure>("failure");
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("tenThousandths");

        const auto none = BidTotalResult::Failure::None;
        const auto mismatch = BidTotalResult::Failure::NotAnAmount;
        const auto overflow = BidTotalResult::Failure::Overflow;
        QTest::newRow("empty sheet") << QStringList{} << none << -1 << qint64(0);
        // 1,250.00 + 37.50 + 0.10 is 1,287.60, or 12876000 ten-thousandths.
        QTest::newRow("symbol and grouping summed exactly")
            << QStringList{"$1,250.00", "$37.50", "$0.10"} << none << -1 << qint64(12876000);
        QTest::newRow("negative in parentheses")
            << QStringList{"$10.00", "($2.50)"} << none << -1 << qint64(75000);
        QTest::newRow("no amount stops at its row")
            << QStringList{"$1.00", "$2.00", "Roofing", "$3.00"} << mismatch << 2 << qint64(0);
        QTest::newRow("empty entry") << QStringList{"$1.00", ""} << mismatch << 1 << qint64(0);
        // Each amount fits alone, as the limit is about 922 million million. The running sum
        // passes it at index 2.
        QTest::newRow("sum overflows at its row")
            << QStringList{"$1.00", "$900,000,000,000,000.00", "$900,000,000,000,000.00"}
            << overflow << 2 << qint64(0);
    }
    void total()
    {
        QFETCH(QStringList, itemTotals);
        QFETCH(BidTotalResult::Failure, failure);
        QFETCH(int, row);
        QFETCH(qint64, tenThousandths);

        const BidTotalResult result = BidTotal(itemTotals, RegionalSettings::usEnglish());
        QCOMPARE(result.failure, failure);
        QCOMPARE(result.ok(), failure == BidTotalResult::Failure::None);
        QCOMPARE(result.row, row);
        // After a failure the total is not compared, so the zero in those rows is only a filler.
        if (result.ok())
            QCOMPARE(result.total.tenThousandths(), tenThousandths);
    }
};

QTEST_GUILESS_MAIN(TestBidTotal)
#include "test_bidtotal.moc"
