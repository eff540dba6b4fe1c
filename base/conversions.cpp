#include "base/conversions.h"

#include "base/codepage.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isIgnoredBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}
bool isAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Digits of a non-negative count, grouped in threes from the right.
QString groupedDigits(QString digits, QChar groupSeparator)
{
    if (groupSeparator.isNull())
        return digits;
    // Working from the right keeps the positions still to come valid: "1234567" becomes
    // "1234,567", then "1,234,567". Stopping above 0 keeps a separator from leading a text such as
    // "123".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, groupSeparator);
    return digits;
}

QString regionalDecimal(QString text, QChar decimalSeparator)
{
    if (decimalSeparator != u'.')
        text.replace(u'.', decimalSeparator);
    return text;
}

// Accumulates the digits of an amount as ten-thousandths, rounding a fifth
// decimal and beyond half to even; false when the amount overflows.
class AmountDigits {
public:
    void addIntegerDigit(int digit)
    {
        if (m_overflow)
            return;
        m_whole = m_whole * 10 + digit;
        // The limit only keeps the 128-bit arithmetic from overflowing however many digits follow;
        // the exact range check comes in tenThousandths.
        if (m_whole > Limit)
            m_overflow = true;
    }
    void addFractionDigit(int digit)
    {
        if (m_fractionDigits < 4) {
            m_fraction = m_fraction * 10 + digit;
        } else if (m_fractionDigits == 4) {
            m_roundDigit = digit;
        } else if (digit != 0) {
            // Remembers that something nonzero follows the fifth decimal, so 0.00005 is an exact
            // half and 0.000051 is more than a half.
            m_beyondRoundDigit = true;
        }
        ++m_fractionDigits;
    }
    std::optional<qint64> tenThousandths(bool negative) const
    {
        if (m_overflow)
            return std::nullopt;
        __int128 fraction = m_fraction;
        // Missing decimals count as zeros: "1.5" holds fraction 5 with one digit, which becomes
        // 5000 and gives 15000 in all.
        for (int i = m_fractionDigits; i < 4; ++i)
            fraction *= 10;
        __int128 value = m_whole * Currency::Scale + fraction;
        // An exact half moves only an odd value up: 0.00015 goes from 1 to 2 ten-thousandths,
        // while 0.00025 stays at 2.
        if (m_roundDigit > 5 || (m_roundDigit == 5 && (m_beyondRoundDigit || value % 2 != 0)))
            ++value;
        // The sign goes on before the range check because the negative side of qint64 reaches one
        // further than the positive side.
        if (negative)
            value = -value;
        if (value > std::numeric_limits<qint64>::max() ||
            value < std::numeric_limits<qint64>::min())
            return std::nullopt;
        return qint64(value);
    }

private:
    static constexpr __int128 Limit = __int128(std::numeric_limits<qint64>::max()) + 1;
    __int128 m_whole = 0;
    __int128 m_fraction = 0;
    int m_fractionDigits = 0;
    int m_roundDigit = 0;
    bool m_beyondRoundDigit = false;
    bool m_overflow = false;
};

// Grouping as CurrencyText writes it: a first group of one to three digits,
// not led by a zero, then groups of exactly three up to the separator. Any
// other grouping is no amount, so "0.5" under German rules is not read as 5.
class Grouping {
public:
    void digit(int value)
    {
        if (m_run == 0 && !m_seen)
            m_leadingZero = value == 0;
        ++m_run;
    }
    // A group separator after the digits so far; false where none may stand.
    bool separator()
    {
        const bool fits = m_seen ? m_run == 3 : (m_run >= 1 && m_run <= 3 && !m_leadingZero);
        m_seen = true;
        m_run = 0;
        return fits;
    }
    // Whether the whole number may end here.
    bool closes() const { return !m_seen || m_run == 3; }

private:
    int m_run = 0;
    bool m_seen = false;
    bool m_leadingZero = false;
};

bool isMinus(QChar ch)
{
    return ch == u'-' || ch == QChar(0x2212);
}

// The text as compared with a currency pattern: bidi marks dropped, every
// kind of blank one plain blank, no blank at the ends.
QString patternForm(QStringView text)
{
    QString form;
    form.reserve(text.size());
    for (const QChar ch : text) {
        // Bidi marks are invisible and may stand in a pattern but not in typed text, or the
        // reverse; either would spoil the prefix and suffix comparison.
        if (ch.category() == QChar::Other_Format)
            continue;
        form += ch.isSpace() ? QChar(u' ') : ch;
    }
    return form.trimmed();
}

