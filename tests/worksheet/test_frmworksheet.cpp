/*
 * Drives the bid worksheet window through its own controls and checks what it shows, stores and
 * hands on. Each test builds a Bench, which puts a job title file into the data folder of fake
 * services, makes the window over them and keeps the pricing values outside it. Picks, clicks and
 * scripted dialog answers go in; the text boxes, list selections, pricing values, recorded
 * navigation and title file are read back. A dialog answer has to be scripted before the click
 * that opens the dialog. The window shows its full starting state only after load, show and
 * activation, which Bench::open() runs in that order.
 */
#include "worksheet/frmworksheet.h"

#include "base/datafiles.h"
#include "doubles/fakeservices.h"
#include "doubles/recordingnavigation.h"
#include "platform/formlook.h"
#include "support/fixtures.h"
#include "support/testfiles.h"
#include "worksheet/jobtitlefile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>

using Kind = ScriptedDialogs::Kind;

namespace {

// Turns decimal text into a Currency by counting ten-thousandths: "1.05" becomes 10500. Text that
// does not start with a number makes std::stod throw.
Currency amount(const char *text)
{
    // Rounds rather than truncates, because a product such as 1.05 * 10000 may land just beside
    // the whole number in binary floating point.
    return Currency::fromTenThousandths(qint64(std::llround(std::stod(text) * 10000)));
}

// The services, the stand-in program object and the kept values outlive each
// window made over them, as they do in the program.
struct Bench {
    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // services, navigation and pricing it was made over. Keep form at the end.
    FakeServices fake;
    // Built from fake, which therefore has to be declared above it.
    Services services = fake.services();
    RecordingNavigation navigation;
    // Lives here and not in the window, so a second window on the same Bench meets the values the
    // first one left.
    WorksheetPricing pricing;
    std::unique_ptr<frmWorkSheet> form;

