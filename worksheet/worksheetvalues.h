#pragma once

#include "base/currency.h"

// The amounts the worksheet keeps for the whole run: they start at 0 and
// survive clearing, activation and the window being closed and made afresh,
// so they live outside the window, owned by the program object.
struct WorksheetValues {
    Currency curCostPer;
    Currency curUnits;
    Currency curItemTotal;
};
