#pragma once

#include "platform/printing/forwardingpagedevice.h"
#include "platform/printing/pdfpagedevice.h"

#include <QTemporaryDir>

// One document for a queue of the CUPS print server. It is laid out as a
// PDF and handed to the server as one job when it ends, so that the server's
// own answer decides what the user is told: a queue that is stopped or does
// not accept jobs, a job it refuses, aborts or stops at, is a failure with
// the server's reason. QPrinter's CUPS road drops that answer.
class CupsPageDevice final : public ForwardingPageDevice {
public:
    CupsPageDevice(const QString &printerName, const QString &documentName, const QPageSize &paper);

    PrintOutcome begin() override;
    // Hands the document to the server and follows the job there until it
    // is printed, or ended without printing, or the waiting runs out (then
    // notice() says so).
    PrintOutcome end() override;
    void setKeepWaiting(KeepWaiting keepWaiting) override
    {
        m_keepWaiting = std::move(keepWaiting);
    }
    QString notice() const override { return m_notice; }

private:
    QString m_printer;
    QString m_documentName;
    QTemporaryDir m_spool; // holds the PDF until the server has it
    PdfPageDevice m_pdf;
    KeepWaiting m_keepWaiting;
    QString m_notice;
};

// Why the queue takes no document now (stopped, not accepting jobs, not
// known to the server), in the server's words where it gives any; empty
// when it is ready.
QString cupsQueueRefusal(const QString &printerName);

// Why the system shows no printer though one is set up: the print server
// does not answer. Empty when it answers, or when no printer is set up.
QString cupsServerSilence();
