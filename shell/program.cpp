#include "shell/program.h"

#include "calculator/frmabout.h"
#include "customers/customerbackup.h"
#include "help/frmabouthelp.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/programend.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QTimer>

Program::Program(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

Program::~Program()
{
    backUpAside();
    // Windows first, so that the customer file closes before the services go.
    const QList<QWidget *> windows = loadedWindows();
    qDeleteAll(windows);
}

QList<QWidget *> Program::loadedWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *window :
         {static_cast<QWidget *>(m_calculator), static_cast<QWidget *>(m_helpFile),
          static_cast<QWidget *>(m_bidHelp), static_cast<QWidget *>(m_bidSheet),
          static_cast<QWidget *>(m_worksheet), static_cast<QWidget *>(m_customerForm)}) {
        if (window)
            windows << window;
    }
    return windows;
}

void Program::start()
{
    m_folderLock = std::make_unique<DataFolderLock>(m_services.dataFolder);
    const QString folder = QDir::toNativeSeparators(m_services.dataFolder);
    switch (m_folderLock->acquire()) {
    case DataFolderLock::Outcome::Held:
        break;
    case DataFolderLock::Outcome::HeldElsewhere:
        // Ends before any file is opened, so the running copy's data stays its own.
        m_services.dialogs->showWarning(
            QStringLiteral("Tesk is already running on the data folder %1. Only one copy can "
                           "use it at a time, so this copy ends.")
                .arg(folder));
        endProgram();
        return;
    case DataFolderLock::Outcome::CannotBeMade:
        // Unlocked, a second copy could store over this one's records.
        m_services.dialogs->showWarning(
            QStringLiteral("Tesk cannot lock the data folder %1, so it cannot make sure that "
                           "no other copy uses it at the same time. This copy ends without "
                           "touching any file.\n%2")
                .arg(folder, m_folderLock->reason()));
        endProgram();
        return;
    }

    // Only the copy that holds the folder copies files into it.
    const QString copied = earlierFilesMessage(
        copyEarlierFiles(m_services.dataFolder, m_earlierInstallations), m_services.dataFolder);
    if (!copied.isEmpty())
        m_services.dialogs->showMessage(copied);

    m_customerForm = new frmBid(m_services, *this);
    adopt(m_customerForm);
    // The customer form is the program: closing it from its title bar ends it.
    connect(m_customerForm, &FormWindow::closedByUser, this, &Program::endProgram);
    m_customerForm->Form_Load();
    m_backupDue = true;
    if (m_ended)
        backUpAside();
    else
        showModeless(m_customerForm);
}

void Program::tellBackupFailed(const QString &reason)
{
    m_services.dialogs->showMessage(
        QStringLiteral("The daily copy of the customer file was not made.\n%1").arg(reason));
}

// The day's copy is made once the customer form has painted, so the user
// sees the form without waiting for it; a store to the customer file makes
// it first if it is still due, so the copy holds the file as the program
// found it. It runs on the program's own thread: a copy on a thread of its
// own left the Windows build faulting or hanging at its end.
void Program::backUpAside()
{
    if (!m_backupDue)
        return;
    m_backupDue = false;
    const FileResult backup =
        backUpCustomerFile(DataFiles(m_services.dataFolder), m_services.clock->today());
    if (!backup)
        tellBackupFailed(backup.reason());
}

void Program::beforeCustomerStore()
{
    backUpAside();
}

void Program::adopt(QWidget *window)
{
    // A modal box would be deleted by its own exec() when it ends, also after
    // a mere hide; the event filter discards it on a title-bar close instead.
    if (!qobject_cast<QDialog *>(window))
        window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
}

frmWorkSheet &Program::worksheet()
{
    if (!m_worksheet) {
        m_customer = {};
        m_worksheet = new frmWorkSheet(m_services, *this, m_worksheetPricing);
        adopt(m_worksheet);
        m_worksheet->Form_Load();
    }
    return *m_worksheet;
}

frmBidSheet &Program::bidSheet()
{
    if (!m_bidSheet) {
        m_bidSheet = new frmBidSheet(m_services, *this);
        adopt(m_bidSheet);
        m_bidSheet->Form_Load();
        // Only the first sheet of a run may bring back the last run's.
        m_bidSheet->keepInProgress(!m_lastSheetOffered);
        m_lastSheetOffered = true;
    }
    return *m_bidSheet;
}

