/*
 * Checks the Find Customer box at two levels. The first tests build the box directly over a loaded
 * finder and follow the text box, the list, the keys and the buttons to chosenRecord(). The later
 * ones open it with F3 from the customer form and check what the form does with the record handed
 * back, or that Esc leaves the form alone. In both, a choice is a record number in the customer
 * file, not a row of the filtered list.
 */
#include "customers/frmbid.h"
#include "customers/frmfindcustomer.h"
#include "findercustomers.h"
#include "support/modalbox.h"
#include "support/tablerows.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

namespace {

// Each row becomes one string with its cells joined by bars, so a whole list can be compared at
// once.
QStringList listed(const frmFindCustomer &box)
{
    return tableRows(*box.listView()->model());
}

// An invalid index has row -1, so -1 here means that no row is current, as on an empty list.
int currentRow(const frmFindCustomer &box)
{
    return box.listView()->currentIndex().row();
}

// The customer form over a fresh folder holding the four records.
struct FormHarness : WindowHarness<frmBid> {
    FormHarness()
    {
        // The file is written before load() reads it. A failure here ends the run with qFatal, so
        // that no test goes on with a form that is only half set up.
        if (!writeFileBytes(services.dataFolder + QStringLiteral("/Customer.bid"),
                            finderCustomers()))
            qFatal("cannot write the customer file");
        load();
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the customer form did not become active");
    }
    // The form shows fields with their padding, as in "200       " for an ID, so the blanks are
    // cut off before comparing.
    QString company() const { return form->Text1[1]->text().trimmed(); }

    // Presses F3 in the company box and plays keys in the box that opens.
    bool find(const std::function<void(frmFindCustomer &)> &keys)
    {
        // The form is active again once a box it opened is put away.
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        // Stays false if no box opens, or if the one that does has the wrong type or title, is not
        // modal or does not start with the focus in its text box.
        bool opened = false;
        // The handler is registered first because the key press below does not return until the
        // box is closed. The keys are played even when the checks on the box fail, since they are
        // what closes it: a caller's keys have to end with Enter on a row or with Esc.
        whenModalOpens([&](QWidget *box) {
            auto *find = qobject_cast<frmFindCustomer *>(box);
            opened = find && find->windowTitle() == QStringLiteral("Find Customer") &&
                     find->isModal() && find->focusWidget() == find->txtFind;
            if (find)
                keys(*find);
        });
        QTest::keyClick(form->Text1[1], Qt::Key_F3);
        return opened;
    }
};

} // namespace

class TestFrmFindCustomer : public QObject {
    Q_OBJECT
private slots:
    void listFollowsTheBox();
    void downAndEnterTakeARow();
    void escTakesNothing();
    void enterOnAnEmptyListKeepsTheBoxOpen();
    void doubleClickTakesTheRow();
    void buttonsTakeOrCancel_data();
    void buttonsTakeOrCancel();
    void foundRecordBecomesTheCurrentOne();
    void escLeavesTheFormAsItWas();
    void foundRecordEndsAnAdd();
};

void TestFrmFindCustomer::listFollowsTheBox()
{
    // Declared before the box that is built on it, and so destroyed after it. The other tests that
    // build the box directly keep this order.
    const LoadedFinder loaded;
    frmFindCustomer box(loaded.finder);
    box.show();

    // Every live record at first, in file order, without the padding.
    QCOMPARE(listed(box),
             (QStringList{"100|Acme Builders|Smith|Anna|Springfield|(217) 555-0100",
                          QString::fromUtf8("200|Café Ølund|Müller|Zoë|Boston|(617) 555-0200"),
                          "300|Brick & Co|Jones|Bob|Springfield|(413) 555-0300",
                          QString::fromUtf8("500|STRAßE GmbH|Smithers|Al|Salem|")}));
    // The first row is current without any key press, so Enter can take it straight away.
    QCOMPARE(currentRow(box), 0);
    // Case does not matter: SPRING finds both customers in Springfield.
    QTest::keyClicks(box.txtFind, QStringLiteral("SPRING"));
    QCOMPARE(listed(box).size(), 2);
    // The keys are added to what is there, giving "SPRING jo". Both words have to match, but they
    // may do so in different columns: the city Springfield and the last name Jones.
    QTest::keyClicks(box.txtFind, QStringLiteral(" jo"));
    QCOMPARE(listed(box), QStringList{"300|Brick & Co|Jones|Bob|Springfield|(413) 555-0300"});
    QCOMPARE(currentRow(box), 0);
    box.txtFind->clear();
    // Accents may be left out when typing: this finds Müller, Zoë.
    QTest::keyClicks(box.txtFind, QStringLiteral("muller zoe"));
    QCOMPARE(listed(box).size(), 1);
    // The text is now "muller zoex", which no record matches.
    QTest::keyClicks(box.txtFind, QStringLiteral("x"));
    QVERIFY(listed(box).isEmpty());
    QCOMPARE(currentRow(box), -1);
}