// An amount without sign or symbol, as CurrencyText writes it: digits (in any
// script), grouping before the separator, at most one separator.
std::optional<qint64> unsignedAmount(QStringView text, const RegionalSettings &regional,
                                     bool negative)
{
    const QChar group = regional.groupSeparator.isSpace() ? QChar(u' ') : regional.groupSeparator;
    AmountDigits digits;
    Grouping grouping;
    bool inFraction = false;
    bool lastWasDigit = false;
    for (const QChar ch : text) {
        if (ch.isDigit()) {
            const int digit = ch.digitValue();
            if (inFraction) {
                digits.addFractionDigit(digit);
            } else {
                digits.addIntegerDigit(digit);
                grouping.digit(digit);
            }
            lastWasDigit = true;
            continue;
        }
        if (!lastWasDigit)
            return std::nullopt;
        if (ch == regional.decimalSeparator && !inFraction) {
            if (!grouping.closes())
                return std::nullopt;
            inFraction = true;
        } else if (!(ch == group && !group.isNull() && !inFraction && grouping.separator())) {
            return std::nullopt;
        }
        lastWasDigit = false;
    }
    if (!lastWasDigit && !inFraction)
        return std::nullopt;
    if (!inFraction && !grouping.closes())
        return std::nullopt;
    return digits.tenThousandths(negative);
}

// The pattern form of a text, without a copy where the text, trimmed, is that
// form already, as amounts and patterns mostly are: opening an estimate reads
// tens of thousands of amounts. Otherwise the form is made in storage.
QStringView patternFormOf(QStringView text, QString &storage)
{
    const QStringView trimmed = text.trimmed();
    for (const QChar ch : trimmed) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            continue;
        if (ch.category() == QChar::Other_Format || ch.isSpace()) {
            storage = patternForm(text);
            return storage;
        }
    }
    return trimmed;
}

// Reads a text written in one of the regional currency patterns, whatever
// stands against the digits or between the symbol and the sign.
std::optional<Currency> currencyByPattern(const QString &text, const RegionalSettings &regional)
{
    QString textForm;
    const QStringView form = patternFormOf(text, textForm);
    const std::pair<const QString &, bool> patterns[] = {
        {regional.positiveCurrencyPattern, false},
        {regional.negativeCurrencyPattern, true},
    };
    for (const auto &[pattern, negative] : patterns) {
        const qsizetype at = pattern.indexOf(QStringLiteral("%1"));
        if (at < 0)
            continue;
        QString prefixForm;
        QString suffixForm;
        const QStringView prefix = patternFormOf(QStringView(pattern).left(at), prefixForm);
        const QStringView suffix = patternFormOf(QStringView(pattern).mid(at + 2), suffixForm);
        if (form.size() <= prefix.size() + suffix.size() || !form.startsWith(prefix) ||
            !form.endsWith(suffix))
            continue;
        const QStringView amount =
            form.mid(prefix.size(), form.size() - prefix.size() - suffix.size()).trimmed();
        if (const auto value = unsignedAmount(amount, regional, negative))
            return Currency::fromTenThousandths(*value);
    }
    return std::nullopt;
}

// The stand-in of one character that Windows-1252 cannot hold; null to drop
// it, the character itself where it has none.
QChar standInChar(QChar ch)
{
    if (ch.isSpace())
        return QChar(0x00A0);
    switch (ch.unicode()) {
    case 0xFFE5: // full-width yen
        return QChar(0x00A5);
    case 0xFFE0: // full-width cent
        return QChar(0x00A2);
    case 0xFFE1: // full-width pound
        return QChar(0x00A3);
    case 0x2212: // minus sign
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
        return QChar(u'-');
    default:
        break;
    }
    return ch.category() == QChar::Other_Format ? QChar() : ch;
}

QString standInChars(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (fitsCodePage(QStringView(&ch, 1))) {
            out += ch;
        } else if (const QChar standIn = standInChar(ch); !standIn.isNull()) {
            out += standIn;
        }
    }
    return out;
}

