#pragma once

#include <QPageSize>
#include <QString>

// The paper a printer is set to use by default; with no printer, or one
// that does not say, the regional paper.
QPageSize printerPaper(const QString &printerName);
