#include "customers/frmbid.h"
#include "platform/plainlabel.h"

#include "base/datafiles.h"
#include "base/navigation.h"
#include "base/services.h"
#include "customers/customerprintout.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"
#include "platform/pictures/pictures.h"
#include "platform/programinfo.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int FormWidth = 7884;
constexpr int FormHeight = 5880;
constexpr int LabelGap = 120;

QFont fieldFont()
{
    return formFont(QStringLiteral("MS Sans Serif"), 7.8, true);
}

struct FieldPlace {
    int label;
    const char *caption;
    int labelLeft, labelTop;
    int box; // index into Text1, or -1 for the state combo
    int boxLeft, boxTop, boxWidth, boxHeight;
};

// Label numbers and box numbers part ways from the city on; these pairs hold.
constexpr FieldPlace FieldPlaces[] = {
    {0, "Customer ID#", 0, 120, 0, 1440, 120, 1212, 372},
    {1, "Company", 4080, 120, 1, 5400, 120, 2172, 372},
    {2, "Last Name", 240, 720, 2, 1440, 720, 2532, 372},
    {3, "First Name", 4080, 720, 3, 5400, 720, 2172, 372},
    {4, "Address", 240, 1320, 4, 1440, 1320, 2892, 372},
    {8, "City", 4560, 1320, 5, 5400, 1320, 2172, 372},
    {7, "State", 360, 1920, -1, 1440, 1920, 852, 288},
    {5, "Zip Code", 4080, 1920, 6, 5400, 1920, 2172, 372},
    {6, "Phone", 360, 2520, 7, 1440, 2520, 2172, 372},
    {9, "Fax", 4200, 2520, 8, 5400, 2520, 2172, 372},
};

// In the list's own order: "AL" comes before "AK".
const QStringList States = QStringLiteral("AL AK AR AZ CA CO CT DC DE FL GA HI IA ID IL IN KS KY LA MA MD ME MI MN MO MS MT NC ND NE NH NJ NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY").split(u' ');

} // namespace

frmBid::frmBid(Services &services, Navigation &navigation, QWidget *parent)
    : FormWindow(FormWidth, FormHeight, parent), m_services(services), m_navigation(navigation)
{
    setWindowTitle(QStringLiteral("Customer Information Form"));
    buildMenus();
    buildFields();
    buildButtons();
    Line3 = addLine(120, 0, 7560, 0, Qt::black);
    Line1 = addLine(120, 3120, 7560, 3120, Qt::black);
    Line2 = addLine(120, 5280, 7680, 5280, Qt::black);
    buildCreditLine();
    buildTabOrder();
    connectHandlers();
    Text1[1]->setFocus();
}

frmBid::~frmBid() = default;

void frmBid::buildFields()
{
    for (const FieldPlace &place : FieldPlaces) {
        auto *label = plainLabel(QString::fromLatin1(place.caption));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(fieldFont());
        Label1[place.label] =
            this->place(label, place.labelLeft, place.labelTop,
                        place.boxLeft - place.labelLeft - LabelGap, place.boxHeight);
        if (place.box < 0) {
            cboState = new QComboBox;
            cboState->setEditable(true);
            cboState->setInsertPolicy(QComboBox::NoInsert);
            // The state is stored as typed: nothing completes it, and without
            // a completer the box only matches an entry of the same case,
            // which leaves the text as it was.
            cboState->setCompleter(nullptr);
            cboState->addItems(States);
            cboState->setCurrentIndex(-1);
            cboState->setEditText(QStringLiteral("States"));
            cboState->setFont(fieldFont());
            this->place(cboState, place.boxLeft, place.boxTop, place.boxWidth, place.boxHeight);
        } else {
            auto *box = new QLineEdit;
            box->setFont(fieldFont());
            Text1[place.box] =
                this->place(box, place.boxLeft, place.boxTop, place.boxWidth, place.boxHeight);
        }
    }
}

void frmBid::buildButtons()
{
    struct ButtonPlace {
        QPushButton *frmBid::*button;
        const char *caption;
        int left, top, width, height;
    };
    static constexpr ButtonPlace places[] = {
        {&frmBid::cmdAdd, "&Add New Record ?", 360, 3360, 1452, 492},
        {&frmBid::cmdSave, "&Save Record", 2280, 3360, 1332, 492},
        {&frmBid::cmdUpdate, "&Update Info", 4200, 3360, 1332, 492},
        {&frmBid::cmdDelete, "&Delete Record", 6000, 3360, 1572, 492},
        {&frmBid::cmdLast, "&Last Record", 360, 3960, 1452, 492},
        {&frmBid::cmdFirst, "&First Record", 2280, 3960, 1332, 492},
        {&frmBid::cmdNext, "&Next Record", 4200, 3960, 1332, 492},
        {&frmBid::cmdPrevious, "&Previous Record", 6000, 3960, 1572, 492},
        {&frmBid::cmdSend, "Send This Customer Information to the Bid Sheet?", 360, 4560, 5172,
         612},
        {&frmBid::cmdExit, "E&xit Program", 6000, 4560, 1572, 612},
    };
    for (const ButtonPlace &p : places) {
        QPushButton *button = makeButton(QString::fromLatin1(p.caption), LightGreyFace);
        button->setFont(fieldFont());
        this->*p.button = place(button, p.left, p.top, p.width, p.height);
    }
    cmdSend->setIcon(QIcon(sendButtonPicture()));
    cmdSend->setIconSize(QSize(16, 16));
    cmdSend->setDefault(true);
    setDefaultButton(cmdSend);
    setCancelButton(cmdExit);
}

