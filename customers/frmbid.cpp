/*
 * Builds and runs the customer window. Constant tables describe its controls and menus, the
 * constructor turns them into widgets and binds them to members by name, and the handlers shown
 * pass the user's commands on to the records, the print command or the navigation. Building reads
 * no customer: Form_Load does that, and it ends the program when the file cannot be opened.
 * Printing and the hand-off to the worksheet both take the texts as they stand in the boxes, not
 * the stored record.
 */
#include "customers/frmbid.h"

#include "base/datafiles.h"
#include "base/navigation.h"
#include "base/services.h"
#include "customers/customerprintout.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"
#include "platform/pictures/pictures.h"
#include "platform/printcommand.h"
#include "platform/programinfo.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

using Kind = ControlKind;

constexpr WindowDesign Design{u"Customer Information Form", CentredAtLoad, 0, 7884, 5880};

constexpr DesignFont FieldFont{u"MS Sans Serif", 7.8, true};
// Blue sits in the highest of the three colour bytes; read in Qt's own red-first order the same
// number would be a dark red.
constexpr quint32 Blue = 0x00C00000;
// Right alignment sets each caption against its box. Label1(0), for one, starts at 0 and is 1320
// wide, and Text1(0) starts at 1440, which leaves the gap of 120.
constexpr Qt::Alignment Caption = Qt::AlignRight | Qt::AlignVCenter;

// Each field's caption ends 120 twips short of its box and is as high as the
// box. Label numbers and box numbers part ways from the city on; these pairs
// hold.
// clang-format off
constexpr ControlRow Controls[] = {
    {u"Label1(0)", Kind::Label, u"Customer ID#", 0, 120, 1320, 372, FieldFont, WindowColour,
     Caption},
    {u"Text1(0)", Kind::TextBox, nullptr, 1440, 120, 1212, 372, FieldFont},
    {u"Label1(1)", Kind::Label, u"Company", 4080, 120, 1200, 372, FieldFont, WindowColour, Caption},
    {u"Text1(1)", Kind::TextBox, nullptr, 5400, 120, 2172, 372, FieldFont},
    {u"Label1(2)", Kind::Label, u"Last Name", 240, 720, 1080, 372, FieldFont, WindowColour,
     Caption},
    {u"Text1(2)", Kind::TextBox, nullptr, 1440, 720, 2532, 372, FieldFont},
    {u"Label1(3)", Kind::Label, u"First Name", 4080, 720, 1200, 372, FieldFont, WindowColour,
     Caption},
    {u"Text1(3)", Kind::TextBox, nullptr, 5400, 720, 2172, 372, FieldFont},
    {u"Label1(4)", Kind::Label, u"Address", 240, 1320, 1080, 372, FieldFont, WindowColour, Caption},
    {u"Text1(4)", Kind::TextBox, nullptr, 1440, 1320, 2892, 372, FieldFont},
    {u"Label1(8)", Kind::Label, u"City", 4560, 1320, 720, 372, FieldFont, WindowColour, Caption},
    {u"Text1(5)", Kind::TextBox, nullptr, 5400, 1320, 2172, 372, FieldFont},
    {u"Label1(7)", Kind::Label, u"State", 360, 1920, 960, 288, FieldFont, WindowColour, Caption},
    {u"cboState", Kind::ComboBox, nullptr, 1440, 1920, 852, 288, FieldFont},
    {u"Label1(5)", Kind::Label, u"Zip Code", 4080, 1920, 1200, 372, FieldFont, WindowColour,
     Caption},
    {u"Text1(6)", Kind::TextBox, nullptr, 5400, 1920, 2172, 372, FieldFont},
    {u"Label1(6)", Kind::Label, u"Phone", 360, 2520, 960, 372, FieldFont, WindowColour, Caption},
    {u"Text1(7)", Kind::TextBox, nullptr, 1440, 2520, 2172, 372, FieldFont},
    {u"Label1(9)", Kind::Label, u"Fax", 4200, 2520, 1080, 372, FieldFont, WindowColour, Caption},
    {u"Text1(8)", Kind::TextBox, nullptr, 5400, 2520, 2172, 372, FieldFont},

    {u"cmdAdd", Kind::GreyButton, u"&Add New Record ?", 360, 3360, 1452, 492, FieldFont},
    {u"cmdSave", Kind::GreyButton, u"&Save Record", 2280, 3360, 1332, 492, FieldFont},
    {u"cmdUpdate", Kind::GreyButton, u"&Update Info", 4200, 3360, 1332, 492, FieldFont},
    {u"cmdDelete", Kind::GreyButton, u"&Delete Record", 6000, 3360, 1572, 492, FieldFont},
    {u"cmdLast", Kind::GreyButton, u"&Last Record", 360, 3960, 1452, 492, FieldFont},
    {u"cmdFirst", Kind::GreyButton, u"&First Record", 2280, 3960, 1332, 492, FieldFont},
    {u"cmdNext", Kind::GreyButton, u"&Next Record", 4200, 3960, 1332, 492, FieldFont},
    {u"cmdPrevious", Kind::GreyButton, u"&Previous Record", 6000, 3960, 1572, 492, FieldFont},
    {u"cmdSend", Kind::GreyButton, u"Send This Customer Information to the Bid Sheet?", 360, 4560,
     5172, 612, FieldFont},
    {u"cmdExit", Kind::GreyButton, u"E&xit Program", 6000, 4560, 1572, 612, FieldFont},

    {u"Line3", Kind::Line, nullptr, 120, 0, 7560, 0},
    {u"Line1", Kind::Line, nullptr, 120, 3120, 7560, 3120},
    {u"Line2", Kind::Line, nullptr, 120, 5280, 7680, 5280},

    {u"Label2", Kind::Label, u"Tesk \u2014 bids for the building trades", 360, 5400, 5652, 252,
     {u"Arial Narrow", 9, true, true}, Blue},
    {u"imgC", Kind::Picture, nullptr, 6720, 5400, 240, 240},
    // Its text, the version, is set when the form is built.
    {u"Label3", Kind::Label, nullptr, 7200, 5400, 492, 252, {u"Arial Narrow", 7.8, true, true},
     Blue},
};
// clang-format on

