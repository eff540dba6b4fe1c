#pragma once

#include "platform/printing/printerservice.h"

#include <QPageSize>

// The modal preview of a document on the paper given, parented to the active
// window, with the toolkit's print command and a command that saves the
// document as a PDF (offered in pdfFolder first) on the paper shown. Page
// setup is offered only for a system printer, where it works.
void showPrintPreview(const QString &documentKind, const PrinterService::Document &document,
                      const QString &pdfFolder, const QPageSize &paper);
