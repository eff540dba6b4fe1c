/*
 * Prints the estimate and the customer sheet to PDF and checks that the lines fit the paper, that
 * the text can be read back, and that the page size suits the region. The fit test hands the print
 * routines a device that measures each text on its way to the PDF. The text test prints through
 * the printer service and reads the file back with pdftotext. The region test starts a separate
 * program under changed locale variables, because only a new process takes them up cleanly, and
 * asks pdfinfo for the paper.
 */
#include "bidsheet/printedestimate.h"
#include "customers/customerprintout.h"
#include "doubles/fakeservices.h"
#include "platform/printcommand.h"
#include "platform/printing/forwardingpagedevice.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/systemprinterservice.h"
#include "support/skipwithouttool.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Passes everything to the PDF device and notes each text that reaches past
// the printable area's right edge, with the line it stands on.
class FitCheck final : public ForwardingPageDevice {
public:
    explicit FitCheck(PdfPageDevice &pdf) : ForwardingPageDevice(pdf), m_pdf(pdf) {}
    QStringList overflows;

    // The right edge is the start position plus the width the PDF device measures for this font,
    // so the check uses the same metrics as the drawing. A text is noted but still passed on: the
    // document is completed, and one run lists all the lines that are too wide.
    void drawText(double x, double y, const QString &text, const PrintFont &font) override
    {
        const double right = x + m_pdf.textWidth(text, font);
        // The small tolerance keeps a text that ends exactly on the edge from being noted through
        // floating-point rounding.
        if (right > m_pdf.pageWidth() + 1e-6)
            overflows << QStringLiteral("the line \"%1\" (%2 characters at %3 points) reaches "
                                        "%4% of the printable width")
                             .arg(text.left(30))
                             .arg(text.size())
                             .arg(font.pointSize)
                             .arg(100 * right / m_pdf.pageWidth(), 0, 'f', 0);
        ForwardingPageDevice::drawText(x, y, text, font);
    }

private:
    // Held by reference for its measurements, so the PDF device must outlive this object.
    PdfPageDevice &m_pdf;
};

// The widest estimate the program can print: the longest amounts a row can
// hold (Currency's limit, negative, in parentheses), the widest unit type, a
// long job title, the widest total line 23 shows.
EstimateDocument widestEstimate()
{
    EstimateDocument document;
    document.companyName = "Commonwealth Roofing & Restoration";
    document.companyAddress = "12345 Northwest Mountainview Drive";
    document.cityLine = "Minneapolis, MN, 55401-1234";
    document.phoneNumber = "(612) 555-0142 ext. 1234";
    const QString widest = "($922,337,203,685,477.58)";
    // The second row multiplies out exactly: 30,370,004 squared is 922,337,142,960,016. The next
    // whole number, 30,370,005, squared gives 922,337,203,700,025, which is already past the limit
    // written in the first row.
    document.rows = {
        {"-32768", "Drywall, Taping", "Per Sq Yard", widest, "1", widest},
        {"32767", "Fa\u00e7ade Repair", "Per Cabinet", "$30,370,004.00", "30,370,004.00",
         "$922,337,142,960,016.00"},
        {"1000", "Painting", "Per Each", "$20.00", "25,000", "$500,000.00"},
    };
    document.lblCompany = "Wilkinson Woodworking";
    document.lblFirst = "Maximilian Alexander";
    document.lblLast = "Montgomery-Whitfield";
    document.customerId = "-32768";
    // The literal is 99,999,999,999,999 cents; times 100 it becomes ten-thousandths, giving
    // $999,999,999,999.99. It is too large for a 32-bit integer, so the product is computed in 64
    // bits.
    document.curBidTotal = Currency::fromTenThousandths(999'999'999'999'99 * 100);
    document.printDate = QDate(2026, 9, 30);
    return document;
}

// Each field as long as the customer file holds it.
CustomerSheetTexts widestCustomer()
{
    // The number is padded with spaces to ten characters; below, the address is cut at 30
    // characters and the city at 15.
    return {"-32768    ",
            "Wilkinson Woodworking",
            "Montgomery-Whitfield",
            "Maximilian Alexander",
            "12345 Northwest Mountainview D",
            "Minneapolis Sou",
            "MN",
            "55401-1234",
            "(612) 555-0142",
            "(612) 555-0143"};
}

