#include "bidsheet/frmbidsheet.h"
#include "platform/pictures/pictures.h"
#include "platform/plainlabel.h"

#include "base/conversions.h"
#include "base/navigation.h"
#include "base/services.h"
#include "bidsheet/bidtotal.h"
#include "bidsheet/estimatecolumn.h"
#include "bidsheet/estimatecolumnview.h"
#include "bidsheet/printedestimate.h"
#include "bidsheet/savedbidfile.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"
#include "platform/formlook.h"
#include "platform/screen.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QString FormFace = QStringLiteral("MS Sans Serif");
constexpr double FormPoints = 7.8;

// The printed estimate reads the rows, the three name labels and the stored
// total as they stand, the worksheet's customer ID and today's date.
void fillEstimate(EstimateDocument &document, const frmBidSheet &sheet, const QString &customerId,
                  const Services &services)
{
    document.rows = sheet.rows();
    document.lblCompany = sheet.lblCompany->text();
    document.lblFirst = sheet.lblFirst->text();
    document.lblLast = sheet.lblLast->text();
    document.customerId = customerId;
    document.curBidTotal = sheet.curBidTotal;
    document.printDate = services.clock->today();
    document.regional = services.regional;
}

QString totalFailureText(const BidTotalResult &result, const QString &entry)
{
    const QString row = QString::number(result.row + 1);
    if (result.failure == BidTotalResult::Failure::NotAnAmount)
        return QStringLiteral("The item total \"%1\" in row %2 is not an amount, so the estimate "
                              "was not totalled.")
            .arg(entry, row);
    return QStringLiteral("The item totals are too large to add up: the sum overflows at row %1 "
                          "(\"%2\"), so the estimate was not totalled.")
        .arg(row, entry);
}

} // namespace

frmBidSheet::frmBidSheet(Services &services, Navigation &navigation, QWidget *parent)
    : FormWindow(9000, 6036, parent), table(services.regional), services(services),
      navigation(navigation)
{
    setWindowTitle(QStringLiteral("BidSheet "));
    buildMenus();

    // Rules first, so that the lists and boxes lie over them.
    for (int y : {0, 360, 960, 1080, 5280, 5880})
        addLine(0, y, 8880, y, y == 360 ? Navy : DarkBlue);
    addLine(0, 1560, 8040, 1560, DarkBlue);

    lblHeader = addLabel(QStringLiteral("Itemized Job Estimate"), 2280, 0, 3972, 372, true);
    lblHeader->setFont(formFont(FormFace, 12, true, true));
    lblHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHeader->setWordWrap(true);

    Label1 = addLabel(QStringLiteral("Prepared For:"), 0, 480, 1452, 372, true);
    lblFirst = addLabel({}, 1800, 480, 1812, 372, true);
    lblFirst->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblLast = addLabel({}, 3840, 480, 2652, 492, true);
    // Kept for the printed estimate only.
    lblCompany = addLabel({}, 5160, 480, 852, 372, false);
    lblCompany->hide();
    Label4 = addLabel(QStringLiteral("On"), 6720, 480, 492, 372, true);
    lblDate = addLabel({}, 7320, 480, 1452, 492, true);

    Label5[0] = addLabel(QStringLiteral("Job Code"), 0, 1200, 1092, 252, true);
    Label5[1] = addLabel(QStringLiteral("Job Description"), 1560, 1200, 1812, 252, true);
    Label6 = addLabel(QStringLiteral("Unit Type "), 3840, 1200, 1212, 372, true);
    Label5[2] = addLabel(QStringLiteral("Cost Per Unit"), 5280, 1200, 1212, 252, true);
    Label5[3] = addLabel(QStringLiteral("No. of Units"), 6600, 1200, 1212, 252, true);
    Label5[4] = addLabel(QStringLiteral("ItemTotal"), 7800, 1200, 1092, 252, true);

    lstCode = addList(EstimateTable::Code, 0, 1560, 1212, 3120);
    lstJob = addList(EstimateTable::Job, 1320, 1560, 2172, 3120);
    lstType = addList(EstimateTable::Type, 3600, 1560, 1572, 3120);
    lstCostPer = addList(EstimateTable::CostPer, 5280, 1560, 1212, 3120);
    lstNum = addList(EstimateTable::Units, 6600, 1560, 972, 3120);
    lstTotal = addList(EstimateTable::Total, 7680, 1560, 1212, 3120);

    cmdBack = addButton(QStringLiteral("&Back to Work Sheet"), 0, 4800, 1932, 348);
    imgBack = place(plainLabel(), 2040, 4800, 384, 384);
    imgBack->setPixmap(backArrowPicture());
    cmdTotal = addButton(QStringLiteral("&Total Estimate"), 5280, 4800, 1452, 372);
    imgPointer = place(plainLabel(), 6960, 4800, 384, 384);
    imgPointer->setPixmap(pointerPicture());
    txtTotal = place(new QLineEdit, 7560, 4800, 1332, 468);
    txtTotal->setFont(formFont(FormFace, 9.6, true));

    cmdBackTO = addButton(QStringLiteral("Back To &Main Form"), 0, 5400, 2052, 372);
    cmdClear = addButton(QStringLiteral("&Clear Sheet"), 2160, 5400, 1452, 372);
    cmdDelete = addButton(QStringLiteral("&Delete Item"), 3840, 5400, 1572, 348);
    cmdPrintSheet = addButton(QStringLiteral("&Print Estimate"), 5640, 5400, 1572, 372);
    cmdSave = addButton(QStringLiteral("&Save To File"), 7320, 5400, 1572, 348);

    connect(cmdBack, &QPushButton::clicked, this, &frmBidSheet::cmdBack_Click);
    connect(cmdTotal, &QPushButton::clicked, this, &frmBidSheet::cmdTotal_Click);
    connect(cmdBackTO, &QPushButton::clicked, this, &frmBidSheet::cmdBackTO_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmBidSheet::cmdClear_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBidSheet::cmdDelete_Click);
    connect(cmdPrintSheet, &QPushButton::clicked, this, &frmBidSheet::cmdPrintSheet_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmBidSheet::cmdSave_Click);
}

