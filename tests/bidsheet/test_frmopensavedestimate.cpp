/*
 * Drives the bid sheet's way of opening a saved estimate, from the bytes in the saved file through
 * the list box to the form, its printout and the file saved again. The first tests work on a whole
 * Sheet: they write the file, queue dialog answers, and let open() trigger the menu entry and
 * press keys in the modal list. The later ones build the list box directly from SavedBlock values
 * and look at chosenBlock(). Blocks lie oldest first in the file and in those lists, while the box
 * shows them newest first, so a list row and a block index run in opposite directions.
 */
#include "base/conversions.h"
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidfile.h"

#include "bidsheetfixtures.h"
#include "support/estimaterows.h"
#include "support/fixtures.h"
#include "support/modalbox.h"
#include "support/tablerows.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using Kind = ScriptedDialogs::Kind;

namespace {

struct Sheet : WindowHarness<frmBidSheet> {
    Sheet() { load(); }
    QString savedFile() const { return QDir(services.dataFolder).filePath("SaveTesk.txt"); }
    // Replaces the file's whole contents and aborts the run when that fails, so that no test goes
    // on with a file it did not set up.
    void writeSaved(const QByteArray &bytes) const
    {
        if (!writeFileBytes(savedFile(), bytes))
            qFatal("cannot write the saved bid file");
    }

