/*
 * Sets up what a window shares with its canvas: placement, key handling, title, position and font.
 * The WindowKeys object is a QObject child of the window, which deletes it.
 */
#include "platform/twipswindow.h"

#include "platform/formlook.h"

#include <QWidget>

TwipsWindow::TwipsWindow(QWidget *window, QWidget *canvas, const WindowDesign &design,
                         std::function<void()> grown)
    : m_placement(canvas, QSize(design.width, design.height), std::move(grown)),
      m_keys(new WindowKeys(window, canvas))
{
    if (design.caption)
        window->setWindowTitle(QString::fromUtf16(design.caption));
    if (design.left != CentredAtLoad)
        window->move(twipsToPixels(design.left), twipsToPixels(design.top));
    if (design.font.isSet())
        canvas->setFont(design.font.font());
}