constexpr MenuRow Menus[] = {
    {MenuKind::Menu, u"mnuFile", u"&File"},
    {MenuKind::Entry, u"mnuFilePrint", u"&Print Customer Information", Qt::CTRL | Qt::Key_P},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFileExportCustomers", u"Export C&ustomers..."},
    {MenuKind::Entry, u"mnuFileImportCustomers", u"&Import Customers..."},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFileExit", u"E&xit", Qt::CTRL | Qt::Key_X},

    {MenuKind::Menu, u"mnuEdit", u"&Edit"},
    {MenuKind::Entry, u"mnuEditItalic", u"&Italic", Qt::CTRL | Qt::Key_I, true},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuEditFonts", u"&Change &Fonts", Qt::CTRL | Qt::Key_F},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuEditColor", u"C&olor", Qt::CTRL | Qt::Key_C},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuEditFind", u"Fi&nd Customer...", Qt::Key_F3},

    {MenuKind::Menu, u"mnuForms", u"For&ms"},
    {MenuKind::Entry, u"mnuFormsBidSheet", u"&BidSheet", Qt::CTRL | Qt::Key_B},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFormsWorkSheet", u"&WorkSheet", Qt::CTRL | Qt::Key_W},

    {MenuKind::Menu, u"mnuHelp", u"&Help"},
    {MenuKind::Entry, u"mnuHelpHelpFile", u"Help File", Qt::CTRL | Qt::Key_H},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuHelpInformation", u"Help Information", Qt::CTRL | Qt::Key_N},
};

// In the list's own order: "AL" comes before "AK".
const QStringList States =
    QStringLiteral("AL AK AR AZ CA CO CT DC DE FL GA HI IA ID IL IN KS KY LA MA MD ME MI MN MO MS "
                   "MT NC ND NE NH NJ NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY")
        .split(u' ');

} // namespace

// The order of the steps counts. The take functions look widgets up by name, so buildControls must
// have run before them, and connectHandlers reads the button members that takeButtons fills.
// buildMenus can come first because it looks up only what it has just built itself.
frmBid::frmBid(Services &services, Navigation &navigation, QWidget *parent)
    : FormWindow(Design, parent), m_services(services), m_navigation(navigation)
{
    buildMenus();
    buildControls(Controls);
    takeFields();
    takeButtons();
    takeCreditLine();
    buildTabOrder();
    connectHandlers();
    // The same box begins the tab order, so Tab goes on from here to the last name.
    Text1[1]->setFocus();
}

