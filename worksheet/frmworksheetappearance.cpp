#include "worksheet/frmworksheet.h"

#include "platform/dialogs.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Each control keeps its own face and style; only the size changes.
void applyPointSize(QWidget *control, double pointSize)
{
    QFont font = control->font();
    font.setPointSizeF(pointSize);
    control->setFont(font);
}

void applyBackground(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
}

} // namespace

void frmWorkSheet::mnuEditBidFonts_Click()
{
    // The chooser opens on the last control's font, the one the size preset
    // ends on after walking the boxes and then the labels.
    const std::optional<QFont> chosen = dlgCommon.chooseFont(Label1[19]->font());
    if (!chosen || chosen->pointSizeF() <= 0)
        return;
    const double pointSize = chosen->pointSizeF();
    for (QLineEdit *box : txtInput)
        applyPointSize(box, pointSize);
    for (QLabel *label : Label1)
        applyPointSize(label, pointSize);
}

void frmWorkSheet::mnuEditBidColors_Click()
{
    const std::optional<QColor> chosen =
        dlgCommon.chooseColor(canvas()->palette().color(QPalette::Window));
    if (!chosen)
        return;
    for (QLabel *label : Label1)
        applyBackground(label, *chosen);
    applyBackground(canvas(), *chosen);
}
