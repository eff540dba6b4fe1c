#pragma once

#include "platform/printing/pagedevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <deque>

class QPagedPaintDevice;

// Draws the document with a QPainter on a paged device (a printer or a PDF
// writer). Fonts and their metrics are built once per font state.
class PainterPageDevice : public PageDevice {
public:
    Measures measure(const PrintFont &font) override;
    double textWidth(const QString &text, const PrintFont &font) override;
    double pageHeight() override;
    void drawText(double x, double y, const QString &text, const PrintFont &font) override;
    void newPage() override;
    // Width of the printable area, in the same units.
    double pageWidth() const;

protected:
    bool beginPainting(QPagedPaintDevice &device);
    bool endPainting();
    bool painting() const { return m_painter.isActive(); }

private:
    struct CachedFont {
        PrintFont state;
        QFont font;
        QFontMetricsF metrics;
        // Each distinct text is measured once in this font.
        mutable QHash<QString, double> widths;
    };
    const CachedFont &cached(const PrintFont &font);

    QPagedPaintDevice *m_device = nullptr;
    QPainter m_painter;
    std::deque<CachedFont> m_fonts; // a deque keeps entries in place as it grows
    const CachedFont *m_last = nullptr;
    const CachedFont *m_painterFont = nullptr;
};
