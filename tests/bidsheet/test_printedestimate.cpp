/*
 * Checks the printed bid estimate in two stages. The first tests hand an EstimateDocument straight
 * to printEstimate and look at what a RecordingPageDevice recorded: the whole text, the columns,
 * the fonts and the page breaks. The later tests drive a loaded frmBidSheet with scripted dialog
 * answers, and read the result from the recording printers or previews. Both stages share
 * threeRows() and the fixture estimate_rows.txt, so the form has to gather the same values that
 * the direct tests fill in by hand. Answers must be queued before the print that asks for them.
 */
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/printedestimate.h"
#include "doubles/recordingprinter.h"
#include "platform/printing/lineprinter.h"
#include "support/estimaterows.h"
#include "support/fixtures.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// QTest::addColumn and QFETCH carry these types through the meta-type system. The macro
// specialises a Qt template, so it has to stay at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(EstimateDocument)
Q_DECLARE_METATYPE(PrintFont)

namespace {

EstimateRow row(const QString &code, const QString &job, const QString &type,
                const QString &costPer, const QString &units, const QString &total)
{
    return pricedRow({code, job, type, costPer, units, total});
}

// The values tie together across the tests. The row totals 1,250.00 + 37.50 + 0.10 make 1,287.60,
// which is 12876000 ten-thousandths. The heading texts, customer and date are also what Sheet
// feeds the form, so a change here needs the same change there and in estimate_rows.txt.
EstimateDocument threeRows()
{
    EstimateDocument document;
    document.companyName = "Hammer & Sons";
    document.companyAddress = "12 Mill Road";
    document.cityLine = "Dayton, OH, 45402";
    document.phoneNumber = "(937) 555-0142";
    document.rows = {
        row("1000", "Drywall", "Per Sq. Ft.", "$1.25", "1000", "$1,250.00"),
        row("1003", "Paint", "Per Gallon", "$12.50", "3", "$37.50"),
        row("1007", "Nails", "Each", "$0.01", "10", "$0.10"),
    };
    document.lblCompany = "Brick Works";
    document.lblFirst = "Ann";
    document.lblLast = "Lee";
    document.customerId = "7";
    document.curBidTotal = Currency::fromTenThousandths(12876000);
    document.printDate = QDate(2026, 3, 5);
    return document;
}

// Runs a whole print without a form. The height is set before begin() so that it holds from the
// first page on; the default of 66 lines is what the page-break test counts with. The device is
// returned by value and keeps the recorded items after the printer is gone.
RecordingPageDevice printed(const EstimateDocument &document, double pageHeight = 66)
{
    RecordingPageDevice device;
    device.height = pageHeight;
    device.begin();
    LinePrinter printer(device);
    printEstimate(printer, document);
    return device;
}

// Matches the full text of an item, not a part of it, so searching for "5" does not stop at
// "$5.00". With duplicates the first one drawn wins. The pointer leads into device.drawn, so the
// device must outlive it, and it is null when nothing matches.
const RecordingPageDevice::Item *find(const RecordingPageDevice &device, const QString &text)
{
    for (const auto &item : device.drawn)
        if (item.text == text)
            return &item;
    return nullptr;
}

} // namespace

class TestPrintedEstimate : public QObject {
    Q_OBJECT

private slots:
    void wholePage_data();
    void wholePage();
    void placesTheFixedColumns_data();
    void placesTheFixedColumns();
    void longJobTitleShiftsTheRestOfItsRow();
    void rowsContinueOnTheNextPageWithoutTitles();
    void printEstimateClickPrintsTheSheet_data();
    void printEstimateClickPrintsTheSheet();
    void printShowsTheStoredTotalAndCancelledAnswers();
    void menuPrintPreviewsTheSheet();
    void headingIsTypedOnce_data();
    void headingIsTypedOnce();
};

void TestPrintedEstimate::wholePage_data()
{
    QTest::addColumn<EstimateDocument>("document");
    QTest::addColumn<QString>("fixtureName");

    QTest::newRow("three rows") << threeRows() << "estimate_rows.txt";
    // Apart from the date the document keeps its defaults, which shows what the page looks like
    // when there is nothing to fill in.
    EstimateDocument empty;
    empty.printDate = QDate(2026, 12, 22);
    QTest::newRow("no rows, no answers, no customer") << empty << "estimate_empty.txt";
}

