#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "bidsheet/estimatetable.h"
#include "platform/formwindow.h"

#include <QList>
#include <array>
#include <optional>

class Navigation;
class QAction;
class QLabel;
class QLineEdit;
class EstimateColumnView;
class QMenu;
class QPushButton;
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

    // One entry at the end of each list; the total is not recomputed. A full
    // sheet takes no more rows and answers false.
    bool appendRow(const EstimateRow &row);
    const QList<EstimateRow> &rows() const { return table.rows(); }
    int rowCount() const { return table.count(); }
    void setCustomer(const QString &first, const QString &last, const QString &company);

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
    void showSavedBid(const SavedBid &saved);
    // Every text the program puts into the total box goes through here.
    void showTotalText(const QString &text);
    void takeControls();
    void buildMenus();

    Services &services;
    Navigation &navigation;
};
