#include "doubles/fakeservices.h"
#include "platform/printcommand.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/printdocument.h"
#include "platform/printing/systemprinterservice.h"
#include "support/filesizelimit.h"
#include "support/skipwithouttool.h"

#include <cerrno>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The print as a window runs it: through the command that shows the
// progress and tells the outcome.
bool printWith(PrinterService *printers, Dialogs &dialogs, const QString &kind,
               const PrinterService::Document &document, const PrintMessages &messages)
{
    return PrintCommand(dialogs, printers, {}).print({kind, document, messages});
}
const auto noPrinter = [] { return QString(); };

// Counts the open descriptors of this process through Linux's /proc. Reading the folder can itself
// take a descriptor, the same in both calls, so it is the difference between two counts that means
// something.
int openFiles()
{
    return int(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size());
}

// Presses Cancel in the progress box as soon as it is up.
void cancelProgressWhenShown(bool &shown)
{
    // A single shot that arms itself again every 20 ms until it finds a visible progress box. It
    // holds shown by reference, so that variable must outlive the wait.
    QTimer::singleShot(20, qApp, [&shown] {
        const auto boxes = QApplication::topLevelWidgets();
        for (QWidget *widget : boxes) {
            auto *box = qobject_cast<QProgressDialog *>(widget);
            if (box && box->isVisible()) {
                shown = true;
                box->cancel();
                return;
            }
        }
        cancelProgressWhenShown(shown);
    });
}

// Enough text that the PDF runs to several pages and tens of kilobytes.
void longDocument(LinePrinter &lines)
{
    // The amounts change from row to row: row 1 reads "Row 1 costs $7919.31" and row 2 "Row 2
    // costs $15838.62".
    for (int i = 0; i < 2000; ++i)
        lines.printLine({PrintItem::textItem(
            QString("Row %1 costs $%2.%3").arg(i).arg(i * 7919 % 100003).arg(i * 31 % 100))});
}

QString pdfText(const QString &path)
{
    QProcess process;
    // The dash sends the text to standard output, and -layout keeps columns side by side. A
    // timeout or a failing exit code gives an empty text, which then fails the caller's searches.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class TestSystemPrinterService : public QObject {
    Q_OBJECT

private slots:
    // First: it needs the print system's library not loaded yet.
    void printRightAfterPrepareGoesAsWithout();
    void withoutPrinterWritesAPdfIntoPrintouts();
    void pdfHoldsThePrintedLines();
    void documentsOfTheSameSecondKeepApart();
    void abandonedDocumentLeavesNoFile();
    void pdfOnAFullDiskIsWholeOrNotThere_data();
    void pdfOnAFullDiskIsWholeOrNotThere();
    void folderThatCannotBeMadeIsAReason();
    void linksInPrintoutsAreNeverWrittenThrough_data();
    void linksInPrintoutsAreNeverWrittenThrough();
    void printerThatCannotStartIsAReason();
    void previewLaysOutTheDocumentAndOffersAPdf();
    void cancelledPrintLeavesNoFile();
    void previewCancelledWhileFillingCloses();
};

// The print system's library may still be loading on another thread when
// the print asks for it: the print waits for it and gets the same answers.
void TestSystemPrinterService::printRightAfterPrepareGoesAsWithout()
{
    FakeServices fake;
    QString silence = QStringLiteral("not asked");
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter, [&silence] {
        silence = SystemPrinterService::systemPrintServerSilence();
        return silence;
    });
    service.prepare();
    service.prepare();
    auto started = service.startDocument("Estimate");
    QCOMPARE(silence, SystemPrinterService::systemPrintServerSilence());
    if (!silence.isEmpty())
        QSKIP("the print server here does not run though printers are set up");
    QVERIFY2(started.value, qPrintable(started.result.reason()));
    started.value->lines().printLine({PrintItem::textItem("hello")});
    const PrintOutcome ended = started.value->finish();
    QVERIFY2(ended, qPrintable(ended.reason()));
    QVERIFY(QFileInfo(started.value->savedTo()).size() > 0);
}

