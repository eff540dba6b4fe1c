/*
 * Ends a line-printed document once, giving the device the keep-waiting callback before end(),
 * which may need it.
 */
#include "platform/printing/deviceprintjob.h"

// m_lines draws on *m_device, so m_device must stay declared first.
DevicePrintJob::DevicePrintJob(std::shared_ptr<PageDevice> device, const QString &savedTo)
    : m_device(std::move(device)), m_lines(*m_device), m_savedTo(savedTo)
{
}

PrintOutcome DevicePrintJob::finish(const KeepWaiting &keepWaiting)
{
    if (m_finished)
        return PrintOutcome::notPrinted(QStringLiteral("The document has already been ended."));
    m_finished = true;
    m_device->setKeepWaiting(keepWaiting);
    return m_device->end();
}
