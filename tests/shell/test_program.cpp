/*
 * Runs the whole program on fake services and checks how its windows pass a customer and estimate
 * rows to each other, what hiding or closing a window keeps, and how the program starts and ends.
 * A test sets up the fakes first and then a Program on them, mostly with startProgram(), and works
 * the forms through their own buttons, menus and handlers. Results are read back from labels, the
 * record of dialogs shown, files in the temporary folder and recorded print pages. Windows other
 * than the customer form are loaded on first use, so the loaded... accessors can return null. A
 * closed window lingers until discardClosedWindows() runs, so checks that it is gone come after
 * that call.
 */
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidfile.h"
#include "customers/frmbid.h"
#include "doubles/fakeservices.h"
#include "doubles/recordingprinter.h"
#include "help/frmabouthelp.h"
#include "shell/program.h"
#include "worksheet/frmworksheet.h"

#include "bidsheet/estimatecolumnview.h"
#include "support/estimaterows.h"
#include "support/fixtures.h"
#include "support/modalbox.h"
#include "support/testfiles.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Lets the windows that a close or an exit discarded go.
void discardClosedWindows()
{
    // deleteLater() only posts an event, and a test function does not return to the event loop
    // that would deliver it. Naming the event type with a null receiver delivers it for every
    // object at once. Plain pointers and references to closed windows dangle from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the window system sends when the user brings a window to the front.
void activate(QWidget *window)
{
    // The event goes straight to the widget, so its handler has run by the time this returns and
    // the result does not hang on which window the desktop really has in front. The real active
    // window stays as it was.
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &event);
}

// The text printed after a caption of the estimate's customer block.
QString printedAfter(const RecordingPageDevice &page, const QString &caption)
{
    // The first line that starts with the caption wins, and blanks on both sides of the value are
    // dropped, so callers compare with trimmed text.
    for (const QString &line : page.plainLines()) {
        if (line.trimmed().startsWith(caption))
            return line.trimmed().mid(caption.size()).trimmed();
    }
    // A missing line must not look like an empty value: a caption with nothing after it gives "",
    // while no such line gives this text, which also names the caption in the failure message.
    return QStringLiteral("(no line %1)").arg(caption);
}