// How the saved file writes the regional symbol: by its characters' stand-ins
// where they all have one, otherwise by the currency's code.
QString savedSymbol(const RegionalSettings &regional)
{
    const QString standIn = standInChars(regional.currencySymbol);
    if (!standIn.isEmpty() && fitsCodePage(standIn))
        return standIn;
    return regional.currencyIsoCode.isEmpty() ? standIn : regional.currencyIsoCode;
}

QChar savedDecimal(const RegionalSettings &regional)
{
    const QChar decimal = regional.decimalSeparator;
    if (decimal.isNull() || fitsCodePage(QStringView(&decimal, 1)))
        return decimal;
    return regional.groupSeparator == u'.' ? QChar(u',') : QChar(u'.');
}

QChar savedGroup(const RegionalSettings &regional)
{
    const QChar group = regional.groupSeparator;
    if (group.isNull() || fitsCodePage(QStringView(&group, 1)))
        return group;
    if (group.isSpace())
        return QChar(0x00A0);
    return savedDecimal(regional) == u',' ? QChar(0x00A0) : QChar(u',');
}

// Replaces a separator only between two digits, where an amount holds it;
// the comma of "May 05, 2027" stays.
void replaceSeparator(QString &text, QChar from, QChar to)
{
    if (from == to || from.isNull() || to.isNull())
        return;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text.at(i) == from && text.at(i - 1).isDigit() && text.at(i + 1).isDigit())
            text[i] = to;
    }
}

bool isWordEdge(const QString &text, qsizetype at)
{
    return at < 0 || at >= text.size() || !text.at(at).isLetter();
}

// Replaces whole words only, so one month's name inside another's stays.
void replaceWord(QString &text, const QString &from, const QString &to)
{
    if (from.isEmpty())
        return;
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at)) {
        if (isWordEdge(text, at - 1) && isWordEdge(text, at + from.size())) {
            text.replace(at, from.size(), to);
            at += to.size();
        } else {
            at += from.size();
        }
    }
}

// The months whose regional names the code page cannot hold, longest first,
// with the English name written for each.
QList<std::pair<QString, QString>> savedMonths(const RegionalSettings &regional)
{
    static const QStringList english = RegionalSettings::usEnglish().monthNames;
    QList<std::pair<QString, QString>> months;
    for (qsizetype i = 0; i < regional.monthNames.size() && i < english.size(); ++i) {
        if (!fitsCodePage(regional.monthNames.at(i)))
            months.append({regional.monthNames.at(i), english.at(i)});
    }
    std::sort(months.begin(), months.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return months;
}

// A number as PlainText writes it: digits, a minus, the regional separator.
bool isPlainNumber(const QString &text, const RegionalSettings &regional)
{
    qsizetype at = text.startsWith(u'-') ? 1 : 0;
    bool separatorSeen = false;
    bool lastWasDigit = false;
    for (; at < text.size(); ++at) {
        const QChar ch = text.at(at);
        if (ch >= u'0' && ch <= u'9') {
            lastWasDigit = true;
        } else if (ch == regional.decimalSeparator && lastWasDigit && !separatorSeen) {
            separatorSeen = true;
            lastWasDigit = false;
        } else {
            return false;
        }
    }
    return lastWasDigit;
}

// A date as DateText writes it in one of its two patterns.
bool isRegionalDate(const QString &text, const RegionalSettings &regional)
{
    static const QRegularExpression rest(
        QStringLiteral("^(?:,([0-9]{2}) ([0-9]{4})| ([0-9]{2}), ([0-9]{4}))$"));
    for (int month = 1; month <= regional.monthNames.size(); ++month) {
        const QString &name = regional.monthNames.at(month - 1);
        if (name.isEmpty() || !text.startsWith(name))
            continue;
        const QRegularExpressionMatch match = rest.match(QStringView(text).mid(name.size()));
        if (!match.hasMatch())
            continue;
        const bool commaDay = match.hasCaptured(1);
        const QDate date(match.captured(commaDay ? 2 : 4).toInt(), month,
                         match.captured(commaDay ? 1 : 3).toInt());
        const char *pattern = commaDay ? MonthCommaDayYear : MonthDayCommaYear;
        if (date.isValid() && DateText(date, QString::fromLatin1(pattern), regional) == text)
            return true;
    }
    return false;
}

} // namespace