using Document = std::function<void(LinePrinter &)>;

// Returns the standard output, or an empty string when the program does not start, takes over a
// minute or exits with an error. The callers look for particular text in the result, so such a
// failure fails their checks too.
QString run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The dash makes pdftotext write to standard output, where run() collects it, instead of to a file
// beside the PDF.
QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

// The single PDF a print left in the Printouts folder.
QString printout(const QString &folder)
{
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // No PDF and several PDFs both give an empty path, so a file left by an earlier print is never
    // taken for the new one.
    return pdfs.size() == 1 ? folder + u'/' + pdfs.first() : QString();
}

// U+FB00 to U+FB06 are the Latin ligatures such as ff, fi and ffl as single characters. Text
// extracted with them would not be found by a search for the plain letters, as in "Office".
bool hasLigature(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06; });
}

} // namespace

class TestPrintedPdf : public QObject {
    Q_OBJECT

private slots:
    void everyLineFitsThePaper_data();
    void everyLineFitsThePaper();
    void pdfTextReadsAsPrinted();
    void noPrinterPaperFollowsTheRegion_data();
    void noPrinterPaperFollowsTheRegion();
};

void TestPrintedPdf::everyLineFitsThePaper_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QPageSize>("paper");
    // True where exactly one line is expected to run past the edge.
    QTest::addColumn<bool>("ruleTooWide");

    const Document estimate = [](LinePrinter &lines) { printEstimate(lines, widestEstimate()); };
    const Document customer = [](LinePrinter &lines) {
        printCustomerSheet(lines, "Commonwealth Roofing & Restoration", widestCustomer());
    };
    // Letter is 612 points wide and A4 about 595, so a line that fits the first can still overflow
    // the second.
    const QPageSize letter(QPageSize::Letter);
    const QPageSize a4(QPageSize::A4);
    QTest::newRow("estimate on Letter") << estimate << letter << false;
    QTest::newRow("estimate on A4") << estimate << a4 << false;
    QTest::newRow("customer sheet on Letter") << customer << letter << true;
    QTest::newRow("customer sheet on A4") << customer << a4 << true;
}

void TestPrintedPdf::everyLineFitsThePaper()
{
    QFETCH(Document, document);
    QFETCH(QPageSize, paper);
    QFETCH(bool, ruleTooWide);

    QTemporaryDir folder;
    PdfPageDevice pdf(folder.filePath("fit.pdf"), "Fit", paper);
    FitCheck check(pdf);
    const PrintOutcome begun = check.begin();
    QVERIFY2(begun.ok(), qPrintable(begun.reason()));
    {
        // The inner scope destroys the line printer before the document is ended, so it cannot
        // outlast the open document.
        LinePrinter lines(check);
        document(lines);
    }
    const PrintOutcome ended = check.end();
    QVERIFY2(ended.ok(), qPrintable(ended.reason()));

    // The customer sheet's rule of 87 tildes at 18 points is wider than the
    // paper itself in any narrow face; every other line must fit.
    if (ruleTooWide) {
        // Exactly one overflow is required first, because the expected failure set next would
        // otherwise hide a second line that is too wide. With one, the final check is reported as
        // an expected failure; with none or two, the test fails here.
        QVERIFY2(check.overflows.size() == 1, qPrintable(check.overflows.join(u'\n')));
        QEXPECT_FAIL("", qPrintable(check.overflows.first()), Continue);
    }
    QVERIFY2(check.overflows.isEmpty(), qPrintable(check.overflows.join(u'\n')));
}

