// Printing an estimate of 32,767 rows (or as many as the first argument says)
// through the line model, against drawing the very same texts at the same
// places with the same fonts (the printed face) straight onto the same
// surface: a PDF file, and the print preview's pages as the preview fills
// them. Goal: each at most 3 times its plain loop.
// Then what a user waits for with an estimate of 1,000 rows on the bid sheet,
// on the program's own path (its printer service on a system without a
// printer, its boxes and preview) against plain Qt doing the same work: from
// OK on the last of the heading's prompts to the end of the last paint of
// the filled preview (Print Bid Estimate) or of the closing box (Print
// Estimate, a PDF into Printouts), in fresh programs and in a warm one.
// Goals: the preview at most 1.3 times its plain loop, the PDF at most 1.2.
//   bench_printing [ROWS]
// Under Xvfb, as a user sees it: BENCH=build/bench/bench_printing
// bench/windows_bench.sh 1000

#include "base/datafiles.h"
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/printedestimate.h"
#include "doubles/fakeservices.h"
#include "median.h"
#include "platform/clock.h"
#include "platform/printing/forwardingpagedevice.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/paper.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printdocument.h"
#include "platform/printing/printerpagedevice.h"
#include "platform/printing/printface.h"
#include "platform/printing/moduleprinterservice.h"
#include "platform/printing/systemprinterservice.h"
#include "platform/programstyle.h"
#include "platform/qtdialogs.h"
#include "platform/workprogress.h"
#include "shell/program.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Builds the same estimate for a given row count on each run, so figures can be compared. Row 41,
// for example, gets code 1001, "Paint", "$41.25", quantity 8 and "$123.50". The amounts are filler
// for layout: the row totals are not price times quantity, and the bid total is a fixed figure
// rather than their sum.
EstimateDocument estimateOf(int rowCount)
{
    EstimateDocument document;
    document.companyName = "Hammer & Sons";
    document.companyAddress = "12 Mill Road";
    document.cityLine = "Dayton, OH, 45402";
    document.phoneNumber = "(937) 555-0142";
    const QStringList titles{"Drywall", "Paint", "Hardwood floor sanding", "Trim", "Roofing"};
    for (int i = 0; i < rowCount; ++i)
        document.rows.append({QString::number(1000 + i % 40), titles[i % titles.size()], "Per Foot",
                              QString("$%1.25").arg(i % 90), QString::number(i % 17 + 1),
                              QString("$%1.50").arg(i * 3)});
    document.lblCompany = "Brick Works";
    document.lblFirst = "Ann";
    document.lblLast = "Lee";
    document.customerId = "7";
    document.curBidTotal = Currency::fromWhole(123456);
    document.printDate = QDate(2026, 12, 22);
    return document;
}

// One text as the line model placed it. The page counts from 0, and y is the top of the text, not
// its baseline; drawPlainly adds the ascent.
struct Draw {
    int page;
    double x, y;
    QString text;
    PrintFont font;
};

// Passes everything on to the PDF and notes what was drawn where.
class NotingDevice final : public ForwardingPageDevice {
public:
    using ForwardingPageDevice::ForwardingPageDevice;
    std::vector<Draw> draws;

    // Notes the text under the current page before passing it on, so the order of draws is the
    // order of printing. drawPlainly relies on that order, as it can only move forward through the
    // pages.
    void drawText(double x, double y, const QString &text, const PrintFont &font) override
    {
        draws.push_back({m_page, x, y, text, font});
        ForwardingPageDevice::drawText(x, y, text, font);
    }
    void newPage() override
    {
        ++m_page;
        ForwardingPageDevice::newPage();
    }

private:
    // The first page needs no newPage call, so this equals the number of calls so far.
    int m_page = 0;
};

double throughLineModel(const EstimateDocument &document, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    PdfPageDevice device(path, "Estimate", QPageSize(QPageSize::Letter));
    if (const PrintOutcome begun = device.begin(); !begun)
        qFatal("%s", qPrintable(begun.reason()));
    LinePrinter printer(device);
    printEstimate(printer, document);
    if (const PrintOutcome ended = device.end(); !ended)
        qFatal("%s", qPrintable(ended.reason()));
    return timer.nsecsElapsed() / 1e6;
}

