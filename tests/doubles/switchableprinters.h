#pragma once

#include "platform/printing/printerservice.h"

#include <memory>

// Sends each document to whichever service the road is using now.
class SwitchablePrinters final : public PrinterService {
public:
    PrinterService *target = nullptr;
    std::unique_ptr<PrintJob> startDocument(const QString &kind, QString *error) override
    {
        return target->startDocument(kind, error);
    }
    void preview(const QString &kind, const Document &document) override
    {
        target->preview(kind, document);
    }
};
