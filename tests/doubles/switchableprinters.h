#pragma once

#include "platform/printing/printerservice.h"

#include <memory>

// Sends each document to whichever service the road is using now.
class SwitchablePrinters final : public PrinterService {
public:
    PrinterService *target = nullptr;
    Started startDocument(const QString &kind) override { return target->startDocument(kind); }
    PrintOutcome preview(const QString &kind, const Document &document) override
    {
        return target->preview(kind, document);
    }
};