void TestPrintedEstimate::wholePage()
{
    QFETCH(EstimateDocument, document);
    QFETCH(QString, fixtureName);

    const QString actual = printed(document).text();
    // The printout is kept before the comparison because a failing QCOMPARE returns from the test
    // at once, and nothing after it would run.
    if (actual != printingFixture(fixtureName))
        keepActualPrintout(fixtureName, actual);
    QCOMPARE(actual, printingFixture(fixtureName));
}

void TestPrintedEstimate::placesTheFixedColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<PrintFont>("font");

    const PrintFont heading{16, true, false};
    const PrintFont customer{11, true, false};
    // The four heading texts step five columns to the right per line. Each follows a
    // three-character "~~~" mark that starts at 20, 25, 30 and 35, so the first text begins at 20
    // + 3 = 23 and the last at 35 + 3 = 38.
    QTest::newRow("company name") << "Hammer & Sons" << 23 << heading;
    QTest::newRow("address") << "12 Mill Road" << 28 << heading;
    QTest::newRow("city line") << "Dayton, OH, 45402" << 33 << heading;
    QTest::newRow("phone") << "(937) 555-0142" << 38 << heading;
    // Rules are looked up by their complete text, so these rows fix the length of a rule as well
    // as its column: a rule of 63 or 65 tildes would not be found.
    QTest::newRow("tilde rule") << QString(64, u'~') << 1 << heading;
    QTest::newRow("trade line") << "Commerical and Residential--Professional Contracting Services"
                                << 15 << PrintFont{12, true, true};
    QTest::newRow("prepared for") << "Job Estimate Prepared For:" << 40
                                  << PrintFont{11, true, true};
    QTest::newRow("customer ID") << "7" << 20 << customer;
    QTest::newRow("company") << "Brick Works" << 20 << customer;
    QTest::newRow("total title") << "Total Bid" << 60 << customer;
    QTest::newRow("total") << "$1,287.60" << 85 << customer;
    QTest::newRow("underscore rule") << QString(84, u'_') << 3 << customer;
    // The blank at the end belongs to the expected item. Since find() compares whole texts,
    // trimming it on either side would make this row fail.
    QTest::newRow("terms ending in a blank")
        << "happy to amend our bid if the job specifications change. Please let us know of any "
           "changes that you would "
        << 4 << PrintFont{10, true, true};
    QTest::newRow("tilde rule after the open line")
        << QString(87, u'~') << 3 << PrintFont{10, true, true};
    QTest::newRow("terms") << "at any time prior to receipt of approval or award of contract." << 4
                           << PrintFont{10, true, true};
    QTest::newRow("date") << "March 05, 2026" << 19 << PrintFont{10, true, true};
    QTest::newRow("notes") << "Additional Notes" << 3 << PrintFont{10, true, true};
}

void TestPrintedEstimate::placesTheFixedColumns()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(PrintFont, font);

    const RecordingPageDevice device = printed(threeRows());
    // The item is tested for null before it is used, and the message names the missing text. The
    // pointer stays valid because device is a local that lives to the end of the test.
    const auto *item = find(device, text);
    QVERIFY2(item, qPrintable(text));
    QCOMPARE(item->column, column);
    QCOMPARE(item->font, font);
}

void TestPrintedEstimate::longJobTitleShiftsTheRestOfItsRow()
{
    EstimateDocument document = threeRows();
    document.rows = {row("1001", "Hardwood floor sanding", "Per Foot", "$2.00", "5", "$10.00")};
    const RecordingPageDevice device = printed(document);

    // The title runs past column 29, so every later entry moves one zone on.
    QCOMPARE(find(device, "Hardwood floor sanding")->column, 15);
    // Print zones begin 14 columns apart: 15, 29, 43, 57, 71, 85. The title has 22 characters from
    // column 15, so the next free column is 37. That is beyond the zone at 29, and the type lands
    // at 43 with the rest following in step.
    QCOMPARE(find(device, "Per Foot")->column, 43);
    QCOMPARE(find(device, "$2.00")->column, 57);
    QCOMPARE(find(device, "5")->column, 71);
    QCOMPARE(find(device, "$10.00")->column, 85);
}