// Draws the noted texts with a painter on the device, starting a page where
// the line model did.
template <typename Device> void drawPlainly(const std::vector<Draw> &draws, Device &writer)
{
    QPainter painter(&writer);
    // Font and ascent are worked out once for each distinct PrintFont. Building them for every
    // text would slow the plain loop and make the line model's ratio look better than it is.
    QHash<PrintFont, std::pair<QFont, double>> fonts;
    int page = 0;
    // The -1 is there to make the first comparison fail, so a font and its ascent are set before
    // anything is drawn.
    PrintFont current{-1, false, false};
    double ascent = 0;
    for (const Draw &draw : draws) {
        // A loop rather than a single test, so pages without text are kept: going from page 0 to a
        // text on page 2 starts two pages.
        while (page < draw.page) {
            writer.newPage();
            ++page;
        }
        if (!(draw.font == current)) {
            auto found = fonts.find(draw.font);
            if (found == fonts.end()) {
                const QFont font = printedFont(draw.font);
                // Measured against the target device, so the ascent is in the same units as the
                // noted places.
                found = fonts.insert(draw.font, {font, QFontMetricsF(font, &writer).ascent()});
            }
            painter.setFont(found->first);
            ascent = found->second;
            current = draw.font;
        }
        // QPainter places text by its baseline. With a top of 100 and an ascent of 12, the
        // baseline goes to 112.
        painter.drawText(QPointF(draw.x, draw.y + ascent), draw.text);
    }
    // Ending the painter writes the rest of the PDF, which must happen before plainLoop closes the
    // file and reads the clock.
    painter.end();
}

double plainLoop(const std::vector<Draw> &draws, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QPdfWriter writer(&file);
    writer.setTitle("Estimate");
    writer.setCreator("Tesk");
    // Set before the painter starts, because the margins fix where its origin lies on the page and
    // so where each noted text lands.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    drawPlainly(draws, writer);
    file.close();
    return timer.nsecsElapsed() / 1e6;
}

// The preview filling its pages, as the program's preview does, from the
// document drawn by draw onto the preview's printer.
double previewFilled(const std::function<void(QPrinter &)> &draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(documentLayout(QPageSize(QPageSize::Letter)));
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&draw](QPrinter *target) { draw(*target); });
    QElapsedTimer timer;
    timer.start();
    preview.updatePreview();
    const double ms = timer.nsecsElapsed() / 1e6;
    // Without a page the time would measure nothing, so the run is aborted.
    if (preview.pageCount() < 1)
        qFatal("the preview has no pages");
    return ms;
}

double previewThroughLineModel(const EstimateDocument &document)
{
    return previewFilled([&document](QPrinter &printer) {
        PrinterPageDevice device(printer);
        if (const PrintOutcome begun = device.begin(); !begun)
            qFatal("%s", qPrintable(begun.reason()));
        {
            LinePrinter lines(device);
            printEstimate(lines, document);
        }
        device.end();
    });
}

// Replays the texts noted from the PDF run, so both plain loops draw the same list.
double previewPlainLoop(const std::vector<Draw> &draws)
{
    return previewFilled([&draws](QPrinter &printer) { drawPlainly(draws, printer); });
}

// Notes when the first and the last paint of the window of that class and
// title have ended (the last: followed by no other for a quarter of a
// second), and closes it then, so that its modal loop returns. (The
// progress box has the closing box's title; were it shown, it must not be
// closed.)
class Painted final : public QObject {
public:
    Painted(const char *className, const QString &title) : m_class(className), m_title(title)
    {
        qApp->installEventFilter(this);
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(250);
        QObject::connect(&m_quiet, &QTimer::timeout, this, [this] {
            if (m_window)
                m_window->close();
        });
        m_timer.start();
    }
    ~Painted() override { qApp->removeEventFilter(this); }
    void restart() { m_timer.start(); }

    // Milliseconds from the making of this object (or the restart) to the
    // end of the first and of the last paint; negative when the window never
    // painted.
    struct Figures {
        double first = -1;
        double last = -1;
    };
    Figures figures() const { return m_figures; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window()->windowTitle() != m_title ||
            !widget->window()->inherits(m_class))
            return false;
        m_window = widget->window();
        // Runs once every widget of this paint has been drawn.
        QTimer::singleShot(0, this, [this] {
            m_figures.last = m_timer.nsecsElapsed() / 1e6;
            if (m_figures.first < 0)
                m_figures.first = m_figures.last;
            m_quiet.start();
        });
        return false;
    }

