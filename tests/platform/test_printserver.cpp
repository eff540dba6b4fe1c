/*
 * Sends documents down the whole print path, from prompts answered by fake dialogs to the PDF that
 * a queue writes, and reads the text back with pdftotext. Each printing test lists the folder's
 * PDFs before it prints, so a new name afterwards marks the job's own output. The failure test
 * breaks the queue with command line tools, prints, mends it and only then checks the outcome.
 * Both tests use the same queue, so it has to be left working.
 */
#include "bidsheet/printedestimate.h"
#include "customers/customerprintout.h"
#include "doubles/fakeservices.h"
#include "platform/printcommand.h"
#include "platform/printing/systemprinterservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

// Prints through a real CUPS server that tools/print-server-road.sh starts
// for the run: CUPS_SERVER names it, TESK_PRINT_QUEUE its cups-pdf queue
// (the server's default) and TESK_PRINT_OUT the folder the queue writes to.

namespace {

QString queue()
{
    return qEnvironmentVariable("TESK_PRINT_QUEUE");
}

// Newest first by file time. The failure test compares two of these lists whole, order included.
QStringList printedPdfs()
{
    return QDir(qEnvironmentVariable("TESK_PRINT_OUT"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

// The PDF the queue writes for a job, once it has written it whole.
QString nextPdf(const QStringList &before)
{
    QElapsedTimer waited;
    waited.start();
    // The limit is checked only between rounds, and one pdftotext run may take up to 30 seconds
    // more, so the wait can outlast a minute.
    while (waited.elapsed() < 60000) {
        for (const QString &name : printedPdfs()) {
            if (before.contains(name))
                continue;
            const QString path = QDir(qEnvironmentVariable("TESK_PRINT_OUT")).filePath(name);
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            // A file that pdftotext cannot read yet, such as one half written, is tried again in
            // the next round.
            if (text.waitForFinished(30000) && text.exitCode() == 0)
                return QString::fromUtf8(text.readAllStandardOutput());
        }
        QTest::qWait(200);
    }
    // Empty after the timeout, so the callers' contains() checks fail.
    return {};
}

// QProcess::execute gives -2 when the command cannot start and -1 when it crashes; both count as
// failure, as does a non-zero exit code.
bool queueCommand(const QString &command, const QStringList &arguments)
{
    return QProcess::execute(command, arguments) == 0;
}

// Rows are numbered from 1000 up: 3 rows give 1000 to 1002, and 1,000 rows end at 1999, which the
// first test looks for to know that the last row was printed.
EstimateDocument estimate(int rows)
{
    EstimateDocument document;
    document.companyName = "Acme Roofing";
    document.lblCompany = "Fine Flooring";
    document.printDate = QDate(2026, 12, 22);
    for (int i = 0; i < rows; ++i)
        document.rows.append(
            {QString::number(1000 + i), "Fireplace refit", "Per Each", "$10.00", "1", "$10.00"});
    return document;
}

} // namespace

class TestPrintServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printoutsReachTheQueue();
    void failingQueueIsNotPrinted_data();
    void failingQueueIsNotPrinted();
};

void TestPrintServer::initTestCase()
{
    // A skip in initTestCase skips the other tests too.
    if (queue().isEmpty())
        QSKIP("no print server: tools/print-server-road.sh runs this with one");
    QCOMPARE(SystemPrinterService::systemDefaultPrinter(), queue());
}

void TestPrintServer::printoutsReachTheQueue()
{
    FakeServices fake;
    SystemPrinterService printers(fake.folder.path(), fake.clock);

    QStringList before = printedPdfs();
    QElapsedTimer sent;
    sent.start();
    QVERIFY(PrintCommand(fake.dialogs, &printers, fake.folder.path())
                .print(estimatePrintout(estimate(1000))));
    // From the answer to the fourth prompt to the job accepted by the server.
    qInfo("a 1,000-row estimate reached the print server in %lld ms", sent.elapsed());
    QCOMPARE(fake.dialogs.shown.size(), 1);
    QCOMPARE(fake.dialogs.shown[0].kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(fake.dialogs.shown[0].text, QString("File Sent to Printer."));
    const QString text = nextPdf(before);
    QVERIFY2(text.contains("job specifications change."), qPrintable(text.left(2000)));
    QVERIFY(text.contains("~~~Acme Roofing"));
    QVERIFY(text.contains("1999"));
    QVERIFY(!QFileInfo::exists(printers.printoutsFolder()));

    // Listed again so that the estimate's PDF counts as old and is not taken for the customer
    // sheet.
    before = printedPdfs();
    fake.dialogs.clearShown();
    CustomerSheetTexts customer;
    customer.company = "Acme Roofing";
    PrintCommand(fake.dialogs, &printers, fake.folder.path())
        .print(customerPrintout("Affleck Builders", customer));
    QCOMPARE(fake.dialogs.shown.last().text, QString("File sent to Printer"));
    const QString sheet = nextPdf(before);
    QVERIFY2(sheet.contains("Acme Roofing"), qPrintable(sheet));
    QVERIFY(sheet.contains("Additional Notes:"));
}

// cupsdisable stops a queue from printing though it still takes jobs; cupsreject makes it refuse
// new ones. The reason column is the end of the warning, after the printer's name.
void TestPrintServer::failingQueueIsNotPrinted_data()
{
    QTest::addColumn<QString>("breakWith");
    QTest::addColumn<QString>("mendWith");
    QTest::addColumn<QString>("reason");

    QTest::newRow("queue stopped") << "cupsdisable"
                                   << "cupsenable"
                                   << "is stopped.\nThe print system says: Paper jam";
    QTest::newRow("queue rejecting jobs") << "cupsreject"
                                          << "cupsaccept"
                                          << "does not accept jobs now.\nThe print system "
                                             "says: Paper jam";
}

void TestPrintServer::failingQueueIsNotPrinted()
{
    QFETCH(QString, breakWith);
    QFETCH(QString, mendWith);
    QFETCH(QString, reason);

    QVERIFY(queueCommand(breakWith, {"-r", "Paper jam", queue()}));
    FakeServices fake;
    SystemPrinterService printers(fake.folder.path(), fake.clock);
    const QStringList before = printedPdfs();
    const bool sent = PrintCommand(fake.dialogs, &printers, fake.folder.path())
                          .print(estimatePrintout(estimate(3)));
    // Mended before the result is checked: a failed QVERIFY returns at once and would leave the
    // queue broken for the next row.
    QVERIFY(queueCommand(mendWith, {queue()}));

    QVERIFY(!sent);
    QCOMPARE(fake.dialogs.shown.size(), 1);
    QCOMPARE(fake.dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(fake.dialogs.shown[0].text,
             "The document was not printed.\nThe printer \"" + queue() + "\" " + reason);
    // No job waits in the queue to come out later.
    QProcess jobs;
    jobs.start("lpstat", {"-o", queue()});
    QVERIFY(jobs.waitForFinished(10000));
    // lpstat -o prints nothing when the queue holds no jobs.
    QCOMPARE(jobs.readAllStandardOutput(), QByteArray());
    QCOMPARE(printedPdfs(), before);
}

QTEST_MAIN(TestPrintServer)
#include "test_printserver.moc"