void TestPrintedEstimate::rowsContinueOnTheNextPageWithoutTitles()
{
    // The heading and customer stay as they are, so the lines above the rows do not change in
    // number. Only the rows are replaced, by 60 with the codes 1000 to 1059.
    EstimateDocument document = threeRows();
    document.rows.clear();
    for (int i = 0; i < 60; ++i)
        document.rows << row(QString::number(1000 + i), "Trim", "Each", "$1.00", "1", "$1.00");
    const RecordingPageDevice device = printed(document);

    QCOMPARE(device.pages.size(), 2);
    // Lines 1 to 20 and 46 rows fill the 66 lines of the first page.
    QCOMPARE(device.pages[0].size(), 66);
    // The 46 rows on the first page carry the codes 1000 to 1045, so the second page opens
    // directly with 1046 and holds the remaining 14 rows before the closing text.
    QCOMPARE(device.pages[0].last().items.first().text, QString("1045"));
    QCOMPARE(device.pages[1].first().items.first().text, QString("1046"));
    int titles = 0;
    // Counts over all pages: a second "Job Code" would mean the column titles were repeated after
    // the page break.
    for (const auto &item : device.drawn)
        titles += item.text == "Job Code";
    QCOMPARE(titles, 1);
    QCOMPARE(device.drawn.last().text, QString("Additional Notes"));
    // Page numbers in the recorded items start at 0, so 1 is the second page.
    QCOMPARE(device.drawn.last().page, 1);
}

namespace {

// The bid sheet holding the three rows, totalled, with the customer sent.
struct Sheet : WindowHarness<frmBidSheet> {
    // The date and the customer id equal those in threeRows(), which lets the form's printout be
    // compared with the same fixture. The time shows up in the name of the PDF, as 09.00.00. The
    // total is taken after the rows are in, since printing uses the stored total. Dialogs shown
    // during this setup are cleared, so that shown[0] is the first prompt of the test.
    Sheet()
    {
        fake.clock.moment = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
        navigation.lastHandOff.id = "7";
        load();
        for (const EstimateRow &r : threeRows().rows)
            form->appendRow(r);
        form->setCustomer("Ann", "Lee", "Brick Works");
        form->cmdTotal_Click();
        fake.dialogs.clearShown();
    }
    // Queues the answers in the order of the prompts: name, address, city line, phone. It has to
    // be called before the print starts.
    void answerHeading()
    {
        dialogs()
            .answerText("Hammer & Sons")
            .answerText("12 Mill Road")
            .answerText("Dayton, OH, 45402")
            .answerText("(937) 555-0142");
    }
};

// Compared character for character with what the form asks, so any change to the form's wording
// has to be made here too.
const QStringList Prompts{"Type in your company name.", "Type in your company address.",
                          "Type in your City, State, and Zip code seperated by a comma.",
                          "Type in your company phone number."};

// The size is checked first because the loop indexes four entries. A failed check returns from
// this helper alone: the test counts as failed, but its caller carries on with the next statement.
void checkPrompts(const QList<ScriptedDialogs::Shown> &shown)
{
    QVERIFY(shown.size() >= 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(shown[i].kind, ScriptedDialogs::Kind::Text);
        QCOMPARE(shown[i].text, Prompts[i]);
        QCOMPARE(shown[i].title, QString("Tesk"));
    }
}

const QString Enter = "<Enter>"; // the answer offered, taken as it stands
const QString Cancel = "<Cancel>";
const QStringList Heading{"Hammer & Sons", "12 Mill Road", "Dayton, OH, 45402", "(937) 555-0142"};

// Translates a list of answers into queued dialog replies. An empty string is neither marker and
// goes through answerText, so typing nothing stays distinct from Cancel and from accepting the
// offered text.
void script(ScriptedDialogs &dialogs, const QStringList &answers)
{
    for (const QString &answer : answers) {
        if (answer == Enter)
            dialogs.answerOffered();
        else if (answer == Cancel)
            dialogs.answerCancel();
        else
            dialogs.answerText(answer);
    }
}

// What the four prompts of the last print offered, and the heading lines 4
// to 7 it printed.
QStringList offered(const QList<ScriptedDialogs::Shown> &shown)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << shown[i].offered;
    return texts;
}

QStringList printedHeading(const RecordingPageDevice &device)
{
    QStringList texts;
    for (int line = 3; line <= 6; ++line)
        texts << device.pages[0][line].items[1].text;
    return texts;
}

} // namespace

