// The printing module's entry points (printingmodule.h).

#include "platform/printing/printingmodule.h"

#include "platform/printing/systemprinterservice.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT PrinterService *teskMakePrinters(int version, const QString &dataFolder,
                                                          const Clock &clock)
{
    if (version != PrintingModuleVersion)
        return nullptr;
    return new SystemPrinterService(dataFolder, clock);
}

extern "C" Q_DECL_EXPORT void teskPreparePrinters()
{
    SystemPrinterService::prepareAhead();
}

// The types the program casts the resolved names to.
static_assert(std::is_same_v<decltype(&teskMakePrinters), MakePrinters>);
static_assert(std::is_same_v<decltype(&teskPreparePrinters), PreparePrinters>);
