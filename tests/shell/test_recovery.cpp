/*
 * Plays successive runs of the program inside one process: startProgram destroys the old Program
 * and builds the next on the same fake services, so files written by one run are found by the
 * next. A test leaves a sheet behind, through leaveSheetUnsaved or by opening a saved estimate,
 * then starts again and looks at what bidSheet() asks and restores. Answers to dialogs are queued
 * before the call that raises them, and questions() picks the yes/no ones out of those shown. Some
 * tests also check the recovery file's bytes or its disk syncs.
 */
#include "base/conversions.h"
#include "base/crc32.h"
#include "base/datafiles.h"
#include "bidsheet/estimaterecovery.h"
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidfile.h"
#include "customers/frmbid.h"
#include "doubles/fakeservices.h"
#include "doubles/recordedsyncs.h"
#include "doubles/recordingprinter.h"
#include "shell/program.h"
#include "worksheet/frmworksheet.h"

#include "bidsheet/estimatecolumnview.h"
#include "support/estimaterows.h"
#include "support/modalbox.h"
#include "support/testfiles.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using Kind = ScriptedDialogs::Kind;
using namespace Qt::StringLiterals;

namespace {

// Objects handed to deleteLater() are destroyed when an event loop gets to them, and a test
// function does not return to one between two runs. Delivering the DeferredDelete events by hand
// finishes the old windows off before the next run starts.
void discardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Number and price both follow from n, so rows can be told apart and totals worked out by hand:
// row(3) is 1003, "Job 3", Each, $3.00, 1, $3.00. The price is in the US form whatever regional
// settings the program runs under.
EstimateRow row(int n)
{
    const QString cost = QStringLiteral("$%1.00").arg(n);
    return pricedRow({QString::number(1000 + n), QStringLiteral("Job %1").arg(n),
                      QStringLiteral("Each"), cost, QStringLiteral("1"), cost});
}

// Count and name follow from leaveSheetUnsaved: three rows, less one, plus one, makes 3, and the
// customer typed there as "Smith", "Anna" is named first name first.
const QString Question = QStringLiteral(
    "The estimate for Anna Smith (3 rows) was not saved when Tesk last ended. Bring it back?");

} // namespace

// The bid sheet in progress outlives the program: the next run's first bid
// sheet offers it back, once, unless it was saved or printed.
class TestRecovery : public QObject {
    Q_OBJECT
private:
    // Owns the data folder, so it is kept across the restarts within a test and must outlive the
    // program that uses it.
    std::unique_ptr<FakeServices> fakes;
    // Not renewed by cleanup, so the one recorder serves all the tests of the run.
    RecordingPrinterService printers;
    std::unique_ptr<Program> program;

    // Ends the run in progress, if there is one, and starts the next over the same folder. The old
    // program goes first, with its windows, so that two programs never work on the same files at
    // once.
    void startProgram(const RegionalSettings &regional = RegionalSettings::usEnglish())
    {
        program.reset();
        discardClosedWindows();
        // A test that must put files in the folder before its first run makes the fakes itself;
        // they are then kept here, not replaced.
        if (!fakes)
            fakes = std::make_unique<FakeServices>();
        fakes->dialogs.clearShown();
        Services services = fakes->services();
        services.printers = &printers;
        services.regional = regional;
        program = std::make_unique<Program>(services);
        program->start();
        // Boxes shown during the start are dropped as well, so a test counts those raised after
        // it.
        fakes->dialogs.clearShown();
    }

    // A customer sent from the form and three rows priced, one of them
    // deleted and another added, then totalled: the sheet left unsaved.
    SheetInProgress leaveSheetUnsaved()
    {
        // Starting here means the caller needs no program of its own; the caller starts the
        // following run itself.
        startProgram();
        frmBid &form = *program->customerForm();
        // In the order of the form's boxes: customer number, company, last name, first name.
        const QStringList texts{"100", "Acme Homes", "Smith", "Anna"};
        for (int i = 0; i < texts.size(); ++i)
            form.Text1[i]->setText(texts.at(i));
        form.cmdSend_Click();
        for (int n = 1; n <= 3; ++n)
            program->appendEstimateRow(row(n));
        frmBidSheet &sheet = program->bidSheet();
        // Rows count from 0, so this is the second one, at $2.00. Deleting it and adding row(4)
        // leaves $1.00, $3.00 and $4.00, which is the $8.00 that a test expects as the total.
        sheet.lstCode->setCurrentRow(1);
        fakes->dialogs.answerOk();
        sheet.cmdDelete_Click();
        program->appendEstimateRow(row(4));
        sheet.cmdTotal_Click();
        // Copied before the program goes, since the sheet reference is dead after the reset below.
        // The copy is what a later run's sheet is compared with.
        const SheetInProgress left = sheet.inProgress();
        program.reset();
        discardClosedWindows();
        return left;
    }

