#pragma once

#include "base/estimaterow.h"
#include "platform/formwindow.h"
#include "base/currency.h"

#include <QList>
#include <array>

class Navigation;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
struct SavedBid;
struct Services;

// The bid sheet: the itemised estimate for one customer, held in six parallel
// lists whose entries at one position form a row. It is the only store of the
// estimate; printing and saving read what it holds.
class frmBidSheet : public FormWindow {
    Q_OBJECT
public:
    // Positions and counts are 16-bit, so the sheet holds at most this many rows.
    static constexpr int MaxRows = 32767;

    frmBidSheet(Services &services, Navigation &navigation, QWidget *parent = nullptr);

    // One entry at the end of each list; the total is not recomputed. A full
    // sheet takes no more rows and answers false.
    bool appendRow(const EstimateRow &row);
    QList<EstimateRow> rows() const;
    int rowCount() const;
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

    QListWidget *lstCode = nullptr;
    QListWidget *lstJob = nullptr;
    QListWidget *lstType = nullptr;
    QListWidget *lstCostPer = nullptr;
    QListWidget *lstNum = nullptr;
    QListWidget *lstTotal = nullptr;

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
    QAction *mnuFileMain = nullptr;
    QAction *mnuFileWork = nullptr;
    QAction *mnuFileExit = nullptr;
    QAction *mnuCalculator = nullptr;
    QAction *mnuHelp = nullptr;

    Currency curBidTotal;
    qint16 intDeleteRow = 0;

private:
    // The sheet as it was saved: rows, names, date, total box and total;
    // lblCompany is left as it stands.
    void showSavedBid(const SavedBid &bid);
    std::array<QListWidget *, 6> columns() const;
    QLabel *addLabel(const QString &text, int left, int top, int width, int height, bool italic);
    QListWidget *addList(int left, int top, int width, int height);
    QPushButton *addButton(const QString &caption, int left, int top, int width, int height);
    void buildMenus();

    Services &services;
    Navigation &navigation;
};
