/*
 * Tests the arithmetic behind the keypad without a window, by pressing keys by caption and
 * comparing the readout after each press. Most cases are table rows that hold a key sequence and
 * the readouts expected, so a wrong step shows up even when the final result is right. The
 * remaining tests look at the engine's state after a clear, at overflow, which blocks calculation
 * until C or CE, and at reading shown results back as numbers. Each test or row builds its own
 * engine, since presses build on each other.
 */
#include "base/conversions.h"
#include "calculator/calculatorengine.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Outcome = CalculatorEngine::KeyOutcome;

namespace {

// With a comma as decimal sign the group separator becomes the full stop, so that the two signs
// stay distinct.
RegionalSettings withSeparator(QChar separator)
{
    RegionalSettings regional = RegionalSettings::usEnglish();
    regional.decimalSeparator = separator;
    if (separator == u',')
        regional.groupSeparator = u'.';
    return regional;
}

// Presses the keys one by one and writes down the readout after each; a key
// that reports a division by zero is marked with "!".
QStringList pressAll(CalculatorEngine &engine, const QStringList &keys)
{
    QStringList readouts;
    for (const QString &key : keys) {
        // The key must be pressed before the readout is taken. The outcome adds only the mark: "8
        // / 0 =" ends in "8.!", the kept operand plus "!".
        const Outcome outcome = engine.press(key);
        readouts << engine.readout() + (outcome == Outcome::DivisionByZero ? u"!"_s : QString());
    }
    return readouts;
}

QStringList repeated(const QString &key, int times)
{
    QStringList keys;
    for (int i = 0; i < times; ++i)
        keys << key;
    return keys;
}

// "1" and then the zeros of 10 to the power given.
QStringList powerOfTen(int exponent)
{
    // An exponent of 3 gives the four keys 1 0 0 0.
    return QStringList{u"1"_s} + repeated(u"0"_s, exponent);
}

} // namespace

class TestCalculatorEngine : public QObject {
    Q_OBJECT
private slots:
    void startsAtZeroPoint_data();
    void startsAtZeroPoint();
    void keySequences_data();
    void keySequences();
    void clearForgetsOperandsAndPendingOperation();
    void overflowShowsEUntilCleared_data();
    void overflowShowsEUntilCleared();
    void keysAfterOverflowDoNotCalculate();
    void valueOfReadsBackItsResults_data();
    void valueOfReadsBackItsResults();
};

void TestCalculatorEngine::startsAtZeroPoint_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("readout");
    QTest::newRow("full stop") << QChar(u'.') << u"0."_s;
    QTest::newRow("comma") << QChar(u',') << u"0,"_s;
}

void TestCalculatorEngine::startsAtZeroPoint()
{
    QFETCH(QChar, separator);
    QFETCH(QString, readout);
    CalculatorEngine engine(withSeparator(separator));
    QCOMPARE(engine.readout(), readout);
    QCOMPARE(engine.operandCount(), qint16(0));
    QCOMPARE(engine.pendingOperator(), u" "_s);
    // A new engine holds no operands at all. After C they hold the number 0 instead, as the clear
    // test below checks.
    QVERIFY(std::holds_alternative<std::monostate>(engine.accumulator()));
    QVERIFY(std::holds_alternative<std::monostate>(engine.entryOperand()));
}

