#pragma once

#include "platform/printing/painterpagedevice.h"

#include <QPrinter>

// One document on a named system printer.
class PrinterPageDevice final : public PainterPageDevice {
public:
    PrinterPageDevice(const QString &printerName, const QString &documentName);
    ~PrinterPageDevice() override;

    bool begin(QString *error) override;
    bool end(QString *error) override;

private:
    QPrinter m_printer;
    QString m_name; // as asked for: QPrinter forgets a name it cannot find
};
