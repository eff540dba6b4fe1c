#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The user's number, currency and month-name rules. US English is built in;
// the system's locale is read through QLocale when it is a real one.
struct RegionalSettings {
    QChar decimalSeparator = u'.';
    QChar groupSeparator = u',';
    QString currencySymbol = QStringLiteral("$");
    int currencyDigits = 2;
    // "%1" stands for the grouped amount without sign, e.g. "$%1" and "($%1)".
    QString positiveCurrencyPattern = QStringLiteral("$%1");
    QString negativeCurrencyPattern = QStringLiteral("($%1)");
    QStringList monthNames; // January .. December, full names

    static RegionalSettings usEnglish();
    static RegionalSettings fromLocale(const QLocale &locale);
    // The system locale's rules; US English when the system has none (C/POSIX).
    static RegionalSettings fromSystem();
};
