#pragma once

#include "platform/printing/forwardingpagedevice.h"
#include "platform/printing/pdfpagedevice.h"

#include <QTemporaryDir>

// One document for a queue of the CUPS print server. It is laid out as a
// PDF and handed to the server as one job when it ends, so that the server's
// own answer decides what the user is told: a queue that is stopped or does
// not accept jobs, a job it refuses or aborts at once, is a failure with the
// server's reason. QPrinter's CUPS road drops that answer.
class CupsPageDevice final : public ForwardingPageDevice {
public:
    CupsPageDevice(const QString &printerName, const QString &documentName, const QPageSize &paper);

    bool begin(QString *error) override;
    bool end(QString *error) override;

private:
    QString m_printer;
    QString m_documentName;
    QTemporaryDir m_spool; // holds the PDF until the server has it
    PdfPageDevice m_pdf;
};

// Why the queue takes no document now (stopped, not accepting jobs, not
// known to the server), in the server's words where it gives any; empty
// when it is ready.
QString cupsQueueRefusal(const QString &printerName);
