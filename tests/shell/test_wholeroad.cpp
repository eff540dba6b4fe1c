// The whole road as a contractor meets it, on real widgets with real files in
// a fresh data folder, from the first start to the exit; the files it leaves
// and the pages it prints are compared with expected fixtures.
#include "doubles/fakeservices.h"
#include "doubles/recordingprinter.h"
#include "doubles/switchableprinters.h"
#include "platform/printing/systemprinterservice.h"
#include "shell/program.h"
#include "support/fixtures.h"
#include "support/testfiles.h"

#include "bidsheet/estimatecolumnview.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// The field order matters: customers are written as bare brace lists, and since each field is a
// QString, a moved field would put values in the wrong boxes without a compile error.
struct Customer {
    QString company, last, first, address, city, state, zip, phone, fax;
};

// Types as a person would; characters beyond the keyboard's ASCII keys go
// in as an input method would put them.
void typeText(QLineEdit *box, const QString &text)
{
    // Both branches insert at the cursor, so they mix within one word: in "Élise" the first letter
    // is inserted and the other four are key clicks.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(box, ch.toLatin1());
        else
            box->insert(QString(ch));
    }
}

void typeInto(frmBid &form, const Customer &c)
{
    const QStringList boxes{c.company, c.last, c.first, c.address, c.city, c.zip, c.phone, c.fax};
    // Pairs with boxes position by position, so zip, at position 5, goes to Text1[6]. Text1[0],
    // the customer number, is left to the caller, and the state goes into the combo box below.
    const int boxIndex[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < boxes.size(); ++i) {
        form.Text1[boxIndex[i]]->clear();
        typeText(form.Text1[boxIndex[i]], boxes.at(i));
    }
    form.cboState->setEditText(c.state);
}

void price(frmWorkSheet &sheet, int job, const QString &unit, const QString &amount,
           const QString &times, const QString &quantity, const QString &multiplier)
{
    sheet.selectEntry(sheet.cboJob, job);
    sheet.selectEntry(sheet.cboUnits, sheet.cboUnits->findText(unit));
    sheet.selectEntry(sheet.cboDollar, sheet.cboDollar->findText(amount));
    sheet.selectEntry(sheet.cboTimes, sheet.cboTimes->findText(times));
    sheet.selectEntry(sheet.cboNum1, sheet.cboNum1->findText(quantity));
    sheet.selectEntry(sheet.cboNum2, sheet.cboNum2->findText(multiplier));
    sheet.cmdAdd->click();
    sheet.cmdBid->click();
}

// A failed check returns from this helper only, so the caller carries on and the remaining
// fixtures are still compared in the same run.
void compareWithFixture(const QByteArray &actual, const QString &name)
{
    const QByteArray expected = fixtureBytes(QStringLiteral("road/") + name);
    if (actual != expected)
        keepActual(name, actual);
    // An absent file already stops the run in fixtureBytes; this catches one that is there but
    // empty, which would otherwise match empty output.
    QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("missing fixture road/%1").arg(name)));
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 differs; see actual_%1").arg(name)));
}

// The lone dash makes pdftotext write to standard output, which is read back here. If the tool
// yields nothing, the result is empty and the callers' searches in it fail.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class TestWholeRoad : public QObject {
    Q_OBJECT
