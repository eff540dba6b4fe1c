/*
 * Checks how the program's windows are laid out once constructed: which controls they hold and in
 * what order, where these stand, how large the windows are and what their menus offer. Each test
 * function reads a row from the _data function of the same name, makes a new Windows, has it build
 * the one window the row names, and compares the resulting Built with values written by hand.
 * Nothing is shared between rows except the font substitutes installed once at the start and the
 * constant list of window names. The naming, size and action tests have a row for each window,
 * while the position and menu tests pick out single controls and entries.
 */
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "calculator/calculator.h"
#include "calculator/frmabout.h"
#include "customers/customerfinder.h"
#include "customers/frmbid.h"
#include "customers/frmfindcustomer.h"
#include "doubles/fakeservices.h"
#include "doubles/recordingnavigation.h"
#include "help/frmabouthelp.h"
#include "help/frmbidhelp.h"
#include "help/frmhelpfile.h"
#include "platform/formlook.h"
#include "worksheet/frmworksheet.h"
#include "worksheet/worksheetpricing.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// One window of the program as built.
struct Built {
    // Owns the window. The two pointers below only refer to parts of it, so they are good for as
    // long as this Built lives.
    std::unique_ptr<QWidget> window;
    QWidget *canvas = nullptr;
    const ControlTable *controls = nullptr;
};

// What the windows are built from. Several constructors are handed these members, so a Windows has
// to outlive the windows it makes. The tests declare it before their Built, and C++ destroys
// locals in reverse order, so the window goes first even when a failed check returns early.
struct Windows {
    FakeServices fake;
    // Initialised from fake, and members are initialised in the order they are declared, so this
    // has to stay below it.
    Services services = fake.services();
    RecordingNavigation navigation;
    WorksheetPricing pricing;
    CustomerFinder finder;

    // A template because canvas() and controls() are asked of the window's own class. Once the
    // window is held as a plain QWidget they can no longer be reached, so both are noted here
    // first.
    template <class Window> static Built built(std::unique_ptr<Window> window)
    {
        Built made;
        made.canvas = window->canvas();
        made.controls = &window->controls();
        // Has to come after the two lines above, since the move leaves window empty. The object
        // itself stays where it is in memory, so the pointers just taken remain good.
        made.window = std::move(window);
        return made;
    }

    // Builds the window of the given name, which must be one of the keys below. A new window needs
    // an entry here and in AllWindows.
    Built make(const QString &name)
    {
        // Holds functions and not windows, so a call constructs only the window asked for and none
        // of the others.
        const QHash<QString, std::function<Built()>> makers{
            {"frmBid", [this] { return built(std::make_unique<frmBid>(services, navigation)); }},
            {"frmWorkSheet",
             [this] {
                 return built(std::make_unique<frmWorkSheet>(services, navigation, pricing));
             }},
            {"frmBidSheet",
             [this] { return built(std::make_unique<frmBidSheet>(services, navigation)); }},
            {"Calculator", [this] { return built(std::make_unique<Calculator>(services)); }},
            {"frmAbout", [] { return built(std::make_unique<frmAbout>()); }},
            {"frmHelpFile", [this] { return built(std::make_unique<frmHelpFile>(services)); }},
            {"frmBidHelp", [this] { return built(std::make_unique<frmBidHelp>(services)); }},
            {"frmAboutHelp", [this] { return built(std::make_unique<frmAboutHelp>(services)); }},
            {"frmFindCustomer",
             [this] { return built(std::make_unique<frmFindCustomer>(finder)); }},
            {"frmOpenSavedEstimate",
             [] { return built(std::make_unique<frmOpenSavedEstimate>(QList<SavedBlock>{})); }},
        };
        // For a name that is not in the table value() gives an empty std::function, and calling
        // that throws std::bad_function_call.
        return makers.value(name)();
    }
};

// The order matters: everyActionCarriesItsName_data gives the first three their own counts and
// takes the rest, from index 3 on, as windows without actions.
const QStringList AllWindows = {
    "frmBid",      "frmWorkSheet", "frmBidSheet",  "Calculator",      "frmAbout",
    "frmHelpFile", "frmBidHelp",   "frmAboutHelp", "frmFindCustomer", "frmOpenSavedEstimate"};

} // namespace

