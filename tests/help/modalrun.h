#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

// Runs the box modally and does what the user would do while it is up. A
// box that the action leaves open is ended after a while with -1, so a
// failing test stops instead of waiting for ever.
inline int runModal(QDialog &box, const std::function<void()> &action)
{
    QTimer step;
    step.setSingleShot(true);
    QObject::connect(&step, &QTimer::timeout, &box, action);
    step.start(0);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &box, [&box] { box.done(-1); });
    guard.start(5000);
    return box.exec();
}

// True when no control of the box reaches below its bottom edge.
inline bool controlsShowWhole(const QWidget &box)
{
    for (const QWidget *child : box.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->geometry().bottom() >= box.height())
            return false;
    }
    return true;
}
