#include "bidsheet/printedestimate.h"
#include "customers/customerprintout.h"
#include "doubles/fakeservices.h"
#include "platform/formlook.h"
#include "platform/printcommand.h"
#include "platform/printing/systemprinterservice.h"
#include "platform/programstyle.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

// The sample the snapshot tool prints: one priced item for a customer on file.
EstimateDocument sampleEstimate()
{
    EstimateDocument document;
    document.companyName = QStringLiteral("Sample Contracting");
    document.companyAddress = QStringLiteral("1 Trade Way");
    document.cityLine = QStringLiteral("Springfield, IL, 62701");
    document.phoneNumber = QStringLiteral("(217) 555-0100");
    document.rows = {{QStringLiteral("3"), QStringLiteral("Roofing"), QStringLiteral("Per Each"),
                      QStringLiteral("$0.10"), QStringLiteral("1"), QStringLiteral("$0.10")}};
    document.lblCompany = QStringLiteral("Acme Builders");
    document.lblFirst = QStringLiteral("Anna");
    document.lblLast = QStringLiteral("Smith");
    document.customerId = QStringLiteral("100");
    document.curBidTotal = Currency::fromTenThousandths(1000);
    document.printDate = QDate(2026, 12, 1);
    return document;
}

CustomerSheetTexts sampleCustomer()
{
    return {QStringLiteral("100"),
            QStringLiteral("Acme Builders"),
            QStringLiteral("Smith"),
            QStringLiteral("Anna"),
            QStringLiteral("12 Main St"),
            QStringLiteral("Springfield"),
            QStringLiteral("IL"),
            QStringLiteral("62701"),
            QStringLiteral("(217) 555-0101"),
            QStringLiteral("(217) 555-0102")};
}

using MakePrintout = std::function<Printout()>;

// The faces a PDF embeds, as its font dictionaries name them, without the
// subset tag (ABCDEF+). Qt writes those dictionaries as plain objects; only
// the page contents and the font programs are compressed.
QStringList embeddedFaces(const QByteArray &pdf)
{
    static const QRegularExpression baseFont(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/\\[\\]<>()]+)"));
    QStringList faces;
    auto matches = baseFont.globalMatch(QString::fromLatin1(pdf));
    while (matches.hasNext()) {
        const QString face = matches.next().captured(1);
        if (!faces.contains(face))
            faces << face;
    }
    faces.sort();
    return faces;
}

} // namespace

// Each print-out, written to PDF where there is no printer, embeds the narrow faces the
// program carries in the styles it prints in, and no face the system picks in their place.
class TestPrintedFaces : public QObject {
    Q_OBJECT

private slots:
    // The faces are registered as at the program's start.
    void initTestCase() { applyProgramLook(); }
    void embedsTheCarriedFaces_data();
    void embedsTheCarriedFaces();
    void leavesThePlatformVariableAsItWas();
};

void TestPrintedFaces::embedsTheCarriedFaces_data()
{
    QTest::addColumn<MakePrintout>("printout");
    QTest::addColumn<QStringList>("faces");

    // Both print in bold, upright and italic: the estimate starts upright, the customer
    // sheet italic.
    const QStringList narrowBold{QStringLiteral("LiberationSansNarrow-Bold"),
                                 QStringLiteral("LiberationSansNarrow-BoldItalic")};
    QTest::newRow("estimate") << MakePrintout([] { return estimatePrintout(sampleEstimate()); })
                              << narrowBold;
    QTest::newRow("customer sheet") << MakePrintout([] {
        return customerPrintout(QStringLiteral("Sample Contracting"), sampleCustomer());
    }) << narrowBold;
}

void TestPrintedFaces::embedsTheCarriedFaces()
{
    QFETCH(MakePrintout, printout);
    QFETCH(QStringList, faces);

    FakeServices fake;
    SystemPrinterService printers(fake.folder.path(), fake.clock, [] { return QString(); });
    QVERIFY(PrintCommand(fake.dialogs, &printers, fake.folder.path()).print(printout()));
    const QDir printouts(printers.printoutsFolder());
    const QStringList pdfs = printouts.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);
    const QByteArray bytes = readFileBytes(printouts.filePath(pdfs.first()));
    QVERIFY2(bytes.startsWith("%PDF-"), bytes.left(16).constData());

    const QStringList embedded = embeddedFaces(bytes);
    qInfo("%s embeds %s", QTest::currentDataTag(), qPrintable(embedded.join(u", ")));
    for (const QString &face : embedded)
        QVERIFY2(face.startsWith(QStringLiteral("LiberationSansNarrow")), qPrintable(face));
    // Each style is a face of its own: a print-out that embeds one style for two prints
    // every line in that one.
    QCOMPARE(embedded, faces);
}

// The value QT_QPA_PLATFORM had before the application object was made.
QString &platformVariableAtStart()
{
    static QString value;
    return value;
}

// A program started from this one (the launcher's) picks its own font engine.
void TestPrintedFaces::leavesThePlatformVariableAsItWas()
{
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), platformVariableAtStart());
}

// The application object is made as the program makes it, with the font engine it picks
// (under Wine, the test command's QT_QPA_PLATFORM does not reach a Windows program).
int main(int argc, char *argv[])
{
    platformVariableAtStart() = qEnvironmentVariable("QT_QPA_PLATFORM");
    chooseFontEngine();
    QApplication app(argc, argv);
    keepFontEngineChoiceInside();
    TestPrintedFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_printedfaces.moc"
