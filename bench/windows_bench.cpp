// The time from the command that opens each window of the program for the
// first time to the end of the window's first paint, in process: the
// program's own windows on the real services' stand-ins, on the platform
// given (xcb under Xvfb from bench/windows_bench.sh, offscreen otherwise).
// Brief Bid Sheet Help reads Workhelp.txt when it opens; it is opened afresh
// for help texts of growing size. Goal: at most 16 ms (one frame at 60 Hz)
// for every window opened by a command, in the first program (cold) and in
// the median; Brief Bid Sheet Help with a help text of 100 KB or more is not
// held to it, as its reading grows with the text.
// The listing windows open over files at the sizes a user reaches: Find
// Customer (F3) over 32,767 records, the first F3 of a program and the next,
// Open Saved Estimate over 10,000 estimates (51 MB), and an estimate of
// 32,767 rows taken from that box into the bid sheet, Enter to the end of the
// sheet's next paint. Beside them, the baselines: the same box opened over no
// data, and one plain read of the whole file into memory.
//   bench_windows [ROUNDS]

#include "base/datafiles.h"
#include "bidsheet/frmopensavedestimate.h"
#include "customers/customerfinder.h"
#include "customers/frmfindcustomer.h"
#include "doubles/fakeservices.h"
#include "listingdata.h"
#include "median.h"
#include "platform/programstyle.h"
#include "shell/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Notes when the first paint of the window titled so has ended, and closes
// the window then when asked to (a modal one, so that its command returns).
class FirstPaint final : public QObject {
public:
    FirstPaint(const QString &title, bool close) : m_title(title), m_close(close)
    {
        qApp->installEventFilter(this);
        m_timer.start();
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    // Milliseconds, once the window has painted.
    double waitForIt()
    {
        while (m_ms < 0 && m_timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_ms;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window()->windowTitle() != m_title)
            return false;
        m_seen = true;
        QWidget *window = widget->window();
        // Runs once every widget of this paint has been drawn.
        QTimer::singleShot(0, window, [this, window] {
            m_ms = m_timer.nsecsElapsed() / 1e6;
            if (m_close)
                window->close();
        });
        return false;
    }

private:
    QString m_title;
    bool m_close;
    bool m_seen = false;
    double m_ms = -1;
    QElapsedTimer m_timer;
};

double timeOpening(const QString &title, bool modal, const std::function<void()> &open)
{
    FirstPaint paint(title, modal);
    open();
    const double ms = paint.waitForIt();
    // A window closed from its title bar goes once its events are through;
    // the next opening then makes it afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// One plain read() of the whole file into memory already in use, in
// milliseconds: the floor under any reader of the file.
double plainRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    static QByteArray bytes;
    bytes.fill('\0', file.size());
    QElapsedTimer timer;
    timer.start();
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// Opens the list from the bid sheet and, once it has painted, takes the
// estimate selected: Enter to the end of the sheet's next paint.
double timeTakingEstimate(frmBidSheet &sheet)
{
    std::unique_ptr<FirstPaint> paint;
    QTimer::singleShot(0, &sheet, [&paint] {
        auto *box = qobject_cast<ChoiceDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        paint = std::make_unique<FirstPaint>(QStringLiteral("BidSheet "), false);
        box->takeCurrent();
    });
    sheet.mnuFileOpen->trigger();
    return paint ? paint->waitForIt() : -1;
}

void writeHelp(const QString &folder, qint64 bytes)
{
    QFile file(DataFiles(folder).helpFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the help text");
    const QByteArray line = "Enter the job, the units and the cost per unit, then press Add.\r\n";
    for (qint64 written = 0; written < bytes; written += line.size())
        file.write(line);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramLook();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr double Goal = 16.0;

    struct Row {
        QString name;
        std::vector<double> ms;
        bool excepted = false;
    };
    std::vector<Row> rows;
    const auto note = [&rows](const QString &name, double ms, bool excepted = false) {
        auto found = std::find_if(rows.begin(), rows.end(),
                                  [&name](const Row &row) { return row.name == name; });
        if (found == rows.end()) {
            rows.push_back({name, {}, excepted});
            found = rows.end() - 1;
        }
        found->ms.push_back(ms);
    };

    const std::vector<qint64> helpSizes{0, 10 * 1024, 100 * 1024, 1024 * 1024};
    for (int round = 0; round < rounds; ++round) {
        // Each round is a new program: every window opens for the first time.
        FakeServices fakes; // every question is answered Cancel
        Program program(fakes.services());
        // No press opens the customer form: it is the start, whose first
        // round loads the fonts; the start-up benchmark holds it to its goal.
        note("Customer Information Form (the start)",
             timeOpening("Customer Information Form", false, [&] { program.start(); }), true);
        note("Bid WorkSheet",
             timeOpening("Bid WorkSheet", false, [&] { program.showWorksheet(); }));
        note("BidSheet", timeOpening("BidSheet ", false, [&] { program.showBidSheet(); }));
        note("Calculator", timeOpening("Calculator", false, [&] { program.showCalculator(); }));
        note("About Calculator",
             timeOpening("About Calculator", true, [&] { program.showAboutCalculator(); }));
        note("Help Text File",
             timeOpening("Help Text File", true, [&] { program.showHelpFile(); }));
        note("Program information",
             timeOpening("About Tesk", true, [&] { program.showProgramInformation(); }));
        for (qint64 size : helpSizes) {
            writeHelp(fakes.folder.path(), size);
            note(QStringLiteral("Brief Bid Sheet Help, Workhelp.txt %1 KB").arg(size / 1024),
                 timeOpening("Brief Bid Sheet Help", true, [&] { program.showBidHelp(); }),
                 size >= 100 * 1024);
        }
    }

    const QByteArray customers = listingdata::customerFile();
    const QByteArray estimates = listingdata::savedEstimates();
    const QByteArray longEstimate = listingdata::longEstimate(EstimateTable::MaxRows);
    const QString findName =
        QStringLiteral("Find Customer, %1 records").arg(CustomerFile::MaxRecords);
    const QString openName = QStringLiteral("Open Saved Estimate, 10,000 estimates (%1 MB)")
                                 .arg(estimates.size() / 1000000);
    for (int round = 0; round < rounds; ++round) {
        // A program of its own, over full files.
        FakeServices fakes;
        const DataFiles files(fakes.folder.path());
        writeBytes(files.customerFile(), customers);
        writeBytes(files.savedBidFile(), estimates);
        Program program(fakes.services());
        // F3 comes once the form is on the screen and what follows its
        // first paint is done, as a user's first key can come no sooner.
        timeOpening("Customer Information Form", false, [&] { program.start(); });
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        frmBid &form = *program.customerForm();
        note(findName + QStringLiteral(", first F3"),
             timeOpening("Find Customer", true, [&] { form.mnuEditFind->trigger(); }));
        note(findName + QStringLiteral(", next F3"),
             timeOpening("Find Customer", true, [&] { form.mnuEditFind->trigger(); }));
        note(QStringLiteral("  baseline: the box over no records"),
             timeOpening("Find Customer", true,
                         [&] {
                             CustomerFinder none;
                             frmFindCustomer::chooseCustomer(none, &form);
                         }),
             true);
        note(QStringLiteral("  baseline: plain read of Customer.bid (%1 KB)")
                 .arg(customers.size() / 1024),
             plainRead(files.customerFile()), true);

        program.showBidSheet();
        frmBidSheet &sheet = *program.loadedBidSheet();
        QCoreApplication::processEvents();
        note(openName,
             timeOpening("Open Saved Estimate", true, [&] { sheet.mnuFileOpen->trigger(); }));
        note(QStringLiteral("  baseline: the box over no estimates"),
             timeOpening("Open Saved Estimate", true,
                         [&] {
                             const QList<SavedBlock> none;
                             frmOpenSavedEstimate(none, &sheet).exec();
                         }),
             true);
        note(QStringLiteral("  baseline: plain read of SaveTesk.txt (%1 MB)")
                 .arg(estimates.size() / 1000000),
             plainRead(files.savedBidFile()), true);

        writeBytes(files.savedBidFile(), longEstimate);
        note(QStringLiteral("Taking a %1-row estimate into the bid sheet")
                 .arg(EstimateTable::MaxRows),
             timeTakingEstimate(sheet));
    }

    bool met = true;
    std::printf("first opening, command to end of first paint, in the first program and the "
                "median of %d programs (%s)\n",
                rounds, qPrintable(QGuiApplication::platformName()));
    for (const Row &row : rows) {
        const double ms = median(row.ms);
        const bool failed = *std::min_element(row.ms.begin(), row.ms.end()) < 0;
        const bool within = !failed && std::max(ms, row.ms.front()) <= Goal;
        if (!row.excepted)
            met = met && within;
        std::printf("  %-62s first %8.2f ms   median %8.2f ms   %s\n", qPrintable(row.name),
                    row.ms.front(), ms,
                    failed         ? "NOT painted"
                    : row.excepted ? "(not held to the goal)"
                    : within       ? "within 16 ms"
                                   : "OVER 16 ms");
    }
    return met ? 0 : 1;
}
