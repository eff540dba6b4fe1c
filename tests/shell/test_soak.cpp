/*
 * Drives the whole program through a long random walk of clicks, typed keys and menu commands, and
 * keeps its own model of what the data files must hold. step() draws a visible window and one of
 * its actions; the actions that write files update the model from the state before the click and
 * the dialogs shown since. After each step the customer file is compared with the model byte for
 * byte. At the end the other files, the windows and a last hand-off are checked before the program
 * is closed.
 */
#include "bidsheet/frmbidsheet.h"
#include "calculator/calculator.h"
#include "customers/customerbytes.h"
#include "customers/customerrecord.h"
#include "customers/frmbid.h"
#include "doubles/fakelauncher.h"
#include "doubles/fakeservices.h"
#include "doubles/randomdialogs.h"
#include "platform/registry/registryfile.h"
#include "shell/program.h"
#include "support/modalbox.h"
#include "support/testfiles.h"
#include "worksheet/frmworksheet.h"
#include "worksheet/jobtitlefile.h"

#include "bidsheet/estimatecolumnview.h"
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

// The walk and the dialog answers each draw from a generator of their own with a fixed seed, so
// repeated runs start from the same two sequences and a failure can be met again.
constexpr int Steps = 3000;
constexpr quint32 WalkSeed = 20261222;
constexpr quint32 DialogSeed = 1225;

// What a user types into the boxes: letters, digits, blanks, punctuation, a
// leading asterisk now and then (which marks a record deleted once stored),
// and a character outside plain ASCII.
const QString Typed = QStringLiteral("abcXYZ 0123456789-.,&*$\u00e9");

// The 155 bytes the form's ten texts make once stored, each by the field
// rule (its own cases are in the customer file's test).
QByteArray storedBytes(const QStringList &texts)
{
    // Fields are filled by index, so the texts must come in the record's field order and there
    // must be at least FieldCount of them.
    CustomerRecord record;
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        record.setField(CustomerRecord::Field(i), texts.at(i));
    return record.toBytes();
}

// Sends the event directly, so the window's activation code runs without depending on whether the
// platform really gives it the focus.
void activate(QWidget *window)
{
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &event);
}

