#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Does what the user would do in the modal box that the next command opens:
// once the box is up, action gets it. A box that the action leaves up is
// hidden after a while, so a failing test stops instead of waiting for ever.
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
