/*
 * Paints one document on a QPrinter and reports success only when the painter and the printer's
 * own state both allow it. The printer is either made here from a name or lent by the caller, who
 * must then keep it alive as long as the device.
 */
#include "platform/printing/printerpagedevice.h"

#include "platform/printing/paper.h"

PrinterPageDevice::PrinterPageDevice(const QString &printerName, const QString &documentName,
                                     const QPageSize &paper)
    : m_owned(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_printer(*m_owned),
      m_name(printerName)
{
    m_printer.setPrinterName(printerName);
    m_printer.setDocName(documentName);
    m_printer.setPageLayout(documentLayout(paper));
}

PrinterPageDevice::PrinterPageDevice(QPrinter &printer)
    : m_printer(printer), m_name(printer.printerName())
{
}

PrinterPageDevice::~PrinterPageDevice()
{
    // A document that was never ended must not reach the printer half done.
    if (painting()) {
        // abort() comes first, because ending the painter on a live printer would complete the
        // document and let it go out.
        m_printer.abort();
        endPainting();
    }
}

PrintOutcome PrinterPageDevice::begin()
{
    if (beginPainting(m_printer) && m_printer.printerState() != QPrinter::Error)
        return {};
    return PrintOutcome::notPrinted(
        QStringLiteral("The printer \"%1\" could not start the document.").arg(m_name));
}

PrintOutcome PrinterPageDevice::end()
{
    const bool ended = endPainting();
    // The painter can end normally on an aborted printer, so the state is checked as well.
    if (ended && m_printer.printerState() != QPrinter::Error &&
        m_printer.printerState() != QPrinter::Aborted)
        return {};
    return PrintOutcome::notPrinted(
        QStringLiteral("The printer \"%1\" could not finish the document.").arg(m_name));
}
