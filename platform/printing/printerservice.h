#pragma once

#include "platform/printing/printoutcome.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

class LinePrinter;

// One printed document: lines go to lines(), finish() ends the document.
// A job dropped without finish() is abandoned and nothing goes out.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual LinePrinter &lines() = 0;
    // Ends the document; a failure says what the printer or the PDF file
    // did. While the printer's answer is awaited, keepWaiting is asked now
    // and then; once it says no, the job is withdrawn.
    using KeepWaiting = std::function<bool()>;
    virtual PrintOutcome finish(const KeepWaiting &keepWaiting = {}) = 0;
    // Where the document was written when no printer took it (a PDF file);
    // empty when it went to a printer.
    virtual QString savedTo() const = 0;
    // After a finish() that succeeded: what the user must be told instead of
    // the sent message when the printer has the document but has not
    // printed it yet; empty otherwise.
    virtual QString notice() const { return {}; }
};

// The default printer, or a PDF in the data folder's Printouts folder when
// the system has no printer.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // documentKind names the document ("Estimate", "Customer"). No job, with
    // the reason, when the document cannot be started.
    struct Started {
        std::unique_ptr<PrintJob> value;
        PrintOutcome result;
    };
    virtual Started startDocument(const QString &documentKind) = 0;

    // Shows the document in a modal preview from which the user may print it
    // on any printer or save it as a PDF; returns when the preview is closed.
    // The document is laid out again whenever the preview needs it. Not
    // printed, with the reason, when no preview could be opened.
    using Document = std::function<void(LinePrinter &)>;
    virtual PrintOutcome preview(const QString &documentKind, const Document &document) = 0;

    // A print or a preview is coming once the user has answered its
    // questions: what the print system takes long to load may load
    // meanwhile, without holding up the first question.
    virtual void prepare() {}
};