frmBid::~frmBid() = default;

// The sizes of the member arrays, not the Controls table, decide how many captions and boxes are
// looked up. A box added to the table is therefore reached only when its array grows with it.
void frmBid::takeFields()
{
    const ControlTable &table = controls();
    for (int index = 0; index < int(Label1.size()); ++index)
        Label1[index] = table.get<QLabel>(u"Label1", index);
    for (int index = 0; index < int(Text1.size()); ++index) {
        Text1[index] = table.get<QLineEdit>(u"Text1", index);
        // Lets eventFilter see the box's events before the box does, which it needs to correct the
        // cursor after a click. The state box gets no such filter.
        Text1[index]->installEventFilter(this);
    }
    cboState = table.get<QComboBox>(u"cboState");
    // By default an editable combo box adds a typed text to its list on Enter; the list of states
    // has to stay as it is.
    cboState->setInsertPolicy(QComboBox::NoInsert);
    // The state is stored as typed: nothing completes it, and without
    // a completer the box only matches an entry of the same case,
    // which leaves the text as it was.
    cboState->setCompleter(nullptr);
    cboState->addItems(States);
    // Adding items to an empty combo box makes the first one current, which would be "AL". No
    // state may look chosen before a record is shown.
    cboState->setCurrentIndex(-1);
    // This is ordinary text in the box and no entry of the list, so currentText returns it like a
    // typed state until something replaces it.
    cboState->setEditText(QStringLiteral("States"));
    Line1 = table.get<QFrame>(u"Line1");
    Line2 = table.get<QFrame>(u"Line2");
    Line3 = table.get<QFrame>(u"Line3");
}

// Must run before connectHandlers, which copies these pointers into its own table as they are at
// that moment.
void frmBid::takeButtons()
{
    const ControlTable &table = controls();
    table.take(cmdAdd, u"cmdAdd");
    table.take(cmdSave, u"cmdSave");
    table.take(cmdUpdate, u"cmdUpdate");
    table.take(cmdDelete, u"cmdDelete");
    table.take(cmdLast, u"cmdLast");
    table.take(cmdFirst, u"cmdFirst");
    table.take(cmdNext, u"cmdNext");
    table.take(cmdPrevious, u"cmdPrevious");
    table.take(cmdSend, u"cmdSend");
    table.take(cmdExit, u"cmdExit");
    cmdSend->setIcon(QIcon(sendButtonPicture()));
    cmdSend->setIconSize(QSize(16, 16));
    setDefaultButton(cmdSend);
    setCancelButton(cmdExit);
}

void frmBid::takeCreditLine()
{
    const ControlTable &table = controls();
    Label2 = table.get<QLabel>(u"Label2");
    imgC = table.get<QLabel>(u"imgC");
    imgC->setPixmap(creditPicture());
    Label3 = table.get<QLabel>(u"Label3");
    // The first arg fills %1 and the second %2, so a major number of 2 and a minor number of 5
    // read "v2.5".
    Label3->setText(QStringLiteral("v%1.%2").arg(programVersion.major).arg(programVersion.minor));
    // The colour command never reaches the credit line: it keeps the form's
    // designed background beneath it, so the blue stays readable on any
    // colour the user picks for the form.
    for (QLabel *part : {Label2, imgC, Label3}) {
        QPalette palette = part->palette();
        // Setting the colour to the value it already has is not idle: it marks the colour as the
        // label's own, so a later change to the form's palette is no longer inherited.
        palette.setColor(QPalette::Window, palette.color(QPalette::Window));
        part->setPalette(palette);
        // A label does not paint its background by default, so without this the colour kept above
        // would not show and the form's would come through.
        part->setAutoFillBackground(true);
    }
}