void TestCalculatorEngine::keySequences_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("readouts");

    const QChar stop(u'.');
    const QChar comma(u',');
    // Keys are separated by single spaces and readouts by " / ", with one readout for each key. A
    // "/" among the keys is the division key.
    auto row = [](const char *name, QChar separator, const char *keys, const char *readouts) {
        QTest::newRow(name) << separator << QString::fromLatin1(keys)
                            << QString::fromLatin1(readouts);
    };

    // The point is on display from the first digit, so pressing it changes nothing visible. It
    // only sends the digits that follow behind it.
    row("digits grow in front of the point", stop, "1 2 3 . 4 5",
        "1. / 12. / 123. / 123. / 123.4 / 123.45");
    row("point first", stop, ". 5", "0. / 0.5");
    // The second "=" does not repeat the addition, which would show 8.
    row("equals twice", stop, "2 + 3 = =", "2. / 2. / 3. / 5 / 5");
    // With no number keyed yet, minus is a sign and shows "-0.", so the sum is -5 + 2 = -3.
    row("negative first number", stop, "- 5 + 2 =", "-0. / -5. / -5. / 2. / -3");
    // Right after another operator, minus starts the second number and the "+" stays pending: 5 +
    // -3 = 2.
    row("minus after operator starts negative number", stop, "5 + - 3 =", "5. / 5. / - / -3. / 2");
    // After "=" the minus is an operator again, so 5 - 2 = 3 and not a new entry of -2.
    row("minus after equals subtracts", stop, "5 = - 2 =", "5. / 5. / 5. / 2. / 3");
    row("division by zero keeps first operand", stop,
        "8 / 0 = + 2 =", "8. / 8. / 0. / 8.! / 8. / 2. / 10");
    // CE drops the 4 but not the 9 or the X, so the 5 keyed next gives 9 X 5 = 45.
    row("clear entry keeps pending multiplication", stop,
        "9 X 4 CE 5 =", "9. / 9. / 4. / 0. / 5. / 45");
    // The cleared 0 replaces the 5 as the operand. Adding it to the 5 would show "5".
    row("operator after clear entry takes cleared readout", stop,
        "5 + 3 CE =", "5. / 5. / 3. / 0. / 0.");
    row("one third", stop, "1 / 3 =", "1. / 1. / 3. / 0.333333333333333");
    // In binary doubles 0.1 + 0.2 is 0.30000000000000004. Showing fifteen digits hides the tail.
    row("sum shown to fifteen digits", stop,
        "0 . 1 + 0 . 2 =", "0. / 0. / 0.1 / 0.1 / 0. / 0. / 0.2 / 0.3");

    // No precedence: (2 + 3) X 4 = 20, where multiplying first would give 14. The X already shows
    // the interim 5.
    row("left to right", stop, "2 + 3 X 4 =", "2. / 2. / 3. / 5 / 4. / 20");
    row("operators in a row replace the pending one", stop,
        "6 + X / 2 =", "6. / 6. / 6. / 6. / 2. / 3");
    // Percent divides the entry by 100 and makes the pending "+" an X, so 50 X 0.1 = 5. It does
    // not add ten percent, which would give 55.
    row("percent turns pending operation into multiplication", stop,
        "5 0 + 1 0 % =", "5. / 50. / 50. / 1. / 10. / 0.1 / 5");
    row("leading zeros stay as keyed", stop, "0 0 7 + 1 =", "0. / 00. / 007. / 007. / 1. / 8");
    row("second point changes nothing", stop, "1 . 2 . 3", "1. / 1. / 1.2 / 1.2 / 1.23");
    // The divisor is keyed as a negative zero and must still be reported, not divided by.
    row("negative zero divisor", stop, "8 / - 0 =", "8. / 8. / - / -0. / 8.!");
    row("zeros divisor", stop, "8 / 0 0 0 =", "8. / 8. / 0. / 00. / 000. / 8.!");
    row("negative point entry", stop, "- . 5 X 4 =", "-0. / -0. / -0.5 / -0.5 / 4. / -2");
    row("minus twice before digits", stop, "- - 5", "-0. / -0. / -5.");
    // The kept operand is the interim result of 6 + 2, so it comes back as "8" without the point
    // that a keyed number has.
    row("division by result held as number", stop, "6 + 2 / 0 =", "6. / 6. / 2. / 8 / 0. / 8!");
    row("clear forgets everything", stop, "2 + 3 C 4 =", "2. / 2. / 3. / 0. / 4. / 4.");
    row("lone minus percent counts as zero", stop, "5 + - %", "5. / 5. / - / 0");
    // The zero at the end shows that X is still pending and the lone minus counts as 0, as 0 X -2
    // is 0. With "+" pending, the readout would be -2.
    row("lone minus taken as operand counts as zero", stop,
        "5 X - + 2 =", "5. / 5. / - / - / -2. / 0");
    // After the percent, the 3 is one operand too many, so "=" leaves "3." and the following "+"
    // leaves "4.". C brings the count back to zero, and 2 + 2 = 4 works again.
    row("more than two operands only record the operator", stop, "5 + 1 % 3 = 4 + C 2 + 2 =",
        "5. / 5. / 1. / 0.01 / 3. / 3. / 4. / 4. / 0. / 2. / 2. / 2. / 4");

    row("comma: digits and point", comma, "1 2 3 . 4 5", "1, / 12, / 123, / 123, / 123,4 / 123,45");
    row("comma: sum", comma, "0 . 1 + 0 . 2 =", "0, / 0, / 0,1 / 0,1 / 0, / 0, / 0,2 / 0,3");
    // Both operands and the result need the comma to be read as the decimal sign: -5 + 2,5 = -2,5.
    row("comma: negative first number", comma,
        "- 5 + 2 . 5 =", "-0, / -5, / -5, / 2, / 2, / 2,5 / -2,5");
    row("comma: one third", comma, "1 / 3 =", "1, / 1, / 3, / 0,333333333333333");
    row("comma: percent", comma, "5 0 + 1 0 % =", "5, / 50, / 50, / 1, / 10, / 0,1 / 5");
    row("comma: division by zero", comma, "8 / 0 =", "8, / 8, / 0, / 8,!");
}

void TestCalculatorEngine::keySequences()
{
    QFETCH(QChar, separator);
    QFETCH(QString, keys);
    QFETCH(QString, readouts);
    CalculatorEngine engine(withSeparator(separator));
    // Comparing the joined text also catches a readout too many or too few.
    QCOMPARE(pressAll(engine, keys.split(u' ')).join(u" / "), readouts);
}

