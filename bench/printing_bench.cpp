// Printing an estimate of 32,767 rows (or as many as the first argument says)
// through the line model, against drawing the very same texts at the same
// places with the same fonts (the printed face) straight onto the same
// surface: a PDF file, and the print preview's pages as the preview fills
// them. Goal: each at most 3 times its plain loop.
//   bench_printing [ROWS]

#include "bidsheet/printedestimate.h"
#include "median.h"
#include "platform/printing/forwardingpagedevice.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/paper.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printerpagedevice.h"
#include "platform/printing/printface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// The clock covers creating the device, the layout by printEstimate and the end of the PDF, to
// match plainLoop, which also times opening and closing its file. A failure aborts the run instead
// of giving a figure for a broken document.
double throughLineModel(const EstimateDocument &document, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    PdfPageDevice device(path, "Estimate", QPageSize(QPageSize::Letter));
    QString error;
    if (!device.begin(&error))
        qFatal("%s", qPrintable(error));
    LinePrinter printer(device);
    printEstimate(printer, document);
    if (!device.end(&error))
        qFatal("%s", qPrintable(error));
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

// Runs the line model on the printer the preview hands over, with the device's begin and end
// inside the timed call.
double previewThroughLineModel(const EstimateDocument &document)
{
    return previewFilled([&document](QPrinter &printer) {
        PrinterPageDevice device(printer);
        QString error;
        if (!device.begin(&error))
            qFatal("%s", qPrintable(error));
        {
            LinePrinter lines(device);
            printEstimate(lines, document);
        }
        device.end(&error);
    });
}

// Replays the texts noted from the PDF run, so both plain loops draw the same list.
double previewPlainLoop(const std::vector<Draw> &draws)
{
    return previewFilled([&draws](QPrinter &printer) { drawPlainly(draws, printer); });
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // atoi gives 0 for text that is not a number, so "abc", 0 and negative counts all become one
    // row.
    const int rowCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 32767;
    const EstimateDocument document = estimateOf(rowCount);
    QTemporaryDir folder;

    // The places the line model chose, drawn again by the plain loop.
    std::vector<Draw> draws;
    {
        PdfPageDevice pdf(folder.filePath("noted.pdf"), "Estimate", QPageSize(QPageSize::Letter));
        // An untimed run: the noting device forwards to a real PDF device, so the line model lays
        // out as it does when timed. The list is then moved out before the device goes away.
        NotingDevice noting(pdf);
        QString error;
        if (!noting.begin(&error))
            qFatal("%s", qPrintable(error));
        LinePrinter printer(noting);
        printEstimate(printer, document);
        noting.end(&error);
        draws = std::move(noting.draws);
    }

    // An odd count, so the median is a true middle value: the third of five once sorted.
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
    // Clears the shared flag on a miss and never sets it again, so a good preview cannot hide a
    // slow PDF. A model time of 30 ms against 12 ms gives a ratio of 2.50, which meets the goal.
    const auto report = [&met](const char *what, double modelMs, double plainMs) {
        const double ratio = modelMs / plainMs;
        met = met && ratio <= Goal;
        std::printf("%-8s line model %8.2f ms   plain loop %8.2f ms   ratio %5.2f (goal at most "
                    "%.2f: %s)\n",
                    what, modelMs, plainMs, ratio, Goal, ratio <= Goal ? "met" : "NOT met");
    };
    report("PDF", median(model), median(plain));
    report("preview", median(previewModel), median(previewPlain));
    return met ? 0 : 1;
}