// Fills the fields in index order: ID, company, last name, first name. A shorter list leaves the
// remaining fields as they are, so a test may type just the ID and the company.
void typeCustomer(frmBid &form, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        form.Text1[i]->setText(texts.at(i));
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private:
    // The program works on services that belong to the fakes, so the fakes must outlive it.
    // Declared first, they are also destroyed last.
    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<Program> program;

    // Starts on a fresh data folder with no customer file. Call it once per test: a second call
    // would replace the fakes while the earlier program still stands on them. The returned form
    // belongs to the program and is gone once it has been closed and discarded.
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
        // Qt Test runs this after each test function and each data row, also when a check failed.
        // The program goes first because its windows may still use the services while they are
        // torn down.
        program.reset();
        fakes.reset();
    }

    void startsOnTheCustomerFormAlone()
    {
        frmBid &form = startProgram();
        QVERIFY(form.isVisible());
        // With no customer record to show, the start tells so in one message. Tests that count
        // dialogs after startProgram() have to allow for it.
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        QCOMPARE(fakes->dialogs.shown.first().text, QStringLiteral("File is Empty!"));
        QCOMPARE(fakes->dialogs.shown.first().title, QStringLiteral("Empty File"));
        QVERIFY(!program->loadedWorksheet());
        QVERIFY(!program->loadedBidSheet());
        QVERIFY(!program->loadedCalculator());
        // The form sets no icon of its own: it shows the one set for the
        // application, as every box does.
        QVERIFY(!form.testAttribute(Qt::WA_SetWindowIcon));
    }

    void theDaysCopyHoldsTheFileAsTheProgramFoundIt()
    {
        fakes = std::make_unique<FakeServices>();
        const QString customers = fakes->folder.filePath(QStringLiteral("Customer.bid"));
        // One record takes 155 bytes: here the ID "100" and 152 blanks. As the file is not empty,
        // the start has no message to show, which the last check of this test relies on.
        const QByteArray found = QByteArray("100").leftJustified(155, ' ');
        {
            QFile file(customers);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(found);
        }
        program = std::make_unique<Program>(fakes->services());
        program->start();
        frmBid &form = *program->customerForm();
        QVERIFY(form.isVisible());
        // A record stored as soon as the form is up stays out of the copy.
        form.cmdAdd->click();
        typeCustomer(form, {QStringLiteral("101"), QStringLiteral("Brick Works")});
        form.cmdSave->click();
        // The new record is appended as a second one of 155 bytes, 310 in all, so the file on disk
        // now differs from what the program found.
        QCOMPARE(QFileInfo(customers).size(), 2 * 155);
        // The copy is asked for only after the file has changed. It can match the found bytes only
        // if their content was taken during the start, so moving that step later would fail here.
        program->backUpAside();
        QFile copy(fakes->folder.filePath(QStringLiteral("Backups/Customer %1.bid")
                                              .arg(fakes->clock.today().toString(Qt::ISODate))));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), found);
        QVERIFY(fakes->dialogs.shown.isEmpty());
    }

    void anEarlierInstallationIsCopiedInOnlyUnderTheLock()
    {
        fakes = std::make_unique<FakeServices>();
        QTemporaryDir earlier;
        const QByteArray found = QByteArray("100").leftJustified(155, ' ');
        {
            QFile file(earlier.filePath(QStringLiteral("Customer.bid")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(found);
        }
        const QList<EarlierInstallation> installations{{earlier.path(), QString()}};
        // While the first copy's message about the earlier files is up, a
        // second copy starts on the same folder.
        FakeServices secondFakes;
        // The second program lives only inside the callback, so its outcome is copied out to these
        // two. If the message never appears, secondEnded stays false and the check below fails
        // rather than passing unnoticed.
        bool secondEnded = false;
        QList<ScriptedDialogs::Shown> secondShown;
        // Runs from within the first program's start(), while its message is up. That is the
        // moment that matters: the earlier files have been copied in and the first program has not
        // finished starting.
        fakes->dialogs.whileShown = [&](const ScriptedDialogs::Shown &box) {
            if (!box.text.contains(QStringLiteral("earlier installation")))
                return;
            // The second program gets dialogs of its own, so the messages of the two can be told
            // apart. Only the data folder is shared, and that is what makes them collide.
            Services services = secondFakes.services();
            services.dataFolder = fakes->folder.path();
            Program second(services);
            second.setEarlierInstallations(installations);
            second.start();
            secondEnded = second.hasEnded();
            secondShown = secondFakes.dialogs.shown;
        };
        program = std::make_unique<Program>(fakes->services());
        program->setEarlierInstallations(installations);
        program->start();
        discardClosedWindows();

        QVERIFY(secondEnded);
        QCOMPARE(secondShown.size(), 1);
        QVERIFY2(secondShown.first().text.contains(QStringLiteral("already running")),
                 qPrintable(secondShown.first().text));
        QVERIFY(!program->hasEnded());
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        QVERIFY2(
            fakes->dialogs.shown.first().text.contains(QStringLiteral("Customer.bid from ") +
                                                       QDir::toNativeSeparators(earlier.path())),
            qPrintable(fakes->dialogs.shown.first().text));
        // The field shows the full ten characters of the stored ID, "100" and seven blanks, which
        // proves that the copied file was also read as the customer file.
        QCOMPARE(program->customerForm()->Text1[0]->text(), QStringLiteral("100       "));
    }

    // One click fills two windows: the worksheet, which comes up, and the bid sheet, which is
    // loaded as a side effect and stays hidden. The padded ID must arrive with its blanks.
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

    // Sizes are rounded to the nearest pixel, not cut off: 525.6 becomes 526, while 402.4 becomes
    // 402.
    void controlAreasSitBelowWholeMenuBars_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("area");
        // Worked out by hand from the designed twips: 7884 / 15 = 525.6 and
        // 5880 / 15 = 392; 8772 / 15 = 584.8 and 6072 / 15 = 404.8;
        // 9000 / 15 = 600 and 6036 / 15 = 402.4.
        QTest::newRow("frmBid") << "frmBid" << QSize(526, 392);
        QTest::newRow("frmWorkSheet") << "frmWorkSheet" << QSize(585, 405);
        QTest::newRow("frmBidSheet") << "frmBidSheet" << QSize(600, 402);
    }
    void controlAreasSitBelowWholeMenuBars()
    {
        QFETCH(QString, window);
        QFETCH(QSize, area);
        startProgram();
        // The customer form exists from the start; worksheet() and bidSheet() load theirs when
        // asked, so only the window under test is added.
        FormWindow *form = program->customerForm();
        if (window == u"frmWorkSheet")
            form = &program->worksheet();
        else if (window == u"frmBidSheet")
            form = &program->bidSheet();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        QMenuBar *bar = form->menuBar();
        QVERIFY(bar->height() >= bar->sizeHint().height());
        QVERIFY(bar->height() > 10);
        QCOMPARE(bar->geometry().top(), 0);
        // The canvas keeps its designed size and the bar's height is added on top of it. With a
        // bar of 22 px, frmBid would be 526 by 414 px, its canvas starting at y = 22.
        QCOMPARE(form->canvas()->geometry(), QRect(QPoint(0, bar->height()), area));
        QCOMPARE(form->size(), QSize(area.width(), bar->height() + area.height()));
        // The outer size the window is centred by counts the whole bar.
        QCOMPARE(form->outerSizeTwips() / 15 - form->size(), QSize(8, 30));
        if (auto *sheet = qobject_cast<frmWorkSheet *>(form)) {
            // The bottom rule at 5880 twips: 392 px, inside the 405 px area.
            QCOMPARE(sheet->Line4->geometry().top(), 392);
            // isVisibleTo() asks whether the line would show along with the sheet, and the next
            // check that it lies wholly within the canvas, where it would otherwise be clipped.
            QVERIFY(sheet->Line4->isVisibleTo(sheet));
            QVERIFY(sheet->canvas()->rect().contains(sheet->Line4->geometry()));
        }
    }

    void sentNamesShowAsTyped_data()
    {
        // A QLabel left on its automatic text format would take names with tags for rich text: the
        // first would lose its tags and turn bold, and the second would make drawing the label
        // open the file it names.
        QTest::addColumn<QString>("name");
        QTest::newRow("bold markup") << "<b>Acme</b>";
        QTest::newRow("picture of an endless file") << "<img src=/dev/zero>";
        QTest::newRow("entity") << "Smith &amp; Sons";
    }
    void sentNamesShowAsTyped()
    {
        QFETCH(QString, name);
        frmBid &form = startProgram();
        typeCustomer(form, {name, name, name, name});
        form.cmdSend->click();
        frmWorkSheet &sheet = *program->loadedWorksheet();
        frmBidSheet &bids = program->bidSheet();
        program->showBidSheet();
        QVERIFY(QTest::qWaitForWindowExposed(&bids));
        // The same name was typed into all four fields, so one expected text serves each label,
        // whichever field it is filled from.
        const QList<QLabel *> captions{sheet.Label1[0], sheet.Label1[1], sheet.Label1[2],
                                       sheet.Label1[3], bids.lblFirst,   bids.lblLast,
                                       bids.lblCompany};
        for (QLabel *label : captions) {
            QCOMPARE(label->text(), name);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Drawing it reads no file and shows the characters themselves.
            QVERIFY(!label->grab().isNull());
        }
        program->showWorksheet();
        QVERIFY(!sheet.grab().isNull());
    }

    void aSecondSendKeepsTheRows()
    {
        frmBid &form = startProgram();
        typeCustomer(form, {"100", "Acme", "Smith", "Anna"});
        form.cmdSend_Click();
        // The row is added between the two sends. The second send must replace the names on both
        // windows and still leave this one row in place.
        program->appendEstimateRow({"1000", "Painting", "Per Foot", "$1.00", "2", "$2.00"});
        typeCustomer(form, {"200", "Brick", "Jones", "Bob"});
        form.cmdSend_Click();
        QCOMPARE(program->worksheet().Label1[3]->text(), QStringLiteral("Bob"));
        QCOMPARE(program->bidSheet().lblLast->text(), QStringLiteral("Jones"));
        QCOMPARE(program->bidSheet().rowCount(), 1);
    }

    // A saved estimate keeps only the names: opened again, it is addressed
    // to the one live record with exactly those names, or to no ID and no
    // company, never to the customer sent last.
    void openedEstimateIsAddressedToOneCustomer_data()
    {
        QTest::addColumn<QByteArray>("customers");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("company");
        // The offsets used below follow the record layout: ID at 0 for 10 bytes, company at 10 for
        // 20, last and first name from 30 for 40 together, and the second record starting at 155.
        const QByteArray two = fixtureBytes(QStringLiteral("customers/two.bid"));
        const QString jose = QString::fromUtf8("José").leftJustified(20);
        const QString muller = QString::fromUtf8("Müller").leftJustified(20);
        QTest::newRow("the other customer of the file")
            << two << jose << muller << "200       "
            << QString::fromUtf8("Müller Bau").leftJustified(20);
        // Names are compared with their padding: "José" alone is not the stored "José" followed by
        // 16 blanks, so no record is found and ID and company stay empty.
        QTest::newRow("the names without their padding")
            << two << QString::fromUtf8("José") << QString::fromUtf8("Müller") << ""
            << "";
        QTest::newRow("no record with the names") << two << "Bob"
                                                  << "Jones"
                                                  << ""
                                                  << "";
        // The first record becomes ID 300 with the company and both names of the second, so 300
        // and 200 now match equally well and neither may be picked. Each replacement has the
        // length of what it replaces, which keeps the later offsets valid.
        QByteArray twice = two;
        twice.replace(0, 3, "300");
        twice.replace(10, 20, two.mid(155 + 10, 20));
        twice.replace(30, 40, two.mid(155 + 30, 40));
        QTest::newRow("two records with the names") << twice << jose << muller << ""
                                                    << "";
        QByteArray deleted = two;
        // Byte 155 is the first byte of the second record. An asterisk there marks the record as
        // deleted, so its names, though still in the file, must not be matched.
        deleted[155] = '*';
        QTest::newRow("the record deleted") << deleted << jose << muller << ""
                                            << "";
    }
    void openedEstimateIsAddressedToOneCustomer()
    {
        QFETCH(QByteArray, customers);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, id);
        QFETCH(QString, company);
        fakes = std::make_unique<FakeServices>();
        RecordingPrinterService printers;
        Services services = fakes->services();
        services.printers = &printers;
        QVERIFY(writeFileBytes(fakes->folder.filePath(QStringLiteral("Customer.bid")), customers));
        const EstimateRow row = pricedRow({"1000", "Paint", "Each", "$2.00", "1", "$2.00"});
        // The estimate file must be in place before it is opened from the menu. Its block holds
        // names, date, rows and total but neither ID nor company, which is why those two have to
        // be looked up.
        QVERIFY(writeFileBytes(
            fakes->folder.filePath(QStringLiteral("SaveTesk.txt")),
            SavedBidFile::block({firstName, lastName, "June,05 2026", {row}, "$2.00"},
                                RegionalSettings::usEnglish())));
        program = std::make_unique<Program>(services);
        program->start();
        // The first record shown is sent, then the other's estimate opened.
        program->customerForm()->cmdSend->click();
        frmBidSheet &sheet = program->bidSheet();
        // Set up before the menu is triggered, because the trigger does not return until the list
        // box is closed. Return then picks the current row, the only estimate in the file.
        whenModalOpens([](QWidget *box) {
            if (auto *list = qobject_cast<frmOpenSavedEstimate *>(box))
                QTest::keyClick(list->listView(), Qt::Key_Return);
        });
        sheet.mnuFileOpen->trigger();
        // Confirms that the estimate really was opened; otherwise the customer checks below would
        // be looking at what the send left behind.
        QCOMPARE(sheet.rows(), QList<EstimateRow>{row});

        QCOMPARE(sheet.lblFirst->text(), firstName);
        QCOMPARE(sheet.lblCompany->text(), company);
        frmWorkSheet &worksheet = program->worksheet();
        QCOMPARE(worksheet.Label1[0]->text(), id);
        QCOMPARE(worksheet.Label1[1]->text(), company);
        QCOMPARE(worksheet.Label1[2]->text(), lastName);
        QCOMPARE(worksheet.Label1[3]->text(), firstName);

        // Printing asks its questions inside the call, so the four answers have to be queued
        // beforehand. They are used up by one printing; the next needs four more.
        fakes->dialogs.answerText({}).answerText({}).answerText({}).answerText({});
        sheet.cmdPrintSheet_Click();
        QCOMPARE(printers.devices.size(), std::size_t(1));
        const RecordingPageDevice &page = *printers.devices.front();
        QCOMPARE(printedAfter(page, QStringLiteral("ID Number:")), id.trimmed());
        QCOMPARE(printedAfter(page, QStringLiteral("Company:")), company.trimmed());
        QCOMPARE(printedAfter(page, QStringLiteral("First Name:")), firstName.trimmed());
        QCOMPARE(printedAfter(page, QStringLiteral("Last Name:")), lastName.trimmed());
        // The program was given a pointer to the local printer service, so it has to go before
        // this function returns; cleanup() would come too late.
        program.reset();
    }

    // The names are looked up in the find index, which a record stored
    // after it was built joins before the estimate is addressed.
    void openedEstimateIsAddressedToACustomerStoredMeanwhile()
    {
        fakes = std::make_unique<FakeServices>();
        QVERIFY(writeFileBytes(fakes->folder.filePath(QStringLiteral("Customer.bid")),
                               fixtureBytes(QStringLiteral("customers/two.bid"))));
        const QString first = QStringLiteral("Carl").leftJustified(20);
        const QString last = QStringLiteral("Brown").leftJustified(20);
        const EstimateRow row{"1000", "Paint", "Each", "$2.00", "1", "$2.00"};
        QVERIFY(writeFileBytes(fakes->folder.filePath(QStringLiteral("SaveTesk.txt")),
                               SavedBidFile::block({first, last, "June,05 2026", {row}, "$2.00"},
                                                   RegionalSettings::usEnglish())));
        program = std::make_unique<Program>(fakes->services());
        program->start();
        frmBid &form = *program->customerForm();
        // Builds the find index while the file holds just its two records. Without this call the
        // index could first be built after Carl Brown was stored, and the test would no longer
        // show that a later record joins it.
        form.prepareFind();
        form.cmdAdd->click();
        typeCustomer(form, {QStringLiteral("300"), QStringLiteral("Brown Paints"),
                            QStringLiteral("Brown"), QStringLiteral("Carl")});
        form.cmdSave->click();
        frmBidSheet &sheet = program->bidSheet();
        whenModalOpens([](QWidget *box) {
            if (auto *list = qobject_cast<frmOpenSavedEstimate *>(box))
                QTest::keyClick(list->listView(), Qt::Key_Return);
        });
        sheet.mnuFileOpen->trigger();
        QCOMPARE(sheet.lblFirst->text(), first);
        // The expected texts are padded to 20 and 10 characters although they were typed without
        // blanks: they come from the stored record, not from the form's fields.
        QCOMPARE(sheet.lblCompany->text(), QStringLiteral("Brown Paints").leftJustified(20));
        QCOMPARE(program->worksheet().Label1[0]->text(), QStringLiteral("300").leftJustified(10));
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
        // The same pointer as before means the sheet was only hidden and not made again, so the
        // customer's labels are still filled.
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
        // Until this call the closed windows still exist. Afterwards sheet and bids must not be
        // used; the checks below go through the program, which makes both windows anew and empty.
        discardClosedWindows();
        QVERIFY(!program->loadedWorksheet());
        QVERIFY(!program->loadedBidSheet());
        program->showWorksheet();
        QVERIFY(program->loadedWorksheet()->Label1[1]->text().isEmpty());
        QCOMPARE(program->bidSheet().rowCount(), 0);
        QVERIFY(program->bidSheet().lblFirst->text().isEmpty());
    }

    // The printed ID is the one the worksheet shows: the customer sent last,
    // and none once the worksheet was closed from its title bar and made
    // afresh, while the bid sheet keeps the names it was shown.
    void printedIdIsTheOneTheWorksheetShows()
    {
        fakes = std::make_unique<FakeServices>();
        RecordingPrinterService printers;
        Services services = fakes->services();
        services.printers = &printers;
        program = std::make_unique<Program>(services);
        program->start();
        frmBid &form = *program->customerForm();
        typeCustomer(form, {"100       ", "Acme", "Smith", "Anna"});
        form.cmdSend->click();
        frmBidSheet &sheet = program->bidSheet();
        QCOMPARE(program->handedOffCustomer().id, QStringLiteral("100       "));
        fakes->dialogs.answerText({}).answerText({}).answerText({}).answerText({});
        sheet.cmdPrintSheet_Click();

        // Closes only the worksheet. The bid sheet stays loaded, so the second printing finds the
        // names on it but no ID: Anna is still printed, while the ID line is there with nothing
        // after its caption.
        program->loadedWorksheet()->close();
        discardClosedWindows();
        QVERIFY(!program->loadedWorksheet());
        fakes->dialogs.answerText({}).answerText({}).answerText({}).answerText({});
        sheet.cmdPrintSheet_Click();
        // Printing made the worksheet afresh, hidden, with no customer.
        QVERIFY(program->loadedWorksheet() && !program->loadedWorksheet()->isVisible());
        QVERIFY(program->loadedWorksheet()->Label1[0]->text().isEmpty());

        QCOMPARE(printers.devices.size(), std::size_t(2));
        QCOMPARE(printedAfter(*printers.devices[0], QStringLiteral("ID Number:")),
                 QStringLiteral("100"));
        QCOMPARE(printedAfter(*printers.devices[1], QStringLiteral("ID Number:")), QString());
        QCOMPARE(printedAfter(*printers.devices[1], QStringLiteral("First Name:")),
                 QStringLiteral("Anna"));
        program.reset();
    }

    // Printing reads the ID off the worksheet, so a worksheet not loaded is
    // loaded hidden, and its Form_Load tells of a job title file it cannot read.
    void printingLoadsTheWorksheetWithItsJobTitles()
    {
        fakes = std::make_unique<FakeServices>();
        RecordingPrinterService printers;
        Services services = fakes->services();
        services.printers = &printers;
        // A folder that bears the file's name cannot be opened and read as a file, whatever the
        // user's rights, so the read fails reliably.
        QVERIFY(QDir(fakes->folder.path()).mkdir(QStringLiteral("JobTitle.bid")));
        program = std::make_unique<Program>(services);
        program->start();
        QVERIFY(!program->loadedWorksheet());
        fakes->dialogs.answerText({}).answerText({}).answerText({}).answerText({});
        program->bidSheet().cmdPrintSheet_Click();
        QVERIFY(program->loadedWorksheet() && !program->loadedWorksheet()->isVisible());
        // Counts only the message about job titles, since the dialogs shown also include the one
        // from starting without customers.
        const auto told = std::count_if(
            fakes->dialogs.shown.begin(), fakes->dialogs.shown.end(), [](const auto &box) {
                return box.text.contains(QStringLiteral("The job titles could not be read"));
            });
        QCOMPARE(told, 1);
        QCOMPARE(printers.devices.size(), std::size_t(1));
        program.reset();
    }

    void askingForTheCustomerLoadsTheWorksheetHidden()
    {
        startProgram();
        // The order matters: asking for the customer is what loads the worksheet, and the checks
        // after it look at that side effect. The ID is empty because nothing was sent.
        QVERIFY(program->handedOffCustomer().id.isEmpty());
        QVERIFY(program->loadedWorksheet());
        QVERIFY(!program->loadedWorksheet()->isVisible());
    }

    void activationResetsTheWorksheet()
    {
        frmBid &form = startProgram();
        program->showWorksheet();
        frmWorkSheet &sheet = *program->loadedWorksheet();
        QCOMPARE(sheet.cboDollar->currentIndex(), 0);

        // Entry 5 stands for 0.75 and entry 0 for 0.1, so the input field shows along with the
        // list whether a reset took place.
        sheet.selectEntry(sheet.cboDollar, 5);
        QCOMPARE(sheet.txtInput[3]->text(), QStringLiteral("0.75"));
        // Back from another application: nothing is reset.
        activate(&sheet);
        QCOMPARE(sheet.cboDollar->currentIndex(), 5);
        // Back from another window of the program: the lists start again.
        activate(&form);
        // The difference from the activation above is only that the customer form was activated in
        // between; that makes this a return from another window of the program.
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
        // The 7 serves as a mark: a calculator made anew would read "0.", so finding "7." later
        // proves that the one already open was brought forward with its state.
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
        // A QPointer turns null by itself when the window is deleted, so it can be checked after
        // the window was put away without the risk of a dangling pointer.
        QPointer<frmHelpFile> shown;
        // The timer is set before the window opens because the opening call blocks. It fires in
        // the modal window's own event loop, and closing the window there is what lets the call
        // return.
        QTimer::singleShot(0, this, [&] {
            shown = program->loadedHelpFile();
            QVERIFY(shown && shown->isModal() && shown->isVisible());
            shown->cmdBack->click();
        });
        form.mnuHelpHelpFile_Click(); // returns once the window is put away
        QVERIFY(shown && !shown->isVisible());

        QTimer::singleShot(0, this, [&] { program->loadedHelpFile()->close(); });
        form.mnuHelpHelpFile->trigger();
        // Compared before the deferred deletes are sent, while the closed window still exists. The
        // button only hides the window; the close box discards it, which shows once the deletes
        // have run.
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
        // The fake end only counts, and the process goes on. This allows the test to see that the
        // program was ended exactly once and that its windows were unloaded.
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
        // The key goes to a text field rather than to the form, so Escape has to work while the
        // user is typing. The dialog count stays at one, so nothing was asked before ending.
        QTest::keyClick(form.Text1[1], Qt::Key_Escape);
        QCOMPARE(fakes->programEnd.ends, 1);
        QCOMPARE(fakes->dialogs.shown.size(), 1); // only the start's "File is Empty!"
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestProgram)
#include "test_program.moc"