// processEvents() on its own leaves deferred deletes waiting when no event loop is running, so
// they are delivered separately. Without that, closed windows would pile up and still count as
// loaded.
void letEventsRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Null is taken as not visible, because the program's loaded...() calls may have no window to
// return.
bool visible(const QWidget *window)
{
    return window && window->isVisible();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private:
    // Declared ahead of the program, as are the other doubles it is handed, so that they are
    // destroyed after it.
    FakeServices fakes;
    RandomDialogs dialogs{DialogSeed};
    RegistryFile registry;
    FakeLauncher launcher; // finds no file and fails every start
    std::unique_ptr<Program> program;
    QRandomGenerator random{WalkSeed};

    // What the files must hold, kept from what the walk did.
    QMap<int, QByteArray> records;
    // In the order they stand in the file; a title added during the walk goes to the end.
    QStringList titles;
    // The saved bid file as last read. Later saves may add to it but must not change these bytes.
    QByteArray savedBids;
    // The latest twelve steps, for the failure messages.
    QStringList lastSteps;

    QString dataPath(const QString &name) const { return QDir(fakes.folder.path()).filePath(name); }
    // Gives 0 to bound - 1, so the bound must be at least 1; pickFrom likewise needs a list that
    // is not empty.
    int pick(int bound) { return int(random.bounded(bound)); }
    template <typename T> T pickFrom(const QList<T> &items)
    {
        return items.at(pick(int(items.size())));
    }

    QString randomText()
    {
        QString text;
        const int length = 1 + pick(12);
        for (int i = 0; i < length; ++i)
            text += Typed.at(pick(int(Typed.size())));
        return text;
    }

    // Goes through key events instead of setText(), so the box's own limits and key handling apply
    // as they do for a user. One time in four the old text is removed first; otherwise the new
    // text goes in at the cursor.
    void typeInto(QLineEdit *box)
    {
        if (pick(4) == 0) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
        }
        for (const QChar c : randomText()) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                // Typed as a key that brings its own text, as a keyboard layout would.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(box, &press);
                QCoreApplication::sendEvent(box, &release);
            }
        }
    }

    // The modal box the next command opens gets a few random clicks and is
    // put away with its own button or its title bar.
    void answerTheModalBox()
    {
        // Drawn once, outside the callback, so the walk's own generator moves on by the same
        // amount however many buttons the box has or clicks it takes.
        const quint32 choice = random.generate();
        whenModalOpens([choice](QWidget *box) {
            QRandomGenerator inBox(choice);
            const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
            // A click may close the box, so its visibility is checked before each of the up to
            // three clicks.
            for (int i = 0; i < 3 && box->isVisible() && !buttons.isEmpty(); ++i)
                buttons.at(inBox.bounded(int(buttons.size())))->click();
            // A modal box left open would hold up the command that raised it, and the walk with
            // it.
            if (box->isVisible())
                box->close();
        });
    }

    QByteArray expectedFile() const
    {
        QByteArray bytes;
        for (const QByteArray &record : records)
            bytes += record;
        return bytes;
    }

    // A mark taken before a click. Passed to warnedSince or askedSince afterwards, it limits the
    // search to the boxes which that click raised.
    qsizetype askedSoFar() const { return dialogs.asked.size(); }

    bool warnedSince(qsizetype from) const
    {
        for (qsizetype i = from; i < dialogs.asked.size(); ++i) {
            if (dialogs.asked.at(i).kind == RandomDialogs::Kind::Warning)
                return true;
        }
        return false;
    }

    // Returns the first box of that kind, or null if there was none. The pointer leads into the
    // list of boxes asked, so it must be used before another one is added.
    const RandomDialogs::Asked *askedSince(qsizetype from, RandomDialogs::Kind kind) const
    {
        for (qsizetype i = from; i < dialogs.asked.size(); ++i) {
            if (dialogs.asked.at(i).kind == kind)
                return &dialogs.asked.at(i);
        }
        return nullptr;
    }

    // Save and Update write the boxes to the record that newRecordMode chooses.
    void storeStep(QPushButton *button)
    {
        frmBid &form = *program->customerForm();
        // With 3 records stored, a new one goes to number 4. Otherwise the target is the record
        // last read or written, one before the file's next: if the next is 3, record 2 is
        // overwritten.
        const int target = form.records().newRecordMode()
                               ? int(records.size()) + 1
                               : form.records().file()->nextRecordNumber() - 1;
        // Texts, target and button state are all read before the click, since the click can change
        // each of them.
        const QByteArray expected = storedBytes(form.customerTexts());
        const bool enabled = button->isEnabled();
        const qsizetype from = askedSoFar();
        button->click();
        // A disabled button ignores click(), and after a warning nothing is taken as stored. In
        // both cases the model stays as it was, and the file comparison after the step shows
        // whether the file did too.
        if (enabled && target >= 1 && !warnedSince(from))
            records[target] = expected;
    }

    void deleteStep()
    {
        frmBid &form = *program->customerForm();
        // Number, deleted mark and bytes are noted before the click, because afterwards the form
        // may stand on another record.
        const int current = form.records().file()->nextRecordNumber() - 1;
        const bool live = !form.records().currentRecord().isDeleted();
        const QByteArray held = form.records().currentRecord().toBytes();
        const bool enabled = form.cmdDelete->isEnabled();
        const qsizetype from = askedSoFar();
        form.cmdDelete->click();
        const RandomDialogs::Asked *asked = askedSince(from, RandomDialogs::Kind::OkCancel);
        // The model changes only when the button worked, the record was live and numbered, the
        // confirmation was shown and accepted, and no warning followed.
        if (!enabled || !live || current < 1 || !asked || !asked->accepted || warnedSince(from))
            return;
        // The record marked is the one last read or written, as the file holds it.
        QVERIFY2(
            records.value(current) == held,
            qPrintable(QStringLiteral("record %1 on the form is not the stored one").arg(current)));
        // Ten bytes are replaced by ten, an asterisk and nine blanks, so the record keeps its
        // length and the fields after the first stay as they were.
        records[current].replace(0, 10, QByteArray("*").leftJustified(10, ' '));
    }

    void titleStep(frmWorkSheet &sheet)
    {
        const qsizetype from = askedSoFar();
        sheet.cmdTitle->click();
        const RandomDialogs::Asked *asked = askedSince(from, RandomDialogs::Kind::Text);
        // A title counts as added when the prompt was accepted, the text is one the file format
        // can hold, and no warning came up.
        if (asked && asked->accepted && JobTitleFile::canStore(asked->answer) && !warnedSince(from))
            titles << asked->answer;
    }

    void saveBidStep(frmBidSheet &bids)
    {
        const qsizetype from = askedSoFar();
        bids.cmdSave->click();
        const QByteArray now = readFileBytes(dataPath(QStringLiteral("SaveTesk.txt")));
        // Saving may only append. The whole earlier content must still lead the file, whether or
        // not this save succeeded.
        QVERIFY2(now.startsWith(savedBids), "an earlier saved estimate changed");
        if (!warnedSince(from))
            QVERIFY(now.size() > savedBids.size());
        // The new content becomes the base for the next save. Its format is not checked here, only
        // that it grows and is not altered afterwards.
        savedBids = now;
    }

    // The lists of steps are built anew for every step, since the windows they point to can be
    // closed and deleted in between. An entry given twice is drawn twice as often. The Exit button
    // is left out here because the walk requires that the program has not ended.
    QList<std::pair<QString, std::function<void()>>> customerFormSteps()
    {
        frmBid *form = program->customerForm();
        return {
            {"Add", [=, this] { form->cmdAdd->click(); }},
            {"Save", [=, this] { storeStep(form->cmdSave); }},
            {"Update", [=, this] { storeStep(form->cmdUpdate); }},
            {"Delete", [=, this] { deleteStep(); }},
            {"First", [=, this] { form->cmdFirst->click(); }},
            {"Last", [=, this] { form->cmdLast->click(); }},
            {"Next", [=, this] { form->cmdNext->click(); }},
            {"Previous", [=, this] { form->cmdPrevious->click(); }},
            {"Send", [=, this] { form->cmdSend->click(); }},
            {"Enter in a box",
             [=, this] {
                 QTest::keyClick(pickFrom(QList(form->Text1.begin(), form->Text1.end())),
                                 Qt::Key_Return);
             }},
            {"Type",
             [=, this] { typeInto(pickFrom(QList(form->Text1.begin(), form->Text1.end()))); }},
            {"Type", [=, this] { typeInto(form->Text1[pick(4)]); }},
            {"State",
             [=, this] {
                 form->cboState->setEditText(
                     form->cboState->itemText(pick(form->cboState->count())));
             }},
            {"WorkSheet", [=, this] { form->mnuFormsWorkSheet->trigger(); }},
            {"Ctrl+W",
             [=, this] { QTest::keyClick(form->Text1[pick(9)], Qt::Key_W, Qt::ControlModifier); }},
            {"Ctrl+B",
             [=, this] { QTest::keyClick(form->Text1[pick(9)], Qt::Key_B, Qt::ControlModifier); }},
            {"BidSheet", [=, this] { form->mnuFormsBidSheet->trigger(); }},
            {"Italic", [=, this] { form->mnuEditItalic->trigger(); }},
            {"Fonts", [=, this] { form->mnuEditFonts->trigger(); }},
            {"Color", [=, this] { form->mnuEditColor->trigger(); }},
            {"Help File",
             [=, this] {
                 answerTheModalBox();
                 form->mnuHelpHelpFile->trigger();
             }},
            {"Help Information",
             [=, this] {
                 answerTheModalBox();
                 form->mnuHelpInformation->trigger();
             }},
            {"Activate", [=, this] { activate(form); }},
        };
    }

    // Picking and computing are repeated, and the combined compute-and-add step as well, so that
    // complete rows reach the bid sheet often enough. Pick, for one, is 3 of the 22 entries.
    QList<std::pair<QString, std::function<void()>>> worksheetSteps(frmWorkSheet *sheet)
    {
        const QList<QComboBox *> lists{sheet->cboJob,   sheet->cboUnits, sheet->cboDollar,
                                       sheet->cboTimes, sheet->cboNum1,  sheet->cboNum2};
        return {
            {"Pick",
             [=, this] {
                 QComboBox *list = pickFrom(lists);
                 // The bound is one above the number of entries, so a list of three can be given
                 // 0, 1, 2 or 3.
                 sheet->selectEntry(list, pick(list->count() + 1));
             }},
            {"Pick",
             [=, this] {
                 QComboBox *list = pickFrom(lists);
                 sheet->selectEntry(list, pick(list->count() + 1));
             }},
            {"Pick",
             [=, this] {
                 QComboBox *list = pickFrom(lists);
                 sheet->selectEntry(list, pick(list->count() + 1));
             }},
            {"Type", [=, this] { typeInto(sheet->txtInput[pick(6)]); }},
            {"Compute", [=, this] { sheet->cmdAdd->click(); }},
            {"Compute", [=, this] { sheet->cmdAdd->click(); }},
            {"Add to Bid Sheet", [=, this] { sheet->cmdBid->click(); }},
            {"Compute, Add to Bid Sheet",
             [=, this] {
                 sheet->cmdAdd->click();
                 sheet->cmdBid->click();
             }},
            {"Compute, Add to Bid Sheet",
             [=, this] {
                 sheet->cmdAdd->click();
                 sheet->cmdBid->click();
             }},
            {"Add New Job Titles", [=, this] { titleStep(*sheet); }},
            {"Clear WorkSheet", [=, this] { sheet->cmdClear->click(); }},
            {"Go", [=, this] { sheet->cmdGo->click(); }},
            {"Close", [=, this] { sheet->cmdClose->click(); }},
            {"To Bid Sheet", [=, this] { sheet->mnuFileBidSheet->trigger(); }},
            {"Return to Main Form", [=, this] { sheet->mnuFileMain->trigger(); }},
            {"Fonts", [=, this] { sheet->mnuEditBidFonts->trigger(); }},
            {"Colors", [=, this] { sheet->mnuEditBidColors->trigger(); }},
            {"Calculator", [=, this] { sheet->mnuCalcualtorCalculator->trigger(); }},
            {"About Calculator",
             [=, this] {
                 answerTheModalBox();
                 sheet->mnuCalculatorAbout->trigger();
             }},
            {"Help",
             [=, this] {
                 answerTheModalBox();
                 sheet->mnuBidHelp->trigger();
             }},
            {"Activate", [=, this] { activate(sheet); }},
            {"Title-bar close", [=, this] { sheet->close(); }},
        };
    }

    // Printing and opening a saved estimate are not among these steps. Saving goes through
    // saveBidStep, which follows the file's growth.
    QList<std::pair<QString, std::function<void()>>> bidSheetSteps(frmBidSheet *bids)
    {
        return {
            {"Total", [=, this] { bids->cmdTotal->click(); }},
            {"Pick a row",
             [=, this] {
                 const QList<EstimateColumnView *> lists{bids->lstCode, bids->lstJob,
                                                         bids->lstTotal};
                 EstimateColumnView *list = pickFrom(lists);
                 // Gives -1 up to the last row: with three rows, -1, 0, 1 or 2, and with none just
                 // -1. Deleting is therefore also tried without a chosen row.
                 list->setCurrentRow(pick(list->count() + 1) - 1);
             }},
            {"Delete", [=, this] { bids->cmdDelete->click(); }},
            {"Pick and Delete",
             [=, this] {
                 bids->lstCode->setCurrentRow(pick(bids->lstCode->count() + 1) - 1);
                 bids->cmdDelete->click();
             }},
            {"Clear", [=, this] { bids->cmdClear->click(); }},
            {"Save To File", [=, this] { saveBidStep(*bids); }},
            {"Type a total", [=, this] { typeInto(bids->txtTotal); }},
            {"Back", [=, this] { bids->cmdBack->click(); }},
            {"Back To Main Form", [=, this] { bids->cmdBackTO->click(); }},
            {"To Main Form", [=, this] { bids->mnuFileMain->trigger(); }},
            {"Go Back to Work Sheet", [=, this] { bids->mnuFileWork->trigger(); }},
            {"Ctrl+G",
             [=, this] { QTest::keyClick(bids->txtTotal, Qt::Key_G, Qt::ControlModifier); }},
            {"Ctrl+T",
             [=, this] { QTest::keyClick(bids->txtTotal, Qt::Key_T, Qt::ControlModifier); }},
            {"Calculator", [=, this] { bids->mnuCalculator->trigger(); }},
            {"Help",
             [=, this] {
                 answerTheModalBox();
                 bids->mnuHelp->trigger();
             }},
            {"Activate", [=, this] { activate(bids); }},
            {"Title-bar close", [=, this] { bids->close(); }},
        };
    }

    QList<std::pair<QString, std::function<void()>>> calculatorSteps(Calculator *calc)
    {
        return {
            {"Digit", [=, this] { calc->Number[pick(10)]->click(); }},
            {"Digit", [=, this] { calc->Number[pick(10)]->click(); }},
            {"Operator", [=, this] { calc->Operator[pick(5)]->click(); }},
            {"Decimal", [=, this] { calc->Decimal->click(); }},
            {"Percent", [=, this] { calc->Percent->click(); }},
            {"C", [=, this] { calc->Cancel->click(); }},
            {"CE", [=, this] { calc->CancelEntry->click(); }},
            {"Activate", [=, this] { activate(calc); }},
            {"Title-bar close", [=, this] { calc->close(); }},
        };
    }

    // Draws the window first and the action second, so each visible window has the same chance
    // however long its list is. The customer form is always among them, which means there is
    // something to do even when no other window is open.
    void step(int number)
    {
        QList<QString> windows{QStringLiteral("customer form")};
        if (visible(program->loadedWorksheet()))
            windows << QStringLiteral("worksheet");
        if (visible(program->loadedBidSheet()))
            windows << QStringLiteral("bid sheet");
        if (visible(program->loadedCalculator()))
            windows << QStringLiteral("calculator");
        const QString window = pickFrom(windows);
        QList<std::pair<QString, std::function<void()>>> steps;
        if (window == QLatin1String("worksheet"))
            steps = worksheetSteps(program->loadedWorksheet());
        else if (window == QLatin1String("bid sheet"))
            steps = bidSheetSteps(program->loadedBidSheet());
        else if (window == QLatin1String("calculator"))
            steps = calculatorSteps(program->loadedCalculator());
        else
            steps = customerFormSteps();
        const auto &[name, action] = steps.at(pick(int(steps.size())));
        // Noted before the action runs, so the step that fails is itself the last one in the
        // message.
        lastSteps << QStringLiteral("%1: %2 %3").arg(number).arg(window, name);
        if (lastSteps.size() > 12)
            lastSteps.removeFirst();
        // The list of steps is a local that outlives this call. A window closed by its own action
        // is deleted in the event round that follows, once the click has returned.
        action();
        letEventsRun();
    }

    QString recentSteps() const { return lastSteps.join(QStringLiteral("; ")); }

    void checkFiles()
    {
        QCOMPARE(readFileBytes(dataPath(QStringLiteral("Customer.bid"))), expectedFile());
    }

    // Looks at hidden windows as well as visible ones, so a copy that was left behind without
    // being shown is still counted.
    int countWindows(const char *className) const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits(className))
                ++count;
        }
        return count;
    }