    // Puts the named fixture in place as the title file before a window exists. An empty name
    // leaves the data folder without a title file.
    explicit Bench(const QString &titlesFixture = QStringLiteral("three-titles.bid"))
    {
        if (!titlesFixture.isEmpty()) {
            const QString path = titlesPath();
            QFile::copy(fixturePath(QStringLiteral("worksheet/") + titlesFixture), path);
            // QFile::copy carries the permissions of its source along, so the copy of a read-only
            // fixture would be read-only too, and the tests that add a title could not write to
            // it.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    // Worked out anew from the data folder at each call, so it names the file that the constructor
    // filled and the tests compare.
    QString titlesPath() const { return DataFiles(services.dataFolder).jobTitleFile(); }

    // Makes the window and runs Form_Load without showing it. A second call builds the new window
    // first and then destroys the old one, so references from an earlier load() or open() dangle
    // afterwards.
    frmWorkSheet &load()
    {
        form = std::make_unique<frmWorkSheet>(services, navigation, pricing);
        form->Form_Load();
        return *form;
    }
    // What the program does when the worksheet is first shown.
    frmWorkSheet &open()
    {
        // Form_Activate is called directly, so the reset it does need not wait for the window
        // system to activate the window.
        load();
        form->show();
        form->Form_Activate();
        return *form;
    }
};

// The six box texts by index: 0 job code, 1 job title, 2 unit type, 3 cost per unit, 4 number of
// units, 5 total. The expected lists in the tests follow this order.
QStringList boxes(const frmWorkSheet &form)
{
    QStringList texts;
    for (const QLineEdit *box : form.txtInput)
        texts << box->text();
    return texts;
}

// Current entry of each list in the order job, units, dollar, times, first number, second number;
// -1 means nothing is selected.
QList<int> selections(const frmWorkSheet &form)
{
    return {form.cboJob->currentIndex(),    form.cboUnits->currentIndex(),
            form.cboDollar->currentIndex(), form.cboTimes->currentIndex(),
            form.cboNum1->currentIndex(),   form.cboNum2->currentIndex()};
}

// All texts of a list from the top, so a comparison checks order as well as content.
QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// A pick by the user: the list shows the entry and reports it activated.
void pick(QComboBox *list, const QString &text)
{
    // findText gives -1 when the text is not in the list.
    const int index = list->findText(text);
    // QVERIFY2 returns from this helper only: the test is marked failed, but its remaining lines
    // still run.
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for picks by the user, so the signal
    // is sent by hand for the window's handlers to answer.
    emit list->activated(index);
}

// Looks a list up by object name for the data-driven tests; the result is null when no such list
// exists, so callers check it.
QComboBox *listNamed(frmWorkSheet &form, const QString &name)
{
    return form.findChild<QComboBox *>(name);
}

// The box at a place in the order shown: its kind, text and title.
void checkShown(const ScriptedDialogs &dialogs, int index, Kind kind, const QString &text,
                const QString &title)
{
    // Guards the indexing below: a dialog that was not shown fails here instead of reading past
    // the list.
    QVERIFY(index < dialogs.shown.size());
    QCOMPARE(dialogs.shown[index].kind, kind);
    QCOMPARE(dialogs.shown[index].text, text);
    QCOMPARE(dialogs.shown[index].title, title);
}

// Compared character for character with what the window shows, leading space and spelling
// included.
const QString SelectionMissing = QStringLiteral(" Select and Highlight an amount in each lsit.");

// The boxes once the window has been activated: cost .10 times 1, units 1 times 1, and no total
// until one is computed.
const QStringList FirstShow{"1000", "Painting", "Per Cabinet", "0.1", "1", ""};
// Clearing empties the boxes except the job title, which shows the first title again while its
// code stays empty. A compute straight afterwards is therefore refused, as transfer() checks.
const QStringList AfterClearing{"", "Painting", "", "", "", ""};
// Entry 0 in all six lists, the state after activation and after clearing when there are titles to
// select.
const QList<int> FirstEntries{0, 0, 0, 0, 0, 0};

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from the rows of its _data partner.
// Each test makes its own Bench, so none depends on what another left behind.
class TestFrmWorkSheet : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the substitutes are in place before a
    // window measures or draws text.
    void initTestCase() { installFontSubstitutes(); }

    // Checks the title, size, position, control order, menus and a sample of the looks of a window
    // that is loaded but not shown.
    void layout()
    {
        Bench bench;
        frmWorkSheet &form = bench.load();
        QCOMPARE(form.windowTitle(), QStringLiteral("Bid WorkSheet"));
        QCOMPARE(form.designedSizeTwips(), QSize(8772, 6072));
        // Centred on the 1024 x 768 screen (15360 x 11520 twips) from the outer size.
        const QSize outer = form.outerSizeTwips();
        // The frame and menu bar have to be counted in the outer size; if it equalled the designed
        // size, the centring check below would prove less than it seems to.
        QVERIFY(outer.width() > 8772 && outer.height() > 6072);
        // Dividing by 2.0f keeps the half twip of an odd remainder until the conversion to pixels;
        // an integer division would drop it.
        QCOMPARE(form.pos(), QPoint(twipsToPixels((15360 - outer.width()) / 2.0f),
                                    twipsToPixels((11520 - outer.height()) / 2.0f)));

        QStringList order;
        for (const QObject *control : form.controlOrder())
            order << control->objectName();
        // The first 44 names are widgets on the canvas, the last 7 are menu entries. The split is
        // used again below, so a control added to the list moves it.
        const QStringList expected{"cmdTitle",
                                   "cmdGo",
                                   "cmdBid",
                                   "cmdClose",
                                   "cmdClear",
                                   "cboTimes",
                                   "cboDollar",
                                   "cboNum2",
                                   "cboNum1",
                                   "cboUnits",
                                   "txtInput(5)",
                                   "txtInput(4)",
                                   "txtInput(3)",
                                   "txtInput(2)",
                                   "txtInput(1)",
                                   "txtInput(0)",
                                   "cmdAdd",
                                   "cboJob",
                                   "Line6",
                                   "Line5",
                                   "Line4",
                                   "Line3",
                                   "Line2",
                                   "Line1",
                                   "Label1(11)",
                                   "Label1(10)",
                                   "Label1(9)",
                                   "Label1(8)",
                                   "Label1(7)",
                                   "Label1(6)",
                                   "Label1(18)",
                                   "Label1(19)",
                                   "Label1(16)",
                                   "Label1(15)",
                                   "Label1(17)",
                                   "Label1(14)",
                                   "Label1(13)",
                                   "Label1(12)",
                                   "Label1(5)",
                                   "Label1(4)",
                                   "Label1(3)",
                                   "Label1(2)",
                                   "Label1(1)",
                                   "Label1(0)",
                                   "mnuFileMain",
                                   "mnuFileBidSheet",
                                   "mnuEditBidFonts",
                                   "mnuEditBidColors",
                                   "mnuCalcualtorCalculator",
                                   "mnuCalculatorAbout",
                                   "mnuBidHelp"};
        QCOMPARE(order, expected);

        // The window's own order is the order its controls were made in.
        QStringList children;
        // children() also holds objects that are not widgets, which are left out. Qt lists
        // children in the order they were added, and raise() or lower() on a control would change
        // that order.
        for (const QObject *child : form.canvas()->children())
            if (child->isWidgetType())
                children << child->objectName();
        // Menu entries are not widgets on the canvas, so only the first 44 names are compared.
        QCOMPARE(children, expected.mid(0, 44));

        QStringList menus;
        for (const QAction *entry : form.menuBar()->actions())
            menus << entry->text();
        QCOMPARE(menus, (QStringList{"File", "&Edit", "Calcualtor", "Help"}));
        QCOMPARE(form.mnuEditBidFonts->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(form.mnuEditBidColors->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(form.mnuCalcualtorCalculator->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // An unexpected shortcut would be as wrong as a missing one, so the entries without a
        // shortcut are checked too.
        QVERIFY(form.mnuFileMain->shortcut().isEmpty());
        QVERIFY(form.mnuFileBidSheet->shortcut().isEmpty());

        // The trailing space belongs to the caption and takes part in the comparison.
        QCOMPARE(form.cmdAdd->text(), QStringLiteral("Compute &Total "));
        QCOMPARE(form.cmdAdd->palette().color(QPalette::Button), QColor(224, 224, 224));
        QCOMPARE(form.Label1[4]->text(), QStringLiteral("WorkSheet to Prepare Bid For:  "));
        QCOMPARE(form.Label1[4]->font().pointSizeF(), 12.0);
        QVERIFY(form.Label1[4]->font().italic());
        QCOMPARE(form.Label1[4]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Masks out the vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(form.Label1[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(form.Label1[18]->font().pointSizeF(), 9.6);
        QCOMPARE(form.Label1[13]->font().pointSizeF(), 7.8);
        QVERIFY(form.Label1[13]->font().bold());
        for (const QLabel *label : form.Label1)
            QVERIFY(label);
    }

    // Places and sizes are in twips, relative to the canvas that holds the controls. The names are
    // object names, index in parentheses included.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("cmdTitle") << "cmdTitle" << QRect(240, 2160, 1812, 372);
        QTest::newRow("cmdGo") << "cmdGo" << QRect(6960, 5280, 1572, 492);
        QTest::newRow("cmdBid") << "cmdBid" << QRect(5280, 5280, 1572, 492);
        QTest::newRow("cmdClose") << "cmdClose" << QRect(120, 5280, 1572, 492);
        QTest::newRow("cmdClear") << "cmdClear" << QRect(1800, 5280, 1572, 492);
        QTest::newRow("cmdAdd") << "cmdAdd" << QRect(3480, 5280, 1692, 492);
        QTest::newRow("cboTimes") << "cboTimes" << QRect(2520, 3240, 1092, 288);
        QTest::newRow("cboDollar") << "cboDollar" << QRect(240, 3240, 1212, 288);
        QTest::newRow("cboNum2") << "cboNum2" << QRect(2520, 4200, 1092, 288);
        QTest::newRow("cboNum1") << "cboNum1" << QRect(240, 4200, 1212, 288);
        QTest::newRow("cboUnits") << "cboUnits" << QRect(2400, 1800, 1692, 288);
        QTest::newRow("cboJob") << "cboJob" << QRect(240, 1800, 1932, 288);
        QTest::newRow("txtInput(5)") << "txtInput(5)" << QRect(6240, 4680, 1572, 372);
        QTest::newRow("txtInput(2)") << "txtInput(2)" << QRect(6240, 2520, 1812, 372);
        QTest::newRow("txtInput(1)") << "txtInput(1)" << QRect(6240, 1920, 2172, 372);
        QTest::newRow("txtInput(0)") << "txtInput(0)" << QRect(6240, 1320, 1572, 372);
        QTest::newRow("Label1(11)") << "Label1(11)" << QRect(240, 120, 1332, 372);
        QTest::newRow("Label1(10)") << "Label1(10)" << QRect(1800, 3240, 372, 252);
        QTest::newRow("Label1(17)") << "Label1(17)" << QRect(4320, 3360, 1692, 372);
        QTest::newRow("Label1(4)") << "Label1(4)" << QRect(2280, 0, 4092, 372);
        QTest::newRow("Label1(3)") << "Label1(3)" << QRect(6120, 600, 2052, 372);
        QTest::newRow("Label1(0)") << "Label1(0)" << QRect(360, 600, 972, 372);
        // Lines are thin widgets: 15 twips is one pixel, since 15360 twips make 1024 pixels.
        QTest::newRow("Line6") << "Line6" << QRect(4200, 1200, 15, 3960);
        QTest::newRow("Line4") << "Line4" << QRect(120, 5880, 8400, 15);
    }
    // Converts x, y, width and height each on its own, not the right and bottom edges, since
    // rounding an edge could give a size one pixel off. For cmdTitle, x 240 and y 2160 are 16 and
    // 144 pixels.
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Bench bench;
        frmWorkSheet &form = bench.load();
        const QWidget *control = form.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()),
                       twipsToPixels(twips.width()), twipsToPixels(twips.height())));
    }

    // Order matters as much as content: activation selects entry 0, so the first entries here
    // decide what FirstShow holds.
    void listEntries()
    {
        Bench bench;
        frmWorkSheet &form = bench.load();
        QCOMPARE(
            entries(form.cboUnits),
            (QStringList{"Per Cabinet", "Per Each", "Per Foot", "Per Gross", "Per Hour", "Per Inch",
                         "Per Item", "Per Room", "Per Sheet", "Per Side", "Per Sq Foot",
                         "Per Sq Yard", "Per Square", "Per Tile", "Per Unit", "Per Yard"}));
        // These texts are read as numbers: ".10" turns up in the cost box as "0.1".
        QCOMPARE(
            entries(form.cboDollar),
            (QStringList{".10",   ".25",   ".35",   ".45",   ".50",   ".75",   "1.00",  "1.25",
                         "1.50",  "2.00",  "2.50",  "3.00",  "3.50",  "4.00",  "4.50",  "5.00",
                         "6.00",  "7.00",  "8.00",  "9.00",  "10.00", "11.00", "12.00", "13.00",
                         "14.00", "15.00", "16.00", "17.00", "18.00", "19.00", "20.00"}));
        QCOMPARE(entries(form.cboTimes),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40",
                              "50", "60", "70", "80", "90", "100"}));
        // Size and both ends stand for the whole run from 1 to 25.
        QCOMPARE(entries(form.cboNum1).size(), 25);
        QCOMPARE(entries(form.cboNum1).first(), QStringLiteral("1"));
        QCOMPARE(entries(form.cboNum1).last(), QStringLiteral("25"));
        QCOMPARE(entries(form.cboNum2),
                 (QStringList{"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",
                              "11",  "12",  "13",  "14",  "15",  "16",  "17",  "18",  "19",  "20",
                              "30",  "40",  "50",  "60",  "70",  "80",  "90",  "100", "200", "300",
                              "400", "500", "600", "700", "800", "900", "1000"}));
        // With an editable list the user could type an entry that is not among those offered.
        for (const QComboBox *list : {form.cboJob, form.cboUnits, form.cboDollar, form.cboTimes,
                                      form.cboNum1, form.cboNum2})
            QVERIFY(!list->isEditable());
    }

