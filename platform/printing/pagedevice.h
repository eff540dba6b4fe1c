#pragma once

#include "platform/printing/printfont.h"
#include "platform/printing/printoutcome.h"

#include <QString>
#include <functional>

// A surface the line printer draws one document on. Lengths are in the
// device's own units, measured from the top left of the printable area.
class PageDevice {
public:
    struct Measures {
        double averageCharWidth = 0;
        double lineHeight = 0;
    };

    virtual ~PageDevice() = default;

    // Starts the document; on failure, why the device refused.
    virtual PrintOutcome begin() = 0;
    virtual Measures measure(const PrintFont &font) = 0;
    virtual double textWidth(const QString &text, const PrintFont &font) = 0;
    virtual double pageHeight() = 0;
    // y is the top of the line the text stands on.
    virtual void drawText(double x, double y, const QString &text, const PrintFont &font) = 0;
    virtual void newPage() = 0;
    // Ends the document; on failure, why it did not go out.
    virtual PrintOutcome end() = 0;

    // A device that hands the document to a print server follows it there
    // in end(), asking this now and then whether to go on waiting (false
    // once the user has cancelled).
    using KeepWaiting = std::function<bool()>;
    virtual void setKeepWaiting(KeepWaiting keepWaiting) { (void)keepWaiting; }
    // After an end() that succeeded: what the user must be told instead of
    // "sent" when the document is with the server but not printed yet;
    // empty otherwise.
    virtual QString notice() const { return {}; }
};