double NumericValue(const QString &text)
{
    std::string compact;
    compact.reserve(std::size_t(text.size()));
    // Blanks vanish even between digits, so "1 234" reads as 1234. The first character outside
    // ASCII ends the text, but what came before it still counts.
    for (const QChar ch : text) {
        if (isIgnoredBlank(ch))
            continue;
        if (ch.unicode() >= 0x80)
            break;
        compact.push_back(char(ch.unicode()));
    }

    std::size_t pos = 0;
    bool negative = false;
    // The sign is kept apart from the digits because std::from_chars does not accept a leading
    // '+'.
    if (pos < compact.size() && (compact[pos] == '+' || compact[pos] == '-'))
        negative = compact[pos++] == '-';
    const std::size_t start = pos;
    std::size_t mantissaDigits = 0;
    while (pos < compact.size() && isAsciiDigit(compact[pos])) {
        ++pos;
        ++mantissaDigits;
    }
    if (pos < compact.size() && compact[pos] == '.') {
        ++pos;
        while (pos < compact.size() && isAsciiDigit(compact[pos])) {
            ++pos;
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point count, so ".5" and "5." are numbers while "-" and "."
    // give 0.
    if (mantissaDigits == 0)
        return 0.0;
    std::string number = compact.substr(start, pos - start);
    if (pos < compact.size() && std::string("eEdD").find(compact[pos]) != std::string::npos) {
        std::size_t exponentEnd = pos + 1;
        if (exponentEnd < compact.size() &&
            (compact[exponentEnd] == '+' || compact[exponentEnd] == '-'))
            ++exponentEnd;
        const std::size_t exponentDigits = exponentEnd;
        while (exponentEnd < compact.size() && isAsciiDigit(compact[exponentEnd]))
            ++exponentEnd;
        // An exponent letter without digits is left out, so "5 eggs" still gives 5. A 'd' is
        // rewritten as 'e', the only letter from_chars knows: "1D3" gives 1000.
        if (exponentEnd > exponentDigits)
            number += 'e' + compact.substr(pos + 1, exponentEnd - pos - 1);
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; an exponent too large means infinity.
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::optional<qint16> ToInteger16(double value)
{
    // NaN would pass both range comparisons below, as each is false for it, and converting it to
    // an integer is undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    // The range is tested after rounding: 32767.4 fits as 32767, while 32767.5 rounds to 32768 and
    // is refused.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return qint16(rounded);
}

std::optional<Currency> ToCurrency(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // A finite value can still become infinite when scaled; the range check that follows catches
    // that as well.
    const double scaled = std::nearbyint(value * double(Currency::Scale));
    // 2^63 is exact in a double; the largest qint64 is not.
    if (scaled < -9223372036854775808.0 || scaled >= 9223372036854775808.0)
        return std::nullopt;
    return Currency::fromTenThousandths(qint64(scaled));
}

std::optional<Currency> ParseCurrency(const QString &text, const RegionalSettings &regional)
{
    if (const auto amount = currencyByPattern(text, regional))
        return amount;
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    const qsizetype end = trimmed.size();
    bool negative = false;
    bool signSeen = false;
    bool symbolSeen = false;
    bool parenthesis = false;
    bool digitsStarted = false;
    bool digitsEnded = false;
    bool inFraction = false;
    bool anyDigit = false;
    AmountDigits digits;
    Grouping grouping;

    while (pos < end) {
        const QChar ch = trimmed.at(pos);
        if (!regional.currencySymbol.isEmpty() && !symbolSeen && (!digitsStarted || digitsEnded) &&
            QStringView(trimmed).mid(pos).startsWith(regional.currencySymbol)) {
            symbolSeen = true;
            if (digitsStarted)
                digitsEnded = true;
            pos += regional.currencySymbol.size();
            continue;
        }
        if (ch.isSpace()) {
            // Blanks are skipped; inside the digits only a blank used for
            // grouping may stand, and only between two digits.
            const bool groups = ch == regional.groupSeparator && digitsStarted && !inFraction &&
                                !digitsEnded && pos + 1 < end && trimmed.at(pos + 1).isDigit();
            if (groups && !grouping.separator())
                return std::nullopt;
            if (!groups && digitsStarted)
                digitsEnded = true;
            ++pos;
            continue;
        }
        if (ch.isDigit() && ch.unicode() < 0x80) {
            if (digitsEnded)
                return std::nullopt;
            digitsStarted = anyDigit = true;
            const int digit = ch.unicode() - u'0';
            if (inFraction) {
                digits.addFractionDigit(digit);
            } else {
                digits.addIntegerDigit(digit);
                grouping.digit(digit);
            }
        } else if (ch == regional.decimalSeparator && !inFraction && !digitsEnded) {
            if (!grouping.closes())
                return std::nullopt;
            inFraction = digitsStarted = true;
        } else if (ch == regional.groupSeparator && digitsStarted && !inFraction && !digitsEnded) {
            if (!grouping.separator())
                return std::nullopt;
        } else if ((isMinus(ch) || ch == u'+') && !signSeen && !parenthesis &&
                   (!digitsStarted || digitsEnded || pos == end - 1)) {
            signSeen = true;
            negative = ch != u'+';
            if (digitsStarted)
                digitsEnded = true;
        } else if (ch == u'(' && !digitsStarted && !signSeen && !parenthesis) {
            parenthesis = true;
        } else if (ch == u')' && parenthesis && digitsStarted) {
            parenthesis = false;
            negative = true;
            digitsEnded = true;
            if (trimmed.mid(pos + 1).trimmed() != regional.currencySymbol &&
                !trimmed.mid(pos + 1).trimmed().isEmpty())
                return std::nullopt;
            break;
        } else {
            return std::nullopt;
        }
        ++pos;
    }
    if (!anyDigit || parenthesis || (!inFraction && !grouping.closes()))
        return std::nullopt;
    const auto value = digits.tenThousandths(negative);
    if (!value)
        return std::nullopt;
    return Currency::fromTenThousandths(*value);
}

QString PlainText(double value, const RegionalSettings &regional)
{
    // Catches negative zero too, which compares equal to 0.0 and would otherwise be written with a
    // minus.
    if (value == 0.0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 is written as 0.3.
    QString text = QString::number(value, 'g', 15);
    const qsizetype exponent = text.indexOf(u'e');
    if (exponent >= 0) {
        text[exponent] = u'E';
        // Two exponent digits at least, as in 1E+15 and 1E-05.
        const qsizetype digitsAt = exponent + 2;
        if (text.size() - digitsAt < 2)
            text.insert(digitsAt, u'0');
    }
    return regionalDecimal(text, regional.decimalSeparator);
}

QString PlainText(Currency value, const RegionalSettings &regional)
{
    const qint64 raw = value.tenThousandths();
    // Negating as unsigned also works for the smallest qint64, which has no positive counterpart.
    const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(magnitude / Currency::Scale);
    // The zeros in front must be kept and those at the end dropped: 10500 splits into 1 and
    // "0500", giving "1.05".
    QString fraction =
        QStringLiteral("%1").arg(magnitude % Currency::Scale, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += regional.decimalSeparator + fraction;
    // The sign comes from the raw count, since the whole part of -0.5 is 0 and carries none.
    return raw < 0 ? u'-' + text : text;
}

QString PlainText(qint64 value)
{
    return QString::number(value);
}

namespace {

// The magnitude of an amount in units of its last shown digit: rounded half
// away from zero, as the system's currency form does.
struct ShownDigits {
    int digits;
    qint64 step; // ten-thousandths in one unit of the last digit
    unsigned __int128 rounded;
};

ShownDigits shownDigits(Currency value, const RegionalSettings &regional)
{
    const int digits = std::clamp(regional.currencyDigits, 0, 4);
    qint64 step = 1;
    for (int i = digits; i < 4; ++i)
        step *= 10;
    const qint64 raw = value.tenThousandths();
    const unsigned __int128 magnitude =
        raw < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(raw)) : raw;
    return {digits, step, (magnitude + step / 2) / step};
}

} // namespace

std::optional<Currency> ShownCurrency(Currency value, const RegionalSettings &regional)
{
    const ShownDigits shown = shownDigits(value, regional);
    const bool negative = value.tenThousandths() < 0;
    const __int128 magnitude = __int128(shown.rounded) * shown.step;
    const __int128 raw = negative ? -magnitude : magnitude;
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Currency::fromTenThousandths(qint64(raw));
}

QString CurrencyText(Currency value, const RegionalSettings &regional)
{
    const ShownDigits shown = shownDigits(value, regional);
    const int digits = shown.digits;
    const qint64 raw = value.tenThousandths();
    const unsigned __int128 rounded = shown.rounded; // in units of the last digit
    qint64 scale = 1;
    for (int i = 0; i < digits; ++i)
        scale *= 10;
    const quint64 whole = quint64(rounded / scale);
    const quint64 fraction = quint64(rounded % scale);
    QString amount = groupedDigits(QString::number(whole), regional.groupSeparator);
    if (digits > 0)
        amount += regional.decimalSeparator +
                  QStringLiteral("%1").arg(fraction, digits, 10, QLatin1Char('0'));
    const bool negative = raw < 0 && rounded != 0;
    return (negative ? regional.negativeCurrencyPattern : regional.positiveCurrencyPattern)
        .arg(amount);
}

QString CurrencyText(const QString &text, const RegionalSettings &regional)
{
    const auto amount = ParseCurrency(text, regional);
    return amount ? CurrencyText(*amount, regional) : text;
}

QString DateText(const QDate &date, const QString &pattern, const RegionalSettings &regional)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(u"mmmm")) {
            // An invalid date has month 0, and the list may hold fewer than twelve names; either
            // way the month is left empty rather than read out of bounds.
            const int month = date.month();
            text += month >= 1 && month <= regional.monthNames.size()
                        ? regional.monthNames.at(month - 1)
                        : QString();
            i += 4;
        } else if (rest.startsWith(u"yyyy")) {
            text += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (rest.startsWith(u"dd")) {
            text += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else {
            // Characters that start no token are copied singly, so "mmmm,dd yyyy" turns 5 March
            // 2024 into "March,05 2024".
            text += pattern.at(i++);
        }
    }
    return text;
}

QString SavedFormText(const QString &text, const RegionalSettings &regional)
{
    QString saved = text;
    for (const auto &[name, english] : savedMonths(regional))
        replaceWord(saved, name, english);
    if (!regional.currencySymbol.isEmpty() && !fitsCodePage(regional.currencySymbol))
        saved.replace(regional.currencySymbol, savedSymbol(regional));
    replaceSeparator(saved, regional.decimalSeparator, savedDecimal(regional));
    replaceSeparator(saved, regional.groupSeparator, savedGroup(regional));
    return standInChars(saved);
}

QString RegionalFormText(const QString &saved, const RegionalSettings &regional)
{
    QString candidate = saved;
    // The group first: a point or comma stands for the separator the
    // regional form has there, and the decimal stand-in is never the group's.
    replaceSeparator(candidate, savedGroup(regional), regional.groupSeparator);
    replaceSeparator(candidate, savedDecimal(regional), regional.decimalSeparator);
    const QString symbol = savedSymbol(regional);
    if (!symbol.isEmpty() && symbol != regional.currencySymbol)
        replaceWord(candidate, symbol, regional.currencySymbol);
    for (const auto &[name, english] : savedMonths(regional))
        replaceWord(candidate, english, name);

    // Only a text that these settings would have written so is taken back:
    // an amount, a number of units or a date, never a text typed.
    if (const auto amount = ParseCurrency(candidate, regional)) {
        const QString own = CurrencyText(*amount, regional);
        if (SavedFormText(own, regional) == saved)
            return own;
    }
    if ((isPlainNumber(candidate, regional) || isRegionalDate(candidate, regional)) &&
        SavedFormText(candidate, regional) == saved)
        return candidate;
    return saved;
}

bool SavedFormIsRegional(const RegionalSettings &regional)
{
    // Then RegionalFormText replaces no stand-in, and SavedFormText leaves
    // every amount CurrencyText writes as it is, so the one it would give
    // back instead of a text is that text itself.
    return savedGroup(regional) == regional.groupSeparator &&
           savedDecimal(regional) == regional.decimalSeparator &&
           (regional.currencySymbol.isEmpty() ? savedSymbol(regional).isEmpty()
                                              : fitsCodePage(regional.currencySymbol)) &&
           savedMonths(regional).isEmpty() && fitsCodePage(regional.positiveCurrencyPattern) &&
           fitsCodePage(regional.negativeCurrencyPattern);
}
