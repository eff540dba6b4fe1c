#include "platform/printing/lineprinter.h"

#include <cmath>

namespace {
// Positions are sums of device lengths; a position meant to stand exactly on
// a column must not fall a hair short of it.
constexpr double Tolerance = 1e-7;
} // namespace

LinePrinter::LinePrinter(PageDevice &device) : m_device(device)
{
}

void LinePrinter::setFontSize(double points)
{
    setFont({points, m_font.bold, m_font.italic});
}

void LinePrinter::setBold(bool bold)
{
    setFont({m_font.pointSize, bold, m_font.italic});
}

void LinePrinter::setItalic(bool italic)
{
    setFont({m_font.pointSize, m_font.bold, italic});
}

void LinePrinter::setFont(const PrintFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_measuresValid = false;
}

const PageDevice::Measures &LinePrinter::measures()
{
    if (!m_measuresValid) {
        auto found = m_measureCache.constFind(m_font);
        if (found == m_measureCache.constEnd())
            found = m_measureCache.insert(m_font, m_device.measure(m_font));
        m_measures = *found;
        m_measuresValid = true;
    }
    return m_measures;
}

// A line is placed on the page when its first item is printed or it ends, so
// that a line which would run past the bottom starts the next page instead.
void LinePrinter::startLine()
{
    if (m_lineStarted)
        return;
    if (m_pageHeight < 0)
        m_pageHeight = m_device.pageHeight();
    if (m_y > 0 && m_y + measures().lineHeight > m_pageHeight + Tolerance) {
        m_device.newPage();
        ++m_page;
        m_y = 0;
    }
    m_lineStarted = true;
}

void LinePrinter::endLine()
{
    startLine();
    m_y += measures().lineHeight;
    m_x = 0;
    m_lineStarted = false;
}

void LinePrinter::moveToColumn(int column)
{
    const double target = (column - 1) * measures().averageCharWidth;
    if (m_x > target + Tolerance)
        endLine();
    m_x = target;
}

void LinePrinter::printLine(const QList<PrintItem> &items)
{
    if (m_cancelled)
        return;
    printItems(items);
    if (m_progress && !m_progress(m_page))
        m_cancelled = true;
}

void LinePrinter::printItems(const QList<PrintItem> &items)
{
    // With no items this is an empty line, or it only ends an open one.
    if (items.isEmpty()) {
        endLine();
        return;
    }
    for (const PrintItem &item : items) {
        startLine();
        const double columnWidth = measures().averageCharWidth;
        switch (item.kind) {
        case PrintItem::Kind::Gap:
            m_x += item.count * columnWidth;
            break;
        case PrintItem::Kind::Column:
            moveToColumn(item.count);
            break;
        case PrintItem::Kind::Text:
            m_device.drawText(m_x, m_y, item.text, m_font);
            m_x += m_device.textWidth(item.text, m_font);
            break;
        case PrintItem::Kind::NextZone: {
            const double zone = ZoneWidth * columnWidth;
            m_x = (std::floor(m_x / zone + Tolerance) + 1) * zone;
            break;
        }
        }
    }
    // A trailing next zone leaves the line open for the next print.
    if (items.last().kind != PrintItem::Kind::NextZone)
        endLine();
}
