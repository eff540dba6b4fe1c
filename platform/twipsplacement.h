#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <functional>

class QFrame;
class QWidget;

// The area a window's controls stand on, laid out in twips as the program's
// windows are designed: controls by left, top, width and height, rules by
// their two ends. Should a control reach further than designed, the area
// grows to show it whole and tells its window so.
class TwipsPlacement {
public:
    TwipsPlacement(QWidget *area, QSize designedTwips, std::function<void()> grown);

    QWidget *area() const { return m_area; }
    QSize designedSizeTwips() const { return m_designedTwips; }
    // The designed size in pixels, or more where a control reaches further.
    QSize sizePixels() const;

    void place(QWidget *control, int left, int top, int width, int height);
    // A horizontal or vertical rule between two points.
    QFrame *addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels = 1);

private:
    void reachOut(const QRect &controlArea);

    QWidget *m_area;
    QSize m_designedTwips;
    QSize m_extent;
    std::function<void()> m_grown;
};
