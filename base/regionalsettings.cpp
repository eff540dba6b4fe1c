#include "base/regionalsettings.h"

#include <algorithm>

namespace {

bool isUsEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::C || locale.name() == QLatin1String("en_US");
}

QChar firstChar(const QString &text)
{
    return text.isEmpty() ? QChar() : text.at(0);
}

// Width (one or two code units) of a digit at a place in a text; 0 when no
// digit stands there. Some scripts' digits lie outside the 16-bit range.
qsizetype digitWidth(const QString &text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    const QChar ch = text.at(at);
    if (ch.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::isDigit(QChar::surrogateToUcs4(ch, text.at(at + 1))) ? 2 : 0;
    return ch.isDigit() ? 1 : 0;
}

// Finds the amount inside a formatted sample (in whatever digits the locale
// writes) and turns the rest into a pattern.
QString patternFrom(const QString &sample, const QLocale &locale, int *digits)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    qsizetype first = 0;
    while (first < sample.size() && digitWidth(sample, first) == 0)
        ++first;
    if (first == sample.size())
        return QStringLiteral("%1");
    qsizetype end = first; // one past the amount's last digit
    qsizetype fractionDigits = -1;
    for (qsizetype i = first; i < sample.size();) {
        if (const qsizetype width = digitWidth(sample, i)) {
            i += width;
            end = i;
            if (fractionDigits >= 0)
                ++fractionDigits;
        } else if (fractionDigits < 0 && !decimal.isEmpty() &&
                   QStringView(sample).mid(i).startsWith(decimal) &&
                   digitWidth(sample, i + decimal.size())) {
            fractionDigits = 0;
            i += decimal.size();
        } else if (fractionDigits < 0 && !group.isEmpty() &&
                   QStringView(sample).mid(i).startsWith(group) &&
                   digitWidth(sample, i + group.size())) {
            i += group.size();
        } else {
            break;
        }
    }
    if (digits)
        *digits = int(std::max<qsizetype>(fractionDigits, 0));
    QString pattern = sample;
    pattern.replace(first, end - first, QStringLiteral("%1"));
    return pattern;
}

bool isSignOrLayout(QChar ch)
{
    return ch.isSpace() || ch.category() == QChar::Other_Format || ch == u'-' || ch == u'+' ||
           ch == QChar(0x2212) || ch == u'(' || ch == u')';
}

// The symbol the currency form shows: the locale's own where the form holds
// it, otherwise what stands around the amount (it_CH names no symbol but
// writes "CHF").
QString shownSymbol(const QString &pattern, const QString &localeSymbol)
{
    if (!localeSymbol.isEmpty() && pattern.contains(localeSymbol))
        return localeSymbol;
    QString rest = pattern;
    rest.remove(QStringLiteral("%1"));
    qsizetype from = 0;
    qsizetype to = rest.size();
    while (from < to && isSignOrLayout(rest.at(from)))
        ++from;
    while (to > from && isSignOrLayout(rest.at(to - 1)))
        --to;
    return rest.mid(from, to - from);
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
    return fromFormats(locale, locale, locale);
}

RegionalSettings RegionalSettings::fromFormats(const QLocale &monetary, const QLocale &numeric,
                                               const QLocale &time)
{
    // US English keeps the form the program's files were always written in,
    // with parentheses for negative amounts.
    RegionalSettings settings = usEnglish();
    if (!isUsEnglish(numeric)) {
        settings.decimalSeparator = firstChar(numeric.decimalPoint());
        settings.groupSeparator = firstChar(numeric.groupSeparator());
    }
    if (!isUsEnglish(monetary)) {
        settings.positiveCurrencyPattern =
            patternFrom(monetary.toCurrencyString(1.0), monetary, &settings.currencyDigits);
        settings.negativeCurrencyPattern =
            patternFrom(monetary.toCurrencyString(-1.0), monetary, nullptr);
        settings.currencySymbol = shownSymbol(settings.positiveCurrencyPattern,
                                              monetary.currencySymbol(QLocale::CurrencySymbol));
        settings.currencyIsoCode = monetary.currencySymbol(QLocale::CurrencyIsoCode);
    }
    if (!isUsEnglish(time)) {
        settings.monthNames.clear();
        for (int month = 1; month <= 12; ++month)
            settings.monthNames << time.monthName(month, QLocale::LongFormat);
    }
    return settings;
}