void TestSystemPrinterService::withoutPrinterWritesAPdfIntoPrintouts()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    QVERIFY(!QFileInfo::exists(fake.folder.path() + "/Printouts"));

    auto started = service.startDocument("Estimate");
    QVERIFY2(started.value, qPrintable(started.result.reason()));
    const auto job = std::move(started.value);
    const QString expected = fake.folder.path() + "/Printouts/Estimate 2026-12-22 14.30.05.pdf";
    QCOMPARE(job->savedTo(), expected);
    job->lines().printLine({PrintItem::textItem("hello")});
    const PrintOutcome ended = job->finish();
    QVERIFY2(ended, qPrintable(ended.reason()));

    QFile pdf(expected);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    fake.clock.moment = fake.clock.moment.addSecs(60);
    auto customer = service.startDocument("Customer");
    QVERIFY2(customer.value, qPrintable(customer.result.reason()));
    QCOMPARE(QFileInfo(customer.value->savedTo()).fileName(),
             QString("Customer 2026-12-22 14.31.05.pdf"));
}

void TestSystemPrinterService::pdfHoldsThePrintedLines()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        TESK_SKIP_WITHOUT_TOOL("pdftotext is not installed");
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    auto started = service.startDocument("Estimate");
    QVERIFY2(started.value, qPrintable(started.result.reason()));
    const auto job = std::move(started.value);
    LinePrinter &lines = job->lines();
    lines.setFontSize(16);
    lines.setBold(true);
    lines.printLine({PrintItem::gap(5), PrintItem::column(20), PrintItem::textItem("~~~"),
                     PrintItem::textItem("Acme Builders")});
    lines.setFontSize(10);
    lines.printLine({PrintItem::gap(3), PrintItem::textItem("Job Code"), PrintItem::nextZone(),
                     PrintItem::textItem("Description")});
    // Far wider than the page: drawn as it stands, never wrapped onto a second line.
    lines.printLine({PrintItem::textItem("Start of a long line " + QString(300, u'x'))});
    lines.printLine({PrintItem::textItem("Additional Notes")});
    for (int i = 0; i < 120; ++i)
        lines.printLine({PrintItem::textItem(QString("Row %1").arg(i))});
    const PrintOutcome ended = job->finish();
    QVERIFY2(ended, qPrintable(ended.reason()));

    const QString text = pdfText(job->savedTo());
    QVERIFY2(text.contains("~~~Acme Builders"), qPrintable(text.left(400)));
    QVERIFY(text.contains(QRegularExpression("Job Code +Description")));
    const QStringList pageLines = text.split(u'\n');
    const auto longLine = std::find_if(pageLines.begin(), pageLines.end(), [](const QString &l) {
        return l.contains("Start of a long line");
    });
    QVERIFY(longLine != pageLines.end());
    QVERIFY(std::next(longLine)->trimmed() == "Additional Notes");
    // 120 rows do not fit one page at 10 points: the PDF has a second page.
    QVERIFY(text.contains(u'\f'));
    QVERIFY(text.contains("Row 119"));
    QVERIFY(text.contains("Row 0"));
}

void TestSystemPrinterService::documentsOfTheSameSecondKeepApart()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    auto first = service.startDocument("Estimate").value;
    QVERIFY(first && first->finish());
    // The clock has not moved, so the second document asks for the name the first one already has
    // and gets " (2)" added.
    auto second = service.startDocument("Estimate").value;
    QVERIFY(second && second->finish());
    QCOMPARE(QFileInfo(second->savedTo()).fileName(),
             QString("Estimate 2026-12-22 14.30.05 (2).pdf"));
    QVERIFY(QFileInfo::exists(first->savedTo()));
    QVERIFY(QFileInfo::exists(second->savedTo()));
}

void TestSystemPrinterService::abandonedDocumentLeavesNoFile()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    QString path;
    {
        // The job is destroyed at the end of this block without finish. Its path is copied out
        // first, as savedTo cannot be asked afterwards.
        auto job = service.startDocument("Estimate").value;
        QVERIFY(job);
        path = job->savedTo();
        job->lines().printLine({PrintItem::textItem("never sent")});
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(service.printoutsFolder()).entryList(QDir::Files), QStringList());
}

