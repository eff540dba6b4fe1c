/*
 * Builds the worksheet window from constant tables of controls and menu entries, then ties them to
 * the form's members and click handlers. The names in the tables are the keys by which the
 * pointers are looked up later, so a name must be spelt the same in both places. Each drop-down
 * list is also kept together with its handler, so that a pick made by code can run what a user's
 * pick runs. Controls first and menu entries after them are gathered into one ordered list, so the
 * order of the table rows matters as well as their content.
 */
#include "worksheet/frmworksheet.h"

#include "base/services.h"
#include "worksheet/worksheetlists.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace {

using Kind = ControlKind;

constexpr DesignFont FormFont{u"MS Sans Serif", 7.8, true};
// For this to be navy, the number must hold blue in the highest of its three colour bytes and red
// in the lowest. Qt's own QRgb order is the reverse and would make it a dark red.
constexpr quint32 NavyText = 0x00800000;
constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment TopRight = Qt::AlignRight | Qt::AlignTop;

// The size is in the same units as the control rows: cmdGo starts at 6960 and is 1572 wide, so it
// ends at 8532, inside the width of 8772. A control moved or widened has to stay within these
// limits.
constexpr WindowDesign Design{u"Bid WorkSheet", CentredAtLoad, 0, 8772, 6072, FormFont};

// The menu names keep the design's spelling: the menu is "mnuCalcualtor",
// its About entry "mnuCalculatorAbout".
constexpr MenuRow Menus[] = {
    {MenuKind::Menu, u"mnuFile", u"File"},
    {MenuKind::Entry, u"mnuFileMain", u"Return to Main Form"},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFileBidSheet", u"To Bid Sheet"},

    {MenuKind::Menu, u"mnuEdit", u"&Edit"},
    {MenuKind::Entry, u"mnuEditBidFonts", u"Change Fonts", Qt::CTRL | Qt::Key_F},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuEditBidColors", u"&Change Colors", Qt::CTRL | Qt::Key_G},

    {MenuKind::Menu, u"mnuCalcualtor", u"Calcualtor"},
    {MenuKind::Entry, u"mnuCalcualtorCalculator", u"Calculator", Qt::CTRL | Qt::Key_C},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuCalculatorAbout", u"About Calculator"},

    {MenuKind::BarEntry, u"mnuBidHelp", u"Help"},
};

