#pragma once

#include "platform/printing/printdocument.h"

class Dialogs;

// A print as the user meets it: the document printed with its progress box,
// then one box that says how it went.
class PrintCommand {
public:
    PrintCommand(Dialogs &dialogs, PrinterService *printers);

    // Tells the user how it went: the sent message when a printer took it,
    // where it was written when it became a PDF, the printer's notice when it
    // has the document but has not printed it yet, the reason when it could
    // not be started or ended or the user cancelled it in its progress box
    // (then nothing went out). True when it went out.
    bool print(const Printout &printout);
    // Opens the document in the printers' preview; without printers, says so.
    void preview(const Printout &printout);

    static void tell(Dialogs &dialogs, const PrintOutcome &outcome, const PrintMessages &messages);

private:
    Dialogs &m_dialogs;
    PrinterService *m_printers;
};
