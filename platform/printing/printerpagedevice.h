#pragma once

#include "platform/printing/painterpagedevice.h"

#include <QPrinter>
#include <memory>

// One document on a system printer: a named one, on the paper given, or a
// QPrinter set up elsewhere (the preview's).
class PrinterPageDevice final : public PainterPageDevice {
public:
    PrinterPageDevice(const QString &printerName, const QString &documentName,
                      const QPageSize &paper);
    explicit PrinterPageDevice(QPrinter &printer);
    ~PrinterPageDevice() override;

    PrintOutcome begin() override;
    PrintOutcome end() override;

private:
    std::unique_ptr<QPrinter> m_owned;
    QPrinter &m_printer;
    QString m_name; // as asked for: QPrinter forgets a name it cannot find
};
