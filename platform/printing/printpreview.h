#pragma once

#include "platform/printing/printerservice.h"

// The modal preview of a document, parented to the active window, with the
// toolkit's print command and a command that saves the document as a PDF
// (offered in pdfFolder first).
void showPrintPreview(const QString &documentKind, const PrinterService::Document &document,
                      const QString &pdfFolder);