void TestSystemPrinterService::pdfOnAFullDiskIsWholeOrNotThere_data()
{
    QTest::addColumn<int>("room");
    // The numbers are the bytes that a file may grow to.
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for the start") << 1000;
    QTest::newRow("room for one buffer") << 16384;
    QTest::newRow("room for most of it") << 40000;
}

// A disk that fills while the PDF is written (a file size limit stands in
// for it): the user is told why, and neither a cut-off file nor an open
// file is left behind.
void TestSystemPrinterService::pdfOnAFullDiskIsWholeOrNotThere()
{
    QFETCH(int, room);
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    const PrintMessages messages{"File Sent to Printer.", "File Printing"};

    // The whole document is larger than every room given.
    QVERIFY(printWith(&service, fake.dialogs, "Estimate", longDocument, messages));
    const QStringList whole = QDir(service.printoutsFolder()).entryList(QDir::Files);
    QCOMPARE(whole.size(), 1);
    const qint64 wholeSize = QFileInfo(service.printoutsFolder() + u'/' + whole.first()).size();
    QVERIFY2(wholeSize > 40000, qPrintable(QString::number(wholeSize)));
    QDir(service.printoutsFolder()).removeRecursively();
    QDir().mkpath(service.printoutsFolder());
    fake.dialogs.clearShown();

    const int filesBefore = openFiles();
    bool printed = true;
    {
        const FileSizeLimit limit(room);
        QVERIFY(limit.set());
        printed = printWith(&service, fake.dialogs, "Estimate", longDocument, messages);
    }
    QVERIFY(!printed);
    QCOMPARE(fake.dialogs.shown.size(), 1);
    QCOMPARE(fake.dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QVERIFY2(fake.dialogs.shown[0].text.startsWith("The document was not printed.\n"),
             qPrintable(fake.dialogs.shown[0].text));
    // The system's own words for the cause; a full disk says "No space left on device".
    QVERIFY2(fake.dialogs.shown[0].text.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(fake.dialogs.shown[0].text));
    QCOMPARE(QDir(service.printoutsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(openFiles(), filesBefore);
}

void TestSystemPrinterService::folderThatCannotBeMadeIsAReason()
{
    FakeServices fake;
    // A file where the data folder should be: Printouts cannot be made in it.
    const QString blocker = fake.folder.path() + "/blocker";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SystemPrinterService service(blocker, fake.clock, noPrinter);
    const PrinterService::Started started = service.startDocument("Estimate");
    QVERIFY(!started.value);
    QCOMPARE(started.result.reason(), QString("The folder %1 could not be created.")
                                          .arg(QDir::toNativeSeparators(blocker + "/Printouts")));
}

void TestSystemPrinterService::linksInPrintoutsAreNeverWrittenThrough_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link leading nowhere at the PDF's name") << "at the name";
    QTest::newRow("a link leading nowhere where it is written") << "beside the name";
    QTest::newRow("Printouts a link to another folder") << "folder";
}

void TestSystemPrinterService::linksInPrintoutsAreNeverWrittenThrough()
{
    QFETCH(QString, planted);
    FakeServices fake;
    QTemporaryDir outside;
    const QString printouts = fake.folder.path() + "/Printouts";
    const QString name = printouts + "/Estimate 2026-12-22 14.30.05.pdf";
    if (planted == "folder") {
        QVERIFY(QFile::link(outside.path(), printouts));
    } else {
        QVERIFY(QDir().mkpath(printouts));
        QVERIFY(QFile::link(outside.filePath("planted.pdf"),
                            planted == "at the name" ? name : name + ".part"));
    }
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    auto started = service.startDocument("Estimate");
    if (planted == "folder") {
        QVERIFY(!started.value);
        QVERIFY2(started.result.reason().contains("link"), qPrintable(started.result.reason()));
    } else if (started.value) {
        // The name a link holds is passed over for the next one.
        QCOMPARE(started.value->savedTo(), printouts + "/Estimate 2026-12-22 14.30.05 (2).pdf");
        const PrintOutcome ended = started.value->finish();
        QVERIFY2(ended, qPrintable(ended.reason()));
        QVERIFY(QFileInfo(started.value->savedTo()).isFile());
    } else {
        // Beside the name: the file is refused rather than written through it.
        QVERIFY2(started.result.reason().contains("link"), qPrintable(started.result.reason()));
    }
    QVERIFY(QDir(outside.path()).isEmpty());
}

void TestSystemPrinterService::printerThatCannotStartIsAReason()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock,
                                 [] { return QString("No Such Printer"); });
    const PrinterService::Started started = service.startDocument("Estimate");
    if (started.value)
        QSKIP("this system's print support starts a document on any printer name");
    // The reason names the printer; its words are the print system's.
    const QString error = started.result.reason();
    QVERIFY2(error.startsWith("The printer \"No Such Printer\" "), qPrintable(error));
    // A printer that fails does not turn into a PDF in silence: not even the folder is made.
    QVERIFY(!QFileInfo::exists(fake.folder.path() + "/Printouts"));
}

