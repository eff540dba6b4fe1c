/*
 * Builds the window in which one bid item is priced: first the controls, then the menus. The add
 * helpers create each item, name it, store or return its pointer and append it to m_controlOrder,
 * and they connect buttons, lists and menu entries to their click handlers. ClearAllControls walks
 * that vector, so the order of the add calls is behaviour and not just layout. Lists are also
 * recorded with their handlers, because a pick made by code does not raise the signal that a
 * user's pick does.
 */
#include "worksheet/frmworksheet.h"
#include "platform/plainlabel.h"

#include "platform/formlook.h"
#include "base/services.h"
#include "worksheet/worksheetlists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The positions below are in the same units as this size and must stay inside it: the longest rule
// ends at 8520 of 8772, the lowest lies at 5880 of 6072.
constexpr int FormWidth = 8772;
constexpr int FormHeight = 6072;
constexpr int TextBoxHeight = 372;

const QString FormFace = QStringLiteral("MS Sans Serif");
constexpr double FormPointSize = 7.8;

// Keeps a control's background role its own, so that a new window
// background does not reach it.
void keepOwnBackground(QWidget *control)
{
    // Looks like it changes nothing, but setting a role marks it as set in this palette, and Qt
    // lets an inherited palette fill only the roles that are not marked.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window));
    control->setPalette(palette);
}

} // namespace

// The services, navigation and pricing are kept as references, so they must outlive the window,
// and services.dialogs must not be null. Controls are built before menus, which puts the menu
// entries last in m_controlOrder.
frmWorkSheet::frmWorkSheet(Services &services, Navigation &navigation, WorksheetPricing &pricing,
                           QWidget *parent)
    : FormWindow(FormWidth, FormHeight, parent), dlgCommon(*services.dialogs), pricing(pricing),
      m_services(services), m_navigation(navigation)
{
    setWindowTitle(QStringLiteral("Bid WorkSheet"));
    canvas()->setFont(formFont(FormFace, FormPointSize, true));
    // Without this the canvas would not paint its own background colour.
    canvas()->setAutoFillBackground(true);
    buildControls();
    buildMenus();
}