private slots:
    // One long scenario in which each step builds on the state left by those before it; a QCOMPARE
    // or QVERIFY that fails directly in this function ends it there.
    void fromFirstStartToExit()
    {
        FakeServices fakes;
        RecordingPrinterService recording;
        SystemPrinterService pdf(fakes.folder.path(), fakes.clock, [] { return QString(); });
        // The program is given this one switch, and only its target changes later. The target is a
        // pointer to a local, so recording and pdf are declared ahead of the program and outlive
        // it.
        SwitchablePrinters printers;
        printers.target = &recording;
        Services services = fakes.services();
        services.printers = &printers;
        ScriptedDialogs &dialogs = fakes.dialogs;

        Program program(services);
        program.start();
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("File is Empty!"));
        frmBid &customers = *program.customerForm();

        // Three customers: the first by Update, the others by Add and Save.
        typeInto(customers, {"Acme Builders", "Smith", "Anna", "12 Main St", "Springfield", "IL",
                             "62701", "(217) 555-0101", "(217) 555-0102"});
        customers.Text1[0]->setText(QStringLiteral("100"));
        customers.cmdUpdate->click();
        customers.cmdAdd->click();
        QCOMPARE(customers.Text1[0]->text(), QStringLiteral("200"));
        typeInto(customers, {"Brick & Co", "Jones", "Bob", "9 Elm Rd", "Dover", "DE", "19901",
                             "(302) 555-0199", ""});
        customers.cmdSave->click();
        customers.cmdAdd->click();
        QCOMPARE(customers.Text1[0]->text(), QStringLiteral("300"));
        typeInto(customers, {"Café Crème Interiors", "Dupont", "Élise", "3 Rue Verte",
                             "New Orleans", "LA", "70112", "(504) 555-0123", ""});
        customers.cmdSave->click();

        // Browse, and delete the second customer.
        customers.cmdFirst->click();
        QCOMPARE(customers.Text1[1]->text().trimmed(), QStringLiteral("Acme Builders"));
        customers.cmdNext->click();
        QCOMPARE(customers.Text1[1]->text().trimmed(), QStringLiteral("Brick & Co"));
        // The answer must be queued before the click, because the click runs the deletion,
        // question included, before it returns.
        dialogs.answerOk();
        customers.cmdDelete->click();
        QCOMPARE(customers.Text1[1]->text().trimmed(),
                 QStringLiteral("Caf\u00e9 Cr\u00e8me Interiors"));
        customers.cmdNext->click(); // over the deleted one, round to the first
        QCOMPARE(customers.Text1[1]->text().trimmed(), QStringLiteral("Acme Builders"));

        // Send the first customer and put two job titles on the list.
        customers.cmdSend->click();
        frmWorkSheet &sheet = *program.loadedWorksheet();
        // The second title contains a comma, so the count of 2 below also shows that it was not
        // split into two entries.
        dialogs.answerText(QStringLiteral("Painting"))
            .answerText(QStringLiteral("Drywall, Taping"));
        sheet.cmdTitle->click();
        sheet.cmdTitle->click();
        QCOMPARE(sheet.cboJob->count(), 2);

        // The four figures of a line are multiplied: 20.00 x 1 x 8 x 1 is 160.00, .35 x 3 x 12 x
        // 10 is 126.00 and 12.00 x 1 x 25 x 1 is 300.00, together the 586.00 expected below.
        price(sheet, 0, "Per Hour", "20.00", "1", "8", "1");
        price(sheet, 1, "Per Sq Foot", ".35", "3", "12", "10");
        price(sheet, 1, "Per Sheet", "12.00", "1", "25", "1");
        sheet.cmdGo->click();

        frmBidSheet &bids = *program.loadedBidSheet();
        QVERIFY(bids.isVisible());
        bids.cmdTotal->click();
        QCOMPARE(bids.txtTotal->text(), QStringLiteral("$586.00"));
        // Rows count from 0, so this is the third line, and the new total is 586.00 - 300.00 =
        // 286.00.
        bids.lstCode->setCurrentRow(2);
        dialogs.answerOk();
        bids.cmdDelete->click();
        bids.cmdTotal->click();
        QCOMPARE(bids.txtTotal->text(), QStringLiteral("$286.00"));

        // Print the estimate and the customer sheet, to the recording device and to PDF.
        const QStringList heading{"Hammer & Sons", "12 Mill Road", "Dayton, OH, 45402",
                                  "(937) 555-0142"};
        // The casts give both addresses one type, which the braced list needs. Each round uses up
        // five answers: four heading lines for the estimate and one for the customer sheet.
        for (PrinterService *target :
             {static_cast<PrinterService *>(&recording), static_cast<PrinterService *>(&pdf)}) {
            printers.target = target;
            for (const QString &answer : heading)
                dialogs.answerText(answer);
            bids.cmdPrintSheet->click();
            dialogs.answerText(QStringLiteral("Hammer & Sons"));
            customers.mnuFilePrint_Click();
        }
        QCOMPARE(recording.kinds, QStringList({"Estimate", "Customer"}));
        compareWithFixture(recording.devices.at(0)->text().toUtf8(),
                           QStringLiteral("estimate.txt"));
        compareWithFixture(recording.devices.at(1)->text().toUtf8(),
                           QStringLiteral("customer.txt"));

        // Sorted by name, so the customer sheet is at 0 and the estimate at 1, the reverse of the
        // printing order. The time in the names is exact because it comes from the fake clock.
        const QStringList pdfs =
            QDir(pdf.printoutsFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(pdfs, QStringList({"Customer 2026-12-22 14.30.05.pdf",
                                    "Estimate 2026-12-22 14.30.05.pdf"}));
        // The contents are read only where pdftotext is installed; elsewhere the file names above
        // are the only check on the PDFs.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QString estimate = pdfText(pdf.printoutsFolder() + "/" + pdfs.at(1));
            QVERIFY2(estimate.contains("~~~Hammer & Sons"), qPrintable(estimate));
            QVERIFY(estimate.contains("Total Bid"));
            QVERIFY(estimate.contains("$286.00"));
            QVERIFY(estimate.contains("Date Prepared: December 22, 2026"));
            QVERIFY(
                pdfText(pdf.printoutsFolder() + "/" + pdfs.at(0)).contains("Additional Notes:"));
        }

        // Save the sheet twice, send the next customer, and leave.
        bids.cmdSave->click();
        bids.cmdSave->click();
        QCOMPARE(dialogs.shown.last().text,
                 QStringLiteral("File saved to disk. You can view it in NotePad."));
        bids.cmdBackTO->click();
        // From the first customer this passes the deleted second one and reaches the third. The
        // two rows left, 160.00 and 126.00, must still be on the sheet.
        customers.cmdNext->click();
        customers.cmdSend->click();
        QCOMPARE(bids.lblLast->text().trimmed(), QStringLiteral("Dupont"));
        QCOMPARE(bids.rowCount(), 2);
        bids.mnuFileExit_Click();
        // The fake counts the end of the program instead of quitting, so the test can go on to the
        // files.
        QCOMPARE(fakes.programEnd.ends, 1);
        QCOMPARE(dialogs.unscripted, 0);
        // An answer left over would mean that an expected question was never asked.
        QCOMPARE(dialogs.pendingAnswers(), 0);

        compareWithFixture(readFileBytes(fakes.folder.filePath("Customer.bid")),
                           QStringLiteral("Customer.bid"));
        compareWithFixture(readFileBytes(fakes.folder.filePath("JobTitle.bid")),
                           QStringLiteral("JobTitle.bid"));
        compareWithFixture(readFileBytes(fakes.folder.filePath("SaveTesk.txt")),
                           QStringLiteral("SaveTesk.txt"));
    }
};

QTEST_MAIN(TestWholeRoad)
#include "test_wholeroad.moc"