void frmBid::buildMenus()
{
    // Has to come before the lookups below, which find the menus by the names given in the Menus
    // table.
    buildMenuBar(Menus);
    const ControlTable &table = controls();
    table.take(mnuFile, u"mnuFile");
    table.take(mnuEdit, u"mnuEdit");
    table.take(mnuForms, u"mnuForms");
    table.take(mnuHelp, u"mnuHelp");
    // Each row ties a member to its name in Menus and to the handler for its click, so a name
    // changed in one table must be changed in the other.
    takeMenuEntries<frmBid>({
        {&mnuFilePrint, u"mnuFilePrint", &frmBid::mnuFilePrint_Click},
        {&mnuFileExportCustomers, u"mnuFileExportCustomers", &frmBid::mnuFileExportCustomers_Click},
        {&mnuFileImportCustomers, u"mnuFileImportCustomers", &frmBid::mnuFileImportCustomers_Click},
        {&mnuFileExit, u"mnuFileExit", &frmBid::mnuFileExit_Click},
        {&mnuEditItalic, u"mnuEditItalic", &frmBid::mnuEditItalic_Click},
        {&mnuEditFonts, u"mnuEditFonts", &frmBid::mnuEditFonts_Click},
        {&mnuEditColor, u"mnuEditColor", &frmBid::mnuEditColor_Click},
        {&mnuEditFind, u"mnuEditFind", &frmBid::mnuEditFind_Click},
        {&mnuFormsBidSheet, u"mnuFormsBidSheet", &frmBid::mnuFormsBidSheet_Click},
        {&mnuFormsWorkSheet, u"mnuFormsWorkSheet", &frmBid::mnuFormsWorkSheet_Click},
        {&mnuHelpHelpFile, u"mnuHelpHelpFile", &frmBid::mnuHelpHelpFile_Click},
        {&mnuHelpInformation, u"mnuHelpInformation", &frmBid::mnuHelpInformation_Click},
    });
}

// The order differs from the one on screen: cmdFirst comes before cmdLast, although cmdLast stands
// to its left, and the four browsing buttons come before cmdSave and cmdDelete.
void frmBid::buildTabOrder()
{
    // The ID box comes after the record buttons, so the form opens in the
    // company box.
    controls().setTabOrder({u"Text1(1)",  u"Text1(2)", u"Text1(3)",    u"Text1(4)",  u"Text1(5)",
                            u"cboState",  u"Text1(6)", u"Text1(7)",    u"Text1(8)",  u"cmdAdd",
                            u"cmdFirst",  u"cmdNext",  u"cmdPrevious", u"cmdLast",   u"cmdSave",
                            u"cmdDelete", u"Text1(0)", u"cmdExit",     u"cmdUpdate", u"cmdSend"});
}

void frmBid::connectHandlers()
{
    const std::pair<QPushButton *, void (frmBid::*)()> clicks[] = {
        {cmdAdd, &frmBid::cmdAdd_Click},       {cmdSave, &frmBid::cmdSave_Click},
        {cmdUpdate, &frmBid::cmdUpdate_Click}, {cmdDelete, &frmBid::cmdDelete_Click},
        {cmdLast, &frmBid::cmdLast_Click},     {cmdFirst, &frmBid::cmdFirst_Click},
        {cmdNext, &frmBid::cmdNext_Click},     {cmdPrevious, &frmBid::cmdPrevious_Click},
        {cmdSend, &frmBid::cmdSend_Click},     {cmdExit, &frmBid::cmdExit_Click},
    };
    // The clicked signal carries a checked flag; Qt drops it because the handlers take no
    // argument.
    for (const auto &[button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
}

// Gives the ten texts in the order of CustomerRecord::Field, so a position in the list is also a
// field number. The state is field 6 and has no Text1 box, so from there on the box numbers lag by
// one: the zip code is field 7 but Text1[6], the fax number field 9 but Text1[8].
QStringList frmBid::customerTexts() const
{
    return {Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),        Text1[3]->text(),
            Text1[4]->text(), Text1[5]->text(), cboState->currentText(), Text1[6]->text(),
            Text1[7]->text(), Text1[8]->text()};
}

void frmBid::Form_Load()
{
    centreOn(*m_services.screen);
    // The hook is set before the file is loaded, so it is in place for whatever store comes later.
    // It holds a bare pointer to this form, so it must not be called once the form is gone.
    m_records.setBeforeStore([this] { m_navigation.beforeCustomerStore(); });
    const RecordOutcome loaded = m_records.load(DataFiles(m_services.dataFolder).customerFile());
    // When the file cannot be opened, only the first notice is shown and the end of the program is
    // asked for. The return is needed because otherwise showOutcome would go on to treat the
    // failed load like any other.
    if (loaded.has(RecordNotice::OpenFailed)) {
        showNotice(loaded.notices.first());
        m_navigation.endProgram();
        return;
    }
    showOutcome(loaded);
}

// Moves the focus on as Tab would when the key is Enter, whose code is 13; any other code does
// nothing. enterNotTaken is what calls it with that code.
void frmBid::Form_KeyDown(int keyCode)
{
    if (keyCode == 13)
        focusNextChild();
}

// Moves the cursor back when a click lands among a field's padding. With "Smith" and 15 blanks in
// the last name box, a click at position 12 puts the cursor at 5, while a click at 3 stays where
// it is. In a box of nothing but blanks it goes to 0.
bool frmBid::eventFilter(QObject *watched, QEvent *event)
{
    // The box has placed the cursor by the press; a drag or a double click
    // that selected something is left as it is.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The cast gives null for a watched object that is no line edit, and such an object is
        // passed over.
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && !box->hasSelectedText()) {
            const int cursor =
                CustomerRecord::clickedCursorPosition(box->text(), box->cursorPosition());
            if (cursor != box->cursorPosition())
                box->setCursorPosition(cursor);
        }
    }
    // The event goes on to the base class in every case, so correcting the cursor does not use up
    // the release.
    return FormWindow::eventFilter(watched, event);
}

