#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Doing what the user would do in a modal box, without a test ever waiting
// for ever on one: a box the action leaves up is put away after a while.

// Runs the box modally and does what the user would do while it is up. A
// box that the action leaves open is ended after a while with -1.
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

// For the modal box that the next command opens: once the box is up, action
// gets it. A box that the action leaves up is hidden after a while.
inline void whenModalOpens(const std::function<void(QWidget *)> &action)
{
    QTimer::singleShot(0, qApp, [action] {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box)
            return;
        action(box);
        if (box && box->isVisible())
            QTimer::singleShot(5000, box, [box] { box->hide(); });
    });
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
