/*
 * Shows the estimate being built and carries its changes into a recovery journal, so that an
 * unsaved sheet can be offered again at the next start. The rows live in one table that six lists
 * read by column; the customer and date live in their labels, the total both as the box's text and
 * as an amount. A change is made on the sheet first and journalled after it, through keepChange or
 * keepWholeSheet, which do nothing until keepInProgress has made the journal. A timer then puts
 * appended records on the disk, and a save or a print adds a record that marks the sheet as kept.
 */
#include "bidsheet/frmbidsheet.h"
#include "platform/pictures/pictures.h"

#include "base/conversions.h"
#include "base/datafiles.h"
#include "base/navigation.h"
#include "base/services.h"
#include "bidsheet/bidtotal.h"
#include "bidsheet/estimatecolumn.h"
#include "bidsheet/estimatecolumnview.h"
#include "bidsheet/printedestimate.h"
#include "bidsheet/savedbidfile.h"
#include "platform/boxtext.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/filefailure.h"
#include "platform/formlook.h"
#include "platform/printcommand.h"
#include "platform/printing/printerservice.h"
#include "platform/screen.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <tuple>

namespace {

using Kind = ControlKind;

constexpr WindowDesign Design{u"BidSheet ", CentredAtLoad, 0, 9000, 6036};

constexpr DesignFont Bold{u"MS Sans Serif", 7.8, true};
constexpr DesignFont BoldItalic{u"MS Sans Serif", 7.8, true, true};
// Blue stands in the high colour byte, as in a Windows COLORREF (0x00BBGGRR). Read as RGB, the
// same number would be a red.
constexpr quint32 DarkBlueText = 0x00C00000;
constexpr quint32 NavyText = 0x00800000;

// clang-format off
constexpr ControlRow Controls[] = {
    // Rules first, so that the lists and boxes lie over them. The design
    // leaves them unnamed; they are numbered in the order they are drawn.
    {u"Line1", Kind::Line, nullptr, 0, 0, 8880, 0, {}, DarkBlueText},
    {u"Line2", Kind::Line, nullptr, 0, 360, 8880, 360, {}, NavyText},
    {u"Line3", Kind::Line, nullptr, 0, 960, 8880, 960, {}, DarkBlueText},
    {u"Line4", Kind::Line, nullptr, 0, 1080, 8880, 1080, {}, DarkBlueText},
    {u"Line5", Kind::Line, nullptr, 0, 5280, 8880, 5280, {}, DarkBlueText},
    {u"Line6", Kind::Line, nullptr, 0, 5880, 8880, 5880, {}, DarkBlueText},
    {u"Line7", Kind::Line, nullptr, 0, 1560, 8040, 1560, {}, DarkBlueText},

    {u"lblHeader", Kind::Label, u"Itemized Job Estimate", 2280, 0, 3972, 372,
     {u"MS Sans Serif", 12, true, true}, DarkBlueText, Qt::AlignHCenter | Qt::AlignTop},
    {u"Label1", Kind::Label, u"Prepared For:", 0, 480, 1452, 372, BoldItalic, DarkBlueText},
    {u"lblFirst", Kind::Label, nullptr, 1800, 480, 1812, 372, BoldItalic, DarkBlueText,
     Qt::AlignRight | Qt::AlignTop},
    {u"lblLast", Kind::Label, nullptr, 3840, 480, 2652, 492, BoldItalic, DarkBlueText},
    // Kept for the printed estimate only.
    {u"lblCompany", Kind::Label, nullptr, 5160, 480, 852, 372, Bold, DarkBlueText},
    {u"Label4", Kind::Label, u"On", 6720, 480, 492, 372, BoldItalic, DarkBlueText},
    {u"lblDate", Kind::Label, nullptr, 7320, 480, 1452, 492, BoldItalic, DarkBlueText},

    {u"Label5(0)", Kind::Label, u"Job Code", 0, 1200, 1092, 252, BoldItalic, DarkBlueText},
    {u"Label5(1)", Kind::Label, u"Job Description", 1560, 1200, 1812, 252, BoldItalic,
     DarkBlueText},
    {u"Label6", Kind::Label, u"Unit Type ", 3840, 1200, 1212, 372, BoldItalic, DarkBlueText},
    {u"Label5(2)", Kind::Label, u"Cost Per Unit", 5280, 1200, 1212, 252, BoldItalic, DarkBlueText},
    {u"Label5(3)", Kind::Label, u"No. of Units", 6600, 1200, 1212, 252, BoldItalic, DarkBlueText},
    {u"Label5(4)", Kind::Label, u"ItemTotal", 7800, 1200, 1092, 252, BoldItalic, DarkBlueText},

    {u"lstCode", Kind::ListBox, nullptr, 0, 1560, 1212, 3120, Bold, NavyText},
    {u"lstJob", Kind::ListBox, nullptr, 1320, 1560, 2172, 3120, Bold, NavyText},
    {u"lstType", Kind::ListBox, nullptr, 3600, 1560, 1572, 3120, Bold, NavyText},
    {u"lstCostPer", Kind::ListBox, nullptr, 5280, 1560, 1212, 3120, Bold, NavyText},
    {u"lstNum", Kind::ListBox, nullptr, 6600, 1560, 972, 3120, Bold, NavyText},
    {u"lstTotal", Kind::ListBox, nullptr, 7680, 1560, 1212, 3120, Bold, NavyText},

    {u"cmdBack", Kind::GreyButton, u"&Back to Work Sheet", 0, 4800, 1932, 348, BoldItalic},
    {u"imgBack", Kind::Picture, nullptr, 2040, 4800, 384, 384},
    {u"cmdTotal", Kind::GreyButton, u"&Total Estimate", 5280, 4800, 1452, 372, BoldItalic},
    {u"imgPointer", Kind::Picture, nullptr, 6960, 4800, 384, 384},
    {u"txtTotal", Kind::TextBox, nullptr, 7560, 4800, 1332, 468, {u"MS Sans Serif", 9.6, true}},
    {u"cmdBackTO", Kind::GreyButton, u"Back To &Main Form", 0, 5400, 2052, 372, BoldItalic},
    {u"cmdClear", Kind::GreyButton, u"&Clear Sheet", 2160, 5400, 1452, 372, BoldItalic},
    {u"cmdDelete", Kind::GreyButton, u"&Delete Item", 3840, 5400, 1572, 348, BoldItalic},
    {u"cmdPrintSheet", Kind::GreyButton, u"&Print Estimate", 5640, 5400, 1572, 372, BoldItalic},
    {u"cmdSave", Kind::GreyButton, u"&Save To File", 7320, 5400, 1572, 348, BoldItalic},
};
// clang-format on

constexpr MenuRow Menus[] = {
    {MenuKind::Menu, u"mnuFile", u"&File"},
    {MenuKind::Entry, u"mnuFileOpen", u"&Open Saved Estimate..."},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFilePrint", u"&Print Bid Estimate", Qt::CTRL | Qt::Key_P},
    {MenuKind::Entry, u"mnuFileExport", u"&Export Estimate..."},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFileMain", u"&To Main Form", Qt::CTRL | Qt::Key_T},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFileWork", u"&Go Back to Work Sheet", Qt::CTRL | Qt::Key_G},
    {MenuKind::Separator},
    {MenuKind::Entry, u"mnuFileExit", u"E&xit Program", Qt::CTRL | Qt::Key_X},
    {MenuKind::BarEntry, u"mnuCalculator", u"&Calculator"},
    {MenuKind::BarEntry, u"mnuHelp", u"&Help"},
};

