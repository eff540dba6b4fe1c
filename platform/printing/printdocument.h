#pragma once

#include "platform/printing/printerservice.h"

class Dialogs;

// What the user is told after a document was handed to the printer.
struct PrintMessages {
    QString sentText;  // the document went to a printer
    QString sentTitle; // title of every box of this print
};

// Prints one document and tells the user how it went: the sent message when
// a printer took it, where it was written when it became a PDF, the
// printer's notice when it has the document but has not printed it yet, the
// reason when it could not be started or ended or the user cancelled it in
// its progress box (then nothing went out). True when it went out.
bool printDocument(PrinterService *printers, Dialogs &dialogs, const QString &documentKind,
                   const PrinterService::Document &document, const PrintMessages &messages);

// Opens the document in the printers' preview; without printers, says so.
void previewDocument(PrinterService *printers, Dialogs &dialogs, const QString &documentKind,
                     const PrinterService::Document &document, const QString &title);
