/*
 * Checks the table model behind the estimate: how item texts add up to an exact total, which
 * appends and removals are refused, and how single-column models stay in step with it. Rows go in
 * as texts through appendRow or replaceRows, and total() answers with a sum or with the failure
 * and the row that caused it. The removal and clearing tests read the total again after a change,
 * because amounts left out of step with their rows would show up there as a wrong sum.
 */
#include "bidsheet/estimatecolumn.h"
#include "bidsheet/estimatetable.h"

#include "bidsheetfixtures.h"

#include "base/conversions.h"
#include "support/estimaterows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// QFETCH and addColumn pass values through QVariant, so the enum has to be known to the meta-type
// system before the tests below use it as a column.
Q_DECLARE_METATYPE(BidTotalResult::Failure)

namespace {

// Only the code and the total vary. The total is a free text, not worked out from price and count,
// so a test can put "Roofing" or an empty string there.
EstimateRow itemRow(int code, const QString &total)
{
    const QString text = QString::number(code);
    return pricedRow({text, "Job " + text, "Each", "$1.00", "1", total});
}

// Reads through index() and data() as a view would, so a removal is judged by what the model
// reports and not by its stored list.
QStringList codes(const EstimateTable &table)
{
    QStringList result;
    for (int row = 0; row < table.rowCount(); ++row)
        result << table.index(row, EstimateTable::Code).data().toString();
    return result;
}

} // namespace

class TestEstimateTable : public QObject {
    Q_OBJECT
private slots:
    // The row column is the zero-based position of the entry that stopped the sum, or -1 when
    // nothing did. Amounts are whole ten-thousandths: $1,287.60 is 12876000.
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
        QTest::newRow("symbol and grouping summed exactly")
            << QStringList{"$1,250.00", "$37.50", "$0.10"} << none << -1 << qint64(12876000);
        QTest::newRow("negative in parentheses")
            << QStringList{"$10.00", "($2.50)"} << none << -1 << qint64(75000);
        // The bad entry lies between good ones: the answer must name row 2 although a valid $3.00
        // follows it.
        QTest::newRow("no amount stops at its row")
            << QStringList{"$1.00", "$2.00", "Roofing", "$3.00"} << mismatch << 2 << qint64(0);
        QTest::newRow("empty entry") << QStringList{"$1.00", ""} << mismatch << 1 << qint64(0);
        // A qint64 of ten-thousandths ends near $922 trillion. One entry of $900 trillion still
        // fits; adding the second would make about $1,800 trillion, so the failure belongs to row
        // 2 and not to row 1.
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

