#pragma once

#include "platform/printing/printfont.h"

#include <QFont>

// The font a document is printed in for a font state. The face is a narrow
// one, Liberation Sans Narrow, which the program carries (installFontSubstitutes),
// so the paper is the same on every system: in a wide face the terms, the rules
// and the totals run off the paper.
// Ligatures are off, so that "fi" in a PDF reads back as two letters.
QFont printedFont(const PrintFont &state);