void Program::showModeless(QWidget *window)
{
    const bool wasHidden = !window->isVisible();
    window->show();
    window->raise();
    window->activateWindow();
    // Showing a hidden window makes it the active one at once, whatever the
    // window system reports later, so its activation steps run here.
    if (wasHidden)
        activated(window);
}

void Program::activated(QWidget *window)
{
    if (window == m_lastActive)
        return;
    m_lastActive = window;
    if (window == m_worksheet)
        m_worksheet->Form_Activate();
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    if (window && !m_ended) {
        if (event->type() == QEvent::WindowActivate)
            activated(window);
        else if (event->type() == QEvent::Hide && window == m_lastActive)
            m_lastActive = nullptr;
        else if (event->type() == QEvent::Close && (window == m_helpFile || window == m_bidHelp))
            window->deleteLater();
        else if (event->type() == QEvent::Paint && window == m_customerForm && m_backupDue) {
            // Once this paint is through, the form is on the screen. Then
            // the find index is built, so that even the first F3 opens at once.
            QTimer::singleShot(0, this, &Program::backUpAside);
            QTimer::singleShot(0, m_customerForm, &frmBid::prepareFind);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Program::showWorksheet()
{
    showModeless(&worksheet());
}

void Program::showBidSheet()
{
    showModeless(&bidSheet());
}

void Program::showCalculator()
{
    if (!m_calculator) {
        m_calculator = new Calculator(m_services);
        adopt(m_calculator);
        m_calculator->Form_Load();
    }
    showModeless(m_calculator);
}

void Program::showAboutCalculator()
{
    // Parented to the worksheet it is opened from, so it stays out of the task bar.
    frmAbout box(m_worksheet);
    box.installEventFilter(this);
    box.exec();
}

void Program::showHelpFile()
{
    if (!m_helpFile) {
        m_helpFile = new frmHelpFile(m_services);
        adopt(m_helpFile);
    }
    m_helpFile->exec();
}

void Program::showBidHelp()
{
    if (!m_bidHelp) {
        m_bidHelp = new frmBidHelp(m_services);
        adopt(m_bidHelp);
    }
    m_bidHelp->exec();
}

void Program::showProgramInformation()
{
    frmAboutHelp box(m_services, QApplication::activeWindow());
    box.installEventFilter(this);
    box.Form_Load();
    box.exec();
}

void Program::handOffCustomer(const CustomerHandOff &customer)
{
    // Both windows come into being here when not loaded yet, as writing
    // their captions always made them: the bid sheet then carries the date
    // of this first hand-off.
    frmWorkSheet &sheet = worksheet();
    // A bid sheet loaded here may first bring back the last run's sheet,
    // handing over its customer; the one handed over now comes after it.
    frmBidSheet &bids = bidSheet();
    m_customer = customer;
    sheet.showCustomer(m_customer);
    bids.setCustomer(m_customer.firstName, m_customer.lastName, m_customer.company, m_customer.id);
}

void Program::appendEstimateRow(const EstimateRow &row)
{
    bidSheet().appendRow(row);
}

CustomerHandOff Program::handedOffCustomer()
{
    // The printed ID is the one the worksheet's Label1(0) shows, and reading
    // a control of a window not loaded loads it: so printing loads the
    // worksheet hidden, and its Form_Load reads JobTitle.bid then and tells
    // of a file that cannot be read. A worksheet made afresh shows no
    // customer, so there is no ID to give.
    worksheet();
    return m_customer;
}

CustomerHandOff Program::customerNamed(const QString &firstName, const QString &lastName)
{
    CustomerHandOff customer{{}, {}, lastName, firstName};
    // A file that cannot be read names no one, so nobody else's ID is
    // printed. The form's find index holds the records already, so a long
    // file is not read again for one name.
    const std::optional<CustomerRecord> record =
        m_customerForm ? m_customerForm->onlyRecordNamed(firstName, lastName) : std::nullopt;
    if (!record)
        return customer;
    customer.id = record->field(CustomerRecord::IdNumber);
    customer.company = record->field(CustomerRecord::Company);
    return customer;
}

void Program::unload(QWidget *window)
{
    if (!window)
        return;
    window->removeEventFilter(this);
    window->hide();
    // Later, because the command that unloads may belong to this very window.
    window->deleteLater();
}

void Program::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    for (QWidget *window : loadedWindows())
        unload(window);
    m_services.programEnd->endProgram();
}

void Program::endFromBidSheet()
{
    unload(m_worksheet);
    unload(m_customerForm);
    unload(m_calculator);
    endProgram();
}