    // Covers the state between Form_Load and the first activation, which open() passes through too
    // quickly to see.
    void loadSelectsAllButTheAmounts()
    {
        Bench bench;
        frmWorkSheet &form = bench.load();
        // The -1 is the dollar list, which gets its first selection only on activation.
        QCOMPARE(selections(form), (QList<int>{0, 0, -1, 0, 0, 0}));
        // The amount list has no entry yet, so the cost is 0 times 1.
        QCOMPARE(boxes(form), (QStringList{"1000", "Painting", "Per Cabinet", "0", "1", ""}));
        QVERIFY(bench.fake.dialogs.shown.isEmpty());
    }

    // Compute works on the starting entries without a pick: 0.10 times 1 unit gives $0.10, and the
    // cost box changes from "0.1" to money format.
    void firstShowAndComputeAtOnce()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        QCOMPARE(boxes(form), FirstShow);
        QTest::mouseClick(form.cmdAdd, Qt::LeftButton);
        QCOMPARE(boxes(form),
                 (QStringList{"1000", "Painting", "Per Cabinet", "$0.10", "1", "$0.10"}));
        // The pricing keeps the amounts themselves, apart from the formatted texts in the boxes.
        QCOMPARE(bench.pricing.curCostPer, amount("0.1"));
        QCOMPARE(bench.pricing.curUnits, amount("1"));
        QVERIFY(bench.fake.dialogs.shown.isEmpty());
    }

