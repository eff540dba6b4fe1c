#pragma once

#include <QString>

class Clock;
class PrinterService;

// What the printing module (tesk-printing, built from the printing devices)
// offers the program: it is loaded at the first print, so that a start-up
// that prints nothing never loads the system's printing code.

// Raised whenever the functions below or the interfaces they pass change, so
// that a module of another build is refused, not called.
constexpr int PrintingModuleVersion = 1;

// The names the functions are exported under.
constexpr const char *MakePrintersName = "teskMakePrinters";
constexpr const char *PreparePrintersName = "teskPreparePrinters";

// The system's printers (SystemPrinterService) for the data folder given,
// owned by the caller; null when version is not the module's own.
using MakePrinters = PrinterService *(*)(int version, const QString &dataFolder,
                                         const Clock &clock);
// Loads ahead what the first document needs (PrinterService::prepare), from
// any thread.
using PreparePrinters = void (*)();
