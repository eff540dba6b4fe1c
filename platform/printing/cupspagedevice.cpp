/*
 * Prints a document by way of a PDF in a temporary folder. begin() asks the queue whether it takes
 * jobs before the PDF is started; drawing calls then go through the base class to m_pdf; end()
 * closes the PDF, submits it and looks up what became of the job. begin() must succeed before
 * anything is drawn. The helpers return refusals and failures as text, and an empty string means
 * none.
 */
#include "platform/printing/cupspagedevice.h"

#include "platform/printing/cupslibrary.h"

#include <QFile>

namespace {

QString serverSays(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral("\nThe print system says: %1").arg(reason);
}

QString lastServerError(const CupsLibrary &cups)
{
    return QString::fromUtf8(cups.lastErrorString());
}

// A job the server ended at once (aborted by its filters or backend, or
// cancelled) did not print, though the server took it.
QString jobFailure(const CupsLibrary &cups, const QString &printerName, int jobId)
{
    cups_job_t *jobs = nullptr;
    const QByteArray name = printerName.toUtf8();
    // The 0 asks for all users' jobs and CUPS_WHICHJOBS_ALL for finished ones too, as an aborted
    // job is no longer among the active ones.
    const int count =
        cups.getJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    // Stays empty for a job that is waiting, printing or not in the list, so end() reports success
    // for it.
    QString failure;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id != jobId)
            continue;
        if (jobs[i].state == IPP_JSTATE_ABORTED)
            failure = QStringLiteral("The print system aborted the job.");
        else if (jobs[i].state == IPP_JSTATE_CANCELED)
            failure = QStringLiteral("The job was cancelled in the print system.");
    }
    cups.freeJobs(count, jobs);
    return failure;
}

// The queue's own account of its state ("Paper jam", set with the reason
// it was stopped or made to reject jobs), which the list of destinations
// does not carry; failing that, its state reasons ("paused").
QString stateMessage(const CupsLibrary &cups, const cups_dest_t &dest)
{
    const char *uri = cups.getOption("printer-uri-supported", dest.num_options, dest.options);
    QString message;
    if (uri) {
        ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          nullptr, "printer-state-message");
        // doRequest() frees the request, so only the response is deleted below; the find and
        // delete calls accept a null response.
        ipp_t *response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
        if (ipp_attribute_t *found =
                cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(cups.ippGetString(found, 0, nullptr)).trimmed();
        cups.ippDelete(response);
    }
    if (message.isEmpty()) {
        message = QString::fromUtf8(
            cups.getOption("printer-state-reasons", dest.num_options, dest.options));
        if (message == QLatin1String("none"))
            message.clear();
    }
    return message;
}

} // namespace

QString cupsQueueRefusal(const QString &printerName)
{
    QString unloaded;
    const CupsLibrary *library = cupsLibrary(&unloaded);
    if (!library)
        return unloaded;
    const CupsLibrary &cups = *library;
    const QByteArray name = printerName.toUtf8();
    cups_dest_t *dests = nullptr;
    const int count = cups.getDests2(CUPS_HTTP_DEFAULT, &dests);
    const cups_dest_t *dest = cups.getDest(name.constData(), nullptr, count, dests);
    QString refusal;
    if (!dest) {
        // With count 0 the listing itself may have failed, so the server's last error is added;
        // when other queues were listed there is no error to tell.
        refusal = QStringLiteral("The printer \"%1\" is not known to the print system.")
                      .arg(printerName) +
                  serverSays(count == 0 ? lastServerError(cups) : QString());
    } else {
        const auto option = [&cups, dest](const char *key) {
            return QString::fromUtf8(cups.getOption(key, dest->num_options, dest->options));
        };
        // The state comes as text: "5" is stopped, "3" idle; a missing one gives 0 and passes.
        if (option("printer-state").toInt() == IPP_PSTATE_STOPPED)
            refusal = QStringLiteral("The printer \"%1\" is stopped.").arg(printerName) +
                      serverSays(stateMessage(cups, *dest));
        else if (option("printer-is-accepting-jobs") == QLatin1String("false"))
            refusal =
                QStringLiteral("The printer \"%1\" does not accept jobs now.").arg(printerName) +
                serverSays(stateMessage(cups, *dest));
    }
    // dest points into this list, so it is freed only after the refusal is built.
    cups.freeDests(count, dests);
    return refusal;
}

// The base only stores the reference to m_pdf, which is not yet built at that point; m_spool is
// declared before m_pdf because the file's path comes from it.
CupsPageDevice::CupsPageDevice(const QString &printerName, const QString &documentName,
                               const QPageSize &paper)
    : ForwardingPageDevice(m_pdf), m_printer(printerName), m_documentName(documentName),
      m_pdf(m_spool.filePath(QStringLiteral("document.pdf")), documentName, paper)
{
}

bool CupsPageDevice::begin(QString *error)
{
    QString refusal = cupsQueueRefusal(m_printer);
    if (refusal.isEmpty() && !m_spool.isValid())
        refusal =
            QStringLiteral("No temporary folder for the document: %1").arg(m_spool.errorString());
    if (refusal.isEmpty())
        return m_pdf.begin(error);
    if (error)
        *error = refusal;
    return false;
}

bool CupsPageDevice::end(QString *error)
{
    // The PDF is complete only once ended, so it is submitted after that.
    if (!m_pdf.end(error))
        return false;
    const CupsLibrary *library = cupsLibrary(error);
    if (!library)
        return false;
    const CupsLibrary &cups = *library;
    const QByteArray name = m_printer.toUtf8();
    // The path goes in the file system's encoding, the queue name and title in UTF-8.
    const QByteArray file = QFile::encodeName(m_spool.filePath(QStringLiteral("document.pdf")));
    const QByteArray title = m_documentName.toUtf8();
    const int jobId = cups.printFile2(CUPS_HTTP_DEFAULT, name.constData(), file.constData(),
                                      title.constData(), 0, nullptr);
    QString failure;
    // Job numbers start at 1; 0 means the job was not created.
    if (jobId <= 0)
        failure = QStringLiteral("The printer \"%1\" did not take the document.").arg(m_printer) +
                  serverSays(lastServerError(cups));
    else
        failure = jobFailure(cups, m_printer, jobId);
    // Removed on either outcome: printFile2() has sent the contents before it returns.
    m_spool.remove();
    if (failure.isEmpty())
        return true;
    if (error)
        *error = failure;
    return false;
}