// Qt Test runs the private slots as tests. It calls a slot ending in _data first, then the slot of
// the same name without the ending once for each row, so the two names must be kept in step.
class TestWindowTables : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, so the substitutes are in place before the
    // first window is built.
    void initTestCase() { installFontSubstitutes(); }

    void controlsAreNamedOnceOnTheCanvas_data();
    void controlsAreNamedOnceOnTheCanvas();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void windowsAreTheirDesignedSize_data();
    void windowsAreTheirDesignedSize();
    void everyActionCarriesItsName_data();
    void everyActionCarriesItsName();
    void menuEntriesAreAsDesigned_data();
    void menuEntriesAreAsDesigned();
};

void TestWindowTables::controlsAreNamedOnceOnTheCanvas_data()
{
    // The values streamed into a row must come in the order and with the types of these columns,
    // and QFETCH finds them again by the names given here.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Counted by hand from each window's design, in its own order.
    QTest::newRow("frmBid") << "frmBid" << 36 << "Label1(0)"
                            << "Label3";
    QTest::newRow("frmWorkSheet") << "frmWorkSheet" << 44 << "cmdTitle"
                                  << "Label1(0)";
    QTest::newRow("frmBidSheet") << "frmBidSheet" << 36 << "Line1"
                                 << "cmdSave";
    QTest::newRow("Calculator") << "Calculator" << 20 << "Readout"
                                << "Percent";
    QTest::newRow("frmAbout") << "frmAbout" << 6 << "picIcon"
                              << "cmdOK";
    QTest::newRow("frmHelpFile") << "frmHelpFile" << 3 << "Label1"
                                 << "cmdBack";
    QTest::newRow("frmBidHelp") << "frmBidHelp" << 2 << "rtbBidHelp"
                                << "cmdClose";
    QTest::newRow("frmAboutHelp") << "frmAboutHelp" << 9 << "picIcon"
                                  << "cmdSysInfo";
    QTest::newRow("frmFindCustomer") << "frmFindCustomer" << 5 << "lblFind"
                                     << "cmdCancel";
    QTest::newRow("frmOpenSavedEstimate") << "frmOpenSavedEstimate" << 5 << "lblFind"
                                          << "cmdCancel";
}

// Each control stands on the window's canvas under a name no other widget of
// the window carries, and the canvas holds them in the window's own order.
void TestWindowTables::controlsAreNamedOnceOnTheCanvas()
{
    QFETCH(QString, window);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Windows windows;
    const Built built = windows.make(window);
    const std::vector<QWidget *> &order = built.controls->order();
    // Comes before front() and back(), which must not be called on an empty vector. Each row
    // expects at least two controls, so an empty table fails here and the test returns.
    QCOMPARE(int(order.size()), count);
    QCOMPARE(order.front()->objectName(), first);
    QCOMPARE(order.back()->objectName(), last);
    QStringList ordered;
    for (QWidget *control : order) {
        const QString name = control->objectName();
        QVERIFY2(!name.isEmpty(), qPrintable(window));
        // The search goes through the whole window and not just the canvas, so a single hit means
        // the control itself and no widget of that name nested elsewhere.
        QCOMPARE(built.window->findChildren<QWidget *>(name).size(), 1);
        QCOMPARE(control->parentWidget(), built.canvas);
        ordered << name;
    }
    // children() also lists objects that are not widgets, so these are left out. Comparing whole
    // lists finds a widget on the canvas that the table lacks as well as a wrong order. Raising or
    // lowering a control moves it in children() and would show here too.
    QStringList onCanvas;
    for (const QObject *child : built.canvas->children())
        if (child->isWidgetType())
            onCanvas << child->objectName();
    QCOMPARE(onCanvas, ordered);
}