void TestPrintedPdf::pdfTextReadsAsPrinted()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        TESK_SKIP_WITHOUT_TOOL("pdftotext is not installed");
    FakeServices fake;
    SystemPrinterService printers(fake.folder.path(), fake.clock, [] { return QString(); });

    // The names and the item are rich in fi and fl pairs, where a font would put ligatures.
    EstimateDocument estimate;
    estimate.companyName = "Acme Roofing";
    estimate.lblCompany = "Fine Flooring";
    estimate.rows = {{"1000", "Fireplace refit", "Per Each", "$10.00", "1", "$10.00"}};
    QVERIFY(PrintCommand(fake.dialogs, &printers, fake.folder.path())
                .print(estimatePrintout(estimate)));
    const QString estimateText = pdfText(printout(printers.printoutsFolder()));
    QVERIFY2(estimateText.contains("job specifications change."), qPrintable(estimateText));
    QVERIFY(estimateText.contains("~~~Acme Roofing"));
    QVERIFY(estimateText.contains("Fine Flooring"));
    QVERIFY(estimateText.contains("Fireplace refit"));
    QVERIFY2(!hasLigature(estimateText), qPrintable(estimateText));

    // The estimate's PDF has to go before the next print: with two files in the folder, printout()
    // would return an empty path.
    QDir(printers.printoutsFolder()).removeRecursively();
    CustomerSheetTexts customer;
    customer.company = "Acme Roofing";
    customer.address = "5 Fifth Floor, Office";
    PrintCommand(fake.dialogs, &printers, fake.folder.path())
        .print(customerPrintout("Affleck Builders", customer));
    const QString customerText = pdfText(printout(printers.printoutsFolder()));
    QVERIFY2(customerText.contains("Acme Roofing"), qPrintable(customerText));
    QVERIFY(customerText.contains("5 Fifth Floor, Office"));
    QVERIFY(customerText.contains("Affleck Builders"));
    QVERIFY2(!hasLigature(customerText), qPrintable(customerText));
}

void TestPrintedPdf::noPrinterPaperFollowsTheRegion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("United States") << "en_US.UTF-8"
                                   << "letter";
    QTest::newRow("United States, Spanish") << "es_US.UTF-8"
                                            << "letter";
    QTest::newRow("United Kingdom") << "en_GB.UTF-8"
                                    << "A4";
    QTest::newRow("Germany") << "de_DE.UTF-8"
                             << "A4";
    // The prefix marks a row that sets the measurement category alone, over a German LANG: the
    // paper must follow the measurement setting, not the language.
    QTest::newRow("measures only from the US") << "LC_MEASUREMENT=en_US.UTF-8"
                                               << "letter";
}

// The program's no-printer road under the given regional settings: both
// print-outs land on the paper of the region.
void TestPrintedPdf::noPrinterPaperFollowsTheRegion()
{
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        TESK_SKIP_WITHOUT_TOOL("pdfinfo is not installed");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides both LANG and the single categories, so an inherited value would defeat
    // every row. LC_MEASUREMENT in turn overrides LANG, which is why it is removed below when a
    // row sets LANG alone.
    environment.remove("LC_ALL");
    if (locale.startsWith("LC_MEASUREMENT=")) {
        environment.insert("LANG", "de_DE.UTF-8");
        environment.insert("LC_MEASUREMENT", locale.section(u'=', 1));
    } else {
        environment.insert("LANG", locale);
        environment.remove("LC_MEASUREMENT");
    }
    QTemporaryDir out;
    const QString folder = out.filePath("shots");
    QProcess snapshot;
    snapshot.setProcessEnvironment(environment);
    snapshot.start(QStringLiteral(TESK_SNAPSHOT), {folder});
    QVERIFY(snapshot.waitForFinished(60000));
    QCOMPARE(snapshot.exitCode(), 0);

    const QStringList pdfs = QDir(folder + "/Printouts").entryList({"*.pdf"}, QDir::Files);
    // Without this count, an empty folder would pass, since the loop would compare nothing.
    QCOMPARE(pdfs.size(), 2);
    for (const QString &pdf : pdfs) {
        const QString info = run("pdfinfo", {folder + "/Printouts/" + pdf});
        // From a line such as "Page size: 612 x 792 pts (letter)" this captures "letter". If
        // pdfinfo fails or names no paper, the capture is empty and the comparison fails.
        const QRegularExpression size("Page size: +[0-9. x]+pts \\((\\w+)\\)");
        QCOMPARE(size.match(info).captured(1), paper);
    }
}

QTEST_MAIN(TestPrintedPdf)
#include "test_printedpdf.moc"