    void typedCostBeyondTheRangeChangesNothing()
    {
        Bench bench;
        // load() alone already fills code, title and unit type, so the compute gets past that
        // check and reaches the cost.
        frmWorkSheet &form = bench.load();
        // A marker value: had the compute stored anything before failing, the 7 would be gone.
        bench.pricing.curCostPer = amount("7");
        // A valid floating-point number, but far beyond what a 64-bit count of ten-thousandths can
        // hold.
        form.txtInput[3]->setText(QStringLiteral("1e300"));
        // Taken after the typing, so the typed "1e300" has to stay in its box as well.
        const QStringList before = boxes(form);
        form.cmdAdd->click();
        QCOMPARE(boxes(form), before);
        QCOMPARE(bench.pricing.curCostPer, amount("7"));
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        QCOMPARE(bench.fake.dialogs.shown[0].title, QStringLiteral("Amount Too Large"));
    }

    void computeNeedsCodeTitleAndUnitType_data()
    {
        // The column holds the index of the text box to empty.
        QTest::addColumn<int>("emptied");
        QTest::newRow("job code") << 0;
        QTest::newRow("job title") << 1;
        QTest::newRow("unit type") << 2;
    }
    // Empties one of the three needed boxes at a time; each one missing has to stop the compute by
    // itself.
    void computeNeedsCodeTitleAndUnitType()
    {
        QFETCH(int, emptied);
        Bench bench;
        frmWorkSheet &form = bench.open();
        // Differs from the 0.1 a successful compute would store, so a write despite the message
        // would show.
        bench.pricing.curCostPer = amount("3");
        form.txtInput[emptied]->clear();
        const QStringList before = boxes(form);
        form.cmdAdd->click();
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        checkShown(bench.fake.dialogs, 0, Kind::Message, SelectionMissing,
                   QStringLiteral("Selection Missing"));
        QCOMPARE(boxes(form), before);
        QCOMPARE(bench.pricing.curCostPer, amount("3"));
    }

    // Without titles there is no entry to give a code, but unit type, cost and units are filled as
    // usual.
    void emptyTitleListLeavesCodeAndTitleEmpty()
    {
        Bench bench(QString{});
        frmWorkSheet &form = bench.open();
        QCOMPARE(form.cboJob->count(), 0);
        QCOMPARE(boxes(form), (QStringList{"", "", "Per Cabinet", "0.1", "1", ""}));
        // A title file that does not exist counts as an empty list and is not reported, unlike one
        // that exists and cannot be read.
        QVERIFY(bench.fake.dialogs.shown.isEmpty());
        form.cmdAdd->click();
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        checkShown(bench.fake.dialogs, 0, Kind::Message, SelectionMissing,
                   QStringLiteral("Selection Missing"));
    }