    // The offer to bring a sheet back is a yes/no box with Yes as its default. Filtering on that
    // kind leaves warnings and other prompts out of the count.
    QList<ScriptedDialogs::Shown> questions() const
    {
        QList<ScriptedDialogs::Shown> asked;
        for (const ScriptedDialogs::Shown &box : fakes->dialogs.shown)
            if (box.kind == Kind::YesNoDefaultYes)
                asked.append(box);
        return asked;
    }

private slots:
    // Qt Test calls this after each test function and each data row. The program goes before the
    // fakes because it works through services they provide, and dropping the fakes gives the next
    // test a new folder.
    void cleanup()
    {
        program.reset();
        discardClosedWindows();
        fakes.reset();
    }

    void yesBringsTheSheetBackExactlyOnce()
    {
        const SheetInProgress left = leaveSheetUnsaved();
        QCOMPARE(left.rows.size(), 3);
        startProgram();
        // Queued first because the question is raised inside bidSheet(), when that call makes the
        // run's first sheet.
        fakes->dialogs.answerYes();
        frmBidSheet &sheet = program->bidSheet();
        QCOMPARE(questions().size(), 1);
        QCOMPARE(questions().first().text, Question);
        QCOMPARE(questions().first().title, QStringLiteral("Tesk"));
        // No box came up beyond the ones answered in advance.
        QCOMPARE(fakes->dialogs.unscripted, 0);
        QCOMPARE(sheet.inProgress(), left);
        QCOMPARE(sheet.lblDate->text(), left.date);
        QCOMPARE(sheet.txtTotal->text(), QStringLiteral("$8.00"));
        // Addressed to the same customer: the worksheet and a print say so.
        QCOMPARE(program->handedOffCustomer().id, QStringLiteral("100"));
        QCOMPARE(program->worksheet().Label1[1]->text(), QStringLiteral("Acme Homes"));
        fakes->dialogs.answerText({}).answerText({}).answerText({}).answerText({});
        sheet.cmdPrintSheet_Click();
        QCOMPARE(printers.devices.size(), std::size_t(1));
        QVERIFY(printers.devices.front()->plainLines().join(u'\n').contains(
            QStringLiteral("Acme Homes")));

        // A bid sheet closed and made afresh in the same run asks nothing.
        fakes->dialogs.clearShown();
        // Closing alone does not free the sheet. Once its deferred delete has run,
        // loadedBidSheet() is null and the next bidSheet() has to build a new one, which is the
        // case wanted here.
        sheet.close();
        discardClosedWindows();
        QVERIFY(!program->loadedBidSheet());
        program->bidSheet();
        QVERIFY(questions().isEmpty());
    }

    // Answering Yes must not use up the kept sheet. The second run changes nothing and ends, and
    // the third must still find the same rows, date and total.
    void aRestoredSheetIsKeptOnUntilSaved()
    {
        const SheetInProgress left = leaveSheetUnsaved();
        startProgram();
        fakes->dialogs.answerYes();
        program->bidSheet();
        program.reset();
        discardClosedWindows();
        // Brought back but not saved: offered again, as it stands.
        startProgram();
        fakes->dialogs.answerYes();
        QCOMPARE(program->bidSheet().inProgress(), left);
        QCOMPARE(questions().size(), 1);
    }

