/*
 * Takes a print through its user-facing steps: askHeading gathers heading lines in input boxes,
 * print sends the document out and has tell report the outcome, and preview opens it for viewing.
 * The answers from askHeading go back to the caller; print and preview take the Printout as it is
 * handed to them. The printer service may be null: askHeading then skips the preparing, preview
 * shows a warning, and print passes the null on to printDocument.
 */
#include "platform/printcommand.h"

#include "platform/dialogs.h"
#include "platform/filefailure.h"
#include "platform/workprogress.h"

#include <QDir>

// The dialogs and the printers are borrowed, so both must outlive this object; the folder name is
// copied.
PrintCommand::PrintCommand(Dialogs &dialogs, PrinterService *printers, const QString &dataFolder)
    : m_dialogs(dialogs), m_printers(printers), m_dataFolder(dataFolder)
{
}

QStringList PrintCommand::askHeading(const QList<HeadingPrompt> &prompts)
{
    // The print system's library loads while the user types the answers.
    if (m_printers)
        m_printers->prepare();
    const CompanyHeadingFile file(m_dataFolder);
    const FileRead<CompanyHeading> kept = file.read();
    // A file that cannot be read or is damaged offers nothing, and is
    // written afresh once the prompts are answered: the heading is only a
    // help in typing, never worth a box of its own before a print.
    CompanyHeading heading = kept.value;
    // A failed read already counts as a change, so the file is rewritten even when every prompt is
    // cancelled.
    bool changed = !kept.ok();
    QStringList answers;
    for (const HeadingPrompt &prompt : prompts) {
        const QString answer = m_dialogs.askText(prompt.text, {}, heading.lines[prompt.line]);
        // take must stand left of the ||: the other way round, the first change would
        // short-circuit the rest and later answers would never be stored.
        changed = heading.take(prompt.line, answer) || changed;
        // The answer as typed, not the kept line: Cancel over a remembered name returns empty text
        // here while the file keeps the name.
        answers.append(answer);
    }
    if (changed) {
        // A failed write is only reported; the answers are still returned.
        if (const FileResult written = file.write(heading); !written)
            showFileFailure(m_dialogs,
                            QStringLiteral("The company heading could not be kept in %1: %2."),
                            written);
    }
    return answers;
}

bool PrintCommand::print(const Printout &printout)
{
    const PrintOutcome outcome =
        printDocument(m_printers, printout.documentKind, printout.document, [&] {
            return m_dialogs.showProgress(QStringLiteral("Printing the document..."),
                                          printout.messages.sentTitle);
        });
    tell(outcome, printout.messages);
    return outcome.wentOut();
}

void PrintCommand::preview(const Printout &printout)
{
    if (!m_printers) {
        m_dialogs.showWarning(noPrinterReason(), printout.messages.sentTitle);
        return;
    }
    // A preview that opens gets no box, unlike print, which reports success too.
    if (const PrintOutcome shown = m_printers->preview(printout.documentKind, printout.document);
        !shown)
        m_dialogs.showWarning(shown.reason(), printout.messages.sentTitle);
}

void PrintCommand::tell(const PrintOutcome &outcome, const PrintMessages &messages)
{
    // There is no default, so a kind added later shows no box until it gets a case here.
    switch (outcome.kind) {
    case PrintOutcome::Kind::Sent:
        m_dialogs.showMessage(messages.sentText, messages.sentTitle);
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        m_dialogs.showMessage(
            QStringLiteral("There is no printer on this system, so the document was saved as\n%1")
                .arg(QDir::toNativeSeparators(outcome.detail)),
            messages.sentTitle);
        break;
    case PrintOutcome::Kind::NotYetOut:
        m_dialogs.showWarning(outcome.detail, messages.sentTitle);
        break;
    case PrintOutcome::Kind::NotPrinted:
        m_dialogs.showWarning(
            QStringLiteral("The document was not printed.\n%1").arg(outcome.detail),
            messages.sentTitle);
        break;
    }
}