void frmBidSheet::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open Saved Estimate..."));
    mnuFile->addSeparator();
    mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print Bid Estimate"));
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator();
    mnuFileMain = mnuFile->addAction(QStringLiteral("&To Main Form"));
    mnuFileMain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuFile->addSeparator();
    mnuFileWork = mnuFile->addAction(QStringLiteral("&Go Back to Work Sheet"));
    mnuFileWork->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit Program"));
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCalculator = menuBar()->addAction(QStringLiteral("&Calculator"));
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help"));

    connect(mnuFileOpen, &QAction::triggered, this, &frmBidSheet::mnuFileOpen_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmBidSheet::mnuFilePrint_Click);
    connect(mnuFileMain, &QAction::triggered, this, &frmBidSheet::mnuFileMain_Click);
    connect(mnuFileWork, &QAction::triggered, this, &frmBidSheet::mnuFileWork_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmBidSheet::mnuFileExit_Click);
    connect(mnuCalculator, &QAction::triggered, this, &frmBidSheet::mnuCalculator_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmBidSheet::mnuHelp_Click);
}

QLabel *frmBidSheet::addLabel(const QString &text, int left, int top, int width, int height,
                              bool italic)
{
    auto *label = place(plainLabel(text), left, top, width, height);
    label->setFont(formFont(FormFace, FormPoints, true, italic));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, DarkBlue);
    label->setPalette(palette);
    return label;
}

EstimateColumnView *frmBidSheet::addList(EstimateTable::Column column, int left, int top, int width,
                                         int height)
{
    auto *list = place(new EstimateColumnView, left, top, width, height);
    list->setFont(formFont(FormFace, FormPoints, true));
    list->setModel(new EstimateColumn(&table, column, list));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, Navy);
    list->setPalette(palette);
    return list;
}

QPushButton *frmBidSheet::addButton(const QString &caption, int left, int top, int width,
                                    int height)
{
    auto *button = place(makeButton(caption, LightGreyFace), left, top, width, height);
    button->setFont(formFont(FormFace, FormPoints, true, true));
    return button;
}

