#include "platform/printcommand.h"

#include "platform/dialogs.h"
#include "platform/workprogress.h"

#include <QDir>

PrintCommand::PrintCommand(Dialogs &dialogs, PrinterService *printers)
    : m_dialogs(dialogs), m_printers(printers)
{
}

bool PrintCommand::print(const Printout &printout)
{
    const PrintOutcome outcome =
        printDocument(m_printers, printout.documentKind, printout.document, [&] {
            return m_dialogs.showProgress(QStringLiteral("Printing the document..."),
                                          printout.messages.sentTitle);
        });
    tell(m_dialogs, outcome, printout.messages);
    return outcome.wentOut();
}

void PrintCommand::preview(const Printout &printout)
{
    if (!m_printers) {
        m_dialogs.showWarning(noPrinterReason(), printout.messages.sentTitle);
        return;
    }
    m_printers->preview(printout.documentKind, printout.document);
}

void PrintCommand::tell(Dialogs &dialogs, const PrintOutcome &outcome,
                        const PrintMessages &messages)
{
    switch (outcome.kind) {
    case PrintOutcome::Kind::Sent:
        dialogs.showMessage(messages.sentText, messages.sentTitle);
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        dialogs.showMessage(
            QStringLiteral("There is no printer on this system, so the document was saved as\n%1")
                .arg(QDir::toNativeSeparators(outcome.detail)),
            messages.sentTitle);
        break;
    case PrintOutcome::Kind::NotYetOut:
        dialogs.showWarning(outcome.detail, messages.sentTitle);
        break;
    case PrintOutcome::Kind::NotPrinted:
        dialogs.showWarning(QStringLiteral("The document was not printed.\n%1").arg(outcome.detail),
                            messages.sentTitle);
        break;
    }
}