private:
    const char *m_class;
    QString m_title;
    QPointer<QWidget> m_window;
    Figures m_figures;
    QTimer m_quiet;
    QElapsedTimer m_timer;
};
using Figures = Painted::Figures;

Figures checked(const Painted &painted, const char *what)
{
    if (painted.figures().first < 0)
        qFatal("%s never painted", what);
    // The closed window goes once its events are through.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return painted.figures();
}

std::vector<Draw> notedDraws(const EstimateDocument &document, const QPageSize &paper,
                             const QString &path)
{
    PdfPageDevice pdf(path, "Estimate", paper);
    NotingDevice noting(pdf);
    if (const PrintOutcome begun = noting.begin(); !begun)
        qFatal("%s", qPrintable(begun.reason()));
    LinePrinter printer(noting);
    printEstimate(printer, document);
    noting.end();
    return std::move(noting.draws);
}

const QString Closing =
    QStringLiteral("There is no printer on this system, so the document was saved as\n%1");

// The program's real boxes once live (the start-up's notices about a missing
// customer file are answered at once before), but for the heading's
// prompts, which are answered as a user would; the clock starts as the last
// one is answered.
class AnsweringDialogs final : public Dialogs {
public:
    explicit AnsweringDialogs(const QStringList &answers) : m_answers(answers) {}
    std::function<void()> onLastAnswer;
    bool live = false;

    void showMessage(const QString &text, const QString &title) override
    {
        if (live)
            m_real.showMessage(text, title);
    }
    void showWarning(const QString &text, const QString &title) override
    {
        if (live)
            m_real.showWarning(text, title);
    }
    bool askOkCancel(const QString &text, const QString &title) override
    {
        return live && m_real.askOkCancel(text, title);
    }
    bool askYesNo(const QString &text, const QString &title) override
    {
        return live && m_real.askYesNo(text, title);
    }
    bool askYesNoDefaultYes(const QString &text, const QString &title) override
    {
        return live && m_real.askYesNoDefaultYes(text, title);
    }
    // A prompt is up for a while before it is answered: the event loop runs
    // meanwhile, as in the prompt's own (a tenth of a second, less than
    // anyone takes to read and type an answer).
    QString askText(const QString &, const QString &, const QString &) override
    {
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QString answer = m_answers.value(m_asked++ % m_answers.size());
        if (m_asked % m_answers.size() == 0 && onLastAnswer)
            onLastAnswer();
        return answer;
    }
    std::optional<QFont> chooseFont(const QFont &preset) override
    {
        return m_real.chooseFont(preset);
    }
    std::optional<QColor> chooseColor(const QColor &preset) override
    {
        return m_real.chooseColor(preset);
    }
    QString chooseSaveFile(const QString &title, const QString &suggested,
                           const QString &filter) override
    {
        return m_real.chooseSaveFile(title, suggested, filter);
    }
    QString chooseOpenFile(const QString &title, const QString &folder,
                           const QString &filter) override
    {
        return m_real.chooseOpenFile(title, folder, filter);
    }
    std::unique_ptr<WorkProgress> showProgress(const QString &label, const QString &title) override
    {
        return m_real.showProgress(label, title);
    }

private:
    QtDialogs m_real;
    QStringList m_answers;
    int m_asked = 0;
};

// The program on its real printer service (the printing module loaded while
// the prompts are up, the system's default printer looked up, none found, so
// a print goes to Printouts as a PDF), with the bid sheet of 1,000 rows on
// screen.
struct ProgramWithSheet {
    FakeServices fakes;
    AnsweringDialogs dialogs{
        {"Hammer & Sons", "12 Mill Road", "Dayton, OH, 45402", "(937) 555-0142"}};
    ModulePrinterService printers{fakes.folder.path(), fakes.clock,
                                  {QStringLiteral(TESK_PRINTING_MODULE)}};
    std::unique_ptr<Program> program;

    ProgramWithSheet()
    {
        Services services = fakes.services();
        services.dialogs = &dialogs;
        services.printers = &printers;
        program = std::make_unique<Program>(services);
        program->start();
        dialogs.live = true;
        for (const EstimateRow &row : estimateOf(1000).rows)
            program->bidSheet().appendRow(row);
        program->showBidSheet();
        program->bidSheet().activateWindow();
        QCoreApplication::processEvents();
    }

