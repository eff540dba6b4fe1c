#include "platform/printing/deviceprintjob.h"

DevicePrintJob::DevicePrintJob(std::shared_ptr<PageDevice> device, const QString &savedTo)
    : m_device(std::move(device)), m_lines(*m_device), m_savedTo(savedTo)
{
}

bool DevicePrintJob::finish(QString *error)
{
    if (m_finished) {
        if (error)
            *error = QStringLiteral("The document has already been ended.");
        return false;
    }
    m_finished = true;
    return m_device->end(error);
}
