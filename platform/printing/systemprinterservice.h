#pragma once

#include "platform/printing/printerservice.h"

#include <QPageSize>
#include <functional>

class Clock;

// Prints on the system's default printer, on its default paper. A system
// without one gets each document as a PDF in <data folder>/Printouts, on the
// regional paper, named for the document and the moment it was started
// ("Estimate 2026-12-22 14.30.05.pdf"). The preview uses the same paper.
class SystemPrinterService final : public PrinterService {
public:
    // Returns the default printer's name, empty when the system has none.
    using DefaultPrinterLookup = std::function<QString()>;
    static QString systemDefaultPrinter();
    // Why no printer is found though one is set up (the print server does
    // not run); empty when there is truly none. Then the document is not
    // printed, rather than saved as a PDF.
    using ServerCheck = std::function<QString()>;
    static QString systemPrintServerSilence();

    SystemPrinterService(const QString &dataFolder, const Clock &clock,
                         DefaultPrinterLookup defaultPrinter = systemDefaultPrinter,
                         ServerCheck serverSilence = systemPrintServerSilence);

    Started startDocument(const QString &documentKind) override;
    PrintOutcome preview(const QString &documentKind, const Document &document) override;
    void prepare() override;
    // What prepare() starts, from any thread.
    static void prepareAhead();

    QString printoutsFolder() const;
    // The paper every document of this service is laid out on.
    QPageSize paper() const;

private:
    QString defaultPrinter() const;
    Started startPdf(const QString &documentKind);

    QString m_dataFolder;
    const Clock &m_clock;
    DefaultPrinterLookup m_defaultPrinter;
    ServerCheck m_serverSilence;
};