    // Chooses the menu entry and plays keys in the list box, if it opens;
    // the rows the box listed, cells joined by '|'.
    QStringList open(const std::function<void(frmOpenSavedEstimate &)> &keys)
    {
        // Stays empty when no box opens or when the one that opens is of another class or title,
        // so a caller comparing the rows notices that its keys were never played.
        QStringList listed;
        // Registered before the menu entry is triggered, because the modal box holds up trigger()
        // until it closes. The callback may capture local variables by reference for the same
        // reason: it runs while this function is still waiting.
        whenModalOpens([&](QWidget *box) {
            auto *list = qobject_cast<frmOpenSavedEstimate *>(box);
            if (!list || list->windowTitle() != QStringLiteral("Open Saved Estimate"))
                return;
            // Read before the keys are played, since they may close the box.
            listed = tableRows(*list->listView()->model());
            keys(*list);
        });
        form->mnuFileOpen->trigger();
        return listed;
    }
    QStringList column(QListWidget *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};

void press(frmOpenSavedEstimate &box, Qt::Key key)
{
    // Goes straight to the list, whichever widget has the focus; the box also has a find field
    // that takes keys.
    QTest::keyClick(box.listView(), key);
}

} // namespace

// A slot ending in _data fills the table for the test of the same name, which QtTest then runs
// once per row. Each run makes its own sheet or box, so no state passes from one to the next.
class TestFrmOpenSavedEstimate : public QObject {
    Q_OBJECT
private slots:
    void listsNewestFirstAndOpensByKeys();
    void damagedBlocksCannotBeTaken();
    void escChangesNothing();
    void replacingRowsAsksFirst_data();
    void replacingRowsAsksFirst();
    void saveOpenSaveGivesTheSameBlock();
    void fileWithoutEstimates_data();
    void fileWithoutEstimates();
    void printedTotalIsTheOneShown_data();
    void printedTotalIsTheOneShown();
    void amountsAndDateReadBack_data();
    void amountsAndDateReadBack();
    void findBoxNarrowsTheList_data();
    void findBoxNarrowsTheList();
    void buttonsOpenOrCancel_data();
    void buttonsOpenOrCancel();
    void doubleClickOnADamagedRowOpensNothing();
};

void TestFrmOpenSavedEstimate::listsNewestFirstAndOpensByKeys()
{
    Sheet sheet;
    // The second fixture is the newer block, so it becomes row 0 of the list, and one Down
    // followed by Return takes the older three-row estimate.
    sheet.writeSaved(fixtureBytes("bidsheet/three_rows.txt") +
                     fixtureBytes("bidsheet/empty_sheet.txt"));
    sheet.form->setCustomer("Kept", "Kept", "Company Kept");
    // The names and the ID are padded with spaces. The list shows the names trimmed, but the
    // labels and the hand-off below must keep the padding exactly as it stands.
    sheet.navigation.customers = {
        {"100", "Company Kept", "Kept", "Kept"},
        {"300       ", "Ortiz Roofing", "Ortiz          ", QString::fromUtf8("José      ")}};
    const QStringList listed = sheet.open([](frmOpenSavedEstimate &box) {
        QCOMPARE(box.listView()->currentIndex().row(), 0);
        press(box, Qt::Key_Down);
        press(box, Qt::Key_Return);
    });
    QCOMPARE(listed, (QStringList{"December,22 2026|John|Smith|0|",
                                  QString::fromUtf8("December,22 2026|José|Ortiz|3|$1,287.60")}));
    QVERIFY(sheet.dialogs().shown.isEmpty()); // an empty sheet is not asked about

    frmBidSheet &f = *sheet.form;
    QCOMPARE(f.rows(), threeFixtureRows());
    QCOMPARE(f.lblFirst->text(), QString::fromUtf8("José      "));
    QCOMPARE(f.lblLast->text(), QStringLiteral("Ortiz          "));
    QCOMPARE(f.lblDate->text(), QStringLiteral("December,22 2026"));
    QCOMPARE(f.txtTotal->text(), QStringLiteral("$1,287.60"));
    // Currency counts in ten-thousandths: 1,287.60 times 10,000 is 12,876,000.
    QCOMPARE(f.curBidTotal, Currency::fromTenThousandths(12876000));
    // The company and ID are those of the record with the saved names.
    QCOMPARE(f.lblCompany->text(), QStringLiteral("Ortiz Roofing"));
    QCOMPARE(sheet.navigation.handOffs.size(), 1);
    QCOMPARE(sheet.navigation.handOffs[0].id, QStringLiteral("300       "));
    QCOMPARE(sheet.navigation.handOffs[0].company, QStringLiteral("Ortiz Roofing"));
    QCOMPARE(sheet.navigation.handOffs[0].firstName, QString::fromUtf8("José      "));
    // Opening only reads: both blocks are still there, unchanged and in the same order.
    QCOMPARE(readFileBytes(sheet.savedFile()),
             fixtureBytes("bidsheet/three_rows.txt") + fixtureBytes("bidsheet/empty_sheet.txt"));
}

void TestFrmOpenSavedEstimate::damagedBlocksCannotBeTaken()
{
    Sheet sheet;
    // Oldest first: a good block, one whose row splits in more ways than one, a good one.
    sheet.writeSaved(fixtureBytes("bidsheet/three_rows.txt") +
                     fixtureBytes("bidsheet/damaged_quote.txt"));
    // Both start at -1, a value no successful run gives, so the checks below fail if the callback
    // never runs.
    int afterDown = -1;
    qsizetype toldBefore = -1;
    const QStringList listed = sheet.open([&](frmOpenSavedEstimate &box) {
        // The damage is told before the list shows.
        toldBefore = sheet.dialogs().shown.size();
        // Down passes over the damaged row to the next one that opens.
        press(box, Qt::Key_Down);
        afterDown = box.listView()->currentIndex().row();
        press(box, Qt::Key_Return);
    });
    // The list has the newest good block at row 0, the damaged one at row 1 and the oldest at row
    // 2. One Down from row 0 therefore ends at 2, and Return opens the three-row fixture.
    QCOMPARE(afterDown, 2);
    QCOMPARE(toldBefore, 1);
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed[1], QString::fromUtf8("December,22 2026|José|Ortiz|damaged|"));
    QCOMPARE(sheet.form->rows(), threeFixtureRows());
    // Only the warning about the damage was shown; the sheet had no rows, so there was no question
    // about replacing them.
    QCOMPARE(sheet.dialogs().shown.size(), 1);
    QCOMPARE(sheet.dialogs().shown[0].kind, Kind::Warning);
    QCOMPARE(sheet.dialogs().shown[0].text,
             QStringLiteral(
                 "1 of the 3 saved estimates is damaged and cannot be opened; the others can."));
}