void frmBid::buildCreditLine()
{
    Label2 = place(plainLabel(QStringLiteral("Tesk \u2014 bids for the building trades")), 360,
                   5400, 5652, 252);
    Label2->setFont(formFont(QStringLiteral("Arial Narrow"), 9, true, true));
    imgC = place(plainLabel(), 6720, 5400, 240, 240);
    imgC->setPixmap(creditPicture());
    Label3 = place(
        plainLabel(QStringLiteral("v%1.%2").arg(programVersion.major).arg(programVersion.minor)),
        7200, 5400, 492, 252);
    Label3->setFont(formFont(QStringLiteral("Arial Narrow"), 7.8, true, true));
    for (QLabel *label : {Label2, Label3}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, DarkBlue);
        label->setPalette(palette);
    }
    // The colour command never reaches the credit line: it keeps the form's
    // designed background beneath it, so the blue stays readable on any
    // colour the user picks for the form.
    for (QLabel *part : {Label2, imgC, Label3}) {
        QPalette palette = part->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Window));
        part->setPalette(palette);
        part->setAutoFillBackground(true);
    }
}

void frmBid::buildMenus()
{
    QMenuBar *bar = menuBar();
    auto entry = [this](QMenu *menu, const QString &caption, QKeyCombination shortcut,
                        void (frmBid::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setShortcut(QKeySequence(shortcut));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFilePrint = entry(mnuFile, QStringLiteral("&Print Customer Information"),
                         Qt::CTRL | Qt::Key_P, &frmBid::mnuFilePrint_Click);
    mnuFile->addSeparator();
    mnuFileExit =
        entry(mnuFile, QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X, &frmBid::mnuFileExit_Click);

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEditItalic = entry(mnuEdit, QStringLiteral("&Italic"), Qt::CTRL | Qt::Key_I,
                          &frmBid::mnuEditItalic_Click);
    mnuEditItalic->setCheckable(true);
    mnuEdit->addSeparator();
    mnuEditFonts = entry(mnuEdit, QStringLiteral("&Change &Fonts"), Qt::CTRL | Qt::Key_F,
                         &frmBid::mnuEditFonts_Click);
    mnuEdit->addSeparator();
    mnuEditColor =
        entry(mnuEdit, QStringLiteral("C&olor"), Qt::CTRL | Qt::Key_C, &frmBid::mnuEditColor_Click);
    mnuEdit->addSeparator();
    mnuEditFind =
        entry(mnuEdit, QStringLiteral("Fi&nd Customer..."), Qt::Key_F3, &frmBid::mnuEditFind_Click);

    mnuForms = bar->addMenu(QStringLiteral("For&ms"));
    mnuFormsBidSheet = entry(mnuForms, QStringLiteral("&BidSheet"), Qt::CTRL | Qt::Key_B,
                             &frmBid::mnuFormsBidSheet_Click);
    mnuForms->addSeparator();
    mnuFormsWorkSheet = entry(mnuForms, QStringLiteral("&WorkSheet"), Qt::CTRL | Qt::Key_W,
                              &frmBid::mnuFormsWorkSheet_Click);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpHelpFile = entry(mnuHelp, QStringLiteral("Help File"), Qt::CTRL | Qt::Key_H,
                            &frmBid::mnuHelpHelpFile_Click);
    mnuHelp->addSeparator();
    mnuHelpInformation = entry(mnuHelp, QStringLiteral("Help Information"), Qt::CTRL | Qt::Key_N,
                               &frmBid::mnuHelpInformation_Click);
}

void frmBid::buildTabOrder()
{
    const QList<QWidget *> order = {Text1[1],  Text1[2], Text1[3],    Text1[4],  Text1[5],
                                    cboState,  Text1[6], Text1[7],    Text1[8],  cmdAdd,
                                    cmdFirst,  cmdNext,  cmdPrevious, cmdLast,   cmdSave,
                                    cmdDelete, Text1[0], cmdExit,     cmdUpdate, cmdSend};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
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
    for (const auto &[button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
}

QStringList frmBid::customerTexts() const
{
    return {Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),        Text1[3]->text(),
            Text1[4]->text(), Text1[5]->text(), cboState->currentText(), Text1[6]->text(),
            Text1[7]->text(), Text1[8]->text()};
}

void frmBid::Form_Load()
{
    centreOn(*m_services.screen);
    m_records.setBeforeStore([this] { m_navigation.beforeCustomerStore(); });
    const RecordOutcome loaded = m_records.load(DataFiles(m_services.dataFolder).customerFile());
    if (loaded.has(RecordNotice::OpenFailed)) {
        showNotice(loaded.notices.first());
        m_navigation.endProgram();
        return;
    }
    showOutcome(loaded);
}

void frmBid::Form_KeyDown(int keyCode)
{
    if (keyCode == 13)
        focusNextChild();
}

// Every Enter stops at the window, so no carriage return ever reaches a box.
void frmBid::enterNotTaken()
{
    Form_KeyDown(13);
}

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
    const CustomerSheetTexts texts{Text1[0]->text(),        Text1[1]->text(), Text1[2]->text(),
                                   Text1[3]->text(),        Text1[4]->text(), Text1[5]->text(),
                                   cboState->currentText(), Text1[6]->text(), Text1[7]->text(),
                                   Text1[8]->text()};
    printCustomerInformation(m_services.printers, *m_services.dialogs, texts);
}

void frmBid::mnuFileExit_Click()
{
    m_navigation.endProgram();
}
void frmBid::mnuFormsBidSheet_Click()
{
    m_navigation.showBidSheet();
}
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
