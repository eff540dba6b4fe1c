#include "calculator/calculatorengine.h"

#include "base/conversions.h"

#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Skips a run of digits from position i; returns how many there were.
qsizetype skipDigits(const QString &text, qsizetype &i)
{
    const qsizetype start = i;
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    return i - start;
}

} // namespace

CalculatorEngine::CalculatorEngine(const RegionalSettings &regional)
    : m_separator(regional.decimalSeparator), m_regional(regional)
{
    load();
}

void CalculatorEngine::load()
{
    m_accumulator = std::monostate{};
    m_entryOperand = std::monostate{};
    initialise();
}

void CalculatorEngine::initialise()
{
    m_pointEntered = false;
    m_operandCount = 0;
    m_lastKeyKind = LastKeyKind::NONE;
    m_pendingOperator = QStringLiteral(" ");
    m_readout = zeroPoint();
    m_overflowed = false;
}

QString CalculatorEngine::zeroPoint() const
{
    return QStringLiteral("0") + m_separator;
}

CalculatorEngine::KeyOutcome CalculatorEngine::press(const QString &caption)
{
    if (caption.size() == 1 && isDigit(caption.at(0)))
        digit(caption);
    else if (caption == u".")
        decimalPoint();
    else if (caption == u"%")
        percent();
    else if (caption == u"C")
        clear();
    else if (caption == u"CE")
        clearEntry();
    else
        return operatorKey(caption);
    return KeyOutcome::Normal;
}

void CalculatorEngine::digit(const QString &d)
{
    if (m_overflowed)
        return;
    if (m_lastKeyKind != LastKeyKind::NUMS) {
        m_readout = QString(m_separator);
        m_pointEntered = false;
    }
    if (m_pointEntered) {
        m_readout += d;
    } else {
        // The whole part grows in front of the separator until the point is keyed.
        m_readout = m_readout.section(m_separator, 0, 0) + d + m_separator;
    }
    if (m_lastKeyKind == LastKeyKind::NEG)
        m_readout.prepend(u'-');
    m_lastKeyKind = LastKeyKind::NUMS;
}

void CalculatorEngine::decimalPoint()
{
    if (m_overflowed)
        return;
    if (m_lastKeyKind == LastKeyKind::NEG)
        m_readout = QStringLiteral("-") + zeroPoint();
    else if (m_lastKeyKind != LastKeyKind::NUMS)
        m_readout = zeroPoint();
    m_pointEntered = true;
    m_lastKeyKind = LastKeyKind::NUMS;
}

void CalculatorEngine::clearEntry()
{
    if (m_overflowed) {
        // Nothing of the failed calculation is worth keeping.
        clear();
        return;
    }
    m_readout = zeroPoint();
    m_pointEntered = false;
    m_lastKeyKind = LastKeyKind::CE;
}

void CalculatorEngine::clear()
{
    m_accumulator = 0.0;
    m_entryOperand = 0.0;
    initialise();
}

void CalculatorEngine::percent()
{
    if (m_overflowed)
        return;
    if (!showResult(valueOf(m_readout) / 100))
        return;
    m_lastKeyKind = LastKeyKind::OPS;
    m_pendingOperator = QStringLiteral("%");
    countOperand();
}

void CalculatorEngine::countOperand()
{
    // Keys that only ever add one cannot wrap the count round to a small value.
    if (m_operandCount < std::numeric_limits<qint16>::max())
        ++m_operandCount;
}

CalculatorEngine::KeyOutcome CalculatorEngine::operatorKey(const QString &k)
{
    if (m_overflowed)
        return KeyOutcome::Normal;
    if (k != u"+" && k != u"-" && k != u"X" && k != u"/" && k != u"=")
        return KeyOutcome::Normal;

    KeyOutcome outcome = KeyOutcome::Normal;
    if (m_lastKeyKind == LastKeyKind::NUMS)
        countOperand();

    switch (m_operandCount) {
    case 0:
        // A minus before any digit makes the first number negative.
        if (k == u"-" && m_lastKeyKind != LastKeyKind::NEG) {
            m_readout.prepend(u'-');
            m_lastKeyKind = LastKeyKind::NEG;
        }
        break;
    case 1:
        m_accumulator = m_readout;
        // Right after another operator a minus starts a negative second
        // number; after "=" it subtracts.
        if (k == u"-" && m_lastKeyKind != LastKeyKind::NUMS && m_pendingOperator != u"=") {
            m_readout = QStringLiteral("-");
            m_lastKeyKind = LastKeyKind::NEG;
        }
        break;
    case 2: {
        m_entryOperand = m_readout;
        const double a = valueOf(m_accumulator);
        const double b = valueOf(m_entryOperand);
        if (m_pendingOperator == u"+")
            m_accumulator = a + b;
        else if (m_pendingOperator == u"-")
            m_accumulator = a - b;
        else if (m_pendingOperator == u"X" || m_pendingOperator == u"%")
            m_accumulator = a * b;
        else if (m_pendingOperator == u"/" && b == 0)
            outcome = KeyOutcome::DivisionByZero;
        else if (m_pendingOperator == u"/")
            m_accumulator = a / b;
        else if (m_pendingOperator == u"=")
            m_accumulator = b;
        showAccumulator();
        if (m_overflowed)
            return KeyOutcome::Normal;
        m_operandCount = 1;
        break;
    }
    default:
        // Past a percent more operands than two have been counted: the key
        // only records itself until "C" starts afresh.
        break;
    }

    if (m_lastKeyKind != LastKeyKind::NEG) {
        m_lastKeyKind = LastKeyKind::OPS;
        m_pendingOperator = k;
    }
    return outcome;
}

void CalculatorEngine::showAccumulator()
{
    if (const auto *text = std::get_if<QString>(&m_accumulator))
        m_readout = *text;
    else
        showResult(valueOf(m_accumulator));
}

bool CalculatorEngine::showResult(double value)
{
    if (!std::isfinite(value)) {
        clear();
        m_readout = QStringLiteral("E");
        m_overflowed = true;
        return false;
    }
    m_readout = PlainText(value, m_regional);
    return true;
}

double CalculatorEngine::valueOf(const Operand &operand) const
{
    if (const auto *text = std::get_if<QString>(&operand))
        return valueOf(*text);
    if (const auto *number = std::get_if<double>(&operand))
        return *number;
    return 0;
}

double CalculatorEngine::valueOf(const QString &text) const
{
    // An optional minus, digits, the separator, digits, and the exponent that
    // very large or small results are written with.
    qsizetype i = 0;
    if (i < text.size() && text.at(i) == u'-')
        ++i;
    qsizetype digits = skipDigits(text, i);
    if (i < text.size() && text.at(i) == m_separator) {
        ++i;
        digits += skipDigits(text, i);
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text.at(i) == u'E' || text.at(i) == u'e')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (skipDigits(text, j) == 0)
            return 0;
        i = j;
    }
    if (i != text.size())
        return 0;

    QString plain = text;
    plain.replace(m_separator, u'.');
    // A keyed number beyond the range reads as an infinity, which the
    // operation then reports as an overflow.
    return QLocale::c().toDouble(plain);
}