// In the window's own order, which the clearing walks.
// clang-format off
constexpr ControlRow Controls[] = {
    {u"cmdTitle", Kind::GreyButton, u"Add New Job Titles", 240, 2160, 1812, 372},
    {u"cmdGo", Kind::GreyButton, u"&Go To Bid Sheet", 6960, 5280, 1572, 492},
    {u"cmdBid", Kind::GreyButton, u"&Add to Bid Sheet", 5280, 5280, 1572, 492},
    {u"cmdClose", Kind::GreyButton, u"&Close Worksheet", 120, 5280, 1572, 492},
    {u"cmdClear", Kind::GreyButton, u"C&lear WorkSheet", 1800, 5280, 1572, 492},
    {u"cboTimes", Kind::DropDownList, nullptr, 2520, 3240, 1092, 288},
    {u"cboDollar", Kind::DropDownList, nullptr, 240, 3240, 1212, 288},
    {u"cboNum2", Kind::DropDownList, nullptr, 2520, 4200, 1092, 288},
    {u"cboNum1", Kind::DropDownList, nullptr, 240, 4200, 1212, 288},
    {u"cboUnits", Kind::DropDownList, nullptr, 2400, 1800, 1692, 288},
    {u"txtInput(5)", Kind::TextBox, nullptr, 6240, 4680, 1572, 372},
    {u"txtInput(4)", Kind::TextBox, nullptr, 6240, 4080, 1572, 372},
    {u"txtInput(3)", Kind::TextBox, nullptr, 6240, 3360, 1572, 372},
    {u"txtInput(2)", Kind::TextBox, nullptr, 6240, 2520, 1812, 372},
    {u"txtInput(1)", Kind::TextBox, nullptr, 6240, 1920, 2172, 372},
    {u"txtInput(0)", Kind::TextBox, nullptr, 6240, 1320, 1572, 372},
    {u"cmdAdd", Kind::GreyButton, u"Compute &Total ", 3480, 5280, 1692, 492},
    {u"cboJob", Kind::DropDownList, nullptr, 240, 1800, 1932, 288},
    {u"Line6", Kind::Line, nullptr, 4200, 1200, 4200, 5160},
    {u"Line5", Kind::Line, nullptr, 120, 1200, 8520, 1200},
    {u"Line4", Kind::Line, nullptr, 120, 5880, 8520, 5880},
    {u"Line3", Kind::Line, nullptr, 120, 5160, 8520, 5160},
    {u"Line2", Kind::Line, nullptr, 120, 1080, 8520, 1080},
    {u"Line1", Kind::Line, nullptr, 120, 480, 8520, 480},
    {u"Label1(11)", Kind::Label, u"Customer Information", 240, 120, 1332, 372,
     {u"MS Sans Serif", 7.8, true, true}, NavyText},
    {u"Label1(10)", Kind::Label, u"x", 1800, 3240, 372, 252, {u"MS Sans Serif", 12, true},
     WindowColour, TopCentre},
    {u"Label1(9)", Kind::Label, u"Multiply By", 2520, 2760, 1212, 252},
    {u"Label1(8)", Kind::Label, u"Amounts", 360, 2760, 1092, 252},
    {u"Label1(7)", Kind::Label, u"Multipy By", 2520, 3720, 1092, 252},
    {u"Label1(6)", Kind::Label, u"Quantity", 360, 3720, 1092, 252},
    {u"Label1(18)", Kind::Label, u"X", 1800, 4320, 372, 252, {u"MS Sans Serif", 9.6, true},
     WindowColour, TopCentre},
    {u"Label1(19)", Kind::Label, u"Select Unit Type", 2400, 1320, 1692, 372},
    {u"Label1(16)", Kind::Label, u"Total this Item", 4320, 4680, 1692, 372},
    {u"Label1(15)", Kind::Label, u"Quantity of Units", 4320, 4080, 1692, 372},
    {u"Label1(17)", Kind::Label, u"Cost Per Units", 4320, 3360, 1692, 372},
    {u"Label1(14)", Kind::Label, u"Type of Units", 4320, 2520, 1692, 372},
    {u"Label1(13)", Kind::Label, u"Job Code", 4320, 1320, 1692, 372},
    {u"Label1(12)", Kind::Label, u"Job Title", 4320, 1920, 1692, 372},
    {u"Label1(5)", Kind::Label, u"Select Job Title", 240, 1320, 1932, 372},
    {u"Label1(4)", Kind::Label, u"WorkSheet to Prepare Bid For:  ", 2280, 0, 4092, 372,
     {u"MS Sans Serif", 12, true, true}, NavyText, TopCentre},
    // The customer row, written by the customer form's send command.
    {u"Label1(3)", Kind::Label, nullptr, 6120, 600, 2052, 372, {}, NavyText, TopRight},
    {u"Label1(2)", Kind::Label, nullptr, 3720, 600, 2172, 372, {}, NavyText, TopRight},
    {u"Label1(1)", Kind::Label, nullptr, 1560, 600, 1932, 372, {}, NavyText, TopRight},
    {u"Label1(0)", Kind::Label, nullptr, 360, 600, 972, 372, {}, NavyText, TopRight},
};
// clang-format on

// Keeps a control's background role its own, so that a new window
// background does not reach it.
void keepOwnBackground(QWidget *control)
{
    // The colour does not change here. Setting it explicitly marks the role as the control's own,
    // and Qt then no longer takes it from the parent when the parent's palette changes.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window));
    control->setPalette(palette);
}

} // namespace

// The order of the steps is fixed: buildControls creates what takeControls looks up, and
// buildMenus comes last so that its entries follow the controls in m_controlOrder. The dialogs
// pointer is dereferenced at once, so it must be set in the services passed in.
frmWorkSheet::frmWorkSheet(Services &services, Navigation &navigation,
                           WorksheetPricing &itemPricing, QWidget *parent)
    : FormWindow(Design, parent), dlgCommon(*services.dialogs), pricing(itemPricing),
      m_services(services), m_navigation(navigation)
{
    // A plain child widget does not paint its own background by default, so a new background
    // colour in the canvas palette would not show without this.
    canvas()->setAutoFillBackground(true);
    buildControls(Controls);
    takeControls();
    buildMenus();
}

