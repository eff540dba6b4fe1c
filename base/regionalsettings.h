#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The user's number, currency and month-name rules. US English is built in;
// other rules are read through QLocale.
struct RegionalSettings {
    QChar decimalSeparator = u'.';
    QChar groupSeparator = u',';
    // The symbol as the currency form shows it ("CHF" where the locale has
    // no sign of its own); empty where the form shows none.
    QString currencySymbol = QStringLiteral("$");
    // The currency's ISO 4217 code, written in place of a symbol the data
    // files' code page cannot hold.
    QString currencyIsoCode = QStringLiteral("USD");
    int currencyDigits = 2;
    // "%1" stands for the grouped amount without sign, e.g. "$%1" and "($%1)".
    QString positiveCurrencyPattern = QStringLiteral("$%1");
    QString negativeCurrencyPattern = QStringLiteral("($%1)");
    QStringList monthNames; // January .. December, full names

    static RegionalSettings usEnglish();
    static RegionalSettings fromLocale(const QLocale &locale);
    // Each kind of rule from its own locale, as the system's regional formats
    // may mix them; US English for a C/POSIX or en_US locale.
    static RegionalSettings fromFormats(const QLocale &monetary, const QLocale &numeric,
                                        const QLocale &time);
};
