/*
 * Sends one document to a CUPS queue as a PDF and turns the server's answers into text for the
 * user. begin() asks whether the queue would refuse, then lets the PDF device start; drawing
 * passes through the forwarding base into the spooled PDF; end() closes that file, submits it and
 * gives the job to followPrintJob(), which looks at it through CupsServerJob. Library calls go
 * through the table from cupsLibrary(), whose absence is handled before it is used. The library
 * keeps one last error, so its text has to be read before another request replaces it.
 */
#include "platform/printing/cupspagedevice.h"

#include "platform/printing/cupslibrary.h"
#include "platform/printing/jobfollow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <iterator>

namespace {

// Begins with a line break when there are words and is empty otherwise, so callers can append it
// to their own sentence without a test.
QString serverSays(const QString &reason)
{
    return printSystemSays(reason);
}

QString lastServerError(const CupsLibrary &cups)
{
    return QString::fromUtf8(cups.lastErrorString());
}

// The name becomes one path segment, so it is percent-encoded: "Front Desk" gives "Front%20Desk",
// and a slash in a name cannot split the path. The host here only names the queue inside the
// request; the connection is the one CUPS_HTTP_DEFAULT stands for.
QByteArray queueUri(const QString &printerName)
{
    return "ipp://localhost/printers/" + QUrl::toPercentEncoding(printerName);
}

// A missing attribute gives an empty list, which joins to an empty message. IPP_TAG_ZERO matches
// whatever the value type is, so one helper reads both keywords (the state reasons) and text (the
// state message).
QStringList strings(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    QStringList values;
    if (ipp_attribute_t *found = cups.ippFindAttribute(response, name, IPP_TAG_ZERO))
        for (int i = 0; i < cups.ippGetCount(found); ++i)
            values.append(QString::fromUtf8(cups.ippGetString(found, i, nullptr)).trimmed());
    return values;
}

// Reads the first value, or 0 when the attribute is missing. IPP numbers its job and printer
// states from 3, so 0 is never mistaken for a real one.
int integer(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    ipp_attribute_t *found = cups.ippFindAttribute(response, name, IPP_TAG_ZERO);
    return found ? cups.ippGetInteger(found, 0) : 0;
}

// The queue's state and its reasons and message, in one request.
struct QueueLook {
    // Stays false when the request failed; state and reasons then keep their defaults, and message
    // holds the library's error instead of the printer's words.
    bool answered = false;
    int state = 0;
    QStringList reasons;
    QString message;
};

QueueLook lookAtQueue(const CupsLibrary &cups, const QString &printerName)
{
    static const char *const wanted[] = {"printer-state", "printer-state-reasons",
                                         "printer-state-message"};
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = queueUri(printerName);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      uri.constData());
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest() frees the request whatever the outcome, so only the response is left to
    // delete.
    ipp_t *response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    QueueLook look;
    // The success codes end at IPP_STATUS_OK_EVENTS_COMPLETE, so this also accepts an answer that
    // succeeded with a remark, such as ignored attributes.
    if (response && cups.lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        look.answered = true;
        look.state = integer(cups, response, "printer-state");
        look.reasons = strings(cups, response, "printer-state-reasons");
        look.message = strings(cups, response, "printer-state-message").join(u' ');
    } else {
        look.message = lastServerError(cups);
    }
    cups.ippDelete(response);
    return look;
}

// A job the server has accepted, looked at through IPP.
class CupsServerJob final : public PrintServerJob {
public:
    CupsServerJob(const CupsLibrary &cups, const QString &printerName, int jobId)
        : m_cups(cups), m_printer(printerName), m_jobId(jobId)
    {
    }

    // Makes two requests, one for the job and one for its queue. When the first fails, the look is
    // unanswered; when only the second fails, the job's state still counts, with queueStopped and
    // takenByPrinter left false.
    PrintJobLook look() override
    {
        static const char *const wanted[] = {"job-state", "job-state-reasons",
                                             "job-printer-state-message"};
        ipp_t *request = m_cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(m_jobId);
        m_cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                            uri.constData());
        // A server that keeps jobs private shows their state to their owner.
        m_cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                            nullptr, m_cups.user());
        m_cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                             int(std::size(wanted)), nullptr, wanted);
        ipp_t *response = m_cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
        PrintJobLook look;
        if (!response || m_cups.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            look.answered = false;
            look.message = lastServerError(m_cups);
            m_cups.ippDelete(response);
            return look;
        }
        look.state = state(integer(m_cups, response, "job-state"));
        look.message = strings(m_cups, response, "job-printer-state-message").join(u' ');
        m_cups.ippDelete(response);

        // Whether a printer has taken the job, and whether the queue stopped
        // at it, the server keeps with the queue.
        const QueueLook queue = lookAtQueue(m_cups, m_printer);
        if (queue.answered) {
            look.queueStopped = queue.state == IPP_PSTATE_STOPPED;
            // These reasons belong to the queue and may concern another job ahead of this one, so
            // followPrintJob() counts takenByPrinter only while this job itself is processing.
            for (const QString &reason : queue.reasons)
                if (reason == QLatin1String("cups-remote-processing") ||
                    reason == QLatin1String("cups-remote-completed") ||
                    reason == QLatin1String("cups-waiting-for-job-completed"))
                    look.takenByPrinter = true;
            // The job's own message comes first; the queue's fills in only when the job has none.
            if (look.message.isEmpty())
                look.message = queue.message;
        }
        return look;
    }

    QString queueState() override
    {
        const QueueLook queue = lookAtQueue(m_cups, m_printer);
        if (!queue.answered)
            return QStringLiteral("The print server does not answer.") + serverSays(queue.message);
        QString state;
        switch (queue.state) {
        case IPP_PSTATE_IDLE:
            state = QStringLiteral("is idle");
            break;
        case IPP_PSTATE_PROCESSING:
            state = QStringLiteral("is processing a job");
            break;
        default:
            state = QStringLiteral("is stopped");
            break;
        }
        return QStringLiteral("The printer \"%1\" %2.").arg(m_printer, state) +
               serverSays(queue.message);
    }

    void cancel() override
    {
        const QByteArray name = m_printer.toUtf8();
        // The final 0 cancels the job without purging it from the server's records.
        m_cups.cancelJob2(CUPS_HTTP_DEFAULT, name.constData(), m_jobId, 0);
    }

