#include "customers/customerprintout.h"
#include "doubles/recordingprinter.h"
#include "doubles/scripteddialogs.h"
#include "platform/printing/lineprinter.h"

#include <QTest>

namespace {

CustomerSheetTexts customer()
{
    // Values read from the file keep their trailing blanks.
    return {"12  ",  "Brick Works         ", "Lee", "Ann", "4 Elm St.", "Dayton", "OH",
            "45402", "(937) 555-0100",       ""};
}

RecordingPageDevice printed(const QString &heading, const CustomerSheetTexts &texts)
{
    RecordingPageDevice device;
    device.begin(nullptr);
    LinePrinter printer(device);
    printCustomerSheet(printer, heading, texts);
    return device;
}

} // namespace

class TestCustomerPrintout : public QObject {
    Q_OBJECT

private slots:
    void wholePage();
    void valuesStandAtColumn25WithTheirBlanks();
    void headingIsItalicTheRestUpright();
    void emptyAnswerPrintsNothing_data();
    void emptyAnswerPrintsNothing();
    void answerPrintsTheSheetAndSaysSo();
    void failingPrinterGivesTheReason();
};

void TestCustomerPrintout::wholePage()
{
    const QString actual = printed("Hammer & Sons", customer()).text();
    if (actual != printingFixture("customer_sheet.txt"))
        keepActualPrintout("customer_sheet.txt", actual);
    QCOMPARE(actual, printingFixture("customer_sheet.txt"));
}

void TestCustomerPrintout::valuesStandAtColumn25WithTheirBlanks()
{
    const RecordingPageDevice device = printed("   ", customer());
    const auto &lines = device.pages.first();
    // A heading of blanks is no empty answer: it is printed at column 16.
    QCOMPARE(lines[0].items.first().text, QString("   "));
    QCOMPARE(lines[0].items.first().column, 16);
    const QStringList labels{"ID Number:", "Company:", "LastName:", "FirstName:", "Address:",
                             "City:",      "State:",   "Zip:",      "Phone:",     "Fax:"};
    for (int i = 0; i < labels.size(); ++i) {
        const auto &items = lines[2 + i].items;
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].text, labels[i]);
        QCOMPARE(items[0].column, 1);
        QCOMPARE(items[1].column, 25);
    }
    QCOMPARE(lines[2].items[1].text, QString("12  "));
    QCOMPARE(lines[3].items[1].text, QString("Brick Works         "));
    QCOMPARE(lines[8].items[1].text, QString("OH"));
    QCOMPARE(lines[9].items[1].text, QString("45402"));
}

void TestCustomerPrintout::headingIsItalicTheRestUpright()
{
    const RecordingPageDevice device = printed("Hammer & Sons", customer());
    const PrintFont italic{18, true, true};
    const PrintFont upright{18, true, false};
    QCOMPARE(device.drawn[0].font, italic);
    QCOMPARE(device.drawn[1].font, italic);
    for (qsizetype i = 2; i < device.drawn.size(); ++i)
        QCOMPARE(device.drawn[i].font, upright);
    QCOMPARE(device.drawn.last().text, QString("Additional Notes:"));
}

void TestCustomerPrintout::emptyAnswerPrintsNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("OK on an empty box") << false;
    QTest::newRow("Cancel") << true;
}

void TestCustomerPrintout::emptyAnswerPrintsNothing()
{
    QFETCH(bool, cancel);
    RecordingPrinterService printers;
    ScriptedDialogs dialogs;
    if (cancel)
        dialogs.answerCancel();
    else
        dialogs.answerText("");
    printCustomerInformation(&printers, dialogs, customer());

    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Text);
    QCOMPARE(dialogs.shown[0].text, QString("Type the name of your company"));
    QCOMPARE(dialogs.shown[0].title, QString("Tesk"));
    QCOMPARE(dialogs.shown[1].kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(dialogs.shown[1].text, QString("Print job canceled."));
    QCOMPARE(dialogs.shown[1].title, QString("0"));
    QVERIFY(printers.kinds.isEmpty());
}

void TestCustomerPrintout::answerPrintsTheSheetAndSaysSo()
{
    RecordingPrinterService printers;
    ScriptedDialogs dialogs;
    dialogs.answerText("Hammer & Sons");
    printCustomerInformation(&printers, dialogs, customer());

    QCOMPARE(printers.kinds, QStringList{"Customer"});
    QVERIFY(printers.last()->ended);
    QCOMPARE(printers.last()->text(), printingFixture("customer_sheet.txt"));
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[1].kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(dialogs.shown[1].text, QString("File sent to Printer"));
    QCOMPARE(dialogs.shown[1].title, QString("File Printing."));
}

void TestCustomerPrintout::failingPrinterGivesTheReason()
{
    RecordingPrinterService printers;
    printers.failEnd = "The printer \"Office\" could not finish the document.";
    ScriptedDialogs dialogs;
    dialogs.answerText("Hammer & Sons");
    printCustomerInformation(&printers, dialogs, customer());

    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[1].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[1].text, QString("The document was not printed.\n" + printers.failEnd));
    QCOMPARE(dialogs.shown[1].title, QString("File Printing."));
}

QTEST_GUILESS_MAIN(TestCustomerPrintout)
#include "test_customerprintout.moc"
