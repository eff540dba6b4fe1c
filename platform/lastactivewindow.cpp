/*
 * An application-wide event filter puts each program window that becomes active at the front of a
 * short list, latest first. When the active window is missing or is a box, window() searches that
 * list, then the top-level widgets. The entries are QPointers, so a deleted window reads as null.
 */
#include "platform/lastactivewindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

constexpr qsizetype Remembered = 8;

// The type must match exactly, so popups, tool tips and splash screens are left out.
bool isProgramWindow(const QWidget *widget)
{
    return widget && widget->isWindow() && !LastActiveWindow::isBox(widget) &&
           (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

} // namespace

LastActiveWindow::LastActiveWindow(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool LastActiveWindow::isBox(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) ||
           qobject_cast<const QInputDialog *>(window) ||
           qobject_cast<const QFontDialog *>(window) || qobject_cast<const QColorDialog *>(window);
}

void LastActiveWindow::remember(QWidget *window)
{
    // Taking out the old entry first keeps a window listed once: with B, A remembered, activating
    // A gives A, B.
    m_latestFirst.removeAll(window);
    // Deleted windows would otherwise use up some of the eight places.
    m_latestFirst.removeAll(nullptr);
    m_latestFirst.prepend(window);
    if (m_latestFirst.size() > Remembered)
        m_latestFirst.resize(Remembered);
}

bool LastActiveWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (auto *widget = qobject_cast<QWidget *>(watched); isProgramWindow(widget))
            remember(widget);
    }
    // The base returns false, so the activation still reaches its window.
    return QObject::eventFilter(watched, event);
}

QWidget *LastActiveWindow::window() const
{
    if (QWidget *active = QApplication::activeWindow(); isProgramWindow(active))
        return active;
    for (const QPointer<QWidget> &window : m_latestFirst) {
        if (window && window->isVisible())
            return window;
    }
    for (const QPointer<QWidget> &window : m_latestFirst) {
        if (window)
            return window;
    }
    // At start-up the first window is still loading and not yet shown.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isProgramWindow(window) && !window->parentWidget() &&
            window->windowType() == Qt::Window)
            return window;
    }
    // Null when no program window qualifies, so callers must allow for it.
    return nullptr;
}