// The printed estimate reads the rows, the three name labels and the stored
// total as they stand, the ID of the customer handed over and today's date.
void fillEstimate(EstimateDocument &document, const frmBidSheet &sheet, const QString &customerId,
                  const Services &services)
{
    document.rows = sheet.rows();
    document.lblCompany = sheet.lblCompany->text();
    document.lblFirst = sheet.lblFirst->text();
    document.lblLast = sheet.lblLast->text();
    document.customerId = customerId;
    document.curBidTotal = sheet.curBidTotal;
    // Set only while the sheet carries a total that did not read as an amount. cmdTotal_Click and
    // cmdClear_Click reset it, after which the stored amount alone counts.
    document.shownTotal = sheet.unreadTotal;
    document.printDate = services.clock->today();
    document.regional = services.regional;
}

QString totalFailureText(const BidTotalResult &result, const QString &entry)
{
    // The table counts rows from 0, the user from 1: a failure at index 0 is told as row 1. Both
    // texts below go into a single arg call, so a "%2" typed inside an entry is not taken for a
    // placeholder.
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

frmBidSheet::frmBidSheet(Services &programServices, Navigation &programNavigation, QWidget *parent)
    : FormWindow(Design, parent), services(programServices), navigation(programNavigation)
{
    buildMenus();

    // List boxes get a view that can show one column of the shared table; for the other kinds the
    // null leaves the choice of widget to buildControls.
    buildControls(Controls, [](const ControlRow &row) -> QWidget * {
        return row.kind == Kind::ListBox ? new EstimateColumnView : nullptr;
    });
    // Looks the controls up by name, so they must be built by now. The connects below use the
    // pointers it sets and must stay after it.
    takeControls();

    connect(cmdBack, &QPushButton::clicked, this, &frmBidSheet::cmdBack_Click);
    connect(cmdTotal, &QPushButton::clicked, this, &frmBidSheet::cmdTotal_Click);
    connect(cmdBackTO, &QPushButton::clicked, this, &frmBidSheet::cmdBackTO_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmBidSheet::cmdClear_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBidSheet::cmdDelete_Click);
    connect(cmdPrintSheet, &QPushButton::clicked, this, &frmBidSheet::cmdPrintSheet_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmBidSheet::cmdSave_Click);
    // A total typed into the box is saved and printed as the box holds it.
    connect(txtTotal, &QLineEdit::textEdited, this, &frmBidSheet::keepTotal);

    // Started by keepChange after an append. Records added while it runs share one sync, so a run
    // of quick adds does not cost a disk wait each.
    recoverySync = new QTimer(this);
    recoverySync->setSingleShot(true);
    recoverySync->setInterval(1000);
    connect(recoverySync, &QTimer::timeout, this, &frmBidSheet::syncKept);
}

frmBidSheet::~frmBidSheet()
{
    // The timer may still be waiting for its second to pass; without this the last records would
    // be left unsynced when the form goes.
    syncKept();
}

void frmBidSheet::buildMenus()
{
    buildMenuBar(Menus);
    const ControlTable &built = controls();
    built.take(mnuFile, u"mnuFile");
    // Each line ties a member to its entry and its handler. The name must be spelt as in Menus,
    // since that is how the entry is found.
    takeMenuEntries<frmBidSheet>({
        {&mnuFileOpen, u"mnuFileOpen", &frmBidSheet::mnuFileOpen_Click},
        {&mnuFilePrint, u"mnuFilePrint", &frmBidSheet::mnuFilePrint_Click},
        {&mnuFileExport, u"mnuFileExport", &frmBidSheet::mnuFileExport_Click},
        {&mnuFileMain, u"mnuFileMain", &frmBidSheet::mnuFileMain_Click},
        {&mnuFileWork, u"mnuFileWork", &frmBidSheet::mnuFileWork_Click},
        {&mnuFileExit, u"mnuFileExit", &frmBidSheet::mnuFileExit_Click},
        {&mnuCalculator, u"mnuCalculator", &frmBidSheet::mnuCalculator_Click},
        {&mnuHelp, u"mnuHelp", &frmBidSheet::mnuHelp_Click},
    });
}

void frmBidSheet::takeControls()
{
    const ControlTable &controls = this->controls();
    controls.take(lblHeader, u"lblHeader");
    controls.take(Label1, u"Label1");
    controls.take(lblFirst, u"lblFirst");
    controls.take(lblLast, u"lblLast");
    controls.take(lblCompany, u"lblCompany");
    controls.take(Label4, u"Label4");
    controls.take(lblDate, u"lblDate");
    // Taken before any date is shown, while the label still has its design font. showDate starts
    // from it each time.
    dateFont = lblDate->font();
    controls.take(Label6, u"Label6");
    controls.take(imgBack, u"imgBack");
    controls.take(imgPointer, u"imgPointer");
    // The five column headings stand in Controls as "Label5(0)" to "Label5(4)" and are fetched by
    // base name and index.
    for (int index = 0; index < int(Label5.size()); ++index)
        Label5[index] = controls.get<QLabel>(u"Label5", index);
    lblHeader->setWordWrap(true);
    // Out of sight but in use: the label is where the company name is stored, and both
    // fillEstimate and inProgress read it back from there.
    lblCompany->hide();
    imgBack->setPixmap(backArrowPicture());
    imgPointer->setPixmap(pointerPicture());

    // Pairs each list with its column through a pointer to member, so one loop sets up all six. A
    // new column needs a line here, a list in Controls and a value in EstimateTable::Column.
    const std::tuple<EstimateColumnView * frmBidSheet::*, const char16_t *, EstimateTable::Column>
        lists[] = {
            {&frmBidSheet::lstCode, u"lstCode", EstimateTable::Code},
            {&frmBidSheet::lstJob, u"lstJob", EstimateTable::Job},
            {&frmBidSheet::lstType, u"lstType", EstimateTable::Type},
            {&frmBidSheet::lstCostPer, u"lstCostPer", EstimateTable::CostPer},
            {&frmBidSheet::lstNum, u"lstNum", EstimateTable::Units},
            {&frmBidSheet::lstTotal, u"lstTotal", EstimateTable::Total},
        };
    for (const auto &[member, name, column] : lists) {
        auto *list = controls.get<EstimateColumnView>(name);
        // Each list gets its own one-column model, owned by the list, but all of them read the
        // same table. A row added or removed there changes in all six lists together, so they
        // cannot drift apart.
        list->setModel(new EstimateColumn(&table, column, list));
        this->*member = list;
    }

    controls.take(cmdBack, u"cmdBack");
    controls.take(cmdTotal, u"cmdTotal");
    controls.take(cmdBackTO, u"cmdBackTO");
    controls.take(cmdClear, u"cmdClear");
    controls.take(cmdDelete, u"cmdDelete");
    controls.take(cmdPrintSheet, u"cmdPrintSheet");
    controls.take(cmdSave, u"cmdSave");
    controls.take(txtTotal, u"txtTotal");
}

bool frmBidSheet::appendRow(const EstimateRow &row)
{
    // The table decides first. A full sheet answers false and nothing is journalled, so the file
    // never names a row the sheet does not have.
    if (!table.appendRow(row))
        return false;
    keepChange(EstimateRecovery::addedRow(row));
    return true;
}

void frmBidSheet::setCustomer(const QString &first, const QString &last, const QString &company,
                              const QString &id)
{
    lblFirst->setText(first);
    lblLast->setText(last);
    lblCompany->setText(company);
    customerId = id;
    // Comes after all four values are set, since the record is built from the labels and
    // customerId as they stand now. During restore there is no journal, and this call keeps
    // nothing.
    keepChange(EstimateRecovery::head(inProgress()));
}

SheetInProgress frmBidSheet::inProgress() const
{
    // Reads the form itself, so it gives the sheet as of this moment. The kept mark stays at its
    // default, false: a whole sheet written from here counts as unsaved until a kept record
    // follows. The rows are a shared QList, so taking them copies none.
    SheetInProgress sheet;
    sheet.firstName = lblFirst->text();
    sheet.lastName = lblLast->text();
    sheet.company = lblCompany->text();
    sheet.customerId = customerId;
    sheet.date = lblDate->text();
    sheet.rows = rows();
    sheet.totalText = txtTotal->text();
    sheet.total = curBidTotal;
    sheet.unreadTotal = unreadTotal;
    return sheet;
}

void frmBidSheet::keepInProgress(bool offerLastOne)
{
    // Must come before any journalling: the first change of this run rewrites the recovery file,
    // and the sheet of the last run would be gone before anyone was asked about it.
    if (offerLastOne)
        offerLastSheet();
    // offerLastSheet may have made the journal already and written a sheet through it; that one
    // stays in use.
    if (!recovery)
        recovery = std::make_unique<RecoveryJournal>(DataFiles(services.dataFolder).recoveryFile());
}

void frmBidSheet::offerLastSheet()
{
    const QString path = DataFiles(services.dataFolder).recoveryFile();
    const EstimateRecovery::Read last = EstimateRecovery::readFile(path);
    if (!last.ok()) {
        // Kept aside rather than written over, so nothing of it is lost.
        const FileRead<QString> aside = EstimateRecovery::setAside(path);
        const QString shown = QDir::toNativeSeparators(path);
        services.dialogs->showWarning(
            aside.ok()
                ? QStringLiteral("The bid sheet Tesk kept in %1 when it last ended cannot "
                                 "be read: %2. It was put aside as %3.")
                      .arg(shown, last.result.reason(), QDir::toNativeSeparators(aside.value))
                : QStringLiteral("The bid sheet Tesk kept in %1 when it last ended cannot "
                                 "be read: %2. It could not be put aside either: %3.")
                      .arg(shown, last.result.reason(), aside.result.reason()));
        return;
    }
    // Nothing worth asking about: no file, a sheet already saved or printed, or one without rows.
    // The file is left as it is until this run's first change replaces it.
    if (last.missing || last.sheet.kept || last.sheet.rows.isEmpty())
        return;
    const SheetInProgress &sheet = last.sheet;
    // The outer trim takes off the joining blank when one name is empty: "" and "Smith" join to "
    // Smith" and become "Smith". With both empty the name is empty too, and the question leaves it
    // out.
    const QString name =
        QStringList{sheet.firstName.trimmed(), sheet.lastName.trimmed()}.join(u' ').trimmed();
    const qsizetype count = sheet.rows.size();
    const QString rowsText =
        count == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(count);
    const QString question =
        (name.isEmpty() ? QStringLiteral("The estimate (%1)").arg(rowsText)
                        : QStringLiteral("The estimate for %1 (%2)").arg(name, rowsText)) +
        QStringLiteral(" was not saved when Tesk last ended. Bring it back?");
    // Made before the question because both answers write through it: restore borrows it and puts
    // it back, and keepWholeSheet returns at once without it.
    recovery = std::make_unique<RecoveryJournal>(path);
    if (services.dialogs->askYesNoDefaultYes(question, QStringLiteral("Tesk")))
        restore(sheet);
    else
        // Let go: the file holds this run's sheet from now on.
        keepWholeSheet();
}

void frmBidSheet::restore(const SheetInProgress &sheet)
{
    // Nothing of it is kept until the whole sheet stands again.
    std::unique_ptr<RecoveryJournal> journal = std::move(recovery);
    table.replaceRows(sheet.rows);
    showDate(sheet.date);
    showTotalText(sheet.totalText);
    curBidTotal = sheet.total;
    unreadTotal = sheet.unreadTotal;
    // Handed over as the customer form hands a customer, so the worksheet
    // and the printed ID address the same customer as before.
    const CustomerHandOff customer{sheet.customerId, sheet.company, sheet.lastName,
                                   sheet.firstName};
    // The same four texts go by in two orders: CustomerHandOff takes ID, company, last and first
    // name, while setCustomer takes first, last, company and ID. All are strings, so a mix-up
    // would still compile.
    setCustomer(customer.firstName, customer.lastName, customer.company, customer.id);
    navigation.handOffCustomer(customer);
    // The journal has to be back before the next line, which would otherwise return without
    // writing. The single rewrite then holds rows, customer, date and total together, so a stop
    // halfway through restore leaves the old file as it was.
    recovery = std::move(journal);
    keepWholeSheet();
}

void frmBidSheet::keepChange(const QByteArray &record)
{
    // No journal means that keepInProgress has not run yet or that restore is at work; the change
    // then stands on the sheet only.
    if (!recovery)
        return;
    // Deletes and totals add records without adding rows; past twice the
    // rows the sheet is written afresh, so the file stays near its size.
    if (!recovery->isOpen() || recovery->appendedRecords() > 2 * rowCount() + 1000) {
        // The record is dropped here, because the sheet it describes is written instead; a changed
        // row, customer or total must therefore already be on the sheet when keepChange is called.
        // The first change of a run comes this way, as the file is not open yet. With 10 rows the
        // limit is 2 * 10 + 1000 = 1020, so after 1021 appended records the next change rewrites
        // the file.
        keepWholeSheet();
        return;
    }
    const FileResult appended = recovery->append(record);
    if (!appended) {
        tellNotKept(appended);
        return;
    }
    // A running timer is not started again. Otherwise steady typing or adding would push the sync
    // off each time; this way it comes about a second after the first waiting record.
    if (!recoverySync->isActive())
        recoverySync->start();
}

void frmBidSheet::keepWholeSheet()
{
    if (!recovery)
        return;
    // Without a reference to the saved bid file, each row is written out as a record of its own.
    const FileResult written = writeWholeSheet(inProgress(), nullptr);
    if (!written)
        tellNotKept(written);
}

FileResult frmBidSheet::writeWholeSheet(const SheetInProgress &sheet,
                                        const SavedRowsReference *saved)
{
    // The rewrite syncs the new file itself, so a sync still due for the old one is pointless. The
    // callers must have checked that there is a journal, as it is used here without a test.
    recoverySync->stop();
    // The whole sheet carries the total too. Remembering it lets keepTotal see that an unchanged
    // total needs no record.
    keptTotal = sheet;
    return recovery->rewrite(sheet, saved);
}

void frmBidSheet::keepTotal()
{
    // Runs for each edit in the total box and after each successful total. Text, amount and unread
    // total are compared together, since typing changes the text alone while the stored amount
    // stays.
    const SheetInProgress sheet = inProgress();
    if (keptTotal && keptTotal->totalText == sheet.totalText && keptTotal->total == sheet.total &&
        keptTotal->unreadTotal == sheet.unreadTotal)
        return;
    // Remembered before keepChange, which may write the whole sheet and set keptTotal itself; both
    // hold the same values.
    keptTotal = sheet;
    keepChange(EstimateRecovery::totalled(sheet));
}

void frmBidSheet::syncKept()
{
    if (!recovery)
        return;
    // Also called from the destructor, when the timer may still be running; after this sync it has
    // nothing left to do.
    recoverySync->stop();
    const FileResult synced = recovery->sync();
    if (!synced)
        tellNotKept(synced);
}

void frmBidSheet::tellNotKept(const FileResult &failure)
{
    // Once a run: a disk that refuses one change refuses the next ones too.
    if (notKeptTold)
        return;
    notKeptTold = true;
    showFileFailure(*services.dialogs,
                    QStringLiteral("The bid sheet in progress cannot be kept in %1: %2. Save it "
                                   "to the file before Tesk ends, or it may be lost."),
                    failure);
}

void frmBidSheet::Form_Load()
{
    centreOn(*services.screen);
    showDate(DateText(services.clock->today(), QString::fromLatin1(MonthCommaDayYear),
                      services.regional));
}

void frmBidSheet::showDate(const QString &text)
{
    lblDate->setText(text);
    // Chosen from the design font, not from the label's present one, so a font picked for one date
    // does not carry over to the next.
    lblDate->setFont(fontThatDraws(dateFont, text));
}

void frmBidSheet::cmdTotal_Click()
{
    // On failure the result names the row where the sum stopped, and that row's own text is quoted
    // in the warning.
    const BidTotalResult result = table.total();
    if (!result.ok()) {
        // The box and the stored total keep the last good total.
        services.dialogs->showWarning(totalFailureText(result, table.rows().at(result.row).total),
                                      QStringLiteral("Total Estimate"));
        return;
    }
    // Amount, unread text and box change together, and only after the sum has succeeded. keepTotal
    // comes last because it reads all three back from the form.
    curBidTotal = result.total;
    unreadTotal.reset();
    showTotalText(CurrencyText(curBidTotal, services.regional));
    keepTotal();
}

void frmBidSheet::showTotalText(const QString &text)
{
    showTextFromStart(txtTotal, text);
}

void frmBidSheet::cmdDelete_Click()
{
    // The code list alone decides which row goes; a row highlighted in another list counts only as
    // far as lstCode reports it as selected.
    const int selected = lstCode->selectedRow();
    if (selected < 0) {
        services.dialogs->showMessage(
            QStringLiteral("You need to highlight the Job Code Number to delete it."),
            QStringLiteral("Nothing Selected"));
    } else if (services.dialogs->askOkCancel(QStringLiteral("Delete current highlighted item?"))) {
        // Always fits: the table holds at most 32767 rows, so the highest index is 32766, within
        // the 16-bit limit of 32767.
        intDeleteRow = qint16(selected);
        // One removal takes the row out of all six lists at once.
        table.removeRow(intDeleteRow);
        // The index is the row's place at the moment of the delete, so the records only make sense
        // in order. Deleting index 2 twice takes out the rows that first stood at 2 and 3.
        keepChange(EstimateRecovery::deletedRow(intDeleteRow));
        // The row that moved up into the gap is not the one the user picked.
        lstCode->clearSelection();
    }
    // Reached on each path, also with nothing selected or after Cancel. If the sum succeeds it
    // replaces whatever the box held, including a total typed by hand.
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
    // Clearing from code does not emit textEdited, so keepTotal does not run here between the
    // emptied rows and the reset amount.
    txtTotal->clear();
    // A printed estimate shows the stored total, which must not outlive the rows.
    curBidTotal = Currency();
    unreadTotal.reset();
    // One rewrite stands for the removal of all rows at once. The customer and the date are not
    // cleared and go into the new file with the empty sheet.
    keepWholeSheet();
}

void frmBidSheet::cmdSave_Click()
{
    // The total is saved as the text in the box, typed or computed, and not taken from
    // curBidTotal.
    const SavedBid bid{lblFirst->text(), lblLast->text(), lblDate->text(), rows(),
                       txtTotal->text()};
    const SavedBidFile file(services.dataFolder);
    // The estimate is added to the saved bid file as a block of its own, so saving the same sheet
    // twice adds it twice.
    const FileResult result = file.append(SavedBidFile::block(bid, services.regional));
    if (!result) {
        showFileFailure(*services.dialogs,
                        QStringLiteral("The estimate could not be saved to %1: %2."), result,
                        QStringLiteral("File Not Saved"));
        return;
    }
    // Only after the append has succeeded. A failed save returns above without this record, so the
    // estimate is still offered at the next start.
    keepChange(EstimateRecovery::kept());
    services.dialogs->showMessage(QStringLiteral("File saved to disk. You can view it in NotePad."),
                                  QStringLiteral("File Saved"));
}

// Nothing is printed before all four prompts are answered, and no answer
// stops the print: Cancel prints as the empty text.
void frmBidSheet::cmdPrintSheet_Click()
{
    EstimateDocument document;
    PrintCommand command(*services.dialogs, services.printers, services.dataFolder);
    setEstimateHeading(document, command.askHeading(estimateHeadingPrompts()));
    // The printed ID comes from the customer handed over in navigation, not from this form's
    // customerId. That is why restore hands the customer over again besides setting the labels.
    fillEstimate(document, *this, navigation.handedOffCustomer().id, services);
    // The sheet counts as kept only when print answers true; otherwise no record is added, and its
    // standing in the journal stays as it was.
    if (command.print(estimatePrintout(document)))
        keepChange(EstimateRecovery::kept());
}

void frmBidSheet::cmdBack_Click()
{
    hide();
    navigation.showWorksheet();
}

void frmBidSheet::cmdBackTO_Click()
{
    // Hiding is all it takes: the rows, the total and the journal live on with the form, and a
    // sync that is due still runs.
    hide();
}

// The menu's print shows the estimate first, so the user may pick any
// printer or save it as a PDF.
void frmBidSheet::mnuFilePrint_Click()
{
    EstimateDocument document;
    PrintCommand command(*services.dialogs, services.printers, services.dataFolder);
    // Asked before the document is filled, as in cmdPrintSheet_Click, so the preview takes the
    // sheet as it stands after the prompts.
    setEstimateHeading(document, command.askHeading(estimateHeadingPrompts()));
    fillEstimate(document, *this, navigation.handedOffCustomer().id, services);
    command.preview(estimatePrintout(document));
}

void frmBidSheet::mnuFileMain_Click()
{
    hide();
}

void frmBidSheet::mnuFileWork_Click()
{
    // Goes through the button's handler, so the menu and the button cannot come to differ.
    cmdBack_Click();
}

void frmBidSheet::mnuFileExit_Click()
{
    // The form neither hides nor syncs here; records still waiting are synced by the timer or, at
    // the latest, by the destructor.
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