private:
    // Pending is the fallback for a state not listed and for the 0 that integer() gives when the
    // attribute is missing, so that followPrintJob() goes on waiting instead of reporting an end
    // nobody has seen.
    static PrintJobLook::State state(int ippState)
    {
        using State = PrintJobLook::State;
        switch (ippState) {
        case IPP_JSTATE_HELD:
            return State::Held;
        case IPP_JSTATE_PROCESSING:
            return State::Processing;
        case IPP_JSTATE_STOPPED:
            return State::Stopped;
        case IPP_JSTATE_CANCELED:
            return State::Canceled;
        case IPP_JSTATE_ABORTED:
            return State::Aborted;
        case IPP_JSTATE_COMPLETED:
            return State::Completed;
        default:
            return State::Pending;
        }
    }

    // Refers to the table without owning it, so the table must outlive the job.
    const CupsLibrary &m_cups;
    QString m_printer;
    int m_jobId;
};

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
        ipp_t *response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
        // ippFindAttribute() returns null for a null response, so a failed request leaves the
        // message empty and the state reasons below are used.
        if (ipp_attribute_t *found =
                cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(cups.ippGetString(found, 0, nullptr)).trimmed();
        cups.ippDelete(response);
    }
    if (message.isEmpty()) {
        message = QString::fromUtf8(
            cups.getOption("printer-state-reasons", dest.num_options, dest.options));
        // "none" is the keyword for having no reason, so it is dropped rather than shown to the
        // user.
        if (message == QLatin1String("none"))
            message.clear();
    }
    return message;
}

} // namespace

// Picks the queue out of one listing of the destinations. Stopped is tested before not accepting
// jobs, so a queue that is both is reported as stopped.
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
        // An empty list may mean that the server could not be asked, so the library's error is
        // added then. When other queues were listed, the name is just absent and there is no error
        // to quote.
        refusal = QStringLiteral("The printer \"%1\" is not known to the print system.")
                      .arg(printerName) +
                  serverSays(count == 0 ? lastServerError(cups) : QString());
    } else {
        // An absent option becomes an empty string: toInt() gives 0, which is not the stopped
        // state, and the comparison with "false" fails, so a missing option never causes a
        // refusal.
        const auto option = [&cups, dest](const char *key) {
            return QString::fromUtf8(cups.getOption(key, dest->num_options, dest->options));
        };
        if (option("printer-state").toInt() == IPP_PSTATE_STOPPED)
            refusal = QStringLiteral("The printer \"%1\" is stopped.").arg(printerName) +
                      serverSays(stateMessage(cups, *dest));
        else if (option("printer-is-accepting-jobs") == QLatin1String("false"))
            refusal =
                QStringLiteral("The printer \"%1\" does not accept jobs now.").arg(printerName) +
                serverSays(stateMessage(cups, *dest));
    }
    // dest points into dests, so the list may be freed only after the refusal has been worded.
    cups.freeDests(count, dests);
    return refusal;
}

namespace {

// The default printer named in an options file ("Default Office/duplex"),
// as lpoptions -d writes it; empty when it names none.
QString defaultInOptions(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString named;
    // Reads to the end, so the last Default line that counts wins. "Default Office/duplex" loses
    // its first 8 characters, leaving "Office/duplex", and is then cut at the first space and
    // slash, leaving "Office".
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (line.startsWith(QLatin1String("Default ")))
            named = line.mid(8).trimmed().section(u' ', 0, 0).section(u'/', 0, 0);
    }
    return named;
}

QString serverRoot()
{
    // The fallback folder applies only when the variable is not set.
    return qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
}