void TestWindowTables::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // Left, top, width and height. As an example of the rounding, 337 twips / 15 is 22.47 and
    // gives 22, while 338 / 15 is 22.53 and gives 23.
    QTest::addColumn<QRect>("pixels");
    // Worked out by hand: twips / 15, halves up.
    QTest::newRow("worksheet cmdGo") << "frmWorkSheet"
                                     << "cmdGo" << QRect(464, 352, 105, 33);
    QTest::newRow("worksheet txtInput(1)") << "frmWorkSheet"
                                           << "txtInput(1)" << QRect(416, 128, 145, 25);
    QTest::newRow("worksheet Line6") << "frmWorkSheet"
                                     << "Line6" << QRect(280, 80, 1, 264);
    QTest::newRow("worksheet Label1(4)") << "frmWorkSheet"
                                         << "Label1(4)" << QRect(152, 0, 273, 25);
    QTest::newRow("customer Text1(0)") << "frmBid"
                                       << "Text1(0)" << QRect(96, 8, 81, 25);
    QTest::newRow("customer Label1(8)") << "frmBid"
                                        << "Label1(8)" << QRect(304, 88, 48, 25);
    QTest::newRow("customer cboState") << "frmBid"
                                       << "cboState" << QRect(96, 128, 57, 19);
    QTest::newRow("bid sheet lstJob") << "frmBidSheet"
                                      << "lstJob" << QRect(88, 104, 145, 208);
    QTest::newRow("bid sheet txtTotal") << "frmBidSheet"
                                        << "txtTotal" << QRect(504, 320, 89, 31);
    // Readout ends at 8 + 200 = 208, the same right edge as Operator(0) below with 176 + 32 = 208.
    QTest::newRow("calculator Readout") << "Calculator"
                                        << "Readout" << QRect(8, 7, 200, 25);
    QTest::newRow("calculator Number(0)") << "Calculator"
                                          << "Number(0)" << QRect(8, 160, 72, 32);
    QTest::newRow("calculator Operator(0)") << "Calculator"
                                            << "Operator(0)" << QRect(176, 120, 32, 32);
    QTest::newRow("about calculator cmdOK") << "frmAbout"
                                            << "cmdOK" << QRect(283, 175, 84, 23);
    QTest::newRow("about calculator Line1(0)") << "frmAbout"
                                               << "Line1(0)" << QRect(7, 164, 370, 2);
    QTest::newRow("help file rtbHelp") << "frmHelpFile"
                                       << "rtbHelp" << QRect(24, 32, 329, 305);
    QTest::newRow("bid help cmdClose") << "frmBidHelp"
                                       << "cmdClose" << QRect(288, 328, 49, 25);
    QTest::newRow("information lblDescription") << "frmAboutHelp"
                                                << "lblDescription" << QRect(70, 75, 259, 78);
    QTest::newRow("information cmdSysInfo") << "frmAboutHelp"
                                            << "cmdSysInfo" << QRect(284, 205, 83, 23);
    QTest::newRow("find txtFind") << "frmFindCustomer"
                                  << "txtFind" << QRect(56, 8, 576, 25);
    // The buttons line up with the text field: cmdOK ends at 462 + 81 = 543, cmdCancel starts 8
    // further on at 551 and ends at 632, where txtFind also ends with 56 + 576. That leaves 8 of
    // the canvas width of 640.
    QTest::newRow("find cmdOK") << "frmFindCustomer"
                                << "cmdOK" << QRect(462, 296, 81, 25);
    QTest::newRow("find cmdCancel") << "frmFindCustomer"
                                    << "cmdCancel" << QRect(551, 296, 81, 25);
    QTest::newRow("open txtFind") << "frmOpenSavedEstimate"
                                  << "txtFind" << QRect(56, 8, 496, 25);
    QTest::newRow("open lstEstimates") << "frmOpenSavedEstimate"
                                       << "lstEstimates" << QRect(8, 40, 544, 208);
    // Laid out as in the find window but 80 narrower: 382 + 81 = 463, a gap of 8 to 471, and 471 +
    // 81 = 552, which is also the right edge of txtFind and lstEstimates on a canvas 560 wide.
    QTest::newRow("open cmdOK") << "frmOpenSavedEstimate"
                                << "cmdOK" << QRect(382, 256, 81, 25);
    QTest::newRow("open cmdCancel") << "frmOpenSavedEstimate"
                                    << "cmdCancel" << QRect(471, 256, 81, 25);
}

void TestWindowTables::controlsStandWhereDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    Windows windows;
    const Built built = windows.make(window);
    // Gives the first match, which is enough because controlsAreNamedOnceOnTheCanvas checks that a
    // control's name occurs once in its window.
    QWidget *found = built.window->findChild<QWidget *>(control);
    QVERIFY(found);
    // geometry() is relative to the parent, which is the canvas, so the window's own place on the
    // screen does not enter into it. The test does not show the window, so the control must have
    // its place once construction is over.
    QCOMPARE(found->geometry(), pixels);
}