bool frmBidSheet::appendRow(const EstimateRow &row)
{
    return table.appendRow(row);
}

void frmBidSheet::setCustomer(const QString &first, const QString &last, const QString &company)
{
    lblFirst->setText(first);
    lblLast->setText(last);
    lblCompany->setText(company);
}

void frmBidSheet::Form_Load()
{
    centreOn(*services.screen);
    lblDate->setText(DateText(services.clock->today(), QString::fromLatin1(MonthCommaDayYear),
                              services.regional));
}

void frmBidSheet::cmdTotal_Click()
{
    const BidTotalResult result = table.total();
    if (!result.ok()) {
        // The box and the stored total keep the last good total.
        services.dialogs->showWarning(totalFailureText(result, table.rows().at(result.row).total),
                                      QStringLiteral("Total Estimate"));
        return;
    }
    curBidTotal = result.total;
    txtTotal->setText(CurrencyText(curBidTotal, services.regional));
}

void frmBidSheet::cmdDelete_Click()
{
    const int selected = lstCode->selectedRow();
    if (selected < 0) {
        services.dialogs->showMessage(
            QStringLiteral("You need to highlight the Job Code Number to delete it."),
            QStringLiteral("Nothing Selected"));
    } else if (services.dialogs->askOkCancel(QStringLiteral("Delete current highlighted item?"))) {
        intDeleteRow = qint16(selected);
        // One removal takes the row out of all six lists at once.
        table.removeRow(intDeleteRow);
        // The row that moved up into the gap is not the one the user picked.
        lstCode->clearSelection();
    }
    cmdTotal_Click();
}

void frmBidSheet::cmdClear_Click()
{
    if (!services.dialogs->askYesNo(QStringLiteral("Are you sure you want to clear the bid sheet?"),
                                    QStringLiteral("Confirm Clear"))) {
        services.dialogs->showMessage(QStringLiteral("Bid Sheet not cleared."),
                                      QStringLiteral("Action Cancelled"));
        return;
    }
    table.clear();
    txtTotal->clear();
    // A printed estimate shows the stored total, which must not outlive the rows.
    curBidTotal = Currency();
}

void frmBidSheet::cmdSave_Click()
{
    const SavedBid bid{lblFirst->text(), lblLast->text(), lblDate->text(), rows(),
                       txtTotal->text()};
    const SavedBidFile file(services.dataFolder);
    const FileResult result = file.append(SavedBidFile::block(bid, services.regional));
    if (!result) {
        showFileFailure(*services.dialogs,
                        QStringLiteral("The estimate could not be saved to %1: %2."), result,
                        QStringLiteral("File Not Saved"));
        return;
    }
    services.dialogs->showMessage(QStringLiteral("File saved to disk. You can view it in NotePad."),
                                  QStringLiteral("File Saved"));
}

void frmBidSheet::cmdPrintSheet_Click()
{
    EstimateDocument document;
    askEstimateHeading(*services.dialogs, document);
    fillEstimate(document, *this, navigation.worksheetCustomerId(), services);
    sendEstimateToPrinter(services.printers, *services.dialogs, document);
}

void frmBidSheet::cmdBack_Click()
{
    hide();
    navigation.showWorksheet();
}

void frmBidSheet::cmdBackTO_Click()
{
    hide();
}

// The menu's print shows the estimate first, so the user may pick any
// printer or save it as a PDF.
void frmBidSheet::mnuFilePrint_Click()
{
    EstimateDocument document;
    askEstimateHeading(*services.dialogs, document);
    fillEstimate(document, *this, navigation.worksheetCustomerId(), services);
    previewEstimate(services.printers, *services.dialogs, document);
}

void frmBidSheet::mnuFileMain_Click()
{
    hide();
}

void frmBidSheet::mnuFileWork_Click()
{
    cmdBack_Click();
}

void frmBidSheet::mnuFileExit_Click()
{
    navigation.endFromBidSheet();
}

void frmBidSheet::mnuCalculator_Click()
{
    navigation.showCalculator();
}

void frmBidSheet::mnuHelp_Click()
{
    navigation.showProgramInformation();
}