// The printer the user has set up as the default without asking the
// server: LPDEST or PRINTER, else the user's options file, else the
// system's.
QString userDefaultPrinter(const CupsLibrary &cups)
{
    // Without a server, the library finds only the variables.
    if (const char *named = cups.getDefault2(CUPS_HTTP_DEFAULT))
        return QString::fromUtf8(named);
    const QString optionFiles[] = {QDir::homePath() + QStringLiteral("/.cups/lpoptions"),
                                   serverRoot() + QStringLiteral("/lpoptions")};
    for (const QString &file : optionFiles) {
        const QString named = defaultInOptions(file);
        if (!named.isEmpty())
            return named;
    }
    return {};
}

} // namespace

QString cupsServerSilence()
{
    const CupsLibrary *library = cupsLibrary(nullptr);
    if (!library)
        return {};
    const CupsLibrary &cups = *library;
    // Looked up before the request below, because the lookup may ask the server itself and would
    // replace the last error tested afterwards.
    const QString printer = userDefaultPrinter(cups);
    ipp_t *response =
        cups.doRequest(CUPS_HTTP_DEFAULT, cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    cups.ippDelete(response);
    // The library sets this status when it cannot reach the server. A running server without a
    // default printer answers with a different error, which is not silence.
    if (cups.lastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return {};
    const QString why = lastServerError(cups);
    if (!printer.isEmpty())
        return QStringLiteral("The print server is not running, though the printer \"%1\" is "
                              "set up.")
                   .arg(printer) +
               serverSays(why);
    // A server of this machine keeps its queues in its own folder, which
    // anyone may see holds some.
    const QString server = QString::fromUtf8(cups.server());
    // "localhost:631" gives the host "localhost", and a server starting with a slash is a local
    // socket. For a server elsewhere, this machine's folder tells nothing about its queues.
    const QString host = server.section(u':', 0, 0);
    const bool local = server.startsWith(u'/') || host == QLatin1String("localhost") ||
                       host == QLatin1String("127.0.0.1");
    // size() is 0 for a missing file as well as for an empty one, so both count as no printers set
    // up.
    if (local && QFileInfo(serverRoot() + QStringLiteral("/printers.conf")).size() > 0)
        return QStringLiteral("The print server is not running, though printers are set up on "
                              "this system.") +
               serverSays(why);
    return {};
}

// The base gets a reference to m_pdf before m_pdf is constructed, which works because it only
// stores it. m_spool must stay declared before m_pdf, whose file path comes from it.
CupsPageDevice::CupsPageDevice(const QString &printerName, const QString &documentName,
                               const QPageSize &paper)
    : ForwardingPageDevice(m_pdf), m_printer(printerName), m_documentName(documentName),
      m_pdf(m_spool.filePath(QStringLiteral("document.pdf")), documentName, paper)
{
}

// The queue is asked before anything is laid out, so a refusal costs the user no waiting. Its
// reason takes precedence over a missing temporary folder.
PrintOutcome CupsPageDevice::begin()
{
    QString refusal = cupsQueueRefusal(m_printer);
    if (refusal.isEmpty() && !m_spool.isValid())
        refusal =
            QStringLiteral("No temporary folder for the document: %1").arg(m_spool.errorString());
    if (refusal.isEmpty())
        return m_pdf.begin();
    return PrintOutcome::notPrinted(refusal);
}

PrintOutcome CupsPageDevice::end()
{
    // The PDF has to be finished before it is submitted; if writing failed, nothing is sent to the
    // server.
    if (PrintOutcome written = m_pdf.end(); !written)
        return written;
    QString unloaded;
    const CupsLibrary *library = cupsLibrary(&unloaded);
    if (!library)
        return PrintOutcome::notPrinted(unloaded);
    const CupsLibrary &cups = *library;
    const QByteArray name = m_printer.toUtf8();
    const QByteArray file = QFile::encodeName(m_spool.filePath(QStringLiteral("document.pdf")));
    const QByteArray title = m_documentName.toUtf8();
    const int jobId = cups.printFile2(CUPS_HTTP_DEFAULT, name.constData(), file.constData(),
                                      title.constData(), 0, nullptr);
    // cupsPrintFile2() has sent the file's contents by the time it returns, so the folder can go
    // before the job is followed.
    m_spool.remove();
    // Job numbers are positive; 0 reports a failed submission.
    if (jobId <= 0) {
        return PrintOutcome::notPrinted(
            QStringLiteral("The printer \"%1\" did not take the document.").arg(m_printer) +
            serverSays(lastServerError(cups)));
    }
    CupsServerJob job(cups, m_printer, jobId);
    // Created after the submission, so writing and sending the PDF do not use up the time allowed
    // for following.
    SteadyFollowClock clock(m_keepWaiting);
    const JobFollowed followed = followPrintJob(job, m_printer, clock);
    switch (followed.outcome) {
    case JobFollowed::Outcome::Printed:
        return {};
    // Counts as success, with the explanation in notice(): the job is still queued, and a reported
    // failure could lead the user to print it twice.
    case JobFollowed::Outcome::NotYetPrinted:
        m_notice = followed.reason;
        return {};
    case JobFollowed::Outcome::NotPrinted:
    case JobFollowed::Outcome::Canceled:
        break;
    }
    return PrintOutcome::notPrinted(followed.reason);
}
