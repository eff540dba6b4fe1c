#include "bidsheet/frmbidsheet.h"
#include "customers/frmbid.h"
#include "doubles/fakeservices.h"
#include "help/frmabouthelp.h"
#include "shell/program.h"
#include "worksheet/frmworksheet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include "bidsheet/estimatecolumnview.h"
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Lets the windows that a close or an exit discarded go.
void discardClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What the window system sends when the user brings a window to the front.
void activate(QWidget *window)
{
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &event);
}

void typeCustomer(frmBid &form, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        form.Text1[i]->setText(texts.at(i));
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<Program> program;

    frmBid &startProgram()
    {
        fakes = std::make_unique<FakeServices>();
        program = std::make_unique<Program>(fakes->services());
        program->start();
        return *program->customerForm();
    }

private slots:
    void cleanup()
    {
        program.reset();
        fakes.reset();
    }

    void startsOnTheCustomerFormAlone()
    {
        frmBid &form = startProgram();
        QVERIFY(form.isVisible());
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        QCOMPARE(fakes->dialogs.shown.first().text, QStringLiteral("File is Empty!"));
        QCOMPARE(fakes->dialogs.shown.first().title, QStringLiteral("Empty File"));
        QVERIFY(!program->loadedWorksheet());
        QVERIFY(!program->loadedBidSheet());
        QVERIFY(!program->loadedCalculator());
        // The icon follows as soon as the form is on screen.
        QTRY_VERIFY(!form.windowIcon().isNull());
    }

    void sendHandsTheCustomerOver()
    {
        frmBid &form = startProgram();
        typeCustomer(form, {"100       ", "Acme Builders", "Smith", "Anna"});
        form.cmdSend->click();

        frmWorkSheet *sheet = program->loadedWorksheet();
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->Label1[0]->text(), QStringLiteral("100       "));
        QCOMPARE(sheet->Label1[1]->text(), QStringLiteral("Acme Builders"));
        QCOMPARE(sheet->Label1[2]->text(), QStringLiteral("Smith"));
        QCOMPARE(sheet->Label1[3]->text(), QStringLiteral("Anna"));

        // The bid sheet is loaded by the write, but not shown.
        frmBidSheet *bids = program->loadedBidSheet();
        QVERIFY(bids && !bids->isVisible());
        QCOMPARE(bids->lblFirst->text(), QStringLiteral("Anna"));
        QCOMPARE(bids->lblLast->text(), QStringLiteral("Smith"));
        QCOMPARE(bids->lblCompany->text(), QStringLiteral("Acme Builders"));
        QCOMPARE(bids->lblDate->text(), QStringLiteral("December,22 2026"));
    }

    void aSecondSendKeepsTheRows()
    {
        frmBid &form = startProgram();
        typeCustomer(form, {"100", "Acme", "Smith", "Anna"});
        form.cmdSend_Click();
        program->appendEstimateRow({"1000", "Painting", "Per Foot", "$1.00", "2", "$2.00"});
        typeCustomer(form, {"200", "Brick", "Jones", "Bob"});
        form.cmdSend_Click();
        QCOMPARE(program->worksheet().Label1[3]->text(), QStringLiteral("Bob"));
        QCOMPARE(program->bidSheet().lblLast->text(), QStringLiteral("Jones"));
        QCOMPARE(program->bidSheet().rowCount(), 1);
    }

    void hidingKeepsAndClosingDiscards()
    {
        frmBid &form = startProgram();
        typeCustomer(form, {"100", "Acme", "Smith", "Anna"});
        form.cmdSend_Click();
        frmWorkSheet *sheet = program->loadedWorksheet();
        program->appendEstimateRow({"1000", "Painting", "Per Foot", "$1.00", "2", "$2.00"});

        sheet->cmdClose->click();
        QVERIFY(!sheet->isVisible());
        form.mnuFormsWorkSheet->trigger();
        QCOMPARE(program->loadedWorksheet(), sheet);
        QCOMPARE(sheet->Label1[1]->text(), QStringLiteral("Acme"));

        frmBidSheet *bids = &program->bidSheet();
        program->showBidSheet();
        bids->cmdBackTO->click();
        QVERIFY(!bids->isVisible());
        program->showBidSheet();
        QCOMPARE(program->loadedBidSheet(), bids);
        QCOMPARE(bids->rowCount(), 1);

        // A title-bar close discards the window and what it held.
        sheet->close();
        bids->close();
        discardClosedWindows();
        QVERIFY(!program->loadedWorksheet());
        QVERIFY(!program->loadedBidSheet());
        program->showWorksheet();
        QVERIFY(program->loadedWorksheet()->Label1[1]->text().isEmpty());
        QCOMPARE(program->bidSheet().rowCount(), 0);
        QVERIFY(program->bidSheet().lblFirst->text().isEmpty());
    }

    void readingTheCustomerIdLoadsTheWorksheetHidden()
    {
        startProgram();
        QVERIFY(program->worksheetCustomerId().isEmpty());
        QVERIFY(program->loadedWorksheet());
        QVERIFY(!program->loadedWorksheet()->isVisible());
    }

    void activationResetsTheWorksheet()
    {
        frmBid &form = startProgram();
        program->showWorksheet();
        frmWorkSheet &sheet = *program->loadedWorksheet();
        QCOMPARE(sheet.cboDollar->currentIndex(), 0);

        sheet.selectEntry(sheet.cboDollar, 5);
        QCOMPARE(sheet.txtInput[3]->text(), QStringLiteral("0.75"));
        // Back from another application: nothing is reset.
        activate(&sheet);
        QCOMPARE(sheet.cboDollar->currentIndex(), 5);
        // Back from another window of the program: the lists start again.
        activate(&form);
        activate(&sheet);
        QCOMPARE(sheet.cboDollar->currentIndex(), 0);
        QCOMPARE(sheet.txtInput[3]->text(), QStringLiteral("0.1"));

        // Hidden and shown again: reset too.
        sheet.selectEntry(sheet.cboDollar, 5);
        sheet.cmdClose_Click();
        program->showWorksheet();
        QCOMPARE(sheet.cboDollar->currentIndex(), 0);
    }

    void oneCalculatorKeptWhileOpen()
    {
        startProgram();
        program->showWorksheet();
        frmWorkSheet &sheet = *program->loadedWorksheet();
        sheet.mnuCalcualtorCalculator_Click();
        Calculator *calculator = program->loadedCalculator();
        QVERIFY(calculator && calculator->isVisible());
        calculator->Number[7]->click();
        QCOMPARE(calculator->Readout->text(), QStringLiteral("7."));

        // Opening it again, from the bid sheet this time, brings the same one forward.
        program->bidSheet().mnuCalculator_Click();
        QCOMPARE(program->loadedCalculator(), calculator);
        QCOMPARE(calculator->Readout->text(), QStringLiteral("7."));

        // Coming back from the calculator resets the worksheet's lists.
        sheet.selectEntry(sheet.cboDollar, 3);
        activate(calculator);
        activate(&sheet);
        QCOMPARE(sheet.cboDollar->currentIndex(), 0);

        calculator->close();
        discardClosedWindows();
        QVERIFY(!program->loadedCalculator());
        program->showCalculator();
        QCOMPARE(program->loadedCalculator()->Readout->text(), QStringLiteral("0."));
    }

    void helpWindowsAreModalAndKeptUntilClosed()
    {
        frmBid &form = startProgram();
        QPointer<frmHelpFile> shown;
        QTimer::singleShot(0, this, [&] {
            shown = program->loadedHelpFile();
            QVERIFY(shown && shown->isModal() && shown->isVisible());
            shown->cmdBack->click();
        });
        form.mnuHelpHelpFile_Click(); // returns once the window is put away
        QVERIFY(shown && !shown->isVisible());

        QTimer::singleShot(0, this, [&] { program->loadedHelpFile()->close(); });
        form.mnuHelpHelpFile->trigger();
        QCOMPARE(program->loadedHelpFile(), shown.data()); // the same window, shown again
        discardClosedWindows();
        QVERIFY(!program->loadedHelpFile()); // the close box discarded it

        // The information box is made anew for each opening.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<frmAboutHelp *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("About Tesk"));
            box->cmdOK->click();
        });
        form.mnuHelpInformation_Click();
    }

    void exitFromTheBidSheetUnloadsAndEnds()
    {
        startProgram();
        program->showBidSheet();
        program->loadedBidSheet()->mnuFileExit_Click();
        QCOMPARE(fakes->programEnd.ends, 1);
        discardClosedWindows();
        QVERIFY(!program->customerForm());
        QVERIFY(!program->loadedBidSheet());
        QVERIFY(!program->loadedWorksheet());
    }

    void closingTheCustomerFormEnds()
    {
        frmBid &form = startProgram();
        form.close();
        QCOMPARE(fakes->programEnd.ends, 1);
        discardClosedWindows();
        QVERIFY(!program->customerForm());
    }

    void escapeEndsAtOnce()
    {
        frmBid &form = startProgram();
        form.activateWindow();
        QTest::keyClick(form.Text1[1], Qt::Key_Escape);
        QCOMPARE(fakes->programEnd.ends, 1);
        QCOMPARE(fakes->dialogs.shown.size(), 1); // only the start's "File is Empty!"
    }
};

QTEST_MAIN(TestProgram)
#include "test_program.moc"
