#pragma once

#include "base/regionalsettings.h"

#include <QString>
#include <variant>

// The calculator's keypad logic without its window: keys come in by their
// captions and the readout text comes out. Evaluation runs strictly from left
// to right; an operation is carried out when an operator key completes the
// second number.
class CalculatorEngine {
public:
    enum class LastKeyKind { NONE, NUMS, OPS, NEG, CE };
    enum class KeyOutcome { Normal, DivisionByZero };
    // An operand is nothing yet, a text taken from the readout, or a result.
    using Operand = std::variant<std::monostate, QString, double>;

    explicit CalculatorEngine(const RegionalSettings &regional);

    // The window's load steps: the initial state with both operands empty.
    void load();

    // "0".."9", ".", "+", "-", "X", "/", "=", "%", "C" or "CE"; any other
    // caption changes nothing. A division by zero is left to the caller to
    // tell the user about.
    KeyOutcome press(const QString &caption);

    void digit(const QString &d);
    void decimalPoint();
    KeyOutcome operatorKey(const QString &k);
    void percent();
    void clearEntry();
    void clear();

    QString readout() const { return m_readout; }
    const Operand &accumulator() const { return m_accumulator; }
    const Operand &entryOperand() const { return m_entryOperand; }
    bool pointEntered() const { return m_pointEntered; }
    qint16 operandCount() const { return m_operandCount; }
    LastKeyKind lastKeyKind() const { return m_lastKeyKind; }
    QString pendingOperator() const { return m_pendingOperator; }
    // A result ran out of the range of numbers: the readout shows "E" and
    // only "C" or "CE" are taken until then.
    bool overflowed() const { return m_overflowed; }

    // The number a readout text spells under the regional rules; a text that
    // spells none (the lone "-" a minus leaves after an operator) counts as
    // zero, as does an empty operand.
    double valueOf(const QString &text) const;
    double valueOf(const Operand &operand) const;

private:
    void initialise();
    void countOperand();
    void showAccumulator();
    // Shows a result, or "E" when it is no finite number.
    bool showResult(double value);
    QString zeroPoint() const;

    QChar m_separator;
    RegionalSettings m_regional;

    QString m_readout;
    Operand m_accumulator;
    Operand m_entryOperand;
    bool m_pointEntered = false;
    qint16 m_operandCount = 0;
    LastKeyKind m_lastKeyKind = LastKeyKind::NONE;
    QString m_pendingOperator;
    bool m_overflowed = false;
};
