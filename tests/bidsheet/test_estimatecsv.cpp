/*
 * Tests the CSV text made from an estimate and its export to a file. One sheet is built under
 * given regional settings and turned into bytes, which are compared whole with the expected text.
 * The export test then requires the file to hold the same bytes that estimateCsv returns, so the
 * format itself is checked in one place.
 */
#include "base/conversions.h"
#include "bidsheet/estimatecsv.h"
#include "support/estimaterows.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

// Lets the settings travel through a test data column, from addColumn to QFETCH.
Q_DECLARE_METATYPE(RegionalSettings)

namespace {

// The sheet as the worksheet fills it under those settings: amounts in the
// currency form (two decimals shown, which is what the sheet holds), units
// as plain numbers.
EstimateSheet sheetIn(const RegionalSettings &regional)
{
    // Amounts are given in ten-thousandths. 12345 is 1.2345, and two decimals leave 1.23, which is
    // the cost the expected CSV shows.
    const auto amount = [&regional](qint64 tenThousandths) {
        return CurrencyText(Currency::fromTenThousandths(tenThousandths), regional);
    };
    const auto plain = [&regional](qint64 tenThousandths) {
        return PlainText(Currency::fromTenThousandths(tenThousandths), regional);
    };
    // The total is the sum of the two item totals, 1234.50 and 2.50. The CSV writes it as 1237,
    // without trailing zeros.
    EstimateSheet sheet{QStringLiteral("Jo"),
                        QStringLiteral("Smith"),
                        QStringLiteral("Acme, Inc"),
                        QStringLiteral("March,05 2024"),
                        {},
                        Currency::fromTenThousandths(12345000 + 25000)};
    sheet.rows.append(pricedRow({QStringLiteral("1000"), QStringLiteral("Painting"),
                                 QStringLiteral("Sq. Ft."), amount(12345), plain(10000000),
                                 amount(12345000)},
                                regional));
    // Holds a semicolon and quotation marks, so the field needs quoting under either separator.
    sheet.rows.append(pricedRow({QStringLiteral("1100"), QStringLiteral("Trim; \"fancy\""),
                                 QStringLiteral("Each"), amount(10000), plain(25000),
                                 amount(25000)},
                                regional));
    return sheet;
}

} // namespace

class TestEstimateCsv : public QObject {
    Q_OBJECT
private slots:
    void writesPlainNumbers_data();
    void writesPlainNumbers();
    void exportFailureNamesTheFile();
};

void TestEstimateCsv::writesPlainNumbers_data()
{
    QTest::addColumn<RegionalSettings>("regional");
    QTest::addColumn<QByteArray>("csv");
    // The text begins with the UTF-8 byte order mark. Fields with a comma are quoted here because
    // the comma separates fields, and quotation marks inside a field are doubled.
    QTest::newRow("US English: points and commas")
        << RegionalSettings::usEnglish()
        << QByteArray("\xEF\xBB\xBF"
                      "First Name,Last Name,Company,Date\r\n"
                      "Jo,Smith,\"Acme, Inc\",\"March,05 2024\"\r\n"
                      "Code,Job,Unit Type,Cost per Unit,Units,Item Total\r\n"
                      "1000,Painting,Sq. Ft.,1.23,1000,1234.5\r\n"
                      "1100,\"Trim; \"\"fancy\"\"\",Each,1,2.5,2.5\r\n"
                      "Total,,,,,1237\r\n");
    // With the semicolon as separator, "Acme, Inc" and the date need no quotes, while the decimal
    // comma can stand in a bare number such as 1234,5.
    QTest::newRow("German: commas and semicolons")
        << RegionalSettings::fromLocale(QLocale(QStringLiteral("de_DE")))
        << QByteArray("\xEF\xBB\xBF"
                      "First Name;Last Name;Company;Date\r\n"
                      "Jo;Smith;Acme, Inc;March,05 2024\r\n"
                      "Code;Job;Unit Type;Cost per Unit;Units;Item Total\r\n"
                      "1000;Painting;Sq. Ft.;1,23;1000;1234,5\r\n"
                      "1100;\"Trim; \"\"fancy\"\"\";Each;1;2,5;2,5\r\n"
                      "Total;;;;;1237\r\n");
}

void TestEstimateCsv::writesPlainNumbers()
{
    QFETCH(RegionalSettings, regional);
    QFETCH(QByteArray, csv);
    QCOMPARE(estimateCsv(sheetIn(regional), regional), csv);
}

// The folder "missing" is not there, so the file cannot be created, and the result must carry the
// full path asked for. The second export shows that the same sheet does succeed in a folder that
// exists.
void TestEstimateCsv::exportFailureNamesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/Estimate.csv"));
    const RegionalSettings regional = RegionalSettings::usEnglish();
    const FileResult result = exportEstimate(sheetIn(regional), regional, path);
    QVERIFY(!result.ok());
    QCOMPARE(result.path(), path);
    const QString written = dir.filePath(QStringLiteral("Estimate.csv"));
    QVERIFY(exportEstimate(sheetIn(regional), regional, written).ok());
    QCOMPARE(readFileBytes(written), estimateCsv(sheetIn(regional), regional));
}

QTEST_GUILESS_MAIN(TestEstimateCsv)
#include "test_estimatecsv.moc"