void TestSystemPrinterService::previewLaysOutTheDocumentAndOffersAPdf()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    int layouts = 0;
    QStringList actions;
    QStringList hidden;
    QPageSize previewPaper;
    bool wasPreview = false;
    // Queued before preview is called, because preview blocks in its own event loop and the timer
    // fires inside it. Without the reject the window would stay open and the test would wait.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        wasPreview = dialog != nullptr;
        if (!dialog)
            return;
        // Visible and hidden actions are kept apart: an action that exists but is not offered must
        // turn up in hidden.
        for (QAction *action : dialog->findChildren<QAction *>())
            (action->isVisible() ? actions : hidden) << action->text();
        previewPaper = dialog->printer()->pageLayout().pageSize();
        dialog->reject();
    });
    service.preview("Estimate", [&](LinePrinter &lines) {
        ++layouts;
        lines.printLine({PrintItem::textItem("previewed")});
    });
    QVERIFY(wasPreview);
    // Qt may ask for the pages more than once, so the count has no upper limit.
    QVERIFY(layouts >= 1);
    QVERIFY(actions.contains("Save as PDF..."));
    // The preview shows the page on the paper the printout itself uses.
    QVERIFY2(previewPaper.isEquivalentTo(service.paper()), qPrintable(previewPaper.name()));
    // Without a system printer Qt's page setup cannot work, so it is not offered.
    QVERIFY2(hidden.contains("Page setup"), qPrintable(actions.join(", ")));
}

// Cancel in the progress box: no PDF and no unfinished file beside it, and
// the user is told the document was not printed.
void TestSystemPrinterService::cancelledPrintLeavesNoFile()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    fake.dialogs.cancelProgressAfter = 700;
    QVERIFY(
        !printWith(&service, fake.dialogs, "Estimate", longDocument, {"Sent", "File Printing"}));
    QCOMPARE(fake.dialogs.progressLabels.size(), 1);
    // Asked once a line: the lines after Cancel are dropped at once.
    QCOMPARE(fake.dialogs.progressSteps, 701);
    QCOMPARE(QDir(service.printoutsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(fake.dialogs.shown.size(), 1);
    QCOMPARE(fake.dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(fake.dialogs.shown[0].text,
             QString("The document was not printed.\nPrint job canceled."));
    QCOMPARE(fake.dialogs.shown[0].title, QString("File Printing"));
}

// The real progress box shows once the preview has been filling for a while;
// its Cancel closes the preview.
void TestSystemPrinterService::previewCancelledWhileFillingCloses()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    bool shown = false;
    // Armed before preview, which does not return until its window closes.
    cancelProgressWhenShown(shown);
    int lines = 0;
    service.preview("Estimate", [&lines](LinePrinter &printer) {
        // Slow enough to run far beyond half a second, were it not stopped.
        for (int i = 0; i < 20000 && !printer.cancelled(); ++i, ++lines) {
            printer.printLine({PrintItem::textItem(QString("Row %1").arg(i))});
            QTest::qSleep(1);
        }
    });
    QVERIFY(shown);
    QVERIFY2(lines < 20000, qPrintable(QString::number(lines)));
    QVERIFY(!QApplication::activeModalWidget());
}

// The preview and the progress box are widgets, so these tests need a full QApplication.
QTEST_MAIN(TestSystemPrinterService)
#include "test_systemprinterservice.moc"
