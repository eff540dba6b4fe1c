#include "base/regionalsettings.h"

namespace {

// Finds the amount inside a formatted sample and turns the rest into a pattern.
QString patternFrom(const QString &sample, int *digits, QChar decimalSeparator)
{
    const qsizetype first = sample.indexOf(QLatin1Char('1'));
    qsizetype last = first;
    for (qsizetype i = first; i >= 0 && i < sample.size(); ++i) {
        if (sample.at(i).isDigit())
            last = i;
        else if (sample.at(i) != decimalSeparator)
            break;
    }
    if (first < 0)
        return QStringLiteral("%1");
    const QString amount = sample.mid(first, last - first + 1);
    const qsizetype separator = amount.indexOf(decimalSeparator);
    if (digits)
        *digits = separator < 0 ? 0 : int(amount.size() - separator - 1);
    QString pattern = sample;
    pattern.replace(first, last - first + 1, QStringLiteral("%1"));
    return pattern;
}

} // namespace

RegionalSettings RegionalSettings::usEnglish()
{
    RegionalSettings settings;
    settings.monthNames = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    return settings;
}

RegionalSettings RegionalSettings::fromLocale(const QLocale &locale)
{
    RegionalSettings settings;
    settings.decimalSeparator = locale.decimalPoint().at(0);
    const QString group = locale.groupSeparator();
    settings.groupSeparator = group.isEmpty() ? QChar() : group.at(0);
    settings.currencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    settings.positiveCurrencyPattern = patternFrom(
        locale.toCurrencyString(1.0), &settings.currencyDigits, settings.decimalSeparator);
    settings.negativeCurrencyPattern =
        patternFrom(locale.toCurrencyString(-1.0), nullptr, settings.decimalSeparator);
    settings.monthNames.clear();
    for (int month = 1; month <= 12; ++month)
        settings.monthNames << locale.monthName(month, QLocale::LongFormat);
    return settings;
}

RegionalSettings RegionalSettings::fromSystem()
{
    const QLocale system = QLocale::system();
    // US English keeps the form the program's files were always written in,
    // with parentheses for negative amounts.
    if (system.language() == QLocale::C || system.name() == QLatin1String("en_US"))
        return usEnglish();
    return fromLocale(system);
}
