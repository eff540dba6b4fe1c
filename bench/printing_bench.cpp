// Printing a 1,000-row estimate to PDF through the line model, against
// drawing the very same texts at the same places with the same fonts (the
// printed face) straight onto a QPdfWriter. Goal: at most 1.5 times the plain loop.

#include "bidsheet/printedestimate.h"
#include "platform/printing/forwardingpagedevice.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printface.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

EstimateDocument thousandRows()
{
    EstimateDocument document;
    document.companyName = "Hammer & Sons";
    document.companyAddress = "12 Mill Road";
    document.cityLine = "Dayton, OH, 45402";
    document.phoneNumber = "(937) 555-0142";
    const QStringList titles{"Drywall", "Paint", "Hardwood floor sanding", "Trim", "Roofing"};
    for (int i = 0; i < 1000; ++i)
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
    int m_page = 0;
};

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
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    QPainter painter(&writer);
    QHash<PrintFont, std::pair<QFont, double>> fonts;
    int page = 0;
    PrintFont current{-1, false, false};
    double ascent = 0;
    for (const Draw &draw : draws) {
        while (page < draw.page) {
            writer.newPage();
            ++page;
        }
        if (!(draw.font == current)) {
            auto found = fonts.find(draw.font);
            if (found == fonts.end()) {
                const QFont font = printedFont(draw.font);
                found = fonts.insert(draw.font, {font, QFontMetricsF(font, &writer).ascent()});
            }
            painter.setFont(found->first);
            ascent = found->second;
            current = draw.font;
        }
        painter.drawText(QPointF(draw.x, draw.y + ascent), draw.text);
    }
    painter.end();
    file.close();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const EstimateDocument document = thousandRows();
    QTemporaryDir folder;

    // The places the line model chose, drawn again by the plain loop.
    std::vector<Draw> draws;
    {
        PdfPageDevice pdf(folder.filePath("noted.pdf"), "Estimate", QPageSize(QPageSize::Letter));
        NotingDevice noting(pdf);
        QString error;
        if (!noting.begin(&error))
            qFatal("%s", qPrintable(error));
        LinePrinter printer(noting);
        printEstimate(printer, document);
        noting.end(&error);
        draws = std::move(noting.draws);
    }

    constexpr int Rounds = 7;
    std::vector<double> model, plain;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate the order so neither side always runs on a warm cache.
        if (round % 2) {
            plain.push_back(plainLoop(draws, folder.filePath("plain.pdf")));
            model.push_back(throughLineModel(document, folder.filePath("model.pdf")));
        } else {
            model.push_back(throughLineModel(document, folder.filePath("model.pdf")));
            plain.push_back(plainLoop(draws, folder.filePath("plain.pdf")));
        }
    }

    const double modelMs = median(model);
    const double plainMs = median(plain);
    const double ratio = modelMs / plainMs;
    std::printf("estimate of %lld rows, %zu texts, median of %d rounds\n",
                qlonglong(document.rows.size()), draws.size(), Rounds);
    std::printf("line model to PDF:      %8.2f ms\n", modelMs);
    std::printf("plain QPdfWriter loop:  %8.2f ms\n", plainMs);
    std::printf("ratio:                  %8.2f (goal at most 1.50: %s)\n", ratio,
                ratio <= 1.5 ? "met" : "NOT met");
    return ratio <= 1.5 ? 0 : 1;
}
