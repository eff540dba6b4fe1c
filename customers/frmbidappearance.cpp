#include "customers/frmbid.h"

#include "base/services.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

// The Edit menu changes the field captions and the state box only; the text
// boxes, the buttons and the credit line keep their look. Nothing is kept
// beyond the run.

namespace {

template <typename Change> void changeFont(QWidget *widget, Change change)
{
    QFont font = widget->font();
    change(font);
    // An italic caption may need a face no window has used yet.
    useProgramFace(font);
    widget->setFont(font);
}

} // namespace

void frmBid::mnuEditItalic_Click()
{
    // The captions' own font tells the state, so the mark flips the same way
    // whether the menu or a direct call runs this.
    const bool italic = !Label1[0]->font().italic();
    mnuEditItalic->setChecked(italic);
    changeFont(cboState, [italic](QFont &font) { font.setItalic(italic); });
    for (QLabel *label : Label1)
        changeFont(label, [italic](QFont &font) { font.setItalic(italic); });
}

void frmBid::mnuEditFonts_Click()
{
    // The chooser opens on the state box's font; only the size chosen is
    // taken, each control keeps its own face and style.
    const std::optional<QFont> chosen = m_services.dialogs->chooseFont(cboState->font());
    if (!chosen || chosen->pointSizeF() <= 0)
        return;
    const double size = chosen->pointSizeF();
    changeFont(cboState, [size](QFont &font) { font.setPointSizeF(size); });
    for (QLabel *label : Label1)
        changeFont(label, [size](QFont &font) { font.setPointSizeF(size); });
}

void frmBid::mnuEditColor_Click()
{
    const std::optional<QColor> chosen =
        m_services.dialogs->chooseColor(canvas()->palette().color(QPalette::Window));
    if (!chosen || !chosen->isValid())
        return;
    for (QLabel *label : Label1) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, *chosen);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    QPalette state = cboState->palette();
    state.setColor(QPalette::Text, *chosen);
    state.setColor(QPalette::ButtonText, *chosen);
    cboState->setPalette(state);
    QPalette form = canvas()->palette();
    form.setColor(QPalette::Window, *chosen);
    canvas()->setPalette(form);
    canvas()->setAutoFillBackground(true);
}
