#pragma once

#include "customers/customerfinder.h"
#include "customers/recordcommands.h"
#include "platform/formwindow.h"

#include <QStringList>
#include <array>
#include <optional>

class Navigation;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
struct Services;

// The customer form: the start-up window, where the customer file is browsed
// and edited one record at a time.
class frmBid : public FormWindow {
    Q_OBJECT
public:
    frmBid(Services &services, Navigation &navigation, QWidget *parent = nullptr);
    ~frmBid() override;

    std::array<QLabel *, 10> Label1{};
    std::array<QLineEdit *, 9> Text1{};
    QComboBox *cboState = nullptr;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdLast = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdExit = nullptr;

    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QFrame *Line3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *imgC = nullptr;
    QLabel *Label3 = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExportCustomers = nullptr;
    QAction *mnuFileImportCustomers = nullptr;
    QAction *mnuFileExit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditItalic = nullptr;
    QAction *mnuEditFonts = nullptr;
    QAction *mnuEditColor = nullptr;
    QAction *mnuEditFind = nullptr;
    QMenu *mnuForms = nullptr;
    QAction *mnuFormsBidSheet = nullptr;
    QAction *mnuFormsWorkSheet = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpHelpFile = nullptr;
    QAction *mnuHelpInformation = nullptr;

    // currentRecord, newRecordMode, searchForward and the open customer file
    // (null when it could not be opened or after Exit).
    const RecordCommands &records() const { return m_records; }

    // The ten texts as they stand on the form, unsaved edits included, in the
    // order of the record: ID, company, last and first name, address, city,
    // state, zip, phone, fax.
    QStringList customerTexts() const;

    void Form_Load();
    // Builds the find index now, if the file has changed since it was last
    // built; a failure is told at the next F3, which tries again.
    void prepareFind();
    // The one live record whose first and last names are exactly these, from
    // the find index, brought up to date first; none when no record or more
    // than one has them, or when the file cannot be read.
    std::optional<CustomerRecord> onlyRecordNamed(const QString &firstName,
                                                  const QString &lastName);
    // Key code 13 (Enter) that no button took moves the focus on as Tab does.
    void Form_KeyDown(int keyCode);

    void cmdFirst_Click();
    void cmdLast_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdSend_Click();
    void cmdExit_Click();

    void mnuFilePrint_Click();
    // Every live customer to a spreadsheet file the user names.
    void mnuFileExportCustomers_Click();
    // Customers from a spreadsheet file, appended as new records once the
    // user has seen them.
    void mnuFileImportCustomers_Click();
    void mnuFileExit_Click();
    void mnuEditItalic_Click();
    void mnuEditFonts_Click();
    void mnuEditColor_Click();
    // Picks a customer by words typed and shows it as browsing to it would.
    void mnuEditFind_Click();
    void mnuFormsBidSheet_Click();
    void mnuFormsWorkSheet_Click();
    void mnuHelpHelpFile_Click();
    void mnuHelpInformation_Click();

protected:
    void enterNotTaken() override;
    // A click in a box past its text puts the cursor after the text, not
    // among the blanks that pad a field read from the file.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFields();
    void takeButtons();
    void takeCreditLine();
    void buildMenus();
    void buildTabOrder();
    void connectHandlers();

    void ShowRecord();
    void ClearTextBoxes();
    // The command's messages, then its texts and the record buttons' states.
    void showOutcome(const RecordOutcome &outcome);
    void showNotice(const RecordNotice &notice);

    Services &m_services;
    Navigation &m_navigation;
    RecordCommands m_records;
    // Kept between finds: built again only when the file has changed.
    CustomerFinder m_finder;
};
