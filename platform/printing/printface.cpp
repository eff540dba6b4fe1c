#include "platform/printing/printface.h"

#include "platform/formlook.h"

QFont printedFont(const PrintFont &state)
{
    QFont font;
    font.setFamily(QStringLiteral("Liberation Sans Narrow"));
    // Latin text needs no shaping; without it no ligatures are formed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (state.pointSize > 0)
        font.setPointSizeF(state.pointSize);
    font.setBold(state.bold);
    font.setItalic(state.italic);
    useProgramFace(font);
    return font;
}
