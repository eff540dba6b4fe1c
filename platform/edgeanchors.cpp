/*
 * Moves and stretches anchored controls whenever the window is resized, through an event filter on
 * it. Offsets are measured against the window's size at construction. Controls should therefore be
 * anchored while the window still has that size.
 */
#include "platform/edgeanchors.h"

#include <QEvent>

EdgeAnchors::EdgeAnchors(QWidget *window)
    : QObject(window), m_window(window), m_designedSize(window->size())
{
    window->installEventFilter(this);
}

void EdgeAnchors::anchor(QWidget *control, Qt::Edges edges)
{
    m_controls.push_back({control, edges, control->geometry()});
    follow(m_window->size());
}

bool EdgeAnchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        follow(m_window->size());
    return QObject::eventFilter(watched, event);
}

void EdgeAnchors::follow(const QSize &size)
{
    const int grownX = size.width() - m_designedSize.width();
    const int grownY = size.height() - m_designedSize.height();
    for (const Anchored &anchored : m_controls) {
        // Starting from the designed place each time lets a control squeezed to nothing regain its
        // size. With the window 60 wider, a left of 300 anchored right only becomes 360.
        QRect place = anchored.designed;
        if (anchored.edges & Qt::RightEdge) {
            if (anchored.edges & Qt::LeftEdge)
                place.setWidth(std::max(0, place.width() + grownX));
            else
                place.moveLeft(place.left() + grownX);
        }
        if (anchored.edges & Qt::BottomEdge) {
            if (anchored.edges & Qt::TopEdge)
                place.setHeight(std::max(0, place.height() + grownY));
            else
                place.moveTop(place.top() + grownY);
        }
        anchored.control->setGeometry(place);
    }
}