void TestFrmOpenSavedEstimate::escChangesNothing()
{
    Sheet sheet;
    sheet.writeSaved(fixtureBytes("bidsheet/three_rows.txt"));
    sheet.form->setCustomer("Ann", "Lee", "Lee Co");
    // With a row on the sheet, opening a block would bring up the question about replacing rows.
    // Leaving the list with Esc must not get that far, which the empty dialog record at the end
    // confirms.
    sheet.form->appendRow(pricedRow({"1001", "Paint", "Each", "$2.00", "1", "$2.00"}));
    sheet.form->cmdTotal_Click();
    const QList<EstimateRow> before = sheet.form->rows();
    const QString date = sheet.form->lblDate->text();
    sheet.open([](frmOpenSavedEstimate &box) { press(box, Qt::Key_Escape); });
    QCOMPARE(sheet.form->rows(), before);
    QCOMPARE(sheet.form->lblFirst->text(), QStringLiteral("Ann"));
    QCOMPARE(sheet.form->lblDate->text(), date);
    QCOMPARE(sheet.form->txtTotal->text(), QStringLiteral("$2.00"));
    QVERIFY(sheet.dialogs().shown.isEmpty());
}

void TestFrmOpenSavedEstimate::replacingRowsAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the sheet") << false;
    QTest::newRow("Yes replaces the rows") << true;
}

void TestFrmOpenSavedEstimate::replacingRowsAsksFirst()
{
    QFETCH(bool, yes);
    Sheet sheet;
    sheet.writeSaved(fixtureBytes("bidsheet/three_rows.txt"));
    sheet.form->setCustomer("Ann", "Lee", "Lee Co");
    const EstimateRow own = pricedRow({"1001", "Paint", "Each", "$2.00", "1", "$2.00"});
    sheet.form->appendRow(own);
    sheet.form->cmdTotal_Click();
    // Queued before open(), because the question comes up while the menu entry is still being
    // handled.
    yes ? sheet.dialogs().answerYes() : sheet.dialogs().answerNo();
    sheet.open([](frmOpenSavedEstimate &box) { press(box, Qt::Key_Return); });

    QCOMPARE(sheet.dialogs().shown.size(), 1);
    QCOMPARE(sheet.dialogs().shown[0].kind, Kind::YesNo);
    QCOMPARE(sheet.dialogs().shown[0].title, QStringLiteral("Open Saved Estimate"));
    // The rows, name, total and company must change together or not at all. After No the sheet
    // still has its own row and $2.00, which is 20,000 ten-thousandths.
    QCOMPARE(sheet.form->rows(), yes ? threeFixtureRows() : QList<EstimateRow>{own});
    QCOMPARE(sheet.form->lblLast->text(), yes ? QStringLiteral("Ortiz          ") : "Lee");
    QCOMPARE(sheet.form->txtTotal->text(), yes ? QStringLiteral("$1,287.60") : "$2.00");
    QCOMPARE(sheet.form->curBidTotal, Currency::fromTenThousandths(yes ? 12876000 : 20000));
    // No customer record has the saved names: no company, no ID.
    QCOMPARE(sheet.form->lblCompany->text(), yes ? QString() : QStringLiteral("Lee Co"));
}

