#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

// The paper used when no printer says which: Letter where the regional
// settings measure in US units, A4 elsewhere.
QPageSize regionalPaper(const QLocale &locale = QLocale::system());

// A document's page on a paper: upright, with a quarter-inch margin all
// round, which every printer can print into and within which each line of
// the estimate and the customer sheet fits.
QPageLayout documentLayout(const QPageSize &paper);