void TestCalculatorEngine::clearForgetsOperandsAndPendingOperation()
{
    CalculatorEngine engine(RegionalSettings::usEnglish());
    // Leaves an interim result, a pending "+" and a fresh entry, so that C has something of each
    // kind to clear.
    pressAll(engine, {u"7"_s, u"X"_s, u"3"_s, u"+"_s, u"4"_s});
    engine.press(u"C"_s);
    QCOMPARE(engine.readout(), u"0."_s);
    QCOMPARE(engine.pendingOperator(), u" "_s);
    QCOMPARE(engine.operandCount(), qint16(0));
    QCOMPARE(engine.lastKeyKind(), CalculatorEngine::LastKeyKind::NONE);
    QVERIFY(!engine.pointEntered());
    // Asking for a double also checks the kind held, since std::get throws when the variant holds
    // anything else.
    QCOMPARE(std::get<double>(engine.accumulator()), 0.0);
    QCOMPARE(std::get<double>(engine.entryOperand()), 0.0);
}

void TestCalculatorEngine::overflowShowsEUntilCleared_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("recovery");

    // The factors fit in a double, but their product of 10 to the 400th is past its limit of about
    // 1.8 times 10 to the 308th.
    const QStringList product =
        powerOfTen(200) + QStringList{u"X"_s} + powerOfTen(200) + QStringList{u"="_s};
    // Each operand is 308 nines, just under 10 to the 308th and still in range. Their sum, about
    // twice that, is not.
    const QStringList sum = QStringList{u"9"_s} + repeated(u"9"_s, 307) + QStringList{u"+"_s} +
                            QStringList{u"9"_s} + repeated(u"9"_s, 307) + QStringList{u"="_s};
    // Here the entry itself is out of range, and a hundredth of it would be too.
    const QStringList percentOfHuge = powerOfTen(400) + QStringList{u"%"_s};

    QTest::newRow("product, C") << product << u"C"_s;
    QTest::newRow("product, CE") << product << u"CE"_s;
    QTest::newRow("sum, CE") << sum << u"CE"_s;
    QTest::newRow("percent of a number past the range, C") << percentOfHuge << u"C"_s;
}

void TestCalculatorEngine::overflowShowsEUntilCleared()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, recovery);
    CalculatorEngine engine(RegionalSettings::usEnglish());
    pressAll(engine, keys);
    QCOMPARE(engine.readout(), u"E"_s);
    QVERIFY(engine.overflowed());

    engine.press(recovery);
    QCOMPARE(engine.readout(), u"0."_s);
    QVERIFY(!engine.overflowed());
    // Nothing of the overflowed calculation is left over.
    QCOMPARE(pressAll(engine, {u"2"_s, u"+"_s, u"3"_s, u"="_s}).join(u" / "),
             u"2. / 2. / 3. / 5"_s);
}

void TestCalculatorEngine::keysAfterOverflowDoNotCalculate()
{
    CalculatorEngine engine(RegionalSettings::usEnglish());
    // The closing X works out the pending product just as "=" would, so an operator key can run
    // into the overflow too.
    pressAll(engine, powerOfTen(200) + QStringList{u"X"_s} + powerOfTen(200) + QStringList{u"X"_s});
    QCOMPARE(engine.readout(), u"E"_s);
    // Digits, the point, operators and "=" are all tried, twice in a form that would otherwise
    // complete a calculation.
    const QStringList ignored{u"5"_s, u"."_s, u"-"_s, u"+"_s, u"/"_s,
                              u"0"_s, u"="_s, u"%"_s, u"X"_s, u"="_s};
    QCOMPARE(pressAll(engine, ignored), repeated(u"E"_s, int(ignored.size())));
}

void TestCalculatorEngine::valueOfReadsBackItsResults_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("value");
    QTest::newRow("third") << QChar(u'.') << 1.0 / 3;
    QTest::newRow("negative") << QChar(u'.') << -1234.5;
    QTest::newRow("large") << QChar(u'.') << 1.5e300;
    QTest::newRow("small") << QChar(u'.') << 2.5e-20;
    QTest::newRow("comma, large negative") << QChar(u',') << -7.25e100;
    QTest::newRow("comma, fraction") << QChar(u',') << 0.125;
}

void TestCalculatorEngine::valueOfReadsBackItsResults()
{
    QFETCH(QChar, separator);
    QFETCH(double, value);
    CalculatorEngine engine(withSeparator(separator));
    // A result shown in the readout goes on as the first operand of the next
    // operation, so its text must read back to the number it shows.
    const QString shown = PlainText(value, withSeparator(separator));
    // QCOMPARE allows doubles a relative difference of about one in 10 to the 12th, so a third
    // written with fifteen digits still passes.
    QCOMPARE(engine.valueOf(shown), value);
}

QTEST_GUILESS_MAIN(TestCalculatorEngine)
#include "test_calculatorengine.moc"
