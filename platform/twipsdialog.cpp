/*
 * A dialog laid out in twips whose controls go straight onto it. The constructor sets the designed
 * size, and placeWidget and addLine then pass each control's pixel area to reachOut, which
 * enlarges the box where needed.
 */
#include "platform/twipsdialog.h"

#include "platform/accesskeyguard.h"
#include "platform/formlook.h"
#include "platform/formwindow.h"

#include <QFrame>
#include <QKeyEvent>

TwipsDialog::TwipsDialog(int left, int top, int widthTwips, int heightTwips, bool sizeable,
                         QWidget *parent)
    : QDialog(parent), m_sizeable(sizeable)
{
    const QSize designed(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    if (sizeable)
        resize(designed);
    else
        setFixedSize(designed);
    move(twipsToPixels(left), twipsToPixels(top));
    AccessKeyGuard::install();
}

void TwipsDialog::placeWidget(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
    reachOut(control->geometry());
}

QFrame *TwipsDialog::addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels)
{
    QFrame *line = ::addLine(this, x1, y1, x2, y2, colour, widthPixels);
    reachOut(line->geometry());
    return line;
}

void TwipsDialog::reachOut(const QRect &controlArea)
{
    // QRect::right() is left + width - 1, hence the + 1: a control at 10, 5 pixels wide, has
    // right() 14 and needs 15. expandedTo takes the larger value per axis, so the box never
    // shrinks here.
    const QSize needed =
        size().expandedTo(QSize(controlArea.right() + 1, controlArea.bottom() + 1));
    if (needed == size())
        return;
    // A fixed box needs new limits, as resize() cannot pass them.
    if (m_sizeable)
        resize(needed);
    else
        setFixedSize(needed);
}

void TwipsDialog::keyPressEvent(QKeyEvent *event)
{
    // Handled here, plain Esc does not reach QDialog, which would reject the box.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        escapePressed();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