void TestWindowTables::windowsAreTheirDesignedSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("area");
    // The place of a window its load centres is not checked here.
    QTest::addColumn<QPoint>("place");
    // Worked out by hand: twips / 15, halves up.
    QTest::newRow("frmBid") << "frmBid" << QSize(526, 392) << QPoint(-1, -1);
    QTest::newRow("frmWorkSheet") << "frmWorkSheet" << QSize(585, 405) << QPoint(-1, -1);
    QTest::newRow("frmBidSheet") << "frmBidSheet" << QSize(600, 402) << QPoint(-1, -1);
    QTest::newRow("Calculator") << "Calculator" << QSize(218, 198) << QPoint(212, 126);
    QTest::newRow("frmAbout") << "frmAbout" << QSize(379, 207) << QPoint(89, 125);
    QTest::newRow("frmHelpFile") << "frmHelpFile" << QSize(371, 374) << QPoint(94, 83);
    QTest::newRow("frmBidHelp") << "frmBidHelp" << QSize(371, 361) << QPoint(99, 58);
    QTest::newRow("frmAboutHelp") << "frmAboutHelp" << QSize(382, 238) << QPoint(88, 115);
    QTest::newRow("frmFindCustomer") << "frmFindCustomer" << QSize(640, 328) << QPoint(80, 80);
    QTest::newRow("frmOpenSavedEstimate")
        << "frmOpenSavedEstimate" << QSize(560, 288) << QPoint(80, 80);
}

void TestWindowTables::windowsAreTheirDesignedSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, area);
    QFETCH(QPoint, place);
    Windows windows;
    const Built built = windows.make(window);
    // The canvas is measured and not the window, so the expected sizes leave out whatever the
    // window has around its canvas.
    QCOMPARE(built.canvas->size(), area);
    if (place != QPoint(-1, -1))
        QCOMPARE(built.window->pos(), place);
}

void TestWindowTables::everyActionCarriesItsName_data()
{
    QTest::addColumn<QString>("window");
    // A menu on the bar counts once for its own action and once more for each of its entries;
    // separators are not counted.
    QTest::addColumn<int>("named");
    // Counted by hand: the menus and entries of each window's bar.
    QTest::newRow("frmBid") << "frmBid" << 16;
    QTest::newRow("frmWorkSheet") << "frmWorkSheet" << 10;
    QTest::newRow("frmBidSheet") << "frmBidSheet" << 9;
    // The seven windows after the first three expect 0, so there any action that is not a
    // separator fails the test, whatever its name.
    for (const QString &window : AllWindows.mid(3))
        QTest::newRow(qPrintable(window)) << window << 0;
}

