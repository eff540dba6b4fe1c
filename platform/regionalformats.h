#pragma once

#include <QLocale>

// The locales the user picked for amounts, numbers and dates. These are the
// regional formats, not the language the interface speaks.
struct RegionalFormats {
    QLocale monetary = QLocale::c();
    QLocale numeric = QLocale::c();
    QLocale time = QLocale::c();
};

// On Windows the system locale is the regional settings. Elsewhere each
// category is resolved as the C library does (LC_ALL, then LC_MONETARY,
// LC_NUMERIC or LC_TIME, then LANG; C when none is set); LANGUAGE and
// LC_MESSAGES only choose the interface language and play no part.
RegionalFormats systemRegionalFormats();
