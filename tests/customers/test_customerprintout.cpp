/*
 * Checks the printed customer sheet at two levels. The first tests run printCustomerSheet() on a
 * recording device and compare lines, columns and fonts. The rest drive the customer form: a
 * scripted dialog answers the prompt for the company name, the Print command runs, and the boxes
 * shown and pages recorded are compared. A cancelled or empty answer has to stop before a printer
 * is asked for, and a failed start or end has to reach the user as a warning.
 */
#include "customers/customerprintout.h"
#include "customers/frmbid.h"
#include "doubles/recordingprinter.h"
#include "platform/printing/lineprinter.h"
#include "support/fixtures.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

CustomerSheetTexts customer()
{
    // Values read from the file keep their trailing blanks.
    return {"12  ",  "Brick Works         ", "Lee", "Ann", "4 Elm St.", "Dayton", "OH",
            "45402", "(937) 555-0100",       ""};
}

// Prints without a form or dialogs, so a wrong column or font found through this helper comes from
// the sheet or the line printer, not from the form.
RecordingPageDevice printed(const QString &heading, const CustomerSheetTexts &texts)
{
    RecordingPageDevice device;
    device.begin();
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
    void printsTheBoxesAsTheyStand();
    void stateLinePrintsWhatTheComboShows();
    void failuresGiveTheReason_data();
    void failuresGiveTheReason();
    void companyNameIsTypedOnce_data();
    void companyNameIsTypedOnce();
};

void TestCustomerPrintout::wholePage()
{
    const QString actual = printed("Hammer & Sons", customer()).text();
    // The actual text is kept before QCOMPARE, which leaves the function on a mismatch, so the
    // whole page can be set beside the fixture.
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
    // The first two draws are italic. From the third to the last label, a font that was not
    // switched back fails here.
    for (qsizetype i = 2; i < device.drawn.size(); ++i)
        QCOMPARE(device.drawn[i].font, upright);
    QCOMPARE(device.drawn.last().text, QString("Additional Notes:"));
}

namespace {

// The customer form on a fresh, empty customer file, its start-up box put away.
struct Form : WindowHarness<frmBid> {
    Form()
    {
        load();
        // Loading on an empty file shows a box of its own. It is taken off the list so that the
        // first prompt for printing is shown[0].
        fake.dialogs.clearShown();
    }

    // Texts as they stand in the boxes, typed or read, saved or not.
    void show(const CustomerSheetTexts &texts)
    {
        // Nine texts for ten fields: the state has no text box and goes to the combo, so Text1[6]
        // is the zip. The order has to follow Text1, or texts land in the wrong boxes without an
        // error.
        const QStringList boxes{texts.id,        texts.company, texts.lastName,
                                texts.firstName, texts.address, texts.city,
                                texts.zip,       texts.phone,   texts.fax};
        for (int i = 0; i < 9; ++i)
            form->Text1[i]->setText(boxes[i]);
        form->cboState->setEditText(texts.state);
    }
};

} // namespace

void TestCustomerPrintout::emptyAnswerPrintsNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("OK on an empty box") << false;
    QTest::newRow("Cancel") << true;
}

void TestCustomerPrintout::emptyAnswerPrintsNothing()
{
    QFETCH(bool, cancel);
    Form f;
    f.show(customer());
    // Both answers have to end alike: the prompt, then the notice, and no printer asked for.
    if (cancel)
        f.dialogs().answerCancel();
    else
        f.dialogs().answerText("");
    f.form->mnuFilePrint->trigger();

    const auto &shown = f.dialogs().shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].kind, ScriptedDialogs::Kind::Text);
    QCOMPARE(shown[0].text, QString("Type the name of your company"));
    QCOMPARE(shown[0].title, QString("Tesk"));
    QCOMPARE(shown[1].kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(shown[1].text, QString("Print job canceled."));
    QCOMPARE(shown[1].title, QString("0"));
    QVERIFY(f.printers.kinds.isEmpty());
}

void TestCustomerPrintout::printsTheBoxesAsTheyStand()
{
    Form f;
    f.show(customer());
    f.dialogs().answerText("Hammer & Sons");
    f.form->mnuFilePrint->trigger();

    QCOMPARE(f.printers.kinds, QStringList{"Customer"});
    QVERIFY(f.printers.last()->ended);
    // The file behind the form is empty, so this page can come from nowhere but the boxes. It has
    // to equal the fixture of the direct call, which ties the order of the form's texts to that of
    // the sheet.
    QCOMPARE(f.printers.last()->text(), printingFixture("customer_sheet.txt"));
    const auto &shown = f.dialogs().shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(shown[1].text, QString("File sent to Printer"));
    QCOMPARE(shown[1].title, QString("File Printing."));
}