    // Answering No leaves an empty sheet with no customer on it and drops what was kept, so the
    // run after that has nothing to ask about.
    void noLetsTheSheetGo()
    {
        leaveSheetUnsaved();
        startProgram();
        fakes->dialogs.answerNo();
        frmBidSheet &sheet = program->bidSheet();
        QCOMPARE(questions().size(), 1);
        QCOMPARE(sheet.rowCount(), 0);
        QVERIFY(sheet.lblFirst->text().isEmpty());
        program.reset();
        startProgram();
        program->bidSheet();
        QVERIFY(questions().isEmpty());
        QCOMPARE(fakes->dialogs.unscripted, 0);
    }

    // Runs the test below twice, once for each way that settles a sheet, with cleanup in between.
    void aSavedOrPrintedSheetAsksNothing_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("Save To File") << false;
        QTest::newRow("Print Estimate") << true;
    }

    void aSavedOrPrintedSheetAsksNothing()
    {
        QFETCH(bool, print);
        leaveSheetUnsaved();
        startProgram();
        fakes->dialogs.answerYes();
        frmBidSheet &sheet = program->bidSheet();
        // Forgets the question just answered, so what is shown from here on belongs to the save or
        // the print.
        fakes->dialogs.clearShown();
        if (print) {
            fakes->dialogs.answerText({}).answerText({}).answerText({}).answerText({});
            sheet.cmdPrintSheet_Click();
        } else {
            sheet.cmdSave_Click();
        }
        program.reset();
        startProgram();
        program->bidSheet();
        QVERIFY(questions().isEmpty());

        // The next run's sheet is a new one to keep, from its first change.
        program->appendEstimateRow(row(9));
        // One row was added to the new run's sheet and not saved, so this time there is something
        // to offer. The question must count that row alone, with "row" in the singular, and none
        // of the three settled before.
        program.reset();
        startProgram();
        fakes->dialogs.answerNo();
        program->bidSheet();
        QCOMPARE(questions().size(), 1);
        QVERIFY(questions().first().text.contains(QStringLiteral("(1 row)")));
    }

    // Clear Sheet and Open Saved Estimate write the whole sheet afresh.
    void clearAndOpenAreKept()
    {
        leaveSheetUnsaved();
        startProgram();
        fakes->dialogs.answerYes();
        frmBidSheet &sheet = program->bidSheet();
        // A second Yes, for the box that Clear Sheet raises; the first was used up when the sheet
        // was brought back.
        fakes->dialogs.answerYes();
        sheet.cmdClear_Click();
        program.reset();
        startProgram();
        program->bidSheet();
        // Nothing on the sheet: nothing to bring back.
        QVERIFY(questions().isEmpty());

        const EstimateRow saved = pricedRow({"1000", "Paint", "Each", "$2.00", "1", "$2.00"});
        QVERIFY(writeFileBytes(
            DataFiles(fakes->folder.path()).savedBidFile(),
            SavedBidFile::block({"Bo", "Ek", "June 05, 2026", {saved, saved}, "$4.00"},
                                RegionalSettings::usEnglish())));
        // Arranged before the menu is triggered, because the box is modal and the trigger does not
        // return until it closes. Return in its list takes the current entry, and the file holds
        // just one estimate.
        whenModalOpens([](QWidget *box) {
            if (auto *list = qobject_cast<frmOpenSavedEstimate *>(box))
                QTest::keyClick(list->listView(), Qt::Key_Return);
        });
        program->bidSheet().mnuFileOpen->trigger();
        const SheetInProgress opened = program->bidSheet().inProgress();
        QCOMPARE(opened.rows.size(), 2);
        program.reset();
        startProgram();
        fakes->dialogs.answerYes();
        QCOMPARE(program->bidSheet().inProgress(), opened);
        QCOMPARE(questions().first().text,
                 QStringLiteral("The estimate for Bo Ek (2 rows) was not saved when Tesk last "
                                "ended. Bring it back?"));
    }

    void anOpenedEstimateIsKeptWholeBeforeTheHandOff_data()
    {
        // The file may not exist yet when the estimate is opened, or may already hold a row of the
        // sheet being replaced. The opened estimate must end up whole in it either way.
        QTest::addColumn<bool>("rowKeptBefore");
        QTest::newRow("the run's first change") << false;
        QTest::newRow("after a row was kept") << true;
    }

    // The opened sheet stands whole in the file before the worksheet it may
    // load tells of job titles that cannot be read, so a kill while that box
    // is up brings back the estimate opened, never the old rows under the
    // new names; the hand-off after it adds nothing to the file.
    void anOpenedEstimateIsKeptWholeBeforeTheHandOff()
    {
        QFETCH(bool, rowKeptBefore);
        // Made ahead of startProgram because the folder has to be prepared before the program
        // first looks into it.
        fakes = std::make_unique<FakeServices>();
        const DataFiles files(fakes->folder.path());
        // A directory under the job title file's name cannot be read as a file, which brings up
        // the box about job titles.
        QVERIFY(QDir().mkdir(files.jobTitleFile()));
        startProgram();
        frmBidSheet &sheet = program->bidSheet();
        if (rowKeptBefore)
            program->appendEstimateRow(row(1));
        const EstimateRow saved = pricedRow({"1000", "Paint", "Each", "$2.00", "1", "$2.00"});
        QVERIFY(writeFileBytes(
            files.savedBidFile(),
            SavedBidFile::block({"Bo", "Ek", "June 05, 2026", {saved, saved, saved}, "$6.00"},
                                RegionalSettings::usEnglish())));
        whenModalOpens([](QWidget *box) {
            if (auto *list = qobject_cast<frmOpenSavedEstimate *>(box))
                QTest::keyClick(list->listView(), Qt::Key_Return);
        });
        // With a row already on the sheet, opening asks before replacing it, so that run needs one
        // more answer.
        if (rowKeptBefore)
            fakes->dialogs.answerYes();
        const QString path = files.recoveryFile();
        // Stays empty if the box never appears, which keeps that case apart from a file that was
        // read but could not be understood.
        std::optional<EstimateRecovery::Read> behindTheBox;
        // Runs while the box is up, so the file is read just as a kill at that moment would leave
        // it. The callback refers to locals of this function and is therefore taken off again
        // right after the trigger.
        fakes->dialogs.whileShown = [&](const ScriptedDialogs::Shown &box) {
            if (box.text.contains(QStringLiteral("job titles")))
                behindTheBox = EstimateRecovery::readFile(path);
        };
        fakes->dialogs.clearShown();
        sheet.mnuFileOpen->trigger();
        fakes->dialogs.whileShown = nullptr;

        const SheetInProgress opened = sheet.inProgress();
        QCOMPARE(opened.rows.size(), 3);
        QCOMPARE(opened.firstName, QStringLiteral("Bo"));
        QVERIFY(program->loadedWorksheet());
        QVERIFY(behindTheBox);
        QVERIFY(behindTheBox->ok());
        QCOMPARE(behindTheBox->sheet, opened);
        QCOMPARE(EstimateRecovery::readFile(path).sheet, opened);
        // The rows stand in the saved bid file, so the recovery file names
        // them there rather than holding them again.
        const QByteArray savedBytes = readFileBytes(files.savedBidFile());
        // Built by hand to show what the reference covers: from the quote that opens the first
        // row's "1000" up to the quoted line of 33 underscores that follows the rows. The checksum
        // is taken over exactly those bytes, and the whole recovery file must then match byte for
        // byte.
        SavedRowsReference rows;
        rows.offset = savedBytes.indexOf("\"1000\"");
        rows.length = savedBytes.indexOf('"' + QByteArray(33, '_') + '"') - rows.offset;
        rows.rowCount = 3;
        rows.crc = crc32(savedBytes.sliced(rows.offset, rows.length));
        rows.regional = RegionalSettings::usEnglish();
        QCOMPARE(readFileBytes(path), EstimateRecovery::wholeSheet(opened, rows));
        // The job titles' box comes once, after the question, as ever.
        QStringList told;
        for (const ScriptedDialogs::Shown &box : fakes->dialogs.shown)
            told << box.text;
        // Two boxes when a row was there to be replaced, the question and then the warning;
        // otherwise the warning alone.
        QCOMPARE(told.size(), rowKeptBefore ? 2 : 1);
        QVERIFY(told.last().contains(QStringLiteral("job titles could not be read")));
    }

    // An estimate opened under one regional form, changed, and brought back
    // under another: its rows are taken from the saved bid file as they were
    // opened, then the changes made after.
    void anOpenedEstimateComesBackAsItStood()
    {
        fakes = std::make_unique<FakeServices>();
        const RegionalSettings french = RegionalSettings::fromLocale(QLocale(u"fr_FR"_s));
        startProgram(french);
        const DataFiles files(fakes->folder.path());
        // Fifty rows priced from 1001 to 1050 in the French form. The comma and the quotation
        // marks in each job name are the characters that a quoted, comma-separated row has to
        // escape.
        QList<EstimateRow> rows;
        for (int n = 1; n <= 50; ++n) {
            const QString cost = CurrencyText(Currency::fromWhole(1000 + n), french);
            rows.append(pricedRow(
                {QString::number(1000 + n), u"Job, \"%1\""_s.arg(n), u"Each"_s, cost, u"1"_s, cost},
                french));
        }
        QVERIFY(writeFileBytes(files.savedBidFile(),
                               SavedBidFile::block({"Bo", "Ek", "5 juin 2026", rows, ""}, french)));
        whenModalOpens([](QWidget *box) {
            if (auto *list = qobject_cast<frmOpenSavedEstimate *>(box))
                QTest::keyClick(list->listView(), Qt::Key_Return);
        });
        frmBidSheet &sheet = program->bidSheet();
        sheet.mnuFileOpen->trigger();
        QCOMPARE(sheet.inProgress().rows, rows);
        // Fifty rows written out would take more than 1000 bytes even without quotes and
        // separators, so a file this small must refer to them instead.
        QVERIFY(readFileBytes(files.recoveryFile()).size() < 1000);
        program->appendEstimateRow(row(7));
        // The third of the opened rows. One row added and one deleted makes 50 again, so the count
        // cannot show whether both changes came back; the comparison with the sheet kept in
        // "changed" does.
        sheet.lstCode->setCurrentRow(2);
        fakes->dialogs.answerOk();
        sheet.cmdDelete_Click();
        const SheetInProgress changed = sheet.inProgress();
        QCOMPARE(changed.rows.size(), 50);
        // Saved since, by another run: the file grows, the rows stay.
        QVERIFY(SavedBidFile(fakes->folder.path())
                    .append(SavedBidFile::block({"Al", "Bo", "x", {row(1)}, ""}, french)));

        // Back to US settings. The rows must still be read in the French form they were opened
        // under, not in that of the run that restores them.
        startProgram();
        fakes->dialogs.answerYes();
        QCOMPARE(program->bidSheet().inProgress(), changed);
        QCOMPARE(questions().size(), 1);
        QVERIFY(questions().first().text.contains(u"(50 rows)"_s));
    }

    // Rows named in a saved bid file that was edited by hand since are not
    // brought back as they no longer stand: the file is put aside, and said so.
    void anOpenedEstimateWhoseRowsChangedIsPutAside()
    {
        fakes = std::make_unique<FakeServices>();
        startProgram();
        const DataFiles files(fakes->folder.path());
        const EstimateRow saved = pricedRow({"1000", "Paint", "Each", "$2.00", "1", "$2.00"});
        QVERIFY(writeFileBytes(
            files.savedBidFile(),
            SavedBidFile::block({"Bo", "Ek", "June 05, 2026", {saved, saved}, "$4.00"},
                                RegionalSettings::usEnglish())));
        whenModalOpens([](QWidget *box) {
            if (auto *list = qobject_cast<frmOpenSavedEstimate *>(box))
                QTest::keyClick(list->listView(), Qt::Key_Return);
        });
        program->bidSheet().mnuFileOpen->trigger();
        QCOMPARE(program->bidSheet().rowCount(), 2);
        // Kept to show later that the file is put aside unaltered.
        const QByteArray kept = readFileBytes(files.recoveryFile());
        QByteArray edited = readFileBytes(files.savedBidFile());
        // The new word is as long as the old one, so offset, length and row count still fit the
        // file and only the checksum can tell that the rows have changed.
        edited.replace("\"Paint\"", "\"Pains\"");
        QVERIFY(writeFileBytes(files.savedBidFile(), edited));

        startProgram();
        program->bidSheet();
        // A warning takes the place of the question, since there is nothing left to offer.
        QVERIFY(questions().isEmpty());
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        QCOMPARE(fakes->dialogs.shown.first().kind, Kind::Warning);
        const QString path = QDir::toNativeSeparators(files.recoveryFile());
        QCOMPARE(
            fakes->dialogs.shown.first().text,
            u"The bid sheet Tesk kept in %1 when it last ended cannot be read: the estimate "
            u"it takes from %2 is no longer there as it was saved. It was put aside as %3."_s.arg(
                path, QDir::toNativeSeparators(files.savedBidFile()), path + u".damaged"_s));
        QCOMPARE(readFileBytes(files.recoveryFile() + u".damaged"_s), kept);
        QCOMPARE(program->bidSheet().rowCount(), 0);
    }

    void aDamagedFileIsToldOnceAndPutAside()
    {
        fakes = std::make_unique<FakeServices>();
        const QString path = DataFiles(fakes->folder.path()).recoveryFile();
        writeFile(path, "not a sheet\r\n");
        // The first choice of name is already taken, so the damaged file has to go to ".damaged.2"
        // and the older one must keep its content.
        writeFile(path + QStringLiteral(".damaged"), "older");
        startProgram();
        frmBidSheet &sheet = program->bidSheet();
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        QCOMPARE(fakes->dialogs.shown.first().kind, Kind::Warning);
        QVERIFY(fakes->dialogs.shown.first().text.contains(
            QDir::toNativeSeparators(path + QStringLiteral(".damaged.2"))));
        QCOMPARE(sheet.rowCount(), 0);
        QCOMPARE(readFileBytes(path + QStringLiteral(".damaged.2")), QByteArray("not a sheet\r\n"));
        QCOMPARE(readFileBytes(path + QStringLiteral(".damaged")), QByteArray("older"));
        // The sheet of this run is kept in its place.
        program->appendEstimateRow(row(1));
        QCOMPARE(EstimateRecovery::readFile(path).sheet.rows.size(), 1);
        program.reset();
        startProgram();
        fakes->dialogs.answerNo();
        program->bidSheet();
        QCOMPARE(questions().size(), 1);
        // The question is the only box: the warning does not come back in the next run.
        QCOMPARE(fakes->dialogs.shown.size(), 1);
    }

    // Each change reaches the file at once (a kill loses nothing) and the
    // disk within a second (a power cut loses at most that second).
    void aChangeIsSyncedWithinASecond()
    {
        fakes = std::make_unique<FakeServices>();
        startProgram();
        frmBidSheet &sheet = program->bidSheet();
        // A first row makes the recovery file exist, without which canonicalFilePath() below would
        // return an empty string.
        program->appendEstimateRow(row(1));
        const QString path =
            QFileInfo(DataFiles(fakes->folder.path()).recoveryFile()).canonicalFilePath();
        clearRecordedSyncs();
        program->appendEstimateRow(row(2));
        // The sync waited for must cover the file at its length after the second row, so an
        // earlier, shorter one does not count.
        const RecordedSync whole{path, QFileInfo(path).size()};
        // Read at once, before the wait, to show that the change is in the file even though its
        // sync is still to come.
        QCOMPARE(EstimateRecovery::readFile(path).sheet.rows.size(), 2);
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY_WITH_TIMEOUT(recordedSyncs().contains(whole), 3000);
        // A sync made by the change itself would already be on record and end the wait near 0 ms.
        // The 3000 ms limit above leaves room for a slow machine.
        QVERIFY2(waited.elapsed() >= 500, "synced at each change, not on the timer");
        Q_UNUSED(sheet);

        // Clear Sheet writes the whole sheet beside the name, synced before
        // it takes the name.
        clearRecordedSyncs();
        fakes->dialogs.answerYes();
        sheet.cmdClear_Click();
        // Taken straight after the click with no wait, so what is found here was synced by the
        // clearing itself and not by the timer.
        const QList<RecordedSync> syncs = recordedSyncs();
        QVERIFY(!syncs.isEmpty());
        QCOMPARE(EstimateRecovery::readFile(path).sheet.rows.size(), 0);
    }
};

// Q_OBJECT stands in a .cpp file, so the generated .moc below has to be included for the test
// class to link.
QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
