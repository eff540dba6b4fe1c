#pragma once

#include "base/navigation.h"
#include "platform/formwindow.h"
#include "worksheet/worksheetpricing.h"

#include <array>
#include <utility>
#include <vector>

class Dialogs;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct Services;

// The bid worksheet: one bid item is priced here and sent to the bid sheet.
class frmWorkSheet : public FormWindow {
    Q_OBJECT
public:
    frmWorkSheet(Services &services, Navigation &navigation, WorksheetPricing &pricing,
                 QWidget *parent = nullptr);

    void Form_Load();
    // Run by the program object each time the worksheet becomes its active window.
    void Form_Activate();
    // The customer row under the heading, Label1(0..3): ID, company, last
    // and first name, as handed over.
    void showCustomer(const CustomerHandOff &customer);

    void cboJob_Click();
    void cboUnits_Click();
    void cboDollar_Click();
    void cboTimes_Click();
    void cboNum1_Click();
    void cboNum2_Click();

    void cmdAdd_Click();
    void cmdTitle_Click();
    void cmdBid_Click();
    void cmdClear_Click();
    void cmdGo_Click();
    void cmdClose_Click();

    void mnuFileMain_Click();
    void mnuFileBidSheet_Click();
    void mnuEditBidFonts_Click();
    void mnuEditBidColors_Click();
    void mnuCalcualtorCalculator_Click();
    void mnuCalculatorAbout_Click();
    void mnuBidHelp_Click();

    // Empties every text box and selects entry 0 of every list, in the
    // window's own control order, letting pending events run after each.
    static void ClearAllControls(frmWorkSheet &form);

    // Selects an entry by code and runs the list's handler, also when the
    // entry was already selected; an entry that is not there selects nothing.
    void selectEntry(QComboBox *list, int index);

    // The controls in the window's own order (then the menu entries); the
    // clearing walks this.
    const std::vector<QObject *> &controlOrder() const { return m_controlOrder; }

    // The colour and font choosers.
    Dialogs &dlgCommon;

    QPushButton *cmdTitle = nullptr;
    QPushButton *cmdGo = nullptr;
    QPushButton *cmdBid = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdClear = nullptr;
    QComboBox *cboTimes = nullptr;
    QComboBox *cboDollar = nullptr;
    QComboBox *cboNum2 = nullptr;
    QComboBox *cboNum1 = nullptr;
    QComboBox *cboUnits = nullptr;
    std::array<QLineEdit *, 6> txtInput{};
    QPushButton *cmdAdd = nullptr;
    QComboBox *cboJob = nullptr;
    QFrame *Line6 = nullptr;
    QFrame *Line5 = nullptr;
    QFrame *Line4 = nullptr;
    QFrame *Line3 = nullptr;
    QFrame *Line2 = nullptr;
    QFrame *Line1 = nullptr;
    std::array<QLabel *, 20> Label1{};

    QMenu *mnuFile = nullptr;
    QAction *mnuFileMain = nullptr;
    QAction *mnuFileBidSheet = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditBidFonts = nullptr;
    QAction *mnuEditBidColors = nullptr;
    QMenu *mnuCalcualtor = nullptr;
    QAction *mnuCalcualtorCalculator = nullptr;
    QAction *mnuCalculatorAbout = nullptr;
    QAction *mnuBidHelp = nullptr;

    // The item's pricing and the stored amounts, kept by the program object.
    WorksheetPricing &pricing;

private:
    void takeControls();
    void buildMenus();
    void runSelectionHandler(QComboBox *list);
    QString jobTitlePath() const;

    Services &m_services;
    Navigation &m_navigation;
    std::vector<QObject *> m_controlOrder;
    std::vector<std::pair<QComboBox *, void (frmWorkSheet::*)()>> m_listHandlers;
};