void TestFrmOpenSavedEstimate::saveOpenSaveGivesTheSameBlock()
{
    Sheet sheet;
    frmBidSheet &f = *sheet.form;
    // The names carry trailing spaces and non-ASCII letters, both of which must survive the trip
    // through the file for the bytes to match.
    f.setCustomer(QStringLiteral("Zoë                 "), QStringLiteral("Müller              "),
                  "Co");
    for (const EstimateRow &row : threeFixtureRows())
        f.appendRow(row);
    // Typed over the total without pressing Total Estimate, so what gets saved is this text and
    // not the sum of the rows.
    f.txtTotal->setText(QStringLiteral("1500"));
    f.cmdSave_Click();
    const QByteArray first = readFileBytes(sheet.savedFile());

    // A fresh sheet, made on another day, opens the block and saves it again.
    Sheet later;
    // Constructing the sheet has already loaded it under the old time, so Form_Load runs again to
    // take in the new date. Should the opened block fail to bring back its own date, the second
    // save would differ from the first.
    later.fake.clock.moment = later.fake.clock.moment.addDays(40);
    later.form->Form_Load();
    later.writeSaved(first);
    later.open([](frmOpenSavedEstimate &box) { press(box, Qt::Key_Return); });
    later.form->cmdSave_Click();
    // Saving appends: the file holds the block written above and then an identical one.
    QCOMPARE(readFileBytes(later.savedFile()), first + first);
    // The typed 1500 is read back as an amount: 1,500 times 10,000.
    QCOMPARE(later.form->curBidTotal, Currency::fromTenThousandths(15000000));
}

void TestFrmOpenSavedEstimate::fileWithoutEstimates_data()
{
    // QByteArray() is null and QByteArray("") is empty but not null. The test relies on that
    // difference to tell a missing file from an empty one.
    QTest::addColumn<QByteArray>("contents"); // null: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QByteArray() << "No estimate has been saved yet";
    QTest::newRow("empty file") << QByteArray("") << "holds no saved estimate";
    // The first 200 bytes cut the block off before its end, so the file has one block and none
    // that can be opened.
    QTest::newRow("every block damaged")
        << fixtureBytes("bidsheet/three_rows.txt").left(200) << "The one saved estimate in";
}

void TestFrmOpenSavedEstimate::fileWithoutEstimates()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    Sheet sheet;
    if (!contents.isNull())
        sheet.writeSaved(contents);
    // The row is there to show that the sheet is left alone. The message must also be the only
    // dialog, with no question about replacing the row.
    sheet.form->appendRow({"1001", "Paint", "Each", "$2.00", "1", "$2.00"});
    bool listOpened = false;
    sheet.open([&](frmOpenSavedEstimate &) { listOpened = true; });
    QVERIFY(!listOpened);
    QCOMPARE(sheet.dialogs().shown.size(), 1);
    QVERIFY2(sheet.dialogs().shown[0].text.contains(message),
             qPrintable(sheet.dialogs().shown[0].text));
    QCOMPARE(sheet.dialogs().shown[0].title, QStringLiteral("Open Saved Estimate"));
    QCOMPARE(sheet.form->rowCount(), 1);
    // Trying to open a missing file must not create it.
    QCOMPARE(QFile::exists(sheet.savedFile()), !contents.isNull());
}

// The "Total Bid" line of the estimate the sheet prints now.
QString printedTotal(Sheet &sheet)
{
    // Each call queues its own four empty answers before printing starts, so the function can be
    // called several times on one sheet.
    sheet.dialogs().answerText({}).answerText({}).answerText({}).answerText({});
    sheet.form->cmdPrintSheet_Click();
    // The bracketed texts keep a failed print apart from an empty total, which is a valid result
    // and would otherwise look the same.
    if (sheet.printers.devices.empty())
        return QStringLiteral("(nothing printed)");
    // The last device belongs to the print just made; earlier calls on the same sheet leave theirs
    // in the list.
    for (const QString &line : sheet.printers.devices.back()->plainLines()) {
        // The 9 is the length of "Total Bid", so what remains is the text after the label, or an
        // empty string when no total is printed.
        if (line.contains(QStringLiteral("Total Bid")))
            return line.mid(line.indexOf(QStringLiteral("Total Bid")) + 9).trimmed();
    }
    return QStringLiteral("(no total line)");
}

