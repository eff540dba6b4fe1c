#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "bidsheet/estimaterecovery.h"
#include "bidsheet/estimatetable.h"
#include "platform/formwindow.h"

#include <QFont>
#include <QList>
#include <array>
#include <memory>
#include <optional>

class Navigation;
class QAction;
class QLabel;
class QLineEdit;
class EstimateColumnView;
class QMenu;
class QPushButton;
class QTimer;
struct SavedBid;
struct Services;

// The bid sheet: the itemised estimate for one customer. Its rows live in one
// table, shown as six lists of one column each, so the lists stay in step by
// construction. It is the only store of the estimate; printing and saving
// read what its table and labels hold.
class frmBidSheet : public FormWindow {
    Q_OBJECT
public:
    // Positions and counts are 16-bit, so the sheet holds at most this many rows.
    static constexpr int MaxRows = EstimateTable::MaxRows;

    frmBidSheet(Services &services, Navigation &navigation, QWidget *parent = nullptr);
    ~frmBidSheet() override;

    // One entry at the end of each list; the total is not recomputed. A full
    // sheet takes no more rows and answers false.
    bool appendRow(const EstimateRow &row);
    const QList<EstimateRow> &rows() const { return table.rows(); }
    int rowCount() const { return table.count(); }
    // The customer at the head; the ID is the one a print carries, kept with
    // the sheet in progress.
    void setCustomer(const QString &first, const QString &last, const QString &company,
                     const QString &id = {});

    // From now on every change is kept in the recovery file, so that a sheet
    // neither saved nor printed outlives the program. The first sheet of a
    // run first offers the one the last run left so, when there is one.
    void keepInProgress(bool offerLastOne);
    // The sheet as a print or a save would read it now.
    SheetInProgress inProgress() const;

    void Form_Load();
    void cmdTotal_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdSave_Click();
    // Filled by the printed estimate.
    void cmdPrintSheet_Click();
    void cmdBack_Click();
    void cmdBackTO_Click();
    // Lists the saved estimates and fills the sheet with the one picked.
    void mnuFileOpen_Click();
    void mnuFilePrint_Click();
    // The sheet to a spreadsheet file the user names.
    void mnuFileExport_Click();
    void mnuFileMain_Click();
    void mnuFileWork_Click();
    void mnuFileExit_Click();
    void mnuCalculator_Click();
    void mnuHelp_Click();

    QLabel *lblHeader = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblFirst = nullptr;
    QLabel *lblLast = nullptr;
    QLabel *lblCompany = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblDate = nullptr;
    QFont dateFont; // as designed; see showDate
    std::array<QLabel *, 5> Label5{};
    QLabel *Label6 = nullptr;

    EstimateColumnView *lstCode = nullptr;
    EstimateColumnView *lstJob = nullptr;
    EstimateColumnView *lstType = nullptr;
    EstimateColumnView *lstCostPer = nullptr;
    EstimateColumnView *lstNum = nullptr;
    EstimateColumnView *lstTotal = nullptr;

    QPushButton *cmdBack = nullptr;
    QLabel *imgBack = nullptr;
    QPushButton *cmdTotal = nullptr;
    QLabel *imgPointer = nullptr;
    QLineEdit *txtTotal = nullptr;
    QPushButton *cmdBackTO = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdPrintSheet = nullptr;
    QPushButton *cmdSave = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExport = nullptr;
    QAction *mnuFileMain = nullptr;
    QAction *mnuFileWork = nullptr;
    QAction *mnuFileExit = nullptr;
    QAction *mnuCalculator = nullptr;
    QAction *mnuHelp = nullptr;

    EstimateTable table;
    Currency curBidTotal;
    // The total text of an estimate opened again that is no amount under
    // today's regional settings (saved under others, or typed): printed as
    // the box showed it until the next Total Estimate or Clear Sheet.
    std::optional<QString> unreadTotal;
    qint16 intDeleteRow = 0;

private:
    // The sheet as it was saved: rows, names, date, total box and total,
    // and the company and ID of the one customer record with those names.
    // The rows are those being taken from the saved bid file, and named
    // there in the recovery file.
    void showSavedBid(SavedBid bid, OpenedEstimate::RowsTaken &rows);
    // Every text the program puts into the total box goes through here.
    void showTotalText(const QString &text);
    // The date at the head, drawn upright where its italic face lacks the
    // month name's script.
    void showDate(const QString &text);
    void takeControls();
    void buildMenus();

    void offerLastSheet();
    void restore(const SheetInProgress &sheet);
    // One change to the recovery file: appended, or the whole sheet written
    // afresh where the file does not hold this sheet yet or has grown long.
    void keepChange(const QByteArray &record);
    void keepWholeSheet();
    // The sheet given, its rows named in the saved bid file where saved is
    // given; the failure is left to the caller to tell.
    FileResult writeWholeSheet(const SheetInProgress &sheet, const SavedRowsReference *saved);
    void keepTotal();
    void syncKept();
    void tellNotKept(const FileResult &failure);

    Services &services;
    Navigation &navigation;

    QString customerId;
    std::unique_ptr<RecoveryJournal> recovery;
    // Syncs what was appended within a second of the change, so an Add
    // never waits for the disk.
    QTimer *recoverySync = nullptr;
    // The total box's state as last kept, so a Total that changes nothing
    // does not count as a change.
    std::optional<SheetInProgress> keptTotal;
    bool notKeptTold = false;
};
