/*
 * Lays out a dialog whose size, place and controls are given in twips, converting them to pixels.
 * The constructor sets the client area, controls and lines are placed into it, and fitControls
 * then measures what stands there, so it has to come last. A plain Esc goes to a virtual hook
 * instead of QDialog's own closing.
 */
#include "help/twipsdialog.h"

#include "platform/formlook.h"

#include <QFrame>
#include <QKeyEvent>

namespace {

// The parts of a classic window frame that the outer size in twips includes.
constexpr int FrameWidthPixels = 8;
constexpr int FrameHeightPixels = 30;
// Room left between the lowest control and the frame.
constexpr int ControlMarginTwips = 120;

} // namespace

TwipsDialog::TwipsDialog(int left, int top, int widthTwips, int heightTwips, bool sizeable,
                         QWidget *parent)
    : QDialog(parent), m_sizeable(sizeable)
{
    // The given size is the outer one, while Qt sizes the client area: an outer width of 400
    // pixels leaves 392, a height of 300 leaves 270.
    const QSize client(twipsToPixels(widthTwips) - FrameWidthPixels,
                       twipsToPixels(heightTwips) - FrameHeightPixels);
    if (sizeable)
        resize(client);
    else
        setFixedSize(client);
    move(twipsToPixels(left), twipsToPixels(top));
}

void TwipsDialog::placeWidget(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
}

QFrame *TwipsDialog::addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels)
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    // A horizontal line has no height of its own and a vertical one no width, so widthPixels fills
    // in for the side that comes to zero.
    const int width = std::max(widthPixels, twipsToPixels(std::abs(x2 - x1)));
    const int height = std::max(widthPixels, twipsToPixels(std::abs(y2 - y1)));
    line->setGeometry(left, top, width, height);
    return line;
}

void TwipsDialog::fitControls()
{
    int bottom = 0;
    // bottom() is the last pixel row inside the control: top 300 and height 25 give 324, hence the
    // added 1.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    const QSize client(width(), std::max(height(), bottom + twipsToPixels(ControlMarginTwips)));
    if (m_sizeable)
        resize(client);
    else
        setFixedSize(client);
}

void TwipsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        escapePressed();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