// Sets the member pointers from the control table and connects the handlers. Until it has run, the
// other methods have no controls to work on.
void frmWorkSheet::takeControls()
{
    const ControlTable &table = controls();
    // The table holds the addresses of the members, not their values, because the members are not
    // set yet. The loop that connects them reads through these addresses and so must stay below
    // the take calls.
    const std::pair<QPushButton **, void (frmWorkSheet::*)()> buttons[] = {
        {&cmdTitle, &frmWorkSheet::cmdTitle_Click}, {&cmdGo, &frmWorkSheet::cmdGo_Click},
        {&cmdBid, &frmWorkSheet::cmdBid_Click},     {&cmdClose, &frmWorkSheet::cmdClose_Click},
        {&cmdClear, &frmWorkSheet::cmdClear_Click}, {&cmdAdd, &frmWorkSheet::cmdAdd_Click},
    };
    table.take(cmdTitle, u"cmdTitle");
    table.take(cmdGo, u"cmdGo");
    table.take(cmdBid, u"cmdBid");
    table.take(cmdClose, u"cmdClose");
    table.take(cmdClear, u"cmdClear");
    table.take(cmdAdd, u"cmdAdd");
    for (const auto &[button, handler] : buttons)
        connect(*button, &QPushButton::clicked, this, handler);

    // Each row gives the member to set, the name to look up, the fixed entries and the handler.
    // The job list gets no entries here, as its titles do not come from a fixed list.
    const std::tuple<QComboBox **, const char16_t *, QStringList, void (frmWorkSheet::*)()>
        lists[] = {
            {&cboTimes, u"cboTimes", amountMultiplierEntries(), &frmWorkSheet::cboTimes_Click},
            {&cboDollar, u"cboDollar", amountEntries(), &frmWorkSheet::cboDollar_Click},
            {&cboNum2, u"cboNum2", quantityMultiplierEntries(), &frmWorkSheet::cboNum2_Click},
            {&cboNum1, u"cboNum1", quantityEntries(), &frmWorkSheet::cboNum1_Click},
            {&cboUnits, u"cboUnits", unitTypeEntries(), &frmWorkSheet::cboUnits_Click},
            {&cboJob, u"cboJob", {}, &frmWorkSheet::cboJob_Click},
        };
    for (const auto &[member, name, entries, handler] : lists) {
        QComboBox *list = table.get<QComboBox>(name);
        // Qt selects the first entry by itself when entries are added to an empty list, so the
        // selection is removed after this call, not before. The job list is still empty at this
        // point, so filling it later selects its first entry again unless that code resets it too.
        list->addItems(entries);
        // A list starts with no entry selected; the window's own steps select.
        list->setCurrentIndex(-1);
        // Only the user's picks arrive here; picks made by code run the handler
        // through selectEntry, also when the entry was already selected.
        connect(list, &QComboBox::activated, this, handler);
        // A new list needs its pair here as well as the connection above; the connection alone
        // serves only the user's picks.
        m_listHandlers.emplace_back(list, handler);
        *member = list;
    }

    // The number in the name decides the place in the array, not the row order, which runs from 5
    // down to 0. The boxes go down the window by number: txtInput(0) at 1320 stands beside "Job
    // Code", and txtInput(5) at 4680 beside "Total this Item".
    for (int index = 0; index < int(txtInput.size()); ++index)
        txtInput[index] = table.get<QLineEdit>(u"txtInput", index);
    // The array's size sets which labels are looked up, so the table must have a row for every
    // index below it. The rows may stand in any order.
    for (int index = 0; index < int(Label1.size()); ++index) {
        Label1[index] = table.get<QLabel>(u"Label1", index);
        Label1[index]->setWordWrap(true);
        Label1[index]->setAutoFillBackground(true);
    }
    table.take(Line6, u"Line6");
    table.take(Line5, u"Line5");
    table.take(Line4, u"Line4");
    table.take(Line3, u"Line3");
    table.take(Line2, u"Line2");
    table.take(Line1, u"Line1");

    // Buttons, lists and text boxes keep their present background. Labels and lines are left out,
    // so they can still follow a new window background.
    for (QWidget *control : table.order()) {
        if (qobject_cast<QPushButton *>(control) || qobject_cast<QComboBox *>(control) ||
            qobject_cast<QLineEdit *>(control))
            keepOwnBackground(control);
        // Outside the test above, so labels and lines join the order too.
        m_controlOrder.push_back(control);
    }
}

// Runs after takeControls, since it adds to the same m_controlOrder.
void frmWorkSheet::buildMenus()
{
    buildMenuBar(Menus);
    const ControlTable &table = controls();
    // The three menus only open their entries, so they are looked up without a handler.
    table.take(mnuFile, u"mnuFile");
    table.take(mnuEdit, u"mnuEdit");
    table.take(mnuCalcualtor, u"mnuCalcualtor");
    // Each choosable entry of the Menus table has its row here, with its member, name and handler.
    // An entry added only to Menus would appear in the window but do nothing when picked.
    takeMenuEntries<frmWorkSheet>({
        {&mnuFileMain, u"mnuFileMain", &frmWorkSheet::mnuFileMain_Click},
        {&mnuFileBidSheet, u"mnuFileBidSheet", &frmWorkSheet::mnuFileBidSheet_Click},
        {&mnuEditBidFonts, u"mnuEditBidFonts", &frmWorkSheet::mnuEditBidFonts_Click},
        {&mnuEditBidColors, u"mnuEditBidColors", &frmWorkSheet::mnuEditBidColors_Click},
        {&mnuCalcualtorCalculator, u"mnuCalcualtorCalculator",
         &frmWorkSheet::mnuCalcualtorCalculator_Click},
        {&mnuCalculatorAbout, u"mnuCalculatorAbout", &frmWorkSheet::mnuCalculatorAbout_Click},
        {&mnuBidHelp, u"mnuBidHelp", &frmWorkSheet::mnuBidHelp_Click},
    });
    for (QAction *entry : table.menuEntries())
        m_controlOrder.push_back(entry);
}
