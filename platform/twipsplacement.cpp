/*
 * Converts twips to pixels for the controls and rules on one area, and records in m_extent how far
 * they reach. The size reported is the larger of design and extent on each axis, and the owner is
 * called back when it changes.
 */
#include "platform/twipsplacement.h"

#include "platform/formlook.h"

#include <QFrame>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

TwipsPlacement::TwipsPlacement(QWidget *area, QSize designedTwips, std::function<void()> grown)
    : m_area(area), m_designedTwips(designedTwips), m_grown(std::move(grown))
{
}

QSize TwipsPlacement::sizePixels() const
{
    return QSize(std::max(twipsToPixels(m_designedTwips.width()), m_extent.width()),
                 std::max(twipsToPixels(m_designedTwips.height()), m_extent.height()));
}

void TwipsPlacement::place(QWidget *control, int left, int top, int width, int height)
{
    // The parent is set first because the geometry is relative to it.
    control->setParent(m_area);
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
    reachOut(control->geometry());
}

QFrame *TwipsPlacement::addLine(int x1, int y1, int x2, int y2, const QColor &colour,
                                int widthPixels)
{
    auto *line = new QFrame(m_area);
    line->setFrameShape(QFrame::NoFrame);
    // With no frame drawn, the filled background is the visible rule.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // The ends may come in either order.
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    // A horizontal rule has y1 equal to y2, so its height is max(widthPixels, 0), the thickness
    // asked for.
    const int width = std::max(widthPixels, twipsToPixels(std::abs(x2 - x1)));
    const int height = std::max(widthPixels, twipsToPixels(std::abs(y2 - y1)));
    line->setGeometry(left, top, width, height);
    reachOut(line->geometry());
    return line;
}

void TwipsPlacement::reachOut(const QRect &controlArea)
{
    const QSize before = sizePixels();
    m_extent = m_extent.expandedTo(QSize(controlArea.right() + 1, controlArea.bottom() + 1));
    // A control inside the current size changes nothing and makes no call; an empty callback must
    // not be called, as std::function would throw.
    if (sizePixels() != before && m_grown)
        m_grown();
}