void TestFrmOpenSavedEstimate::printedTotalIsTheOneShown_data()
{
    QTest::addColumn<QString>("savedUnder");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("printed");
    // Opened under US settings, where a German amount is no amount.
    QTest::newRow("saved under de_DE") << "de_DE"
                                       << "1287,6" << QStringLiteral("1.287,60\u00a0€");
    QTest::newRow("typed text") << "en_US"
                                << "about 1300"
                                << "about 1300";
    QTest::newRow("no total yet") << "en_US"
                                  << ""
                                  << "";
    // A total that reads as an amount under the current settings is formatted anew: 1287.6 becomes
    // $1,287.60. The rows above keep their text.
    QTest::newRow("an amount here") << "en_US"
                                    << "1287.6"
                                    << "$1,287.60";
}

void TestFrmOpenSavedEstimate::printedTotalIsTheOneShown()
{
    QFETCH(QString, savedUnder);
    QFETCH(QString, total);
    QFETCH(QString, printed);
    Sheet sheet;
    const RegionalSettings saving = RegionalSettings::fromLocale(QLocale(savedUnder));
    // The block is written under the settings named in the data row, but the sheet opens it under
    // its own.
    sheet.writeSaved(SavedBidFile::block(
        {"Ann", "Lee", "June,05 2026", {{"1000", "Paint", "Each", "$2.00", "1", "$2.00"}}, total},
        saving));
    sheet.open([](frmOpenSavedEstimate &box) { press(box, Qt::Key_Return); });
    QCOMPARE(sheet.form->txtTotal->text(), printed);
    QCOMPARE(printedTotal(sheet), printed);

    // Typing leaves the printed total as it was; Total Estimate sets both.
    sheet.form->txtTotal->setText(QStringLiteral("typed"));
    QCOMPARE(printedTotal(sheet), printed);
    // The sum comes from the single $2.00 row, whatever total was saved or typed before.
    sheet.form->cmdTotal_Click();
    QCOMPARE(sheet.form->txtTotal->text(), QStringLiteral("$2.00"));
    QCOMPARE(printedTotal(sheet), QStringLiteral("$2.00"));
}

void TestFrmOpenSavedEstimate::amountsAndDateReadBack_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QByteArray>("written"); // a piece of the file
    // The literal is split after \xa0 because a hex escape takes in every hex digit that follows
    // it, and the zeros would become part of it. The yen piece below is split for the same reason,
    // before its 1.
    QTest::newRow("fr_FR") << "fr_FR"
                           << QByteArray("\"2\xa0"
                                         "000,00\xa0\x80\"");
    QTest::newRow("ja_JP") << "ja_JP"
                           << QByteArray("\"\xa5"
                                         "1\"");
    // Looks at the date instead of an amount: under Arabic settings it must still be written with
    // the English month name and Latin digits.
    QTest::newRow("ar_EG") << "ar_EG" << QByteArray("\"December,22 2026\"");
    QTest::newRow("de_DE") << "de_DE" << QByteArray("\"2.000,00\xa0\x80\"");
}

