#pragma once

#include "base/datafolder.h"
#include "base/navigation.h"
#include "base/services.h"
#include "bidsheet/frmbidsheet.h"
#include "calculator/calculator.h"
#include "customers/frmbid.h"
#include "help/frmbidhelp.h"
#include "help/frmhelpfile.h"
#include "shell/datafolderlock.h"
#include "worksheet/frmworksheet.h"
#include "worksheet/worksheetpricing.h"

#include <QObject>
#include <QPointer>
#include <memory>

// The program object: owns each window at most once, creates it on first use
// (its Form_Load runs then), hides and shows it, lets a title-bar close
// discard it, runs the worksheet's Form_Activate when it becomes the active
// window coming from another window of the program, hands the customer over
// and ends the program.
class Program final : public QObject, public Navigation {
    Q_OBJECT
public:
    explicit Program(Services services, QObject *parent = nullptr);
    ~Program() override;

    // Takes the data folder for this copy, then copies in an earlier
    // installation's files where the folder has none yet, then creates and
    // shows the customer form, and nothing else; the day's backup follows
    // once the form has painted. Another copy on the same folder, or a
    // folder that cannot be locked, makes it end at once, with a message.
    void start();
    // Where start looks for an earlier installation's files; none unless set.
    void setEarlierInstallations(const QList<EarlierInstallation> &installations)
    {
        m_earlierInstallations = installations;
    }
    bool hasEnded() const { return m_ended; }
    // Makes the day's copy of the customer file now if it is still due;
    // afterwards it is done.
    void backUpAside();

    // The windows as they are now; null while not loaded.
    frmBid *customerForm() const { return m_customerForm; }
    frmWorkSheet *loadedWorksheet() const { return m_worksheet; }
    frmBidSheet *loadedBidSheet() const { return m_bidSheet; }
    Calculator *loadedCalculator() const { return m_calculator; }
    frmHelpFile *loadedHelpFile() const { return m_helpFile; }
    frmBidHelp *loadedBidHelp() const { return m_bidHelp; }

    // The windows, loaded hidden when needed.
    frmWorkSheet &worksheet();
    frmBidSheet &bidSheet();

    const WorksheetPricing &worksheetPricing() const { return m_worksheetPricing; }

    void showWorksheet() override;
    void showBidSheet() override;
    void showCalculator() override;
    void showAboutCalculator() override;
    void showHelpFile() override;
    void showBidHelp() override;
    void showProgramInformation() override;
    void handOffCustomer(const CustomerHandOff &customer) override;
    void appendEstimateRow(const EstimateRow &row) override;
    CustomerHandOff handedOffCustomer() override;
    CustomerHandOff customerNamed(const QString &firstName, const QString &lastName) override;
    void endProgram() override;
    void endFromBidSheet() override;
    void beforeCustomerStore() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Every window of the program passes through here once, when created.
    void adopt(QWidget *window);
    QList<QWidget *> loadedWindows() const;
    void showModeless(QWidget *window);
    void activated(QWidget *window);
    void unload(QWidget *window);
    void tellBackupFailed(const QString &reason);

    Services m_services;
    QList<EarlierInstallation> m_earlierInstallations;
    // Held while the program runs; released last, once the windows are gone.
    std::unique_ptr<DataFolderLock> m_folderLock;
    WorksheetPricing m_worksheetPricing;
    // The customer handed over last, as the worksheet shows it. A worksheet
    // closed from its title bar takes its captions with it: the one made
    // afresh shows no customer, and the printed estimate no ID, until the
    // next hand-off.
    CustomerHandOff m_customer;
    QPointer<frmBid> m_customerForm;
    QPointer<frmWorkSheet> m_worksheet;
    QPointer<frmBidSheet> m_bidSheet;
    QPointer<Calculator> m_calculator;
    QPointer<frmHelpFile> m_helpFile;
    QPointer<frmBidHelp> m_bidHelp;
    // The window of the program that was active last; cleared when it hides,
    // kept while another application is in front.
    QPointer<QWidget> m_lastActive;
    bool m_ended = false;
    bool m_backupDue = false; // the day's copy is still to be started
    bool m_lastSheetOffered = false;
};
