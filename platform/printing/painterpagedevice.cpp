#include "platform/printing/painterpagedevice.h"

#include "platform/printing/printface.h"

#include <QPagedPaintDevice>

bool PainterPageDevice::beginPainting(QPagedPaintDevice &device)
{
    m_device = &device;
    m_fonts.clear();
    m_last = nullptr;
    m_painterFont = nullptr;
    return m_painter.begin(&device);
}

bool PainterPageDevice::endPainting()
{
    return m_painter.end();
}

const PainterPageDevice::CachedFont &PainterPageDevice::cached(const PrintFont &state)
{
    if (m_last && m_last->state == state)
        return *m_last;
    for (const CachedFont &entry : m_fonts) {
        if (entry.state == state) {
            m_last = &entry;
            return entry;
        }
    }
    const QFont font = printedFont(state);
    m_fonts.push_back({state, font, QFontMetricsF(font, m_device), {}});
    m_last = &m_fonts.back();
    return *m_last;
}

PageDevice::Measures PainterPageDevice::measure(const PrintFont &font)
{
    const QFontMetricsF &metrics = cached(font).metrics;
    return {metrics.averageCharWidth(), metrics.height()};
}

double PainterPageDevice::textWidth(const QString &text, const PrintFont &font)
{
    // A long estimate repeats its codes, titles and amounts line after line;
    // shaping a text costs as much as drawing it, so it is done once per font.
    const CachedFont &entry = cached(font);
    auto known = entry.widths.constFind(text);
    if (known == entry.widths.cend())
        known = entry.widths.insert(text, entry.metrics.horizontalAdvance(text));
    return *known;
}

double PainterPageDevice::pageHeight()
{
    return m_device ? m_device->height() : 0;
}

double PainterPageDevice::pageWidth() const
{
    return m_device ? m_device->width() : 0;
}

void PainterPageDevice::drawText(double x, double y, const QString &text, const PrintFont &font)
{
    const CachedFont &entry = cached(font);
    if (m_painterFont != &entry) {
        m_painter.setFont(entry.font);
        m_painterFont = &entry;
    }
    // Lines wider than the page are drawn as they are; the page edge cuts them.
    m_painter.drawText(QPointF(x, y + entry.metrics.ascent()), text);
}

void PainterPageDevice::newPage()
{
    if (m_device)
        m_device->newPage();
}
