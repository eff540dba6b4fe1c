#include "platform/printing/systemprinterservice.h"

#include "base/datafiles.h"
#include "platform/clock.h"
#include "platform/files/systemfile.h"
#include "platform/printing/deviceprintjob.h"
#include "platform/printing/paper.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printerpagedevice.h"
#include "platform/printing/printerpaper.h"
#include "platform/printing/printpreview.h"
#ifdef TESK_HAVE_CUPS
#include "platform/printing/cupslibrary.h"
#include "platform/printing/cupspagedevice.h"
#endif

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

QString SystemPrinterService::systemDefaultPrinter()
{
    // A null printer info becomes an empty name, which the rest of the class reads as no printer.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QString() : printer.printerName();
}

QString SystemPrinterService::systemPrintServerSilence()
{
#ifdef TESK_HAVE_CUPS
    return cupsServerSilence();
#else
    return {};
#endif
}

SystemPrinterService::SystemPrinterService(const QString &dataFolder, const Clock &clock,
                                           DefaultPrinterLookup defaultPrinter,
                                           ServerCheck serverSilence)
    : m_dataFolder(dataFolder), m_clock(clock), m_defaultPrinter(std::move(defaultPrinter)),
      m_serverSilence(std::move(serverSilence))
{
}

QString SystemPrinterService::printoutsFolder() const
{
    return DataFiles(m_dataFolder).printoutsFolder();
}

PrinterService::Started SystemPrinterService::startDocument(const QString &documentKind)
{
    const QString printer = defaultPrinter();
    if (printer.isEmpty()) {
        const QString silence = m_serverSilence ? m_serverSilence() : QString();
        if (!silence.isEmpty())
            return {nullptr, PrintOutcome::notPrinted(silence)};
        return startPdf(documentKind);
    }
#ifdef TESK_HAVE_CUPS
    // Where the print system is CUPS, the server itself is asked how the job
    // went; elsewhere QPrinter is all there is.
    auto device = std::make_shared<CupsPageDevice>(printer, documentKind, printerPaper(printer));
#else
    auto device = std::make_shared<PrinterPageDevice>(printer, documentKind, printerPaper(printer));
#endif
    if (PrintOutcome begun = device->begin(); !begun)
        return {nullptr, std::move(begun)};
    return {std::make_unique<DevicePrintJob>(device), {}};
}

PrinterService::Started SystemPrinterService::startPdf(const QString &documentKind)
{
    const QString folder = printoutsFolder();
    if (const FileResult made = ensureOwnFolder(folder); !made)
        return {nullptr, PrintOutcome::notPrinted(made.reason())};
    // Two documents started within the same second must not overwrite each other.
    const QString stem =
        documentKind + u' ' + m_clock.now().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = folder + u'/' + stem + QStringLiteral(".pdf");
    // A name taken by anything, a link leading nowhere too, is passed over,
    // and the file is made only where nothing stands.
    for (int copy = 2; entryExists(path); ++copy)
        path = folder + u'/' + stem + QStringLiteral(" (%1).pdf").arg(copy);

    auto device = std::make_shared<PdfPageDevice>(path, documentKind, regionalPaper(),
                                                  PdfPageDevice::Placing::NewFileOnly);
    if (PrintOutcome begun = device->begin(); !begun)
        return {nullptr, std::move(begun)};
    return {std::make_unique<DevicePrintJob>(device, path), {}};
}

QString SystemPrinterService::defaultPrinter() const
{
    // An empty lookup function counts as no printer, as calling it would throw.
    return m_defaultPrinter ? m_defaultPrinter() : QString();
}

QPageSize SystemPrinterService::paper() const
{
    // With no printer the empty name leads to the regional paper, the same as startPdf() uses.
    return printerPaper(defaultPrinter());
}

// Finding the default printer loads the CUPS client library and all it
// brings, a tenth of the wait for a thousand-row estimate printed to PDF;
// while the user answers the document's questions it can be loaded.
void SystemPrinterService::prepare()
{
    prepareAhead();
}

void SystemPrinterService::prepareAhead()
{
#ifdef TESK_HAVE_CUPS
    loadCupsLibraryAhead();
#endif
}

PrintOutcome SystemPrinterService::preview(const QString &documentKind, const Document &document)
{
    showPrintPreview(documentKind, document, printoutsFolder(), paper());
    return {};
}
