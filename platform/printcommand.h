#pragma once

#include "platform/printing/companyheading.h"
#include "platform/printing/printdocument.h"

#include <QStringList>

class Dialogs;

// A print as the user meets it: the prompts for the contractor's heading,
// the document printed with its progress box, then one box that says how it
// went.
class PrintCommand {
public:
    // The heading's answers are kept in the data folder given.
    PrintCommand(Dialogs &dialogs, PrinterService *printers, const QString &dataFolder);

    // Asks the prompts one after the other, each input box opened on the
    // answer last given to its line, and keeps the answers given for the
    // next print (an empty answer or Cancel keeps the one before). The
    // answers as given, in order: Cancel gives the empty text.
    QStringList askHeading(const QList<HeadingPrompt> &prompts);

    // Tells the user how it went: the sent message when a printer took it,
    // where it was written when it became a PDF, the printer's notice when it
    // has the document but has not printed it yet, the reason when it could
    // not be started or ended or the user cancelled it in its progress box
    // (then nothing went out). True when it went out.
    bool print(const Printout &printout);
    // Opens the document in the printers' preview; without printers, or when
    // the preview cannot be opened, says why.
    void preview(const Printout &printout);

private:
    void tell(const PrintOutcome &outcome, const PrintMessages &messages);

    Dialogs &m_dialogs;
    PrinterService *m_printers;
    QString m_dataFolder;
};