// Saved and opened under one locale's settings, the sheet comes back as it
// was and totals again; the file holds no "?".
void TestFrmOpenSavedEstimate::amountsAndDateReadBack()
{
    QFETCH(QString, localeName);
    QFETCH(QByteArray, written);
    Sheet sheet;
    const RegionalSettings regional = RegionalSettings::fromLocale(QLocale(localeName));
    // Constructing the sheet has already loaded the form, so the settings are changed first and
    // load() is called again to have the form work under them. The later sheet goes through the
    // same order.
    sheet.services.regional = regional;
    frmBidSheet &f = sheet.load();
    auto amount = [&](qint64 whole) { return CurrencyText(Currency::fromWhole(whole), regional); };
    // The amounts are chosen to strain the formats. The first, 2,000, needs a group separator. The
    // second is 1.05 times 35.7143, which is 37.500015 and goes in as 37.50, so the quantity has
    // four decimals and the sheet totals 2,037.50.
    const QList<EstimateRow> rows = {
        pricedRow({"1000", "Siding", "Per Foot", amount(1), "2000", amount(2000)}, regional),
        pricedRow({"1001", "Trim", "Each",
                   CurrencyText(Currency::fromTenThousandths(10500), regional),
                   PlainText(Currency::fromTenThousandths(357143), regional),
                   CurrencyText(Currency::fromTenThousandths(375000), regional)},
                  regional)};
    for (const EstimateRow &row : rows)
        f.appendRow(row);
    f.setCustomer("Ann", "Lee", "Lee Co");
    f.cmdTotal_Click();
    const QString total = f.txtTotal->text();
    const QString date = f.lblDate->text();
    f.cmdSave_Click();
    const QByteArray file = readFileBytes(sheet.savedFile());
    QVERIFY2(!file.contains('?'), file.constData());
    QVERIFY2(file.contains(written), file.constData());

    Sheet later;
    later.services.regional = regional;
    later.load();
    later.writeSaved(file);
    later.open([](frmOpenSavedEstimate &box) { press(box, Qt::Key_Return); });
    QCOMPARE(later.form->rows(), rows);
    QCOMPARE(later.form->lblDate->text(), date);
    QCOMPARE(later.form->txtTotal->text(), total);
    QCOMPARE(later.form->curBidTotal, f.curBidTotal);
    // Adding up again shows that the row amounts were read back as numbers under these settings,
    // not merely shown as the same text.
    later.form->cmdTotal_Click();
    QCOMPARE(later.form->txtTotal->text(), total);
    QVERIFY(later.dialogs().shown.isEmpty());
    // Saved again, the block is the same, byte for byte.
    later.form->cmdSave_Click();
    QCOMPARE(readFileBytes(later.savedFile()), file + file);
}

namespace {

// Oldest first: two estimates, then a damaged block that gave its names.
QList<SavedBlock> threeBlocks()
{
    // Index 0 here, but the bottom row of the list. It has no items, so its count cell shows 0.
    SavedBlock ortiz;
    ortiz.bid = {QString::fromUtf8("José      "),
                 QStringLiteral("Ortiz          "),
                 QStringLiteral("December,22 2026"),
                 {},
                 QStringLiteral("$1,287.60")};
    SavedBlock smith;
    smith.bid = {QStringLiteral("John"),
                 QStringLiteral("Smith"),
                 QStringLiteral("November,03 2026"),
                 {{"1001", "Paint", "Each", "$50.00", "1", "$50.00"}},
                 QStringLiteral("$50.00")};
    SavedBlock damaged;
    // The total is filled in although the block is damaged, so that the search for "9.00" can show
    // that it is neither listed nor found.
    damaged.damaged = true;
    damaged.bid.firstName = QStringLiteral("Ann");
    damaged.bid.lastName = QStringLiteral("Lee");
    damaged.bid.date = QStringLiteral("May,01 2026");
    damaged.bid.totalText = QStringLiteral("$9.00");
    return {ortiz, smith, damaged};
}

} // namespace

void TestFrmOpenSavedEstimate::findBoxNarrowsTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    // The current row is counted in the narrowed list, and -1 means that no row is current. With
    // nothing typed it is 1, because row 0 is the damaged block and cannot be chosen.
    QTest::addColumn<int>("current");
    const QString ortiz = QString::fromUtf8("December,22 2026|José|Ortiz|0|$1,287.60");
    const QString smith = QStringLiteral("November,03 2026|John|Smith|1|$50.00");
    const QString lee = QStringLiteral("May,01 2026|Ann|Lee|damaged|");
    QTest::newRow("nothing typed: all, newest first") << "" << QStringList{lee, smith, ortiz} << 1;
    QTest::newRow("a last name") << "ortiz" << QStringList{ortiz} << 0;
    QTest::newRow("accent typed plainly, any case") << "JOSE" << QStringList{ortiz} << 0;
    QTest::newRow("the date") << "november" << QStringList{smith} << 0;
    QTest::newRow("the total") << "1,287" << QStringList{ortiz} << 0;
    // Every word has to be found, but not in the same cell: "john" matches the first name and
    // "50.00" the total.
    QTest::newRow("several words, several texts") << "john 50.00" << QStringList{smith} << 0;
    QTest::newRow("a word in both dates") << "2026" << QStringList{lee, smith, ortiz} << 1;
    QTest::newRow("a damaged block by its names") << "lee" << QStringList{lee} << -1;
    QTest::newRow("a damaged block's total is not shown, nor found")
        << "9.00" << QStringList{} << -1;
    // Each word occurs in some estimate, but no single one has both.
    QTest::newRow("found nowhere") << "smith ortiz" << QStringList{} << -1;
}

