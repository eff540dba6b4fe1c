#pragma once

#include "platform/printing/printerservice.h"

#include <QStringList>
#include <memory>

class Clock;

// The system's printers as the printing module gives them (printingmodule.h).
// The module, and the system's printing code with it, is loaded at the first
// print or preview, or ahead of it on the thread pool from prepare(). A
// module that is missing or does not fit makes every document fail with a
// reason that says so.
class ModulePrinterService final : public PrinterService {
public:
    // modulePaths: where the module may be, tried in order; empty for the
    // places it is installed in (installedModulePaths).
    ModulePrinterService(const QString &dataFolder, const Clock &clock,
                         QStringList modulePaths = {});
    ~ModulePrinterService() override;

    Started startDocument(const QString &documentKind) override;
    PrintOutcome preview(const QString &documentKind, const Document &document) override;
    void prepare() override;

    // Beside the program (the build folder, Windows), then, elsewhere, in
    // the library folder the program is installed with.
    static QStringList installedModulePaths();

private:
    struct Module;
    // Null with the reason when the module cannot give the printers.
    PrinterService *printers(QString *failure);
    void findModule();

    std::shared_ptr<Module> m_module; // shared with a load running ahead
    std::unique_ptr<PrinterService> m_printers;
    QString m_dataFolder;
    const Clock &m_clock;
    bool m_loadingAhead = false;
};
