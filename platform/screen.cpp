/*
 * Gives the primary screen's size in pixels, or 1024 by 768 without one.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

QSize QtScreen::size() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