private slots:
    // Runs once, before the walk, and writes the files that the program finds when it starts. The
    // second record carries the leading asterisk of a deleted one, so the walk meets both kinds
    // from the beginning.
    void initTestCase()
    {
        records[1] = recordBytes(
            {"100", "Acme Builders", "Smith", "Anna", "1 Main St", "Springfield", "IL"});
        records[2] = recordBytes({"*200", "Gone Ltd", "Old", "Olga"});
        records[3] = recordBytes({"300", "Brick & Co", "Jones", "Bob", "", "", "TX"});
        titles = {QStringLiteral("Painting"), QStringLiteral("Drywall"), QStringLiteral("Roofing")};
        QVERIFY(writeFileBytes(dataPath(QStringLiteral("Customer.bid")), expectedFile()));
        QByteArray titleFile;
        for (const QString &title : titles)
            titleFile += JobTitleFile::record(title);
        QVERIFY(writeFileBytes(dataPath(QStringLiteral("JobTitle.bid")), titleFile));
    }

    void randomWalkKeepsEveryWindowAndRecord()
    {
        Services services = fakes.services();
        // The walk's own doubles replace the ones from the fakes, above all the dialogs, which
        // answer at random and record what they were asked.
        services.dialogs = &dialogs;
        services.registry = &registry;
        launcher.startSucceeds = false;
        services.launcher = &launcher;
        program = std::make_unique<Program>(services);
        program->start();
        QVERIFY(program->customerForm());

        for (int i = 1; i <= Steps; ++i) {
            step(i);
            // A failed QVERIFY in a helper returns from that helper alone. The walk has to ask for
            // it here, or it would go on with a model that no longer fits the files.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(recentSteps()));
            QVERIFY2(!program->hasEnded() && fakes.programEnd.ends == 0, qPrintable(recentSteps()));
            // Compared after every step, not just at the end, so the message names the step that
            // made the difference.
            QVERIFY2(
                readFileBytes(dataPath(QStringLiteral("Customer.bid"))) == expectedFile(),
                qPrintable(QStringLiteral("the customer file differs after ") + recentSteps()));
        }

        // Every window at most once, and each the one the program knows.
        QCOMPARE(countWindows("frmBid"), 1);
        QCOMPARE(countWindows("frmWorkSheet"), program->loadedWorksheet() ? 1 : 0);
        QCOMPARE(countWindows("frmBidSheet"), program->loadedBidSheet() ? 1 : 0);
        QCOMPARE(countWindows("Calculator"), program->loadedCalculator() ? 1 : 0);
        QCOMPARE(countWindows("frmHelpFile"), program->loadedHelpFile() ? 1 : 0);
        QCOMPARE(countWindows("frmBidHelp"), program->loadedBidHelp() ? 1 : 0);
        QVERIFY(!QApplication::activeModalWidget());

        // Comes after the windows are counted, since this call makes a bid sheet if none is loaded
        // and would change the count.
        frmBidSheet &bids = program->bidSheet();
        // A row of the estimate is spread over six lists, so they must all be of the same length;
        // one row more or less in any of them would pair values from different rows.
        for (EstimateColumnView *list :
             {bids.lstJob, bids.lstType, bids.lstCostPer, bids.lstNum, bids.lstTotal})
            QCOMPARE(list->count(), bids.lstCode->count());

        checkFiles();
        QCOMPARE(JobTitleFile::readTitles(readFileBytes(dataPath(QStringLiteral("JobTitle.bid")))),
                 titles);
        QCOMPARE(readFileBytes(dataPath(QStringLiteral("SaveTesk.txt"))), savedBids);

        // The program still answers: a hand-off reaches both windows.
        frmBid &form = *program->customerForm();
        form.Text1[1]->setText(QStringLiteral("Final Co"));
        form.Text1[3]->setText(QStringLiteral("Fay"));
        form.cmdSend->click();
        letEventsRun();
        QVERIFY(visible(program->loadedWorksheet()));
        QCOMPARE(program->loadedWorksheet()->Label1[1]->text(), QStringLiteral("Final Co"));
        QCOMPARE(program->bidSheet().lblFirst->text(), QStringLiteral("Fay"));
        // The worksheet must offer the three titles it started with and those added on the way, in
        // the order of the file.
        QStringList listed;
        for (int i = 0; i < program->loadedWorksheet()->cboJob->count(); ++i)
            listed << program->loadedWorksheet()->cboJob->itemText(i);
        QCOMPARE(listed, titles);

        // The last step ends the program; what was stored stays stored.
        form.cmdExit->click();
        letEventsRun();
        QCOMPARE(fakes.programEnd.ends, 1);
        QVERIFY(!program->customerForm());
        checkFiles();
        program.reset();
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