    // The estimate the bid sheet prints, as it fills it.
    EstimateDocument document()
    {
        EstimateDocument document = estimateOf(0);
        frmBidSheet &sheet = program->bidSheet();
        document.rows = sheet.rows();
        document.lblCompany = sheet.lblCompany->text();
        document.lblFirst = sheet.lblFirst->text();
        document.lblLast = sheet.lblLast->text();
        document.customerId = program->handedOffCustomer().id;
        document.curBidTotal = sheet.curBidTotal;
        document.printDate = fakes.clock.today();
        document.regional = fakes.services().regional;
        return document;
    }
    QString printouts() const { return DataFiles(fakes.folder.path()).printoutsFolder(); }
};

// Print Estimate on the bid sheet, from OK on the last prompt to the end of
// the first paint of the closing box.
Figures programPrint(ProgramWithSheet &program)
{
    Painted paint("QMessageBox", QStringLiteral("File Printing"));
    program.dialogs.onLastAnswer = [&paint] { paint.restart(); };
    program.program->bidSheet().cmdPrintSheet_Click();
    program.dialogs.onLastAnswer = {};
    QDir(program.printouts()).removeRecursively();
    return checked(paint, "the closing box");
}

// The same texts drawn with a painter on a PDF writer into a file that is on
// the disk whole before the same closing box says so (QSaveFile's commit, as
// the program's); with sync false the file is only written and closed.
Figures plainPrint(const std::vector<Draw> &draws, const QPageSize &paper, const QString &path,
                   bool sync)
{
    QtDialogs dialogs;
    Painted paint("QMessageBox", QStringLiteral("File Printing"));
    QSaveFile saved(path);
    QFile plain(path);
    QFileDevice &file = sync ? static_cast<QFileDevice &>(saved) : plain;
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    {
        QPdfWriter writer(&file);
        writer.setTitle("Estimate");
        writer.setCreator("Tesk");
        writer.setPageLayout(documentLayout(paper));
        drawPlainly(draws, writer);
    }
    if (sync ? !saved.commit() : (plain.close(), plain.error() != QFile::NoError))
        qFatal("cannot write %s", qPrintable(path));
    dialogs.showMessage(Closing.arg(QDir::toNativeSeparators(path)), "File Printing");
    return checked(paint, "the plain closing box");
}

// Print Bid Estimate in the bid sheet's menu, from OK on the last prompt to
// the end of the first paint of the filled preview.
Figures programPreview(ProgramWithSheet &program)
{
    Painted paint("QPrintPreviewDialog", QStringLiteral("Estimate"));
    program.dialogs.onLastAnswer = [&paint] { paint.restart(); };
    program.program->bidSheet().mnuFilePrint_Click();
    program.dialogs.onLastAnswer = {};
    return checked(paint, "the preview");
}

// A plain preview dialog drawing the same texts on the same paper.
Figures plainPreview(const std::vector<Draw> &draws, const QPageSize &paper)
{
    Painted paint("QPrintPreviewDialog", QStringLiteral("Estimate"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Estimate");
    printer.setPageLayout(documentLayout(paper));
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle("Estimate");
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&draws](QPrinter *target) { drawPlainly(draws, *target); });
    dialog.exec();
    return checked(paint, "the plain preview");
}

// The draws and the paper, for a fresh program to draw plainly.
void writeDraws(const QString &path, const std::vector<Draw> &draws, const QPageSize &paper)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QDataStream out(&file);
    out << paper.id() << qint64(draws.size());
    for (const Draw &draw : draws)
        out << draw.page << draw.x << draw.y << draw.text << draw.font.pointSize << draw.font.bold
            << draw.font.italic;
}

std::vector<Draw> readDraws(const QString &path, QPageSize *paper)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QDataStream in(&file);
    QPageSize::PageSizeId id;
    qint64 count = 0;
    in >> id >> count;
    *paper = QPageSize(id);
    std::vector<Draw> draws(count);
    for (Draw &draw : draws)
        in >> draw.page >> draw.x >> draw.y >> draw.text >> draw.font.pointSize >> draw.font.bold >>
            draw.font.italic;
    return draws;
}

