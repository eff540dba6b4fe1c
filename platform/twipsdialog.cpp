#include "platform/twipsdialog.h"

TwipsDialog::TwipsDialog(const WindowDesign &design, Border border, QWidget *parent)
    : QDialog(parent), TwipsWindow(this, this, design, [this] { fitToControls(); }),
      m_border(border)
{
    if (border == Border::Sizeable)
        resize(placement().sizePixels());
    else
        setFixedSize(placement().sizePixels());
    keys().escapeNotTaken = [] {};
}

void TwipsDialog::fitToControls()
{
    if (m_border == Border::Sizeable)
        resize(size().expandedTo(placement().sizePixels()));
    else
        setFixedSize(placement().sizePixels());
}
