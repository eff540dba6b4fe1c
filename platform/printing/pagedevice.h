#pragma once

#include "platform/printing/printfont.h"

#include <QString>

// A surface the line printer draws one document on. Lengths are in the
// device's own units, measured from the top left of the printable area.
class PageDevice {
public:
    struct Measures {
        double averageCharWidth = 0;
        double lineHeight = 0;
    };

    virtual ~PageDevice() = default;

    // Starts the document; false with the reason when the device refuses.
    virtual bool begin(QString *error) = 0;
    virtual Measures measure(const PrintFont &font) = 0;
    virtual double textWidth(const QString &text, const PrintFont &font) = 0;
    virtual double pageHeight() = 0;
    // y is the top of the line the text stands on.
    virtual void drawText(double x, double y, const QString &text, const PrintFont &font) = 0;
    virtual void newPage() = 0;
    // Ends the document; false with the reason when it did not go out.
    virtual bool end(QString *error) = 0;
};