// One figure in this fresh program, which has drawn nothing yet.
Figures freshFigure(const QString &kind, const QString &drawsPath)
{
    ProgramWithSheet program;
    QPageSize paper;
    std::vector<Draw> draws;
    if (kind.startsWith(u"plain"))
        draws = readDraws(drawsPath, &paper);
    if (kind == u"program-preview")
        return programPreview(program);
    if (kind == u"plain-preview")
        return plainPreview(draws, paper);
    if (kind == u"program-pdf")
        return programPrint(program);
    if (kind == u"plain-pdf")
        return plainPrint(draws, paper, program.fakes.folder.filePath("plain.pdf"), true);
    qFatal("unknown figure %s", qPrintable(kind));
}

// The figures of a fresh program, started as this one was.
Figures fresh(const QString &kind, const QString &drawsPath)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--fresh"), kind, drawsPath});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("the fresh program for %s failed", qPrintable(kind));
    const QList<QByteArray> words = child.readAllStandardOutput().simplified().split(' ');
    bool first = false, last = false;
    const Figures figures{words.value(0).toDouble(&first), words.value(1).toDouble(&last)};
    if (!first || !last)
        qFatal("the fresh program for %s gave no figures", qPrintable(kind));
    return figures;
}

// The figures of several rounds, each one's median.
struct Series {
    std::vector<double> first, last;
    void add(const Figures &figures)
    {
        first.push_back(figures.first);
        last.push_back(figures.last);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramLook();
    if (argc == 4 && qstrcmp(argv[1], "--fresh") == 0) {
        const Figures figures =
            freshFigure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        std::printf("%.3f %.3f\n", figures.first, figures.last);
        return 0;
    }

    const int rowCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 32767;
    const EstimateDocument document = estimateOf(rowCount);
    QTemporaryDir folder;

    // The places the line model chose, drawn again by the plain loop.
    std::vector<Draw> draws;
    {
        PdfPageDevice pdf(folder.filePath("noted.pdf"), "Estimate", QPageSize(QPageSize::Letter));
        NotingDevice noting(pdf);
        if (const PrintOutcome begun = noting.begin(); !begun)
            qFatal("%s", qPrintable(begun.reason()));
        LinePrinter printer(noting);
        printEstimate(printer, document);
        noting.end();
        draws = std::move(noting.draws);
    }

    constexpr int Rounds = 5;
    std::vector<double> model, plain, previewModel, previewPlain;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate the order so neither side always runs on a warm cache.
        if (round % 2) {
            plain.push_back(plainLoop(draws, folder.filePath("plain.pdf")));
            model.push_back(throughLineModel(document, folder.filePath("model.pdf")));
            previewPlain.push_back(previewPlainLoop(draws));
            previewModel.push_back(previewThroughLineModel(document));
        } else {
            model.push_back(throughLineModel(document, folder.filePath("model.pdf")));
            plain.push_back(plainLoop(draws, folder.filePath("plain.pdf")));
            previewModel.push_back(previewThroughLineModel(document));
            previewPlain.push_back(previewPlainLoop(draws));
        }
    }

    constexpr double Goal = 3.0;
    std::printf("estimate of %lld rows, %zu texts, median of %d rounds\n",
                qlonglong(document.rows.size()), draws.size(), Rounds);
    bool met = true;
    const auto report = [&met](const char *what, double modelMs, double plainMs) {
        const double ratio = modelMs / plainMs;
        met = met && ratio <= Goal;
        std::printf("%-8s line model %8.2f ms   plain loop %8.2f ms   ratio %5.2f (goal at most "
                    "%.2f: %s)\n",
                    what, modelMs, plainMs, ratio, Goal, ratio <= Goal ? "met" : "NOT met");
    };
    report("PDF", median(model), median(plain));
    report("preview", median(previewModel), median(previewPlain));

