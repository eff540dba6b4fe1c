#pragma once

#include "platform/printing/printerservice.h"
#include "platform/printing/printoutcome.h"

#include <functional>
#include <memory>

class WorkProgress;

// The words a print-out's outcome is told in.
struct PrintMessages {
    QString sentText;  // the document went to a printer
    QString sentTitle; // title of every box of this print
};

// One print-out as its command hands it to the printers: what it is, its
// lines, and the words its outcome is told in.
struct Printout {
    QString documentKind; // "Estimate", "Customer"
    PrinterService::Document document;
    PrintMessages messages;
};

// Opens the progress box that follows a print once its document has started.
using OpenProgress = std::function<std::unique_ptr<WorkProgress>()>;

// Prints one document: laid out and then ended while the progress box says
// how far it is, the job dropped unfinished (so nothing goes out) when the
// user cancels there. No printers is a failure of its own.
PrintOutcome printDocument(PrinterService *printers, const QString &documentKind,
                           const PrinterService::Document &document,
                           const OpenProgress &openProgress);

// The reason given when there is no printer service at all.
QString noPrinterReason();