// Every Enter stops at the window, so no carriage return ever reaches a box.
void frmBid::enterNotTaken()
{
    Form_KeyDown(13);
}

// Brings up the worksheet, then hands it the ID, company, last name and first name, in that order.
// The texts go as they stand in the boxes, unsaved edits and trailing blanks included.
void frmBid::cmdSend_Click()
{
    m_navigation.showWorksheet();
    m_navigation.handOffCustomer(
        {Text1[0]->text(), Text1[1]->text(), Text1[2]->text(), Text1[3]->text()});
}

void frmBid::cmdExit_Click()
{
    m_records.close();
    m_navigation.endProgram();
}

// Prints the boxes as they stand, unsaved edits included.
void frmBid::mnuFilePrint_Click()
{
    // The members are filled by position, so the order must be that of CustomerSheetTexts, with
    // the state between city and zip code. All of them are QString: two swapped entries would
    // still compile and print under each other's labels.
    const CustomerSheetTexts texts{Text1[0]->text(),        Text1[1]->text(), Text1[2]->text(),
                                   Text1[3]->text(),        Text1[4]->text(), Text1[5]->text(),
                                   cboState->currentText(), Text1[6]->text(), Text1[7]->text(),
                                   Text1[8]->text()};
    // An empty answer (or Cancel) prints nothing and says so.
    PrintCommand command(*m_services.dialogs, m_services.printers, m_services.dataFolder);
    // value(0) gives an empty text when the list of answers is empty, so the one test below covers
    // both no answer at all and an empty one.
    const QString heading = command.askHeading({customerHeadingPrompt()}).value(0);
    if (heading.isEmpty()) {
        m_services.dialogs->showMessage(QStringLiteral("Print job canceled."), QStringLiteral("0"));
        return;
    }
    // The print-out carries its own copies of the heading and the texts, so it does not refer back
    // to the locals here.
    command.print(customerPrintout(heading, texts));
}

void frmBid::mnuFileExit_Click()
{
    m_navigation.endProgram();
}
// This handler and those after it decide nothing themselves: which window comes up, and how, is
// left to the navigation, and the boxes are neither read nor stored first.
void frmBid::mnuFormsBidSheet_Click()
{
    m_navigation.showBidSheet();
}
// Unlike cmdSend_Click, this shows the worksheet without handing a customer over.
void frmBid::mnuFormsWorkSheet_Click()
{
    m_navigation.showWorksheet();
}
void frmBid::mnuHelpHelpFile_Click()
{
    m_navigation.showHelpFile();
}
void frmBid::mnuHelpInformation_Click()
{
    m_navigation.showProgramInformation();
}