    // What a user waits for, on the program's own printer service: the
    // system's default printer looked up, none found, so the PDF goes to the
    // data folder's Printouts.
    if (!SystemPrinterService::systemDefaultPrinter().isEmpty()) {
        std::printf("the program's path is not timed: this system has a printer, which it "
                    "would print on\n");
        return met ? 0 : 1;
    }
    ProgramWithSheet program;
    // The paper the module's service prints on, asked of the same service built here.
    const QPageSize paper = SystemPrinterService(program.fakes.folder.path(), program.fakes.clock).paper();
    const std::vector<Draw> thousandDraws =
        notedDraws(program.document(), paper, folder.filePath("noted1000.pdf"));
    const QString drawsPath = folder.filePath("draws1000");
    writeDraws(drawsPath, thousandDraws, paper);

    // A fresh program's figures move more from run to run: more rounds.
    constexpr int FreshRounds = 9;
    Series freshProgramPdf, freshPlainPdf, freshProgramShown, freshPlainShown;
    for (int round = 0; round < FreshRounds; ++round) {
        // Alternate the order so neither side always runs on a warm disk cache.
        if (round % 2) {
            freshPlainPdf.add(fresh("plain-pdf", drawsPath));
            freshProgramPdf.add(fresh("program-pdf", drawsPath));
            freshPlainShown.add(fresh("plain-preview", drawsPath));
            freshProgramShown.add(fresh("program-preview", drawsPath));
        } else {
            freshProgramPdf.add(fresh("program-pdf", drawsPath));
            freshPlainPdf.add(fresh("plain-pdf", drawsPath));
            freshProgramShown.add(fresh("program-preview", drawsPath));
            freshPlainShown.add(fresh("plain-preview", drawsPath));
        }
    }

    Series programPdf, plainPdf, unsyncedPdf, programShown, plainShown;
    // A first round unmeasured: the first showing of the preview and the
    // boxes loads what every later one finds loaded.
    for (int round = 0; round <= Rounds; ++round) {
        const bool plainFirst = round % 2;
        Figures printed, plainPrinted, shown, plainlyShown;
        if (plainFirst) {
            plainPrinted = plainPrint(thousandDraws, paper, folder.filePath("plain1000.pdf"), true);
            printed = programPrint(program);
            plainlyShown = plainPreview(thousandDraws, paper);
            shown = programPreview(program);
        } else {
            printed = programPrint(program);
            plainPrinted = plainPrint(thousandDraws, paper, folder.filePath("plain1000.pdf"), true);
            shown = programPreview(program);
            plainlyShown = plainPreview(thousandDraws, paper);
        }
        const Figures unsynced =
            plainPrint(thousandDraws, paper, folder.filePath("unsynced1000.pdf"), false);
        if (round == 0)
            continue;
        programPdf.add(printed);
        plainPdf.add(plainPrinted);
        unsyncedPdf.add(unsynced);
        programShown.add(shown);
        plainShown.add(plainlyShown);
    }
    std::printf("what a user waits for, estimate of 1000 rows (%zu texts) on the bid sheet, "
                "OK on the last prompt to the end of the first and of the last paint (%s)\n",
                thousandDraws.size(), qPrintable(QGuiApplication::platformName()));
    std::printf("  the plain preview: a QPrintPreviewDialog on the same paper drawing the same "
                "texts with a painter\n");
    std::printf("  the plain print: the same texts drawn on a QPdfWriter into a QSaveFile, "
                "committed (synced to the disk), then the same closing box\n");
    const auto reportPath = [&met](const char *what, const Series &program, const Series &plain,
                                   double goal) {
        const double ratio = median(program.last) / median(plain.last);
        met = met && ratio <= goal;
        std::printf("  %-8s program %7.2f ms (first paint %7.2f)   plain %7.2f ms (first paint "
                    "%7.2f)   ratio %5.2f (goal at most %.2f: %s)\n",
                    what, median(program.last), median(program.first), median(plain.last),
                    median(plain.first), ratio, goal, ratio <= goal ? "met" : "NOT met");
    };
    std::printf(" the first print or preview of a fresh program, median of %d programs:\n",
                FreshRounds);
    reportPath("preview", freshProgramShown, freshPlainShown, 1.3);
    reportPath("PDF", freshProgramPdf, freshPlainPdf, 1.2);
    std::printf(" a later one in the same program, median of %d rounds:\n", Rounds);
    reportPath("preview", programShown, plainShown, 1.3);
    reportPath("PDF", programPdf, plainPdf, 1.2);
    std::printf("  (the plain print without the disk sync: %.2f ms)\n", median(unsyncedPdf.last));
    return met ? 0 : 1;
}