void TestCustomerPrintout::stateLinePrintsWhatTheComboShows()
{
    Form f;
    f.dialogs().answerText("Hammer & Sons");
    f.form->mnuFilePrint_Click();
    // An empty file leaves the combo showing its prompt, which is printed.
    const auto &stateLine = f.printers.last()->pages[0][8].items;
    QCOMPARE(stateLine[0].text, QString("State:"));
    QCOMPARE(stateLine[1].text, QString("States"));
}

void TestCustomerPrintout::failuresGiveTheReason_data()
{
    QTest::addColumn<QString>("failStart");
    QTest::addColumn<QString>("failEnd");
    QTest::newRow("start") << "The printer \"Office\" could not start the document."
                           << "";
    QTest::newRow("end") << ""
                         << "The printer \"Office\" could not finish the document.";
}

void TestCustomerPrintout::failuresGiveTheReason()
{
    QFETCH(QString, failStart);
    QFETCH(QString, failEnd);
    Form f;
    f.printers.failStart = failStart;
    f.printers.failEnd = failEnd;
    f.dialogs().answerText("Hammer & Sons");
    f.form->mnuFilePrint_Click();

    const auto &shown = f.dialogs().shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].kind, ScriptedDialogs::Kind::Warning);
    // In either row one of the two reasons is empty, so joining them gives the one that was set,
    // on a line of its own below the first sentence.
    QCOMPARE(shown[1].text, "The document was not printed.\n" + failStart + failEnd);
    QCOMPARE(shown[1].title, QString("File Printing."));
}

void TestCustomerPrintout::companyNameIsTypedOnce_data()
{
    QTest::addColumn<QString>("second");  // the answer at the second print
    QTest::addColumn<QString>("printed"); // the second sheet's heading; none when cancelled
    QTest::addColumn<QString>("offeredThird");

    QTest::newRow("Enter keeps it") << "<Enter>"
                                    << "Hammer & Sons"
                                    << "Hammer & Sons";
    QTest::newRow("typing replaces it") << "Affleck Builders"
                                        << "Affleck Builders"
                                        << "Affleck Builders";
    QTest::newRow("Cancel prints nothing and keeps it") << "<Cancel>"
                                                        << ""
                                                        << "Hammer & Sons";
    QTest::newRow("an empty answer prints nothing and keeps it") << ""
                                                                 << ""
                                                                 << "Hammer & Sons";
}

// The prompt offers the name last given; a first print offers nothing.
void TestCustomerPrintout::companyNameIsTypedOnce()
{
    QFETCH(QString, second);
    QFETCH(QString, printed);
    QFETCH(QString, offeredThird);
    Form f;
    f.show(customer());
    f.dialogs().answerText("Hammer & Sons");
    f.form->mnuFilePrint_Click();
    QCOMPARE(f.dialogs().shown[0].offered, QString());
    QCOMPARE(f.printers.last()->pages[0][0].items.first().text, QString("Hammer & Sons"));

    f.dialogs().clearShown();
    // The words in angle brackets are markers of this table and are not typed. Another value is
    // given as the answer, so the row with an empty string presses OK on an emptied box.
    if (second == "<Enter>")
        f.dialogs().answerOffered();
    else if (second == "<Cancel>")
        f.dialogs().answerCancel();
    else
        f.dialogs().answerText(second);
    f.form->mnuFilePrint_Click();
    const auto &shown = f.dialogs().shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, QString("Type the name of your company"));
    QCOMPARE(shown[0].offered, QString("Hammer & Sons"));
    if (printed.isEmpty()) {
        QCOMPARE(shown[1].text, QString("Print job canceled."));
        QCOMPARE(shown[1].title, QString("0"));
        // The count stays at 1, from the first print: the cancelled one asked for no printer.
        QCOMPARE(f.printers.kinds.size(), 1);
    } else {
        QCOMPARE(shown[1].text, QString("File sent to Printer"));
        QCOMPARE(f.printers.last()->pages[0][0].items.first().text, printed);
    }

    f.dialogs().clearShown();
    // The third print is run just for the name its prompt offers. That name tells whether the
    // second answer replaced the remembered one, as a typed name does, or left it alone, as Cancel
    // and an empty answer do.
    f.form->mnuFilePrint_Click();
    QCOMPARE(f.dialogs().shown[0].offered, offeredThird);
}

QTEST_MAIN(TestCustomerPrintout)
#include "test_customerprintout.moc"
