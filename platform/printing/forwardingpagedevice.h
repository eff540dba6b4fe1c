#pragma once

#include "platform/printing/pagedevice.h"

// Passes every call on to another device; a subclass overrides only the
// calls it adds to (submitting the document at its end, noting what is
// drawn).
class ForwardingPageDevice : public PageDevice {
public:
    explicit ForwardingPageDevice(PageDevice &inner) : m_inner(inner) {}

    PrintOutcome begin() override { return m_inner.begin(); }
    Measures measure(const PrintFont &font) override { return m_inner.measure(font); }
    double textWidth(const QString &text, const PrintFont &font) override
    {
        return m_inner.textWidth(text, font);
    }
    double pageHeight() override { return m_inner.pageHeight(); }
    void drawText(double x, double y, const QString &text, const PrintFont &font) override
    {
        m_inner.drawText(x, y, text, font);
    }
    void newPage() override { m_inner.newPage(); }
    PrintOutcome end() override { return m_inner.end(); }

private:
    PageDevice &m_inner;
};
