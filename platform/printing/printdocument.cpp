#include "platform/printing/printdocument.h"

#include "platform/dialogs.h"
#include "platform/printing/lineprinter.h"
#include "platform/workprogress.h"

#include <QDir>

namespace {
const QString NoPrinters = QStringLiteral("No printer is available.");
const QString Canceled = QStringLiteral("Print job canceled.");

void tellFailure(Dialogs &dialogs, const QString &reason, const PrintMessages &messages)
{
    dialogs.showWarning(QStringLiteral("The document was not printed.\n%1").arg(reason),
                        messages.sentTitle);
}
} // namespace

bool printDocument(PrinterService *printers, Dialogs &dialogs, const QString &documentKind,
                   const PrinterService::Document &document, const PrintMessages &messages)
{
    if (!printers) {
        tellFailure(dialogs, NoPrinters, messages);
        return false;
    }
    PrinterService::Started started = printers->startDocument(documentKind);
    if (!started.value) {
        tellFailure(dialogs, started.result.reason(), messages);
        return false;
    }
    std::unique_ptr<PrintJob> job = std::move(started.value);
    // One progress box for the whole print: laying out the document, then
    // waiting for the printer's answer.
    std::unique_ptr<WorkProgress> progress =
        dialogs.showProgress(QStringLiteral("Printing the document..."), messages.sentTitle);
    int lastPage = 1;
    job->lines().setProgress([&progress, &lastPage](int page) {
        lastPage = page;
        return progress->carryOn(page);
    });
    document(job->lines());
    job->lines().setProgress({});
    if (job->lines().cancelled()) {
        progress.reset();
        // Dropped unfinished, the job leaves no file and sends nothing.
        job.reset();
        tellFailure(dialogs, Canceled, messages);
        return false;
    }
    const PrintOutcome ended =
        job->finish([&progress, &lastPage] { return progress->carryOn(lastPage); });
    progress.reset();
    if (!ended) {
        tellFailure(dialogs, ended.reason(), messages);
        return false;
    }
    if (!job->notice().isEmpty()) {
        dialogs.showWarning(job->notice(), messages.sentTitle);
        return false;
    }
    if (job->savedTo().isEmpty())
        dialogs.showMessage(messages.sentText, messages.sentTitle);
    else
        dialogs.showMessage(
            QStringLiteral("There is no printer on this system, so the document was saved as\n%1")
                .arg(QDir::toNativeSeparators(job->savedTo())),
            messages.sentTitle);
    return true;
}

void previewDocument(PrinterService *printers, Dialogs &dialogs, const QString &documentKind,
                     const PrinterService::Document &document, const QString &title)
{
    if (!printers) {
        dialogs.showWarning(NoPrinters, title);
        return;
    }
    printers->preview(documentKind, document);
}