void TestFrmFindCustomer::downAndEnterTakeARow()
{
    const LoadedFinder loaded;
    frmFindCustomer box(loaded.finder);
    box.show();

    // Leaves two rows, records 1 and 3, with the first one current.
    QTest::keyClicks(box.txtFind, QStringLiteral("springfield"));
    QTest::keyClick(box.txtFind, Qt::Key_Down);
    QCOMPARE(currentRow(box), 1);
    QTest::keyClick(box.txtFind, Qt::Key_Down);
    QCOMPARE(currentRow(box), 1); // the last row stays
    // Up goes to row 0 and Down back to row 1. The arrow keys move the list's current row although
    // they are sent to the text box, whose text and focus stay as they were.
    QTest::keyClick(box.txtFind, Qt::Key_Up);
    QTest::keyClick(box.txtFind, Qt::Key_Down);
    // The focus can only be asked for while the window is active, which not every platform grants,
    // so an inactive window passes too.
    QVERIFY(box.txtFind->hasFocus() || !box.isActiveWindow());
    QCOMPARE(box.txtFind->text(), QStringLiteral("springfield"));
    QTest::keyClick(box.txtFind, Qt::Key_Return);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    // Row 1 of the filtered list is the third record of the file, so the answer is 3 and not the
    // row's position.
    QCOMPARE(box.chosenRecord(), std::optional<qint16>(3));
}

void TestFrmFindCustomer::escTakesNothing()
{
    const LoadedFinder loaded;
    frmFindCustomer box(loaded.finder);
    box.show();
    // One row is left and is current, so the empty result below comes from Esc and not from a lack
    // of rows.
    QTest::keyClicks(box.txtFind, QStringLiteral("zoe"));
    QTest::keyClick(box.txtFind, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QCOMPARE(box.chosenRecord(), std::nullopt);
}

void TestFrmFindCustomer::enterOnAnEmptyListKeepsTheBoxOpen()
{
    const LoadedFinder loaded;
    frmFindCustomer box(loaded.finder);
    box.show();
    QTest::keyClicks(box.txtFind, QStringLiteral("dora"));
    QVERIFY(listed(box).isEmpty()); // the deleted record
    // With no row to take, Enter must neither close the box nor report a record.
    QTest::keyClick(box.txtFind, Qt::Key_Return);
    QVERIFY(box.isVisible());
    QCOMPARE(box.chosenRecord(), std::nullopt);
}

void TestFrmFindCustomer::doubleClickTakesTheRow()
{
    const LoadedFinder loaded;
    frmFindCustomer box(loaded.finder);
    box.show();
    // The list needs its final layout before the position of a row is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTreeView *list = box.listView();
    // The rectangle is in the coordinates of the viewport, which is why the clicks go there and
    // not to the list itself. Row 1 of the unfiltered list is record 2.
    const QRect second = list->visualRect(list->model()->index(1, 1));
    // A double click is a press and release, then a second press that
    // Qt reports as the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(box.chosenRecord(), std::optional<qint16>(2));
    QVERIFY(!box.isVisible());
}

void TestFrmFindCustomer::buttonsTakeOrCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("open");
    QTest::addColumn<std::optional<qint16>>("chosen");
    // Typing springfield leaves records 1 and 3 with the first one current, so OK gives 1.
    QTest::newRow("OK takes the current row") << "cmdOK"
                                              << "springfield" << false << std::optional<qint16>(1);
    QTest::newRow("OK on an empty list keeps the box open")
        << "cmdOK"
        << "dora" << true << std::optional<qint16>();
    QTest::newRow("Cancel takes nothing") << "cmdCancel"
                                          << "springfield" << false << std::optional<qint16>();
}

