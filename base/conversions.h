#pragma once

#include "base/currency.h"
#include "base/regionalsettings.h"

#include <QDate>
#include <QString>
#include <optional>

// The program's own text, number and currency rules. A failing conversion
// (overflow or type mismatch) returns an empty optional; callers decide.

// The number at the start of a text: blanks, tabs and line feeds are ignored,
// the longest leading decimal number (sign, digits, one '.', exponent) counts;
// no number gives 0. Independent of the regional settings.
double NumericValue(const QString &text);

// Nearest integer, halves to even; empty outside -32,768..32,767.
std::optional<qint16> ToInteger16(double value);

// Nearest ten-thousandth, halves to even; empty on overflow or NaN.
std::optional<Currency> ToCurrency(double value);

// A regional amount (blanks, symbol, grouping, separator, minus or
// parentheses); reads back every CurrencyText. Anything else is a type
// mismatch, the empty text included.
std::optional<Currency> ParseCurrency(const QString &text, const RegionalSettings &regional);

// No blank, symbol or grouping; regional separator; '-' when negative.
QString PlainText(double value, const RegionalSettings &regional);
QString PlainText(Currency value, const RegionalSettings &regional);
QString PlainText(qint64 value);

// The named format "Currency": the regional currency form.
QString CurrencyText(Currency value, const RegionalSettings &regional);
// A text is read with ParseCurrency first; no amount comes back unchanged.
QString CurrencyText(const QString &text, const RegionalSettings &regional);
// The amount CurrencyText shows, which ParseCurrency reads back from it: the
// value rounded to the regional currency digits, halves away from zero;
// empty where the rounding passes the Currency range.
std::optional<Currency> ShownCurrency(Currency value, const RegionalSettings &regional);

// Patterns of tokens "mmmm" (full regional month name), "dd" (two-digit day)
// and "yyyy" (four-digit year); everything else is copied.
inline constexpr const char *MonthCommaDayYear = "mmmm,dd yyyy";
inline constexpr const char *MonthDayCommaYear = "mmmm dd, yyyy";
QString DateText(const QDate &date, const QString &pattern, const RegionalSettings &regional);

// An amount or a date as the saved bid file writes it: where a character of
// the regional form has no Windows-1252 form, a stand-in that RegionalFormText
// takes back. Blanks such as U+202F become the no-break space, the full-width
// yen the yen sign, a symbol with no stand-in the currency's ISO code, a
// separator the point or comma, a month name the English one; bidi marks go.
QString SavedFormText(const QString &text, const RegionalSettings &regional);
// A text read back from the saved bid file in the regional form it was
// written from under these settings: an amount as CurrencyText writes it, a
// date with its regional month name. Any other text comes back unchanged.
QString RegionalFormText(const QString &saved, const RegionalSettings &regional);
// Whether every character these settings write into an amount or a date
// fits Windows-1252, so the saved bid file holds their texts as they stand
// and RegionalFormText gives back every text unchanged: a long estimate is
// then read back without looking at each of its texts.
bool SavedFormIsRegional(const RegionalSettings &regional);