    // The code is 1000 plus the place in the list: Roofing is entry 2, so 1002.
    void jobTitleGivesItsCode()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        pick(form.cboJob, QStringLiteral("Roofing"));
        QCOMPARE(boxes(form).mid(0, 2), (QStringList{"1002", "Roofing"}));
    }

    void longTitleShowsItsStart()
    {
        // Qt leaves the cursor after a text the program puts in a box, so a
        // title longer than its box would show its last words only.
        Bench bench;
        frmWorkSheet &form = bench.open();
        const QString title = QStringLiteral("Remove and replace the whole south side of the roof");
        // Goes straight into the list and not through the title dialog, so the title file stays as
        // it was.
        form.cboJob->addItem(title);
        pick(form.cboJob, title);
        QLineEdit *box = form.txtInput[1];
        QCOMPARE(box->text(), title);
        // Makes sure the title really is wider than the box in the font in use; otherwise the
        // cursor check would say nothing about long titles.
        QVERIFY(box->fontMetrics().horizontalAdvance(title) > box->width());
        // With the cursor at 0 the box shows the text from its first character.
        QCOMPARE(box->cursorPosition(), 0);
    }

    // Job codes end at 32767, the largest signed 16-bit number. A pick beyond that brings a
    // message, and both boxes keep the last good code and title.
    void codePastTheRangeKeepsTheBoxes()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        QStringList many;
        // The three loaded titles take entries 0 to 2, so "Title n" sits at entry n and has code
        // 1000 + n: 31767 gives 32767, and 31768 is one too many.
        for (int i = 3; i <= 31768; ++i)
            many << QStringLiteral("Title %1").arg(i);
        form.cboJob->addItems(many);
        pick(form.cboJob, QStringLiteral("Title 31767"));
        QCOMPARE(form.txtInput[0]->text(), QStringLiteral("32767"));
        pick(form.cboJob, QStringLiteral("Title 31768"));
        QCOMPARE(boxes(form).mid(0, 2), (QStringList{"32767", "Title 31767"}));
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        QCOMPARE(bench.fake.dialogs.shown[0].kind, Kind::Message);
    }

    // The four number lists change the price, so a pick there makes the shown total stale and
    // empties it. Job and unit type are only words on the row and leave the total alone.
    void numberListsEmptyTheTotal_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("empties");
        QTest::newRow("cboJob") << "cboJob" << false;
        QTest::newRow("cboUnits") << "cboUnits" << false;
        QTest::newRow("cboDollar") << "cboDollar" << true;
        QTest::newRow("cboTimes") << "cboTimes" << true;
        QTest::newRow("cboNum1") << "cboNum1" << true;
        QTest::newRow("cboNum2") << "cboNum2" << true;
    }
    void numberListsEmptyTheTotal()
    {
        QFETCH(QString, list);
        QFETCH(bool, empties);
        Bench bench;
        frmWorkSheet &form = bench.open();
        // Computes first so that there is a total, $0.10, to be emptied or kept.
        form.cmdAdd->click();
        QComboBox *target = listNamed(form, list);
        QVERIFY(target);
        // A real pick from the keyboard: the next entry.
        target->setFocus();
        // Sends a key instead of calling pick(), so the list itself has to report the change. Down
        // moves from entry 0 to entry 1.
        QTest::keyClick(target, Qt::Key_Down);
        QCOMPARE(target->currentIndex(), 1);
        QCOMPARE(form.txtInput[5]->text(), empties ? QString() : QStringLiteral("$0.10"));
    }

    // Follows one item from the picks to the bid sheet and then checks that the emptied worksheet
    // sends nothing more.
    void transfer()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        pick(form.cboJob, QStringLiteral("Roofing"));
        pick(form.cboUnits, QStringLiteral("Per Sq Foot"));
        // Cost is .35 times 3, or 1.05; units are 12 times 10, or 120; the total is 1.05 times
        // 120, or 126.00.
        pick(form.cboDollar, QStringLiteral(".35"));
        pick(form.cboTimes, QStringLiteral("3"));
        pick(form.cboNum1, QStringLiteral("12"));
        pick(form.cboNum2, QStringLiteral("10"));
        form.cmdAdd->click();
        QTest::mouseClick(form.cmdBid, Qt::LeftButton);

        QCOMPARE(bench.navigation.rows.size(), 1);
        // The row holds its texts in the same order as the boxes.
        QCOMPARE(bench.navigation.rows[0].texts(),
                 (QStringList{"1002", "Roofing", "Per Sq Foot", "$1.05", "120", "$126.00"}));
        QCOMPARE(selections(form), FirstEntries);
        QCOMPARE(boxes(form), AfterClearing);
        // Clearing after the transfer empties the boxes but leaves the kept amounts as they were.
        QCOMPARE(bench.pricing.curItemTotal, amount("126"));
        QCOMPARE(bench.pricing.curCostPer, amount("1.05"));
        QCOMPARE(bench.pricing.curUnits, amount("120"));
        QVERIFY(bench.fake.dialogs.shown.isEmpty());

        // The total box is empty now, so a second press is refused and the row is not sent twice.
        form.cmdBid->click();
        QCOMPARE(bench.navigation.rows.size(), 1);
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        checkShown(bench.fake.dialogs, 0, Kind::Message,
                   QStringLiteral("You need to complete the bid sheet."),
                   QStringLiteral("Missing Item"));

        // The lists show entry 0 again, but code and unit type are empty, and the compute goes by
        // the boxes.
        form.cmdAdd->click();
        QCOMPARE(bench.fake.dialogs.shown.size(), 2);
        checkShown(bench.fake.dialogs, 1, Kind::Message, SelectionMissing,
                   QStringLiteral("Selection Missing"));
    }

    // Job and unit picks made after the compute leave the total in place, so the row carries the
    // new words with the price already computed: 2.00 times 1 unit.
    void laterPicksTravelWithTheLastPrice()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        pick(form.cboDollar, QStringLiteral("2.00"));
        form.cmdAdd->click();
        pick(form.cboJob, QStringLiteral("Drywall"));
        pick(form.cboUnits, QStringLiteral("Per Room"));
        form.cmdBid->click();
        QCOMPARE(bench.navigation.rows.size(), 1);
        QCOMPARE(bench.navigation.rows[0].texts(),
                 (QStringList{"1001", "Drywall", "Per Room", "$2.00", "1", "$2.00"}));
    }

    // The transfer asks only for text in the total box. The amounts on the row come from the kept
    // pricing, still zero because nothing was computed, and not from the typed 999 or the boxes
    // showing 0.1 and 1.
    void typedTotalWithoutComputeSendsZeros()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        QTest::keyClicks(form.txtInput[5], QStringLiteral("999"));
        form.cmdBid->click();
        QCOMPARE(bench.navigation.rows.size(), 1);
        QCOMPARE(bench.navigation.rows[0].texts(),
                 (QStringList{"1000", "Painting", "Per Cabinet", "$0.00", "0", "$0.00"}));
    }

    // The pricing belongs to the Bench, so the amounts computed in one window can be sent from the
    // next.
    void storedValuesOutliveTheWindow()
    {
        Bench bench;
        bench.open();
        pick(bench.form->cboDollar, QStringLiteral("5.00"));
        pick(bench.form->cboNum1, QStringLiteral("4"));
        bench.form->cmdAdd->click();
        // Closed from its title bar and made afresh.
        frmWorkSheet &form = bench.open();
        QCOMPARE(boxes(form), FirstShow);
        // Text in the total box is enough to let the transfer through; what it says does not reach
        // the row.
        form.txtInput[5]->setText(QStringLiteral("x"));
        form.cmdBid->click();
        QCOMPARE(bench.navigation.rows.size(), 1);
        // Cost 5.00 times 1 and units 4 times 1 from the first window give 20.00, though this
        // window shows 0.1 and 1.
        QCOMPARE(bench.navigation.rows[0].texts().mid(3), (QStringList{"$5.00", "4", "$20.00"}));
    }

    void clearAnsweredNoChangesNothing()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        pick(form.cboJob, QStringLiteral("Drywall"));
        form.cmdAdd->click();
        const QStringList before = boxes(form);
        const QList<int> picked = selections(form);
        // Scripted before the click, since the question is asked and answered while click() runs.
        bench.fake.dialogs.answerNo();
        form.cmdClear->click();
        // The question, then the note that nothing was cleared.
        QCOMPARE(bench.fake.dialogs.shown.size(), 2);
        checkShown(bench.fake.dialogs, 0, Kind::YesNo,
                   QStringLiteral("Are you sure you want to clear the bid sheet?"),
                   QStringLiteral("Confirm Clear"));
        checkShown(bench.fake.dialogs, 1, Kind::Message, QStringLiteral("Bid Sheet not cleared."),
                   QStringLiteral("Action Cancelled"));
        QCOMPARE(boxes(form), before);
        QCOMPARE(selections(form), picked);
    }

    void clearAnsweredYes()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        // A text of its own in a label, to show below that clearing leaves labels alone.
        form.Label1[0]->setText(QStringLiteral("C-17"));
        pick(form.cboJob, QStringLiteral("Drywall"));
        pick(form.cboNum2, QStringLiteral("30"));
        form.cmdAdd->click();
        bench.fake.dialogs.answerYes();
        form.cmdClear->click();
        // Only the question is shown; a confirmed clearing adds no message of its own.
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        QCOMPARE(boxes(form), AfterClearing);
        QCOMPARE(selections(form), FirstEntries);
        QCOMPARE(form.Label1[0]->text(), QStringLiteral("C-17"));
        QCOMPARE(form.Label1[13]->text(), QStringLiteral("Job Code"));
        // The second number list gave 1 times 30 units, and clearing does not reset that kept
        // value.
        QCOMPARE(bench.pricing.curUnits, amount("30"));
        QVERIFY(bench.navigation.rows.isEmpty());
    }

    // The test does not run the event loop itself, so the queued call can run only if the clearing
    // processes events.
    void clearingLetsPendingEventsRun()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        bool ran = false;
        QMetaObject::invokeMethod(
            &form, [&ran] { ran = true; }, Qt::QueuedConnection);
        // Static and given the window as an argument; it returns only after pending events have
        // had their turn.
        frmWorkSheet::ClearAllControls(form);
        QVERIFY(ran);
    }

    // Because clearing runs pending events, the window can be destroyed in the middle of its own
    // click handler. Code after the clearing must not touch the window's members without making
    // sure it still exists.
    void windowGoneDuringTheClearing()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        form.cmdAdd->click();
        // A queued event that closes the window for good while it is being cleared.
        QMetaObject::invokeMethod(
            &form, [&bench] { bench.form.reset(); }, Qt::QueuedConnection);
        // form dangles once this returns; the checks below go through bench only.
        form.cmdBid->click();
        QVERIFY(!bench.form);
        // The row has reached the program object exactly once although the window is gone.
        QCOMPARE(bench.navigation.rows.size(), 1);
    }

    // Activating resets boxes and lists to the starting state but keeps the computed amounts: 4.00
    // times 1 and 1 times 500.
    void activationResets()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        pick(form.cboJob, QStringLiteral("Roofing"));
        pick(form.cboUnits, QStringLiteral("Per Tile"));
        pick(form.cboDollar, QStringLiteral("4.00"));
        pick(form.cboNum2, QStringLiteral("500"));
        form.cmdAdd->click();
        form.txtInput[1]->setText(QStringLiteral("typed"));
        form.Form_Activate();
        QCOMPARE(boxes(form), FirstShow);
        QCOMPARE(selections(form), FirstEntries);
        QCOMPARE(bench.pricing.curCostPer, amount("4"));
        QCOMPARE(bench.pricing.curUnits, amount("500"));

        // Every list already shows entry 0; selecting it again still rewrites the boxes.
        form.txtInput[0]->setText(QStringLiteral("9"));
        // These boxes must be rewritten even though no list changes its index; a reset that relied
        // on index changes alone would leave the typed texts.
        form.txtInput[3]->setText(QStringLiteral("typed"));
        form.txtInput[5]->setText(QStringLiteral("typed"));
        form.Form_Activate();
        QCOMPARE(boxes(form), FirstShow);
    }

    // The new title goes to the end of both file and list, so existing titles keep their places
    // and with them their codes.
    void newTitleIsAppendedAndNotSelected()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        pick(form.cboJob, QStringLiteral("Drywall"));
        bench.fake.dialogs.answerText(QStringLiteral("Tile Setting"));
        form.cmdTitle->click();
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        checkShown(bench.fake.dialogs, 0, Kind::Text, QStringLiteral("Enter a new name."),
                   QStringLiteral("Tesk"));
        // Compares whole files byte by byte, so line ends and the earlier titles are checked too.
        QCOMPARE(readFileBytes(bench.titlesPath()),
                 readFileBytes(
                     fixturePath(QStringLiteral("worksheet/three-titles-and-tile-setting.bid"))));
        QCOMPARE(entries(form.cboJob),
                 (QStringList{"Painting", "Drywall", "Roofing", "Tile Setting"}));
        // The pick made before the title was added, entry 1, stays selected.
        QCOMPARE(form.cboJob->currentIndex(), 1);
        QCOMPARE(boxes(form).mid(0, 2), (QStringList{"1001", "Drywall"}));
        pick(form.cboJob, QStringLiteral("Tile Setting"));
        // The new title is entry 3, hence 1003.
        QCOMPARE(form.txtInput[0]->text(), QStringLiteral("1003"));
    }

    void listShowsTheTitleAsTheFileHoldsIt()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        // The omega does not survive the file and comes back as "?", so the list has to show
        // "?mega" right away and not change when the file is read again.
        bench.fake.dialogs.answerText(QStringLiteral("\u03A9mega"));
        form.cmdTitle->click();
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        QCOMPARE(
            readFileBytes(bench.titlesPath()),
            readFileBytes(fixturePath(QStringLiteral("worksheet/three-titles-and-omega.bid"))));
        const QStringList expected{"Painting", "Drywall", "Roofing", "?mega"};
        QCOMPARE(entries(form.cboJob), expected);

        // The next window reads the same list from the file.
        frmWorkSheet &again = bench.open();
        QCOMPARE(entries(again.cboJob), expected);
    }

    void firstTitleIntoAnEmptyListIsNotSelected()
    {
        Bench bench(QString{});
        frmWorkSheet &form = bench.open();
        bench.fake.dialogs.answerText(QStringLiteral("Doors, Trim"));
        form.cmdTitle->click();
        QCOMPARE(entries(form.cboJob), QStringList{QStringLiteral("Doors, Trim")});
        // A QComboBox by itself selects the first entry put into an empty list, so the window has
        // to hold the selection at -1 for the boxes to stay empty.
        QCOMPARE(form.cboJob->currentIndex(), -1);
        QCOMPARE(boxes(form).mid(0, 2), (QStringList{"", ""}));
        // The quotes keep the comma from splitting the title in two when it is read back; the line
        // ends with CR LF.
        QCOMPARE(readFileBytes(bench.titlesPath()), QByteArray("\"Doors, Trim\"\r\n"));

        // The next window reads it back as one title.
        frmWorkSheet &again = bench.open();
        QCOMPARE(entries(again.cboJob), QStringList{QStringLiteral("Doors, Trim")});
        // Now the title comes from the file at load, so it is selected and gets code 1000.
        QCOMPARE(boxes(again).mid(0, 2), (QStringList{"1000", "Doors, Trim"}));
    }

    void titleNotAdded_data()
    {
        QTest::addColumn<QVariant>("answer"); // null: Cancel
        QTest::addColumn<int>("messages");
        QTest::newRow("cancel") << QVariant() << 0;
        QTest::newRow("empty") << QVariant(QString()) << 0;
        // Titles are stored between double quotes, so one containing a quote is refused with a
        // message instead of being written.
        QTest::newRow("double quote") << QVariant(QStringLiteral("6\" Base")) << 1;
    }
    // An answer that gives no usable title must leave both file and list untouched, with a message
    // only for the double quote.
    void titleNotAdded()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, messages);
        Bench bench(QString{});
        frmWorkSheet &form = bench.open();
        if (answer.isNull())
            bench.fake.dialogs.answerCancel();
        else
            bench.fake.dialogs.answerText(answer.toString());
        form.cmdTitle->click();
        // The text dialog itself is counted as shown, hence the 1.
        QCOMPARE(bench.fake.dialogs.shown.size(), 1 + messages);
        if (messages)
            QVERIFY(bench.fake.dialogs.shown[1].text.contains(QStringLiteral("double quote")));
        // Starts without a title file, so even an empty one created along the way would be
        // noticed.
        QVERIFY(!QFile::exists(bench.titlesPath()));
        QCOMPARE(form.cboJob->count(), 0);
    }

    void unusableTitleFileIsReported()
    {
        Bench bench(QString{});
        // A folder with the title file's name exists but cannot be read or written as a file,
        // which makes both loading and adding fail. The name has to match the one titlesPath()
        // gives.
        QVERIFY(QDir(bench.services.dataFolder).mkdir(QStringLiteral("JobTitle.bid")));
        frmWorkSheet &form = bench.open();
        // Messages show the path with the platform's own separators, so the expected text is
        // converted likewise.
        const QString shownPath = QDir::toNativeSeparators(bench.titlesPath());
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        QVERIFY(bench.fake.dialogs.shown[0].text.contains(shownPath));
        QCOMPARE(form.cboJob->count(), 0);

        // Drops the report from loading so that the count below starts from zero.
        bench.fake.dialogs.clearShown();
        bench.fake.dialogs.answerText(QStringLiteral("Tile Setting"));
        form.cmdTitle->click();
        // The text dialog, then the report that the file could not be written.
        QCOMPARE(bench.fake.dialogs.shown.size(), 2);
        QVERIFY(bench.fake.dialogs.shown[1].text.contains(shownPath));
        // A title that could not be stored does not appear in the list either.
        QCOMPARE(form.cboJob->count(), 0);
    }

    // One row per command: the calls the program object should receive and whether the worksheet
    // hides. Close and the main menu entry hide it without a call; the calculator and help entries
    // leave it visible.
    void navigation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("hides");
        QTest::newRow("cmdGo") << "cmdGo" << QStringList{"showBidSheet"} << true;
        QTest::newRow("mnuFileBidSheet")
            << "mnuFileBidSheet" << QStringList{"showBidSheet"} << true;
        QTest::newRow("cmdClose") << "cmdClose" << QStringList{} << true;
        QTest::newRow("mnuFileMain") << "mnuFileMain" << QStringList{} << true;
        QTest::newRow("mnuCalcualtorCalculator")
            << "mnuCalcualtorCalculator" << QStringList{"showCalculator"} << false;
        QTest::newRow("mnuCalculatorAbout")
            << "mnuCalculatorAbout" << QStringList{"showAboutCalculator"} << false;
        QTest::newRow("mnuBidHelp") << "mnuBidHelp" << QStringList{"showBidHelp"} << false;
    }
    void navigation()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, calls);
        QFETCH(bool, hides);
        Bench bench;
        frmWorkSheet &form = bench.open();
        // Commands are buttons or menu entries; a name that is not a button is looked up as an
        // action and has to exist there.
        if (auto *button = form.findChild<QPushButton *>(command)) {
            button->click();
        } else {
            auto *entry = form.findChild<QAction *>(command);
            QVERIFY(entry);
            entry->trigger();
        }
        // Compares the whole list, so an extra call fails as well as a missing one.
        QCOMPARE(bench.navigation.calls, calls);
        QCOMPARE(form.isHidden(), hides);
    }

    // A line edit uses Ctrl+C itself for copying, so the window has to claim the key before the
    // focused box does.
    void menuShortcutsWinOverTheTextBoxes()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        form.activateWindow();
        // Qt matches a window's shortcuts only while that window is active, so the keys wait for
        // the activation.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.txtInput[1]->setFocus();
        QTest::keyClick(form.txtInput[1], Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(bench.navigation.calls, QStringList{QStringLiteral("showCalculator")});
        QTest::keyClick(form.txtInput[1], Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        QCOMPARE(bench.fake.dialogs.shown[0].kind, Kind::Font);
    }

    // Only the size of the chosen font is taken over: 14 points go to boxes and labels, while
    // family, italic and bold stay as designed. Lists and buttons keep their font.
    void changeFonts()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        const QFont listFont = form.cboDollar->font();
        bench.fake.dialogs.answerFont(formFont(QStringLiteral("DejaVu Serif"), 14, false, false));
        form.mnuEditBidFonts->trigger();
        // The dialog opens with the size in use, 7.8 points.
        QCOMPARE(bench.fake.dialogs.lastFontPreset.pointSizeF(), 7.8);
        for (const QLineEdit *box : form.txtInput) {
            QCOMPARE(box->font().pointSizeF(), 14.0);
            QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
        }
        for (const QLabel *label : form.Label1) {
            QCOMPARE(label->font().pointSizeF(), 14.0);
            QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        }
        QVERIFY(form.Label1[4]->font().italic());
        QVERIFY(form.Label1[13]->font().bold());
        QCOMPARE(form.cboDollar->font(), listFont);
        QCOMPARE(form.cmdAdd->font().pointSizeF(), 7.8);

        // Showing the window again must not bring the designed size back.
        form.hide();
        form.show();
        QCOMPARE(form.Label1[0]->font().pointSizeF(), 14.0);

        bench.fake.dialogs.answerCancel();
        form.mnuEditBidFonts->trigger();
        // The preset follows the last change, now 14 points, and cancelling leaves that size in
        // place.
        QCOMPARE(bench.fake.dialogs.lastFontPreset.pointSizeF(), 14.0);
        QCOMPARE(form.Label1[19]->font().pointSizeF(), 14.0);
    }

    void changeFontsCancelled()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        // Copies of the label fonts by index, to compare each label with itself after the cancel.
        QList<QFont> before;
        for (const QLabel *label : form.Label1)
            before << label->font();
        bench.fake.dialogs.answerCancel();
        form.mnuEditBidFonts->trigger();
        QCOMPARE(bench.fake.dialogs.shown.size(), 1);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(form.Label1[i]->font(), before[i]);
        QCOMPARE(form.txtInput[0]->font().pointSizeF(), 7.8);
    }

    // A chosen colour goes to the canvas and the label backgrounds only; label text, boxes, lists
    // and buttons keep theirs.
    void changeColours()
    {
        Bench bench;
        frmWorkSheet &form = bench.open();
        const QColor background = form.canvas()->palette().color(QPalette::Window);
        const QColor boxBase = form.txtInput[0]->palette().color(QPalette::Base);
        const QPalette listPalette = form.cboUnits->palette();
        const QPalette buttonPalette = form.cmdAdd->palette();
        const QColor chosen(200, 230, 180);

        // Cancel comes first, while the window still has its own background: that colour is the
        // preset, and nothing may change.
        bench.fake.dialogs.answerCancel();
        form.mnuEditBidColors->trigger();
        QCOMPARE(bench.fake.dialogs.lastColourPreset, background);
        QCOMPARE(form.canvas()->palette().color(QPalette::Window), background);
        // Also shows that the chosen colour is not there beforehand, so the checks below prove a
        // change.
        QVERIFY(form.Label1[5]->palette().color(QPalette::Window) != chosen);

        bench.fake.dialogs.answerColour(chosen);
        form.mnuEditBidColors->trigger();
        QCOMPARE(form.canvas()->palette().color(QPalette::Window), chosen);
        for (const QLabel *label : form.Label1)
            QCOMPARE(label->palette().color(QPalette::Window), chosen);
        QCOMPARE(form.Label1[4]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(form.txtInput[0]->palette().color(QPalette::Base), boxBase);
        QCOMPARE(form.cboUnits->palette(), listPalette);
        QCOMPARE(form.cmdAdd->palette(), buttonPalette);

        // What the user sees: a label and the window between the controls.
        const QImage shot = form.grab().toImage();
        // The point is given on the canvas, which lies below the menu bar, and is mapped to the
        // window because the picture covers all of it.
        const QPoint between =
            form.canvas()->mapTo(&form, QPoint(twipsToPixels(3000), twipsToPixels(900)));
        QCOMPARE(shot.pixelColor(between), chosen);

        // The answer itself does not matter here; the dialog is opened again to see that it starts
        // from the colour applied last.
        bench.fake.dialogs.answerColour(QColor(1, 2, 3));
        form.mnuEditBidColors->trigger();
        QCOMPARE(bench.fake.dialogs.lastColourPreset, chosen);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFrmWorkSheet)
#include "test_frmworksheet.moc"
