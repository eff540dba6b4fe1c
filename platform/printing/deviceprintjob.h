#pragma once

#include "platform/printing/lineprinter.h"
#include "platform/printing/printerservice.h"

#include <memory>

// A document printed through the line model onto one page device that has
// already begun.
class DevicePrintJob final : public PrintJob {
public:
    DevicePrintJob(std::shared_ptr<PageDevice> device, const QString &savedTo = {});

    LinePrinter &lines() override { return m_lines; }
    PrintOutcome finish(const KeepWaiting &keepWaiting = {}) override;
    QString savedTo() const override { return m_savedTo; }
    QString notice() const override { return m_device->notice(); }

private:
    std::shared_ptr<PageDevice> m_device;
    LinePrinter m_lines;
    QString m_savedTo;
    bool m_finished = false;
};