void TestFrmFindCustomer::buttonsTakeOrCancel()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(bool, open);
    QFETCH(std::optional<qint16>, chosen);
    const LoadedFinder loaded;
    frmFindCustomer box(loaded.finder);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The table gives the button by its object name, so one test body serves both buttons.
    auto *pressed = box.findChild<QPushButton *>(button);
    QVERIFY(pressed);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdOK"))->isDefault(), true);
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->text(),
             QStringLiteral("Cancel"));
    QTest::keyClicks(box.txtFind, typed);
    QTest::mouseClick(pressed, Qt::LeftButton);
    // A click on OK with an empty list leaves the box visible. In the other two rows of the table
    // the click closes it.
    QCOMPARE(box.isVisible(), open);
    QCOMPARE(box.chosenRecord(), chosen);
}

void TestFrmFindCustomer::foundRecordBecomesTheCurrentOne()
{
    FormHarness harness;
    QCOMPARE(harness.company(), QStringLiteral("Acme Builders"));
    QVERIFY(harness.find([](frmFindCustomer &box) {
        QTest::keyClicks(box.txtFind, QStringLiteral("zoe"));
        QTest::keyClick(box.txtFind, Qt::Key_Return);
    }));
    QCOMPARE(harness.company(), QString::fromUtf8("Café Ølund"));
    QCOMPARE(harness.form->Text1[0]->text(), QStringLiteral("200       "));
    // The form's record has to change along with its boxes, because Update and Delete work on that
    // record and not on the text shown.
    QCOMPARE(harness.form->records().currentRecord().field(CustomerRecord::FirstName).trimmed(),
             QString::fromUtf8("Zoë"));
    // The file's position is one past the record read: after record 2 it is 3. Browsing goes on
    // from there.
    QCOMPARE(harness.form->records().file()->nextRecordNumber(), 3);
    QVERIFY(harness.fake.dialogs.shown.isEmpty());

    // From there Next and Previous go on as from a record browsed to.
    harness.form->cmdNext->click();
    QCOMPARE(harness.company(), QStringLiteral("Brick & Co"));
    // Goes back to record 2 by another search, so that Previous is also tried from a found record:
    // it leads to record 1.
    QVERIFY(harness.find([](frmFindCustomer &box) {
        QTest::keyClicks(box.txtFind, QStringLiteral("boston"));
        QTest::keyClick(box.txtFind, Qt::Key_Return);
    }));
    harness.form->cmdPrevious->click();
    QCOMPARE(harness.company(), QStringLiteral("Acme Builders"));
}

void TestFrmFindCustomer::escLeavesTheFormAsItWas()
{
    FormHarness harness;
    // Next puts the form on record 2 and sets the search direction to forward. The typed text then
    // gives the form an edit that Esc could lose.
    harness.form->cmdNext->click();
    QTest::keyClicks(harness.form->Text1[2], QStringLiteral(" edited"));
    const QStringList before = harness.form->customerTexts();
    const int next = harness.form->records().file()->nextRecordNumber();
    QVERIFY(harness.find([](frmFindCustomer &box) {
        // Makes another record current in the box before Esc, so a form that followed the list
        // would show a different customer.
        QTest::keyClicks(box.txtFind, QStringLiteral("brick"));
        QTest::keyClick(box.txtFind, Qt::Key_Down);
        QTest::keyClick(box.txtFind, Qt::Key_Escape);
    }));
    QCOMPARE(harness.form->customerTexts(), before);
    QCOMPARE(harness.form->records().file()->nextRecordNumber(), next);
    QCOMPARE(harness.form->records().searchForward(), true);
}

void TestFrmFindCustomer::foundRecordEndsAnAdd()
{
    FormHarness harness;
    harness.form->cmdAdd->click();
    // Add turns the browsing buttons off. Taking a found record has to turn them on again, or the
    // user could not leave it.
    QVERIFY(!harness.form->cmdNext->isEnabled());
    QVERIFY(harness.find([](frmFindCustomer &box) {
        QTest::keyClicks(box.txtFind, QStringLiteral("anna"));
        QTest::keyClick(box.txtFind, Qt::Key_Return);
    }));
    QCOMPARE(harness.company(), QStringLiteral("Acme Builders"));
    // If this mode stayed on, a later Update would append a new record instead of changing the one
    // found.
    QVERIFY(!harness.form->records().newRecordMode());
    for (QPushButton *button :
         {harness.form->cmdDelete, harness.form->cmdLast, harness.form->cmdFirst,
          harness.form->cmdNext, harness.form->cmdPrevious, harness.form->cmdUpdate})
        QVERIFY(button->isEnabled());
    // Nothing was written: the file is as it was.
    QFile file(harness.services.dataFolder + QStringLiteral("/Customer.bid"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), finderCustomers());
}

QTEST_MAIN(TestFrmFindCustomer)
#include "test_frmfindcustomer.moc"
