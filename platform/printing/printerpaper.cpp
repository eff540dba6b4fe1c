/*
 * Finds a printer's default page size; an unknown printer yields an invalid size and so the
 * regional paper.
 */
#include "platform/printing/printerpaper.h"

#include "platform/printing/paper.h"

#include <QPrinterInfo>

QPageSize printerPaper(const QString &printerName)
{
    if (printerName.isEmpty())
        return regionalPaper();
    const QPageSize paper = QPrinterInfo::printerInfo(printerName).defaultPageSize();
    return paper.isValid() ? paper : regionalPaper();
}