void TestPrintedEstimate::printEstimateClickPrintsTheSheet_data()
{
    QTest::addColumn<QString>("failStart");
    QTest::addColumn<QString>("failEnd");
    QTest::addColumn<QString>("savedTo");
    QTest::addColumn<QString>("message");

    QTest::newRow("printer") << ""
                             << ""
                             << ""
                             << "File Sent to Printer.";
    // A non-empty savedTo stands for a print that ended in a file. The message shows the path with
    // the platform's separators, so the expected text converts it as well.
    QTest::newRow("no printer: a PDF")
        << ""
        << ""
        << "/data/Printouts/Estimate 2026-03-05 09.00.00.pdf"
        << "There is no printer on this system, so the document was saved as\n" +
               QDir::toNativeSeparators("/data/Printouts/Estimate 2026-03-05 09.00.00.pdf");
    QTest::newRow("printer does not start")
        << "The printer \"Office\" could not start the document."
        << ""
        << ""
        << "The document was not printed.\nThe printer \"Office\" could not start the document.";
    QTest::newRow("printer does not finish")
        << ""
        << "The printer \"Office\" could not finish the document."
        << ""
        << "The document was not printed.\nThe printer \"Office\" could not finish the document.";
}

void TestPrintedEstimate::printEstimateClickPrintsTheSheet()
{
    QFETCH(QString, failStart);
    QFETCH(QString, failEnd);
    QFETCH(QString, savedTo);
    QFETCH(QString, message);

    Sheet sheet;
    sheet.printers.failStart = failStart;
    sheet.printers.failEnd = failEnd;
    sheet.printers.savedTo = savedTo;
    sheet.answerHeading();
    QTest::mouseClick(sheet.form->cmdPrintSheet, Qt::LeftButton);

    const auto &shown = sheet.dialogs().shown;
    checkPrompts(shown);
    QCOMPARE(shown.size(), 5);
    // Failing at the start or at the end gives the same outcome for the user: a warning instead of
    // a plain message, with the printer's reason on the second line.
    const bool failed = !failStart.isEmpty() || !failEnd.isEmpty();
    QCOMPARE(shown[4].kind,
             failed ? ScriptedDialogs::Kind::Warning : ScriptedDialogs::Kind::Message);
    QCOMPARE(shown[4].text, message);
    QCOMPARE(shown[4].title, QString("File Printing"));
    QCOMPARE(sheet.printers.kinds, QStringList{"Estimate"});
    QVERIFY(sheet.navigation.calls.contains("handedOffCustomer"));
    // When the printer fails to start there is no page text to compare. When it fails at the end
    // the pages have already been drawn, so the text must still match although ended stays false.
    if (failStart.isEmpty())
        QCOMPARE(sheet.printers.last()->text(), printingFixture("estimate_rows.txt"));
    QCOMPARE(sheet.printers.last()->ended, !failed);
}

void TestPrintedEstimate::printShowsTheStoredTotalAndCancelledAnswers()
{
    Sheet sheet;
    // Added after the last total: printed as a row, left out of "Total Bid".
    sheet.form->appendRow(row("1002", "Tile", "Each", "$5.00", "2", "$10.00"));
    sheet.dialogs().answerCancel().answerCancel().answerCancel().answerCancel();
    sheet.form->cmdPrintSheet_Click();

    const RecordingPageDevice &device = *sheet.printers.last();
    QCOMPARE(find(device, "$1,287.60")->column, 85);
    QVERIFY(find(device, "$10.00"));
    const auto &page = device.pages[0];
    for (int line = 3; line <= 6; ++line) {
        // A cancelled prompt leaves its line in place: the mark is printed, followed by an empty
        // item. Dropping the line would move everything below it up.
        QCOMPARE(page[line].items.size(), 2);
        QCOMPARE(page[line].items[0].text, QString("~~~"));
        QCOMPARE(page[line].items[1].text, QString());
        QCOMPARE(page[line].items[0].column, 20 + 5 * (line - 3));
    }
}

