#include "platform/printing/printface.h"

#include <QStringList>

QFont printedFont(const PrintFont &state)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    // Latin text needs no shaping; without it no ligatures are formed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (state.pointSize > 0)
        font.setPointSizeF(state.pointSize);
    font.setBold(state.bold);
    font.setItalic(state.italic);
    return font;
}
