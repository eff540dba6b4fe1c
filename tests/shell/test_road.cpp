// The typical road through the program on real widgets: customers, the
// worksheet, the bid sheet, and back for the next customer.
#include "doubles/fakeservices.h"
#include "shell/program.h"
#include "support/testfiles.h"

#include "bidsheet/estimatecolumnview.h"
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Sets the four fields the road looks at; toBytes gives the fixed-size form, so two results joined
// make a file of two records.
QByteArray record(const QString &id, const QString &company, const QString &last,
                  const QString &first)
{
    CustomerRecord r;
    r.setField(CustomerRecord::IdNumber, id);
    r.setField(CustomerRecord::Company, company);
    r.setField(CustomerRecord::LastName, last);
    r.setField(CustomerRecord::FirstName, first);
    return r.toBytes();
}

// Finds the whole text only, so "3" does not match "30"; the result is -1 when the list has no
// such entry.
int indexOf(QComboBox *list, const QString &text)
{
    return list->findText(text);
}

QStringList column(EstimateColumnView *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->text(i);
    return texts;
}

} // namespace

// One long test, because each stage works on what the stage before left in the windows.
class TestRoad : public QObject {
    Q_OBJECT
private slots:
    void typicalRoad()
    {
        FakeServices fakes;
        writeFile(fakes.folder.filePath("Customer.bid"),
                  record("100", "Acme Builders", "Smith", "Anna") +
                      record("200", "Brick & Co", "Jones", "Bob"));
        // Both files must be there before the start. The order of the titles sets their list
        // positions: Painting 0, Drywall 1, Roofing 2.
        writeFile(fakes.folder.filePath("JobTitle.bid"),
                  "\"Painting\"\r\n\"Drywall\"\r\n\"Roofing\"\r\n");
        Program program(fakes.services());
        program.start();
        frmBid &customers = *program.customerForm();
        // A company read from the file keeps the blanks of its 20-character field: 13 letters and
        // 7 blanks here.
        QCOMPARE(customers.Text1[1]->text(), QStringLiteral("Acme Builders       "));
        customers.cmdNext->click();
        customers.cmdNext->click(); // wraps to record 1
        QCOMPARE(customers.Text1[1]->text().trimmed(), QStringLiteral("Acme Builders"));
        QTest::keyClick(customers.Text1[1], Qt::Key_Return); // Enter presses Send
        frmWorkSheet &sheet = *program.loadedWorksheet();
        QVERIFY(sheet.isVisible());
        QCOMPARE(sheet.Label1[1]->text(), QStringLiteral("Acme Builders       "));

        // Roofing, per square foot, .35 x 3 per unit, 12 x 10 units.
        sheet.selectEntry(sheet.cboJob, 2);
        sheet.selectEntry(sheet.cboUnits, indexOf(sheet.cboUnits, "Per Sq Foot"));
        sheet.selectEntry(sheet.cboDollar, indexOf(sheet.cboDollar, ".35"));
        sheet.selectEntry(sheet.cboTimes, indexOf(sheet.cboTimes, "3"));
        sheet.selectEntry(sheet.cboNum1, indexOf(sheet.cboNum1, "12"));
        sheet.selectEntry(sheet.cboNum2, indexOf(sheet.cboNum2, "10"));
        sheet.cmdAdd->click();
        // 0.35 x 3 = 1.05 per unit, and 12 x 10 = 120 units, which makes 126.00.
        QCOMPARE(sheet.txtInput[5]->text(), QStringLiteral("$126.00"));
        sheet.cmdBid->click();

        // Painting, per hour, 20.00 x 1 per unit, 8 units.
        sheet.selectEntry(sheet.cboJob, 0);
        sheet.selectEntry(sheet.cboUnits, indexOf(sheet.cboUnits, "Per Hour"));
        sheet.selectEntry(sheet.cboDollar, indexOf(sheet.cboDollar, "20.00"));
        // cboTimes and cboNum2 are left alone after the first row, so 20.00 x 8 = 160.00 also
        // shows that they no longer hold 3 and 10.
        sheet.selectEntry(sheet.cboNum1, indexOf(sheet.cboNum1, "8"));
        sheet.cmdAdd->click();
        sheet.cmdBid->click();

        sheet.cmdGo->click();
        QVERIFY(!sheet.isVisible());
        frmBidSheet &bids = *program.loadedBidSheet();
        QVERIFY(bids.isVisible());
        // The code is 1000 plus the title's list position, so Roofing gives 1002 and Painting
        // 1000. Rows stand in the order they were added.
        QCOMPARE(column(bids.lstCode), QStringList({"1002", "1000"}));
        QCOMPARE(column(bids.lstTotal), QStringList({"$126.00", "$160.00"}));
        bids.cmdTotal->click();
        // 126.00 + 160.00.
        QCOMPARE(bids.txtTotal->text(), QStringLiteral("$286.00"));

        bids.cmdBackTO->click();
        QVERIFY(!bids.isVisible());
        // The form still stands on record 1, so one step forward reaches Bob's record.
        customers.cmdNext->click();
        QCOMPARE(customers.Text1[3]->text().trimmed(), QStringLiteral("Bob"));
        customers.cmdSend->click();
        // The reference taken at the first send still serves, because Go hid the worksheet and did
        // not discard it.
        QCOMPARE(sheet.Label1[3]->text().trimmed(), QStringLiteral("Bob"));
        QCOMPARE(bids.lblFirst->text().trimmed(), QStringLiteral("Bob"));
        QCOMPARE(bids.lblCompany->text().trimmed(), QStringLiteral("Brick & Co"));
        QCOMPARE(bids.rowCount(), 2); // the rows stay for the next customer
        // No dialog came up that the test had not prepared an answer for.
        QCOMPARE(fakes.dialogs.unscripted, 0);
    }
};

QTEST_MAIN(TestRoad)
#include "test_road.moc"