void TestPrintedEstimate::menuPrintPreviewsTheSheet()
{
    Sheet sheet;
    sheet.answerHeading();
    frmBidSheet &f = *sheet.form;
    // The shortcut is delivered through a real key press, so the window has to be exposed and
    // active and the box focused first. Starting from txtTotal shows that Ctrl+P reaches the menu
    // while a text box has the focus.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    f.txtTotal->setFocus();
    QTest::keySequence(f.txtTotal, QKeySequence(Qt::CTRL | Qt::Key_P));

    checkPrompts(sheet.dialogs().shown);
    // Just the four prompts appear: a preview ends without the closing message that a print shows,
    // and nothing is sent to the printer.
    QCOMPARE(sheet.dialogs().shown.size(), 4);
    QVERIFY(sheet.printers.kinds.isEmpty());
    QCOMPARE(sheet.printers.previewKinds, QStringList{"Estimate"});
    QCOMPARE(sheet.printers.previews.back()->text(), printingFixture("estimate_rows.txt"));
}

void TestPrintedEstimate::headingIsTypedOnce_data()
{
    QTest::addColumn<QStringList>("second"); // the answers at the second print
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("offeredThird");

    QTest::newRow("Enter keeps every answer")
        << QStringList{Enter, Enter, Enter, Enter} << Heading << Heading;
    QStringList moved = Heading;
    moved[1] = "5 Oak Lane";
    QTest::newRow("typing replaces the one answer")
        << QStringList{Enter, "5 Oak Lane", Enter, Enter} << moved << moved;
    QTest::newRow("Cancel prints nothing and keeps the old answer")
        << QStringList{Cancel, Cancel, Cancel, Cancel} << QStringList{"", "", "", ""} << Heading;
    QTest::newRow("an empty answer prints nothing and keeps the old one")
        << QStringList{"", "", "", ""} << QStringList{"", "", "", ""} << Heading;
    // Mixes the cases in one print. Two blanks count as typed text and replace the name, Enter
    // keeps the address and the phone, and Cancel prints an empty city line while the earlier one
    // is offered again at the third print.
    QTest::newRow("blanks are an answer")
        << QStringList{"  ", Enter, Cancel, Enter} << QStringList{"  ", Heading[1], "", Heading[3]}
        << QStringList{"  ", Heading[1], Heading[2], Heading[3]};
}

// The four prompts offer the answers last given, the menu's preview among
// them; a first print, with no heading kept yet, offers nothing.
void TestPrintedEstimate::headingIsTypedOnce()
{
    QFETCH(QStringList, second);
    // Inside this test the fetched list hides the helper function printed(), so the printouts are
    // read through printedHeading() instead.
    QFETCH(QStringList, printed);
    QFETCH(QStringList, offeredThird);

    Sheet sheet;
    sheet.answerHeading();
    sheet.form->cmdPrintSheet_Click();
    checkPrompts(sheet.dialogs().shown);
    QCOMPARE(offered(sheet.dialogs().shown), QStringList({"", "", "", ""}));
    QCOMPARE(printedHeading(*sheet.printers.last()), Heading);

    // Clearing the shown dialogs before each further print puts its four prompts back at indexes 0
    // to 3, where checkPrompts() and offered() look for them.
    sheet.dialogs().clearShown();
    script(sheet.dialogs(), second);
    sheet.form->cmdPrintSheet_Click();
    checkPrompts(sheet.dialogs().shown);
    QCOMPARE(sheet.dialogs().shown.size(), 5);
    QCOMPARE(offered(sheet.dialogs().shown), Heading);
    QCOMPARE(printedHeading(*sheet.printers.last()), printed);

    sheet.dialogs().clearShown();
    // The third run accepts all offers, so what it prints must equal what it was offered. It goes
    // through the menu, which shows that the preview shares the kept heading with the button.
    script(sheet.dialogs(), {Enter, Enter, Enter, Enter});
    sheet.form->mnuFilePrint_Click();
    checkPrompts(sheet.dialogs().shown);
    QCOMPARE(offered(sheet.dialogs().shown), offeredThird);
    QCOMPARE(printedHeading(*sheet.printers.previews.back()), offeredThird);
    // No scripted answer may be left over; a remainder would mean that a print asked fewer
    // questions than expected.
    QCOMPARE(sheet.dialogs().pendingAnswers(), 0);
}

// The form is a widget and needs the application object that QTEST_MAIN creates. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPrintedEstimate)
#include "test_printedestimate.moc"