void TestFrmOpenSavedEstimate::findBoxNarrowsTheList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    QFETCH(int, current);
    const QList<SavedBlock> blocks = threeBlocks();
    frmOpenSavedEstimate box(blocks);
    box.show();
    // A window that the platform has not activated cannot have the focus, so the focus is only
    // demanded of an active one.
    QVERIFY(box.txtFind->hasFocus() || !box.isActiveWindow());
    QTest::keyClicks(box.txtFind, typed);
    QCOMPARE(tableRows(*box.listView()->model()), listed);
    QCOMPARE(box.listView()->currentIndex().row(), current);
    QTest::keyClick(box.txtFind, Qt::Key_Return);
    // Return in the find field opens the current row and closes the box. Without a current row the
    // box stays open.
    QCOMPARE(box.isVisible(), current < 0);
    // chosenBlock() is an index into blocks, not a row of the narrowed list. For "ortiz" the row
    // is 0 and so is the block, but for "november" row 0 stands for block 1. The dates all differ,
    // so comparing the first cell identifies the block.
    if (current >= 0)
        QCOMPARE(blocks[*box.chosenBlock()].bid.date, listed[current].section(u'|', 0, 0));
}

void TestFrmOpenSavedEstimate::buttonsOpenOrCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::optional<int>>("chosen");
    // The box starts at row 1, since row 0 is damaged. That is the middle of three, so the block
    // index is 1 as well.
    QTest::newRow("Open takes the current row") << "cmdOK" << std::optional<int>(1);
    QTest::newRow("Cancel takes nothing") << "cmdCancel" << std::optional<int>();
}

void TestFrmOpenSavedEstimate::buttonsOpenOrCancel()
{
    QFETCH(QString, button);
    QFETCH(std::optional<int>, chosen);
    const QList<SavedBlock> blocks = threeBlocks();
    frmOpenSavedEstimate box(blocks);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("&Open"));
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->text(),
             QStringLiteral("Cancel"));
    QTest::mouseClick(box.findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    // An empty optional stands for cancelling; index 0 is a real choice and must not be confused
    // with it.
    QCOMPARE(box.chosenBlock(), chosen);
}

void TestFrmOpenSavedEstimate::doubleClickOnADamagedRowOpensNothing()
{
    const QList<SavedBlock> blocks = threeBlocks();
    frmOpenSavedEstimate box(blocks);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTreeView *list = box.listView();
    QCOMPARE(list->currentIndex().row(), 1);
    // visualRect() gives viewport coordinates, which is why the clicks are sent to the viewport
    // and not to the view itself.
    const QPoint damaged = list->visualRect(list->model()->index(0, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, damaged);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, damaged);
    // Neither the click nor the double click may close the box or record a choice.
    QVERIFY(box.isVisible());
    QCOMPARE(box.chosenBlock(), std::nullopt);
    // The row that can be opened still opens so.
    const QPoint smith = list->visualRect(list->model()->index(2, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, smith);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, smith);
    // Row 2 is the oldest block, which has index 0 in the list passed to the box.
    QCOMPARE(box.chosenBlock(), std::optional<int>(0));
}

QTEST_MAIN(TestFrmOpenSavedEstimate)
#include "test_frmopensavedestimate.moc"