// Every action of a window, its menus' own and its entries, carries its
// name, which starts with the menu prefix and no other action of the window
// carries; a menu is named as its action. Only the rules go unnamed.
void TestWindowTables::everyActionCarriesItsName()
{
    QFETCH(QString, window);
    QFETCH(int, named);
    Windows windows;
    const Built built = windows.make(window);
    QSet<QString> names;
    // Searches at any depth. A menu's own action is a child of its QMenu, so it is found along
    // with the entries.
    for (const QAction *action : built.window->findChildren<QAction *>()) {
        if (action->isSeparator())
            continue;
        const QString name = action->objectName();
        // Reports the action's text, since the name is what may be missing here.
        QVERIFY2(name.startsWith(u"mnu"), qPrintable(action->text()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        // Set only for an action that opens a menu. The shared name is what lets a menu be looked
        // up as a QMenu under the name its action has.
        if (const QMenu *menu = action->menu())
            QCOMPARE(menu->objectName(), name);
    }
    // Duplicates have already failed above, so the size of the set is the number of actions that
    // are not separators.
    QCOMPARE(names.size(), named);
}

void TestWindowTables::menuEntriesAreAsDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    // The menu's name, or "" for an entry on the bar itself.
    QTest::addColumn<QString>("menu");
    // Compared as QAction::text() returns it, so the ampersand that marks the access key is part
    // of the expected text.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    // An empty key sequence, equal to the shortcut of an action that was given none.
    const QKeySequence none;
    QTest::newRow("customer Print")
        << "frmBid"
        << "mnuFilePrint"
        << "mnuFile"
        << "&Print Customer Information" << QKeySequence(Qt::CTRL | Qt::Key_P) << false;
    QTest::newRow("customer Import") << "frmBid"
                                     << "mnuFileImportCustomers"
                                     << "mnuFile"
                                     << "&Import Customers..." << none << false;
    // The one row that expects a checkable entry.
    QTest::newRow("customer Italic") << "frmBid"
                                     << "mnuEditItalic"
                                     << "mnuEdit"
                                     << "&Italic" << QKeySequence(Qt::CTRL | Qt::Key_I) << true;
    QTest::newRow("customer Find") << "frmBid"
                                   << "mnuEditFind"
                                   << "mnuEdit"
                                   << "Fi&nd Customer..." << QKeySequence(Qt::Key_F3) << false;
    QTest::newRow("customer Forms") << "frmBid"
                                    << "mnuForms"
                                    << ""
                                    << "For&ms" << none << false;
    QTest::newRow("customer Information")
        << "frmBid"
        << "mnuHelpInformation"
        << "mnuHelp"
        << "Help Information" << QKeySequence(Qt::CTRL | Qt::Key_N) << false;
    QTest::newRow("worksheet Calcualtor") << "frmWorkSheet"
                                          << "mnuCalcualtor"
                                          << ""
                                          << "Calcualtor" << none << false;
    QTest::newRow("worksheet Calculator")
        << "frmWorkSheet"
        << "mnuCalcualtorCalculator"
        << "mnuCalcualtor"
        << "Calculator" << QKeySequence(Qt::CTRL | Qt::Key_C) << false;
    // Names and captions are compared letter by letter, so both spellings, mnuCalculatorAbout for
    // the entry and mnuCalcualtor for its menu, have to match the window exactly.
    QTest::newRow("worksheet About") << "frmWorkSheet"
                                     << "mnuCalculatorAbout"
                                     << "mnuCalcualtor"
                                     << "About Calculator" << none << false;
    QTest::newRow("worksheet Return") << "frmWorkSheet"
                                      << "mnuFileMain"
                                      << "mnuFile"
                                      << "Return to Main Form" << none << false;
    QTest::newRow("worksheet Help") << "frmWorkSheet"
                                    << "mnuBidHelp"
                                    << ""
                                    << "Help" << none << false;
    QTest::newRow("bid sheet Open") << "frmBidSheet"
                                    << "mnuFileOpen"
                                    << "mnuFile"
                                    << "&Open Saved Estimate..." << none << false;
    QTest::newRow("bid sheet Work")
        << "frmBidSheet"
        << "mnuFileWork"
        << "mnuFile"
        << "&Go Back to Work Sheet" << QKeySequence(Qt::CTRL | Qt::Key_G) << false;
    QTest::newRow("bid sheet Calculator") << "frmBidSheet"
                                          << "mnuCalculator"
                                          << ""
                                          << "&Calculator" << none << false;
}

void TestWindowTables::menuEntriesAreAsDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    Windows windows;
    const Built built = windows.make(window);
    // Asks for all matches and not the first, so a second action of the same name fails the count
    // instead of going unnoticed. The count also has to hold before first() is called.
    const QList<QAction *> found = built.window->findChildren<QAction *>(name);
    QCOMPARE(found.size(), 1);
    QAction *action = found.first();
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    auto *bar = built.window->findChild<QMenuBar *>();
    QVERIFY(bar);
    // An entry on the bar itself need only be among the bar's actions, whether or not it opens a
    // menu.
    if (menu.isEmpty()) {
        QVERIFY(bar->actions().contains(action));
    } else {
        auto *holder = built.window->findChild<QMenu *>(menu);
        QVERIFY(holder);
        // Both links are needed: the menu hangs directly on the bar and the entry directly in that
        // menu. An entry moved into a submenu would still be found by name but would fail here.
        QVERIFY(bar->actions().contains(holder->menuAction()));
        QVERIFY(holder->actions().contains(action));
    }
}

// Supplies main() with the application object that has to exist before any widget is made. The moc
// output is included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestWindowTables)
#include "test_windowtables.moc"
