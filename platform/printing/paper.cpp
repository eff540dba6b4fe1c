/*
 * Picks the regional paper from the locale's measurement system and builds the page layout.
 * Imperial UK settings count as A4, not Letter.
 */
#include "platform/printing/paper.h"

#include <QMarginsF>

QPageSize regionalPaper(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageLayout documentLayout(const QPageSize &paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                       QPageLayout::Inch);
}
