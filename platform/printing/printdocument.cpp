/*
 * Takes one document from the printer service to its final outcome. The job is started first, so a
 * refusal returns before a progress box opens; then the document writes its lines and finish()
 * ends it. The same box is asked in both stages whether to carry on.
 */
#include "platform/printing/printdocument.h"

#include "platform/printing/lineprinter.h"
#include "platform/workprogress.h"

QString noPrinterReason()
{
    return QStringLiteral("No printer is available.");
}

PrintOutcome printDocument(PrinterService *printers, const QString &documentKind,
                           const PrinterService::Document &document,
                           const OpenProgress &openProgress)
{
    if (!printers)
        return PrintOutcome::notPrinted(noPrinterReason());
    PrinterService::Started started = printers->startDocument(documentKind);
    if (!started.value)
        return PrintOutcome::notPrinted(started.result.reason());
    std::unique_ptr<PrintJob> job = std::move(started.value);
    // One progress box for the whole print: laying out the document, then
    // waiting for the printer's answer.
    std::unique_ptr<WorkProgress> progress = openProgress();
    // Kept for the wait in finish(), which reports no page of its own: a document whose last line
    // fell on page 3 goes on asking carryOn(3).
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
        return PrintOutcome::notPrinted(QStringLiteral("Print job canceled."));
    }
    const PrintOutcome ended =
        job->finish([&progress, &lastPage] { return progress->carryOn(lastPage); });
    progress.reset();
    if (!ended)
        return PrintOutcome::notPrinted(ended.reason());
    // Asked before savedTo(), which is empty for a printer and would turn a document still waiting
    // there into plain Sent.
    if (!job->notice().isEmpty())
        return {PrintOutcome::Kind::NotYetOut, job->notice()};
    if (job->savedTo().isEmpty())
        return {PrintOutcome::Kind::Sent, {}};
    return {PrintOutcome::Kind::SavedAsPdf, job->savedTo()};
}
