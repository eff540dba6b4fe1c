#include "doubles/recordingprinter.h"
#include "doubles/scripteddialogs.h"
#include "platform/printcommand.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/printdocument.h"

#include <QDir>
#include <QTest>

namespace {
// The text shown when the print succeeds, then the title of the box.
const PrintMessages messages{"File Sent to Printer.", "File Printing"};

// The print as a window runs it: through the command that shows the
// progress and tells the outcome.
bool printWith(PrinterService *printers, Dialogs &dialogs, const QString &kind,
               const PrinterService::Document &document, const PrintMessages &messages)
{
    return PrintCommand(dialogs, printers, {}).print({kind, document, messages});
}

// Draws a single text, so a document that was laid out has exactly one drawn item.
void oneLine(LinePrinter &lines)
{
    lines.printLine({PrintItem::textItem("hello")});
}
} // namespace

class TestPrintDocument : public QObject {
    Q_OBJECT

private slots:
    void tellsHowItWent_data();
    void tellsHowItWent();
    void withoutServiceIsAFailure();
    void cancelledIsNeverEnded();
    void notYetPrintedIsToldAsSuch();
    void cancelWhileWaitingForThePrinter();
    void previewThatCannotOpenSaysWhy();
};

void TestPrintDocument::tellsHowItWent_data()
{
    // The first three columns script the printer service; the last three are what printDocument
    // must return and show.
    QTest::addColumn<QString>("failStart");
    QTest::addColumn<QString>("failEnd");
    QTest::addColumn<QString>("savedTo");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("text");

    QTest::newRow("printer took it") << ""
                                     << ""
                                     << "" << true << false << "File Sent to Printer.";
    // A saved PDF counts as sent: the result is true and the box is a plain message, not a
    // warning, that tells where the file is.
    QTest::newRow("written as a PDF")
        << ""
        << ""
        << "/data/Printouts/Estimate 2026-12-22 14.30.05.pdf" << true << false
        << "There is no printer on this system, so the document was saved as\n" +
               QDir::toNativeSeparators("/data/Printouts/Estimate 2026-12-22 14.30.05.pdf");
    // The service's own reason follows on a second line, below the sentence that nothing was
    // printed.
    QTest::newRow("printer would not start")
        << "The printer \"Office\" could not start the document."
        << ""
        << "" << false << true
        << "The document was not printed.\nThe printer \"Office\" could not start the document.";
    QTest::newRow("printer would not finish")
        << ""
        << "The printer \"Office\" could not finish the document."
        << "" << false << true
        << "The document was not printed.\nThe printer \"Office\" could not finish the document.";
}

void TestPrintDocument::tellsHowItWent()
{
    QFETCH(QString, failStart);
    QFETCH(QString, failEnd);
    QFETCH(QString, savedTo);
    QFETCH(bool, sent);
    QFETCH(bool, warning);
    QFETCH(QString, text);

    RecordingPrinterService printers;
    printers.failStart = failStart;
    printers.failEnd = failEnd;
    printers.savedTo = savedTo;
    ScriptedDialogs dialogs;

    QCOMPARE(printWith(&printers, dialogs, "Estimate", oneLine, messages), sent);
    QCOMPARE(printers.kinds, QStringList{"Estimate"});
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind,
             warning ? ScriptedDialogs::Kind::Warning : ScriptedDialogs::Kind::Message);
    QCOMPARE(dialogs.shown[0].text, text);
    QCOMPARE(dialogs.shown[0].title, QString("File Printing"));
    // Nothing is laid out on a document that never started.
    QCOMPARE(printers.last()->drawn.size(), failStart.isEmpty() ? 1 : 0);
    QCOMPARE(printers.last()->ended, sent);
}

void TestPrintDocument::withoutServiceIsAFailure()
{
    ScriptedDialogs dialogs;
    QVERIFY(!printWith(nullptr, dialogs, "Estimate", oneLine, messages));
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
}

// Cancel in the progress box: the lines after it are dropped, the document
// is never ended, so it never reaches the printer.
void TestPrintDocument::cancelledIsNeverEnded()
{
    RecordingPrinterService printers;
    ScriptedDialogs dialogs;
    dialogs.cancelProgressAfter = 2;
    const auto fiveLines = [](LinePrinter &lines) {
        for (int i = 0; i < 5; ++i)
            lines.printLine({PrintItem::textItem(QString::number(i))});
    };
    QVERIFY(!printWith(&printers, dialogs, "Estimate", fiveLines, messages));
    QCOMPARE(printers.last()->drawn.size(), 3);
    QVERIFY(!printers.last()->ended);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[0].text, QString("The document was not printed.\nPrint job canceled."));
    QCOMPARE(dialogs.shown[0].title, QString("File Printing"));
}

// The printer has the document but has not printed it: neither "sent" nor
// "not printed", but the device's own words.
void TestPrintDocument::notYetPrintedIsToldAsSuch()
{
    RecordingPrinterService printers;
    printers.waitSteps = 3;
    printers.pendingNotice = "The document was sent to the printer \"Office\", but it has not "
                             "printed yet.";
    ScriptedDialogs dialogs;
    QVERIFY(!printWith(&printers, dialogs, "Estimate", oneLine, messages));
    QVERIFY(printers.last()->ended);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[0].text, printers.pendingNotice);
    QCOMPARE(dialogs.shown[0].title, QString("File Printing"));
    // The progress box stays up through the waiting: one step for the line,
    // one for each step waited.
    QCOMPARE(dialogs.progressSteps, 4);
}

// Cancel in the progress box while the printer's answer is awaited
// withdraws the job; the user hears it was not printed.
void TestPrintDocument::cancelWhileWaitingForThePrinter()
{
    RecordingPrinterService printers;
    printers.waitSteps = 5;
    ScriptedDialogs dialogs;
    dialogs.cancelProgressAfter = 2;
    QVERIFY(!printWith(&printers, dialogs, "Estimate", oneLine, messages));
    QVERIFY(!printers.last()->ended);
    QCOMPARE(dialogs.progressSteps, 3);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[0].text, QString("The document was not printed.\nPrint job canceled."));
}

// A preview the printers cannot open (their module is missing) is told in
// one warning with the print's title, instead of passing in silence.
void TestPrintDocument::previewThatCannotOpenSaysWhy()
{
    RecordingPrinterService printers;
    printers.failPreview = "The printing module could not be loaded.";
    ScriptedDialogs dialogs;
    PrintCommand(dialogs, &printers, {}).preview({"Estimate", oneLine, messages});
    QVERIFY(printers.previewKinds.isEmpty());
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[0].text, printers.failPreview);
    QCOMPARE(dialogs.shown[0].title, messages.sentTitle);

    printers.failPreview.clear();
    PrintCommand(dialogs, &printers, {}).preview({"Estimate", oneLine, messages});
    QCOMPARE(printers.previewKinds, QStringList{"Estimate"});
    QCOMPARE(dialogs.shown.size(), 1);
}

QTEST_GUILESS_MAIN(TestPrintDocument)
#include "test_printdocument.moc"