// Moving a call here changes the order in which clearing meets the controls. Five lists come
// before the text boxes, which run from 5 down to 0, and cboJob comes after them.
void frmWorkSheet::buildControls()
{
    cmdTitle = addButton("cmdTitle", QStringLiteral("Add New Job Titles"), 240, 2160, 1812, 372,
                         &frmWorkSheet::cmdTitle_Click);
    cmdGo = addButton("cmdGo", QStringLiteral("&Go To Bid Sheet"), 6960, 5280, 1572, 492,
                      &frmWorkSheet::cmdGo_Click);
    cmdBid = addButton("cmdBid", QStringLiteral("&Add to Bid Sheet"), 5280, 5280, 1572, 492,
                       &frmWorkSheet::cmdBid_Click);
    cmdClose = addButton("cmdClose", QStringLiteral("&Close Worksheet"), 120, 5280, 1572, 492,
                         &frmWorkSheet::cmdClose_Click);
    // The letter after & is the Alt key. Close already uses C, so Clear takes L; the other buttons
    // use G, A and T.
    cmdClear = addButton("cmdClear", QStringLiteral("C&lear WorkSheet"), 1800, 5280, 1572, 492,
                         &frmWorkSheet::cmdClear_Click);
    cboTimes = addList("cboTimes", amountMultiplierEntries(), 2520, 3240, 1092, 288,
                       &frmWorkSheet::cboTimes_Click);
    cboDollar =
        addList("cboDollar", amountEntries(), 240, 3240, 1212, 288, &frmWorkSheet::cboDollar_Click);
    cboNum2 = addList("cboNum2", quantityMultiplierEntries(), 2520, 4200, 1092, 288,
                      &frmWorkSheet::cboNum2_Click);
    cboNum1 =
        addList("cboNum1", quantityEntries(), 240, 4200, 1212, 288, &frmWorkSheet::cboNum1_Click);
    cboUnits = addList("cboUnits", unitTypeEntries(), 2400, 1800, 1692, 288,
                       &frmWorkSheet::cboUnits_Click);
    // Each box shares its top with the label that names it: box 5 at 4680 is the item total, 4 the
    // quantity, 3 the cost per unit, 2 the unit type, 1 the job title and 0 the job code.
    addTextBox(5, 6240, 4680, 1572);
    addTextBox(4, 6240, 4080, 1572);
    addTextBox(3, 6240, 3360, 1572);
    addTextBox(2, 6240, 2520, 1812);
    addTextBox(1, 6240, 1920, 2172);
    addTextBox(0, 6240, 1320, 1572);
    cmdAdd = addButton("cmdAdd", QStringLiteral("Compute &Total "), 3480, 5280, 1692, 492,
                       &frmWorkSheet::cmdAdd_Click);
    // The only list built without entries. Until job titles are put in, selecting entry 0 selects
    // nothing.
    cboJob = addList("cboJob", {}, 240, 1800, 1932, 288, &frmWorkSheet::cboJob_Click);

    // Line6 is the one vertical rule. It runs from Line5 at 1200 down to Line3 at 5160 and parts
    // the lists on the left from the text boxes on the right.
    Line6 = addRule("Line6", 4200, 1200, 4200, 5160);
    Line5 = addRule("Line5", 120, 1200, 8520, 1200);
    Line4 = addRule("Line4", 120, 5880, 8520, 5880);
    Line3 = addRule("Line3", 120, 5160, 8520, 5160);
    Line2 = addRule("Line2", 120, 1080, 8520, 1080);
    Line1 = addRule("Line1", 120, 480, 8520, 480);

    const QFont boldItalic = formFont(FormFace, FormPointSize, true, true);
    QLabel *label = addLabel(11, QStringLiteral("Customer Information"), 240, 120, 1332, 372);
    label->setFont(boldItalic);
    // A copy of the label's palette with only the text colour changed, used again for the heading
    // and the customer row.
    QPalette navy = label->palette();
    navy.setColor(QPalette::WindowText, Navy);
    label->setPalette(navy);

    // The sign stands in the gap between the amount list, which ends at 240 + 1212 = 1452, and its
    // multiplier at 2520. Alignment and font are set after addLabel, which would otherwise leave
    // its defaults.
    label = addLabel(10, QStringLiteral("x"), 1800, 3240, 372, 252);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(formFont(FormFace, 12, true));
    addLabel(9, QStringLiteral("Multiply By"), 2520, 2760, 1212, 252);
    addLabel(8, QStringLiteral("Amounts"), 360, 2760, 1092, 252);
    addLabel(7, QStringLiteral("Multipy By"), 2520, 3720, 1092, 252);
    addLabel(6, QStringLiteral("Quantity"), 360, 3720, 1092, 252);
    label = addLabel(18, QStringLiteral("X"), 1800, 4320, 372, 252);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(formFont(FormFace, 9.6, true));
    addLabel(19, QStringLiteral("Select Unit Type"), 2400, 1320, 1692, 372);
    addLabel(16, QStringLiteral("Total this Item"), 4320, 4680, 1692, 372);
    addLabel(15, QStringLiteral("Quantity of Units"), 4320, 4080, 1692, 372);
    addLabel(17, QStringLiteral("Cost Per Units"), 4320, 3360, 1692, 372);
    addLabel(14, QStringLiteral("Type of Units"), 4320, 2520, 1692, 372);
    addLabel(13, QStringLiteral("Job Code"), 4320, 1320, 1692, 372);
    addLabel(12, QStringLiteral("Job Title"), 4320, 1920, 1692, 372);
    addLabel(5, QStringLiteral("Select Job Title"), 240, 1320, 1932, 372);

    label = addLabel(4, QStringLiteral("WorkSheet to Prepare Bid For:  "), 2280, 0, 4092, 372);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(formFont(FormFace, 12, true, true));
    label->setPalette(navy);

    // The customer row, written by the customer form's send command.
    struct Place {
        int index, left, width;
    };
    // Created from 3 down to 0, yet the indexes read 0 to 3 from left to right. The row spans 600
    // to 972, between Line1 at 480 and Line2 at 1080, and stays empty until a customer is sent.
    for (const Place place :
         {Place{3, 6120, 2052}, Place{2, 3720, 2172}, Place{1, 1560, 1932}, Place{0, 360, 972}}) {
        label = addLabel(place.index, {}, place.left, 600, place.width, 372);
        label->setPalette(navy);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

// Only the entries go into m_controlOrder; the drop-down menus and separators do not.
void frmWorkSheet::buildMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileMain = addMenuEntry(mnuFile, "mnuFileMain", QStringLiteral("Return to Main Form"), {},
                               &frmWorkSheet::mnuFileMain_Click);
    mnuFile->addSeparator();
    mnuFileBidSheet = addMenuEntry(mnuFile, "mnuFileBidSheet", QStringLiteral("To Bid Sheet"), {},
                                   &frmWorkSheet::mnuFileBidSheet_Click);

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditBidFonts =
        addMenuEntry(mnuEdit, "mnuEditBidFonts", QStringLiteral("Change Fonts"),
                     QKeySequence(Qt::CTRL | Qt::Key_F), &frmWorkSheet::mnuEditBidFonts_Click);
    mnuEdit->addSeparator();
    mnuEditBidColors =
        addMenuEntry(mnuEdit, "mnuEditBidColors", QStringLiteral("&Change Colors"),
                     QKeySequence(Qt::CTRL | Qt::Key_G), &frmWorkSheet::mnuEditBidColors_Click);

    mnuCalcualtor = bar->addMenu(QStringLiteral("Calcualtor"));
    mnuCalcualtor->setObjectName(QStringLiteral("mnuCalcualtor"));
    mnuCalcualtorCalculator = addMenuEntry(
        mnuCalcualtor, "mnuCalcualtorCalculator", QStringLiteral("Calculator"),
        QKeySequence(Qt::CTRL | Qt::Key_C), &frmWorkSheet::mnuCalcualtorCalculator_Click);
    mnuCalcualtor->addSeparator();
    mnuCalculatorAbout =
        addMenuEntry(mnuCalcualtor, "mnuCalculatorAbout", QStringLiteral("About Calculator"), {},
                     &frmWorkSheet::mnuCalculatorAbout_Click);

    // Help sits directly on the bar and has no drop-down, so a click triggers it at once.
    // addMenuEntry needs a QMenu, so its naming, connecting and recording steps are repeated here
    // by hand.
    mnuBidHelp = bar->addAction(QStringLiteral("Help"));
    mnuBidHelp->setObjectName(QStringLiteral("mnuBidHelp"));
    connect(mnuBidHelp, &QAction::triggered, this, &frmWorkSheet::mnuBidHelp_Click);
    m_controlOrder.push_back(mnuBidHelp);
}

// The clicked signal carries a bool, which Qt drops because the handlers take no argument.
QPushButton *frmWorkSheet::addButton(const char *name, const QString &caption, int left, int top,
                                     int width, int height, void (frmWorkSheet::*handler)())
{
    QPushButton *button = place(makeButton(caption, LightGreyFace), left, top, width, height);
    button->setObjectName(QLatin1StringView(name));
    keepOwnBackground(button);
    connect(button, &QPushButton::clicked, this, handler);
    m_controlOrder.push_back(button);
    return button;
}

QComboBox *frmWorkSheet::addList(const char *name, const QStringList &entries, int left, int top,
                                 int width, int height, void (frmWorkSheet::*handler)())
{
    QComboBox *list = place(new QComboBox, left, top, width, height);
    list->setObjectName(QLatin1StringView(name));
    list->setEditable(false);
    // Qt selects the first item itself when an empty list receives items, so the reset to -1 must
    // follow this call.
    list->addItems(entries);
    // A list starts with no entry selected; the window's own steps select.
    list->setCurrentIndex(-1);
    keepOwnBackground(list);
    // Only the user's picks arrive here; picks made by code run the handler
    // through selectEntry, also when the entry was already selected.
    connect(list, &QComboBox::activated, this, handler);
    // Must hold the same handler as the connection above, or picks by code and picks by the user
    // would act differently.
    m_listHandlers.emplace_back(list, handler);
    m_controlOrder.push_back(list);
    return list;
}

// The index must be 0 to 5, as txtInput does not check it. No handler is connected, so typing in a
// box runs no code of this window from here.
QLineEdit *frmWorkSheet::addTextBox(int index, int left, int top, int width)
{
    QLineEdit *box = place(new QLineEdit, left, top, width, TextBoxHeight);
    box->setObjectName(QStringLiteral("txtInput(%1)").arg(index));
    keepOwnBackground(box);
    txtInput[index] = box;
    m_controlOrder.push_back(box);
    return box;
}

// The index must be 0 to 19 and used once, since a second label with the same index would replace
// the first pointer in Label1. Callers change alignment, font or palette on the returned label.
// keepOwnBackground is not called, so a new window background can reach labels.
QLabel *frmWorkSheet::addLabel(int index, const QString &caption, int left, int top, int width,
                               int height)
{
    QLabel *label = place(plainLabel(caption), left, top, width, height);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    Label1[index] = label;
    m_controlOrder.push_back(label);
    return label;
}

// Takes the two end points of the line, not a position and a size as the other helpers do.
QFrame *frmWorkSheet::addRule(const char *name, int x1, int y1, int x2, int y2)
{
    QFrame *line = addLine(x1, y1, x2, y2, Qt::black);
    line->setObjectName(QLatin1StringView(name));
    m_controlOrder.push_back(line);
    return line;
}

QAction *frmWorkSheet::addMenuEntry(QMenu *menu, const char *name, const QString &caption,
                                    const QKeySequence &shortcut, void (frmWorkSheet::*handler)())
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1StringView(name));
    // An empty key sequence, passed as {}, leaves the entry without a shortcut.
    entry->setShortcut(shortcut);
    connect(entry, &QAction::triggered, this, handler);
    m_controlOrder.push_back(entry);
    return entry;
}