        // The rows share the code 1000, so this also shows that duplicate codes are accepted.
        // Appending succeeds even for a text that is no amount; only total() reports it.
        EstimateTable table;
        for (const QString &text : itemTotals)
            QVERIFY(table.appendRow(itemRow(1000, text)));
        const BidTotalResult result = table.total();
        QCOMPARE(result.failure, failure);
        QCOMPARE(result.ok(), failure == BidTotalResult::Failure::None);
        QCOMPARE(result.row, row);
        if (result.ok())
            QCOMPARE(result.total.tenThousandths(), tenThousandths);
        // The texts stay exactly as they came.
        for (qsizetype i = 0; i < itemTotals.size(); ++i)
            QCOMPARE(table.rows().at(i).total, itemTotals.at(i));
    }

    void columns()
    {
        EstimateTable table;
        for (const EstimateRow &row : threeFixtureRows())
            QVERIFY(table.appendRow(row));
        QCOMPARE(table.rows(), threeFixtureRows());
        QCOMPARE(table.columnCount(), 6);
        for (int row = 0; row < 3; ++row) {
            QStringList texts;
            for (int column = 0; column < table.columnCount(); ++column)
                texts << table.index(row, column).data().toString();
            QCOMPARE(texts, threeFixtureRows().at(row).texts());
        }
        // The model offers no value for editing, which is a different answer from an empty text.
        QVERIFY(!table.index(0, EstimateTable::Total).data(Qt::EditRole).isValid());
    }

    // Each removal keeps the amounts beside their own texts: the total of
    // what is left is the sum of the rows left.
    void removeRows_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("codesLeft");
        QTest::addColumn<QString>("totalLeft");
        QTest::newRow("first row")
            << 0 << 1 << true << QStringList{"1001", "1002", "1003"} << "$14.00";
        QTest::newRow("middle row")
            << 2 << 1 << true << QStringList{"1000", "1001", "1003"} << "$11.00";
        QTest::newRow("last row") << 3 << 1 << true << QStringList{"1000", "1001", "1002"}
                                  << "$7.00";
        QTest::newRow("two rows") << 1 << 2 << true << QStringList{"1000", "1003"} << "$9.00";
        // Rows 3 and 4 are asked for but only row 3 exists. The request is refused as a whole, so
        // row 3 stays too.
        QTest::newRow("past the end")
            << 3 << 2 << false << QStringList{"1000", "1001", "1002", "1003"} << "$15.00";
        QTest::newRow("negative position")
            << -1 << 1 << false << QStringList{"1000", "1001", "1002", "1003"} << "$15.00";
    }
    void removeRows()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(bool, removed);
        QFETCH(QStringList, codesLeft);
        QFETCH(QString, totalLeft);
        EstimateTable table;
        // The totals are $1, $2, $4 and $8. Each set of remaining rows has a sum of its own, so
        // $11.00 can only mean that the $4 row went.
        for (int i = 0; i < 4; ++i)
            table.appendRow(itemRow(1000 + i, QString("$%1.00").arg(1 << i)));

        QCOMPARE(table.removeRows(first, count), removed);
        QCOMPARE(codes(table), codesLeft);
        const BidTotalResult total = table.total();
        QVERIFY(total.ok());
        QCOMPARE(total.total, *ParseCurrency(totalLeft, RegionalSettings::usEnglish()));
    }

    // A column list follows the table through every change, and both keep
    // the rules every item view relies on.
    void columnFollowsTheTable()
    {
        // Both columns are attached while the table is still empty, so what they show later must
        // have come through the table's change signals. The testers come next, before the first
        // change, and check each model's signals and indexes from then on.
        EstimateTable table;
        EstimateColumn job(&table, EstimateTable::Job);
        EstimateColumn total(&table, EstimateTable::Total);
        QAbstractItemModelTester tableRules(&table,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester jobRules(&job,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto texts = [](const EstimateColumn &column) {
            QStringList result;
            for (int row = 0; row < column.rowCount(); ++row)
                result << column.index(row).data().toString();
            return result;
        };

        for (int i = 0; i < 3; ++i)
            table.appendRow(itemRow(1000 + i, QString("$%1.00").arg(i + 1)));
        QCOMPARE(texts(job), QStringList({"Job 1000", "Job 1001", "Job 1002"}));
        QCOMPARE(texts(total), QStringList({"$1.00", "$2.00", "$3.00"}));

        // Persistent, unlike a plain index, so the model must update it when rows move: removing
        // row 0 takes it from 2 to 1, and clearing makes it invalid.
        QPersistentModelIndex last = job.index(2);
        table.removeRow(0);
        QCOMPARE(texts(job), QStringList({"Job 1001", "Job 1002"}));
        QCOMPARE(texts(total), QStringList({"$2.00", "$3.00"}));
        // What a view had selected moves up with its row.
        QCOMPARE(last.row(), 1);

        table.clear();
        QCOMPARE(job.rowCount(), 0);
        QVERIFY(!last.isValid());
        table.appendRow(itemRow(1005, "$5.00"));
        QCOMPARE(texts(total), QStringList({"$5.00"}));
    }

    void clearAndFull()
    {
        EstimateTable table;
        for (int i = 0; i < EstimateTable::MaxRows; ++i)
            QVERIFY(table.appendRow(itemRow(i, "$1.00")));
        // The spy starts after the table is full, so a refused append must leave it at zero: no
        // view may be told of a row that was not added.
        QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
        QVERIFY(!table.appendRow(itemRow(0, "$1.00")));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(table.total().total, Currency::fromWhole(EstimateTable::MaxRows));

        // One row more than fits, with a text that is no amount at row 1. replaceRows keeps the
        // first MaxRows rows and drops the last.
        QList<EstimateRow> saved;
        for (int i = 0; i <= EstimateTable::MaxRows; ++i)
            saved << itemRow(i, i == 1 ? "typed" : "$2.00");
        table.replaceRows(saved);
        QCOMPARE(table.rowCount(), EstimateTable::MaxRows);
        QCOMPARE(table.rows().last(), saved.at(EstimateTable::MaxRows - 1));
        // The amounts come with the rows: the sum stops at the one that has none.
        QCOMPARE(table.total().row, 1);

        table.clear();
        QCOMPARE(table.rowCount(), 0);
        QVERIFY(table.rows().isEmpty());
        QCOMPARE(table.total().total, Currency());
        // The table takes rows again after clear(), and the sum is $2.50 alone: nothing of the old
        // amounts is left in it.
        QVERIFY(table.appendRow(itemRow(7, "$2.50")));
        QCOMPARE(table.total().total, *ParseCurrency("$2.50", RegionalSettings::usEnglish()));
    }
};

// Models need no screen, so the test runs on a core application without GUI. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEstimateTable)
#include "test_estimatetable.moc"
