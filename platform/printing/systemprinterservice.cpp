#include "platform/printing/systemprinterservice.h"

#include "platform/clock.h"
#include "platform/printing/deviceprintjob.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printerpagedevice.h"
#include "platform/printing/printpreview.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

QString SystemPrinterService::systemDefaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QString() : printer.printerName();
}

SystemPrinterService::SystemPrinterService(const QString &dataFolder, const Clock &clock,
                                           DefaultPrinterLookup defaultPrinter)
    : m_dataFolder(dataFolder), m_clock(clock), m_defaultPrinter(std::move(defaultPrinter))
{
}

QString SystemPrinterService::printoutsFolder() const
{
    return m_dataFolder + QStringLiteral("/Printouts");
}

std::unique_ptr<PrintJob> SystemPrinterService::startDocument(const QString &documentKind,
                                                              QString *error)
{
    const QString printer = m_defaultPrinter ? m_defaultPrinter() : QString();
    if (printer.isEmpty())
        return startPdf(documentKind, error);
    auto device = std::make_shared<PrinterPageDevice>(printer, documentKind);
    if (!device->begin(error))
        return nullptr;
    return std::make_unique<DevicePrintJob>(device);
}

std::unique_ptr<PrintJob> SystemPrinterService::startPdf(const QString &documentKind,
                                                         QString *error)
{
    const QString folder = printoutsFolder();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The folder %1 could not be created.")
                         .arg(QDir::toNativeSeparators(folder));
        return nullptr;
    }
    // Two documents started within the same second must not overwrite each other.
    const QString stem =
        documentKind + u' ' + m_clock.now().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = folder + u'/' + stem + QStringLiteral(".pdf");
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = folder + u'/' + stem + QStringLiteral(" (%1).pdf").arg(copy);

    auto device = std::make_shared<PdfPageDevice>(path, documentKind);
    if (!device->begin(error))
        return nullptr;
    return std::make_unique<DevicePrintJob>(device, path);
}

void SystemPrinterService::preview(const QString &documentKind, const Document &document)
{
    showPrintPreview(documentKind, document, printoutsFolder());
}
