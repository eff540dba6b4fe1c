#pragma once

#include <QStringList>

// The fixed entries of the worksheet's unit and number lists, in list order.
QStringList unitTypeEntries();
QStringList amountEntries();
QStringList amountMultiplierEntries();
QStringList quantityEntries();
QStringList quantityMultiplierEntries();
