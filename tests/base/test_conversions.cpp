/*
 * Checks the conversions between typed text, numbers, amounts of money and dates, under built-in
 * US English rules, a hand-built German set and rules read from Qt's locales. Table tests come in
 * pairs: the slot ending in _data fills the rows, and Qt Test then runs the slot of the same name
 * once per row. Amounts are given as whole counts of ten-thousandths, so expected values are
 * exact. The round-trip tests send a value through the formatter and then the parser and compare
 * the ends, and the locale sweeps gather their mismatches in a list so that one run names them
 * together.
 */
#include "base/conversions.h"

#include "base/codepage.h"

#include <QTest>
#include <cmath>
#include <limits>

// Lets addColumn and QFETCH carry these types in a test table. An empty optional in a row means
// that the conversion must refuse the value, which is a different result from zero.
Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(std::optional<Currency>)

namespace {
// Shared by the tests and never changed. german() edits its own copy of these rules, so its
// changes do not reach this one.
const RegionalSettings us = RegionalSettings::usEnglish();

// The argument is the raw count and is not scaled: 10000 is one unit, 10500 is 1.05 and 12345000
// is 1,234.50.
Currency money(qint64 tenThousandths)
{
    return Currency::fromTenThousandths(tenThousandths);
}

// Starts from the US rules and replaces only what differs for money, so whatever is not set here,
// such as the month names, stays English. The blank before the euro sign is a plain one, while
// Qt's own locale data may use a no-break space.
RegionalSettings german()
{
    RegionalSettings settings = RegionalSettings::usEnglish();
    // The two separators have to change together. With the decimal separator alone set to a comma,
    // the US grouping comma would remain and one character would have both meanings.
    settings.decimalSeparator = u',';
    settings.groupSeparator = u'.';
    settings.currencySymbol = QStringLiteral("€");
    // %1 is where the digits go. The negative form has a leading minus instead of the US
    // parentheses, so tests using both sets cover both ways of showing a sign.
    settings.positiveCurrencyPattern = QStringLiteral("%1 €");
    settings.negativeCurrencyPattern = QStringLiteral("-%1 €");
    return settings;
}
// Lets a table row name its rules with one small value; settings() builds the full set when the
// row runs.
enum class Rules { Us, German, French };

// The French rules come from Qt's locale data, unlike the German ones, because the rows for them
// need its narrow no-break space as group separator. Us leaves the switch and shares the final
// return, so the function gives a value on the path past the switch too.
RegionalSettings settings(Rules rules)
{
    switch (rules) {
    case Rules::German:
        return german();
    case Rules::French:
        return RegionalSettings::fromLocale(QLocale(QStringLiteral("fr_FR")));
    case Rules::Us:
        break;
    }
    return us;
}
} // namespace

// The macro specialises a template at global scope, so it stands outside the unnamed namespace and
// after the enum it names.
Q_DECLARE_METATYPE(Rules)

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    // The rows describe a lenient reader that takes the number at the start of the text and stops
    // at the first character that cannot continue it. Blanks, tabs and line feeds are skipped even
    // between digits, so " 2 5" is 25, but a carriage return ends the number. Text with no number
    // at its start gives 0, not an error.
    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("blanks inside digits") << " 2 5" << 25.0;
        QTest::newRow("tabs and line feeds") << "\t1\n2" << 12.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("currency symbol first") << "$0.10" << 0.0;
        // The comma ends the number here, so the result is 1. ParseCurrency reads the same text as
        // 1250 under US rules, so the two readers cannot be exchanged.
        QTest::newRow("grouping stops") << "1,250" << 1.0;
        QTest::newRow("trailing spaces of a field") << "300       " << 300.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("leading point") << ".35" << 0.35;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-7x" << -7.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        // An "e" counts only when digits follow it; here it is dropped and the 2 before it is
        // kept.
        QTest::newRow("exponent without digits is ignored") << "2e" << 2.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("carriage return stops") << "1\r2" << 1.0;
    }
    // QCOMPARE compares doubles with a small relative tolerance, which does not help at zero: the
    // rows expecting 0 need exactly 0.
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(NumericValue(text), expected);
    }

    // Halves go to the even neighbour, and the range is checked on the rounded value. Anything
    // outside -32768 to 32767 gives an empty optional, not a wrapped or clamped number.
    void toInteger16_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<qint16>>("expected");
        QTest::newRow("half to even down") << 2.5 << std::optional<qint16>(2);
        QTest::newRow("half to even up") << 3.5 << std::optional<qint16>(4);
        QTest::newRow("112.5") << 112.5 << std::optional<qint16>(112);
        QTest::newRow("negative half") << -2.5 << std::optional<qint16>(-2);
        QTest::newRow("top") << 32767.0 << std::optional<qint16>(32767);
        QTest::newRow("bottom") << -32768.0 << std::optional<qint16>(-32768);
        // 32767.5 lies halfway between 32767 and 32768. The even neighbour is 32768, one past the
        // top, so a range check made before rounding on the whole part alone would miss it.
        QTest::newRow("over by rounding") << 32767.5 << std::optional<qint16>();
        QTest::newRow("over") << 32800.0 << std::optional<qint16>();
        QTest::newRow("under") << -32769.0 << std::optional<qint16>();
        // Comparisons with NaN are false, so a check that only asks whether the value is too small
        // or too large would let it through.
        QTest::newRow("not a number") << std::nan("") << std::optional<qint16>();
    }
    void toInteger16()
    {
        QFETCH(double, value);
        QFETCH(std::optional<qint16>, expected);
        QCOMPARE(ToInteger16(value), expected);
    }

    // The double is scaled to ten-thousandths and rounded half to even. 0.35 * 3 is not exactly
    // 1.05 in binary, yet it has to land on 10500.
    void toCurrency_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<Currency>>("expected");
        QTest::newRow("float product rounds") << 0.35 * 3 << std::optional(money(10500));
        // 0.00025 is 2.5 ten-thousandths and goes down to the even 2; the next row's 0.00035 is
        // 3.5 and goes up to the even 4.
        QTest::newRow("half to even down") << 0.00025 << std::optional(money(2));
        QTest::newRow("half to even up") << 0.00035 << std::optional(money(4));
        QTest::newRow("half of a ten-thousandth") << 0.00005 << std::optional(money(0));
        QTest::newRow("negative") << -1.25 << std::optional(money(-12500));
        // 1e15 units are 1e19 ten-thousandths, more than the roughly 9.22e18 a qint64 holds.
        QTest::newRow("overflow") << 1e15 << std::optional<Currency>();
        QTest::newRow("infinite") << HUGE_VAL << std::optional<Currency>();
    }
    void toCurrency()
    {
        QFETCH(double, value);
        QFETCH(std::optional<Currency>, expected);
        QCOMPARE(ToCurrency(value), expected);
    }

    // This reader is strict, unlike NumericValue: the whole text has to be an amount under the
    // row's rules. A symbol, whole groups, one sign form and blanks around the amount are
    // accepted; anything left over makes the result empty.
    void parseCurrency_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Currency>>("expected");
        QTest::addColumn<Rules>("rules");
        QTest::newRow("symbol") << "$0.10" << std::optional(money(1000)) << Rules::Us;
        QTest::newRow("grouping") << "$1,250.00" << std::optional(money(12500000)) << Rules::Us;
        QTest::newRow("parentheses") << "($5.00)" << std::optional(money(-50000)) << Rules::Us;
        QTest::newRow("leading minus") << "-5" << std::optional(money(-50000)) << Rules::Us;
        QTest::newRow("minus after symbol") << "$-5.5" << std::optional(money(-55000)) << Rules::Us;
        QTest::newRow("trailing minus") << "5-" << std::optional(money(-50000)) << Rules::Us;
        QTest::newRow("blanks around") << "  1500 " << std::optional(money(15000000)) << Rules::Us;
        QTest::newRow("plain digits") << "120" << std::optional(money(1200000)) << Rules::Us;
        // 1.00005 is 10000.5 ten-thousandths, an exact half, and goes to the even 10000. The next
        // row's 1.000051 is 10000.51, so the digits after the fifth decimal have to count as well
        // for it to reach 10001.
        QTest::newRow("fifth decimal half to even")
            << "1.00005" << std::optional(money(10000)) << Rules::Us;
        QTest::newRow("fifth decimal above half")
            << "1.000051" << std::optional(money(10001)) << Rules::Us;
        QTest::newRow("large") << "$50,000,000.00" << std::optional(money(500000000000LL))
                               << Rules::Us;
        // A blank field is no amount, not zero, so a caller can tell the two apart.
        QTest::newRow("empty") << "" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("blank") << "   " << std::optional<Currency>() << Rules::Us;
        QTest::newRow("word") << "abc" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("symbol only") << "$" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("two points") << "1.2.3" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("minus inside") << "5-3" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("unclosed parenthesis") << "(5" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("digits after blank") << "1 2" << std::optional<Currency>() << Rules::Us;
        // 922337203685478 units would be 9223372036854780000 ten-thousandths, just above the
        // qint64 limit of 9223372036854775807.
        QTest::newRow("overflow") << "922337203685478" << std::optional<Currency>() << Rules::Us;
        // The text has 19 significant digits, more than a double can hold, so reading it by way of
        // a double would lose the last places.
        QTest::newRow("largest") << "922337203685477.5807"
                                 << std::optional(money(std::numeric_limits<qint64>::max()))
                                 << Rules::Us;
        // Grouping only in whole groups after the first: a separator in the
        // wrong place is no amount, never one ten to a hundred times too big.
        QTest::newRow("us thousands") << "1,250" << std::optional(money(12500000)) << Rules::Us;
        // Simply dropping the comma would turn this into 50, a hundred times the half unit that
        // was probably meant.
        QTest::newRow("us comma as point") << "0,50" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("us short last group")
            << "$1,25.00" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("us long group") << "1,2500" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("us long first group")
            << "1250,000" << std::optional<Currency>() << Rules::Us;
        // The group has the right length, but a grouped number cannot begin with a zero group.
        // Without that rule the text would read as 500.
        QTest::newRow("us zero first group") << "0,500" << std::optional<Currency>() << Rules::Us;
        QTest::newRow("us trailing group") << "1," << std::optional<Currency>() << Rules::Us;
        QTest::newRow("us millions")
            << "1,000,000.5" << std::optional(money(10000005000LL)) << Rules::Us;
        QTest::newRow("de grouped")
            << "1.234,50" << std::optional(money(12345000)) << Rules::German;
        QTest::newRow("de grouped with symbol")
            << "1.234,50 €" << std::optional(money(12345000)) << Rules::German;
        // The point is the group separator under German rules, and a single digit after it is no
        // whole group. Ignoring the point would give 5.
        QTest::newRow("de half") << "0.5" << std::optional<Currency>() << Rules::German;
        QTest::newRow("de point as decimal")
            << "12.5" << std::optional<Currency>() << Rules::German;
        QTest::newRow("de two points") << "1.2.3" << std::optional<Currency>() << Rules::German;
        // The group rule holds with the symbol and decimals present too, so it cannot be limited
        // to bare digits.
        QTest::newRow("de short group in symbol form")
            << "1.23,00 €" << std::optional<Currency>() << Rules::German;
        QTest::newRow("de decimal") << "0,5" << std::optional(money(5000)) << Rules::German;
        // U+202F is the narrow no-break space that groups French digits. It counts as a separator
        // here, not as a blank between digits, so the group rule applies to it, as the next row
        // shows.
        QTest::newRow("fr blank groups")
            << QStringLiteral("1\u202f234,50") << std::optional(money(12345000)) << Rules::French;
        QTest::newRow("fr blank short group")
            << QStringLiteral("12\u202f5") << std::optional<Currency>() << Rules::French;
    }
    void parseCurrency()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Currency>, expected);
        QFETCH(Rules, rules);
        QCOMPARE(ParseCurrency(text, settings(rules)), expected);
    }

    // The input is the raw count and the output has two decimals, so the last two digits of the
    // count are rounded away: 49 is 0.49 of a cent and shows as $0.00.
    void currencyText_data()
    {
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouping") << qint64(12345000) << "$1,234.50";
        QTest::newRow("negative") << qint64(-50000) << "($5.00)";
        QTest::newRow("zero") << qint64(0) << "$0.00";
        QTest::newRow("ten cents") << qint64(1000) << "$0.10";
        QTest::newRow("rounds half away") << qint64(125) << "$0.01";
        QTest::newRow("rounds below half") << qint64(49) << "$0.00";
        // -10 is a tenth of a cent and rounds to zero. The sign has to be settled after rounding,
        // or the text would be ($0.00).
        QTest::newRow("tiny negative shows zero") << qint64(-10) << "$0.00";
        QTest::newRow("millions") << qint64(500000000000LL) << "$50,000,000.00";
    }
    void currencyText()
    {
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyText(money(tenThousandths), us), expected);
    }

    // This overload takes text, reads it as an amount and formats it again. Text that is no amount
    // comes back unchanged, and its own output stays as it is, so formatting a field twice does no
    // harm.
    void currencyTextOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed number") << "1500"
                                      << "$1,500.00";
        QTest::newRow("own output") << "$1,287.60"
                                    << "$1,287.60";
        QTest::newRow("negative output") << "($5.00)"
                                         << "($5.00)";
        QTest::newRow("not an amount") << "about 12"
                                       << "about 12";
        QTest::newRow("empty") << ""
                               << "";
    }
    void currencyTextOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyText(text, us), expected);
    }

    // The amounts are whole cents, because the text shows two decimals and anything finer would be
    // lost on the way. The local array hides the function settings() inside this test.
    void everyCurrencyTextReadsBack()
    {
        const RegionalSettings settings[] = {us, german()};
        for (const RegionalSettings &regional : settings) {
            for (qint64 raw : {qint64(0), qint64(1000), qint64(-50000), qint64(12345000),
                               qint64(500000000000LL), qint64(-999999990000LL)}) {
                const QString text = CurrencyText(money(raw), regional);
                QCOMPARE(ParseCurrency(text, regional), std::optional(money(raw)));
            }
        }
    }

    // Every locale Qt knows, in both signs, with as many decimals as the
    // locale's currency form shows.
    void currencyTextReadsBackInEveryLocale_data()
    {
        // Other locale sweeps call this function for their own rows, so the column has to keep the
        // name and type their QFETCH reads.
        QTest::addColumn<QLocale>("locale");
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales)
            QTest::newRow(qPrintable(locale.bcp47Name())) << locale;
    }
    void currencyTextReadsBackInEveryLocale()
    {
        QFETCH(QLocale, locale);
        const RegionalSettings regional = RegionalSettings::fromLocale(locale);
        // These are 5, 1,234,567 and 1,000,000,000 units. Being whole, they survive in locales
        // that show no decimals; the two checks below add 1,234.50 where one decimal is shown, and
        // 0.10 and 0.01 where two are.
        QList<qint64> amounts = {50000, 12345670000LL, 10000000000000LL};
        if (regional.currencyDigits >= 1)
            amounts << 12345000;
        if (regional.currencyDigits >= 2)
            amounts << 1000 << 100;
        // Failures are collected instead of compared with QCOMPARE, which would leave the function
        // at the first one and hide the rest for that locale.
        QStringList failures;
        for (const qint64 magnitude : std::as_const(amounts)) {
            const QString positive = CurrencyText(money(magnitude), regional);
            const QString negative = CurrencyText(money(-magnitude), regional);
            if (ParseCurrency(positive, regional) != std::optional(money(magnitude)))
                failures << QStringLiteral("\"%1\" does not read back").arg(positive);
            if (ParseCurrency(negative, regional) != std::optional(money(-magnitude)))
                failures << QStringLiteral("\"%1\" does not read back").arg(negative);
            // Equal texts could not both read back, so this adds the cause to the failure already
            // noted above.
            if (negative == positive)
                failures << QStringLiteral("\"%1\" shows no sign").arg(negative);
        }
        // The symbol the system's own form shows stays in ours.
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        const QString shown = CurrencyText(money(50000), regional);
        // The symbol is required only where Qt's own currency text contains it, since some locales
        // name one symbol and show another or none. C and en_US are left out because fromLocale
        // gives them the built-in rules instead of Qt's form.
        if (!symbol.isEmpty() && locale.toCurrencyString(5.0).contains(symbol) &&
            !shown.contains(symbol) && locale.language() != QLocale::C &&
            locale.name() != QLatin1String("en_US"))
            failures << QStringLiteral("\"%1\" lacks the symbol %2").arg(shown, symbol);
        QVERIFY2(failures.isEmpty(), qPrintable(locale.name() + QStringLiteral(": ") +
                                                failures.join(QStringLiteral("; "))));
    }

    // The amount beside a row's text is the one the text shows, as reading
    // the text back would give it, so the sheet totals what it shows.
    void shownCurrency_data()
    {
        // The rounding follows the digits each locale shows: two for US dollars, none for yen,
        // three for the Bahraini dinar.
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<std::optional<Currency>>("expected");
        QTest::newRow("cents kept")
            << qint64(12345000) << "en_US" << std::optional(money(12345000));
        QTest::newRow("half a cent away from zero")
            << qint64(125) << "en_US" << std::optional(money(100));
        QTest::newRow("below half a cent") << qint64(49) << "en_US" << std::optional(money(0));
        QTest::newRow("negative half away")
            << qint64(-3550) << "en_US" << std::optional(money(-3600));
        QTest::newRow("tiny negative is zero") << qint64(-10) << "en_US" << std::optional(money(0));
        QTest::newRow("yen shows whole units")
            << qint64(15000) << "ja_JP" << std::optional(money(20000));
        // 12345 is 1.2345, which is 1234.5 thousandths. The half goes away from zero to 1.235;
        // half to even, as in ToCurrency, would give 1.234.
        QTest::newRow("dinar shows three digits")
            << qint64(12345) << "ar_BH" << std::optional(money(12350));
        // The largest amount, 922337203685477.5807, rounds up to 922337203685478 whole yen, which
        // no longer fits, so there is no amount to give.
        QTest::newRow("largest rounds past the range")
            << std::numeric_limits<qint64>::max() << "ja_JP" << std::optional<Currency>();
        // In cents the same amount rounds down from .5807 to .58, which drops 7 ten-thousandths
        // and stays in range.
        QTest::newRow("largest in cents")
            << std::numeric_limits<qint64>::max() << "en_US"
            << std::optional(money(std::numeric_limits<qint64>::max() - 7));
    }
    // The expected value is checked twice, directly and by reading the formatted text. In the
    // overflow row the text still exists, but the parser must refuse it as well.
    void shownCurrency()
    {
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, localeName);
        QFETCH(std::optional<Currency>, expected);
        const RegionalSettings regional = RegionalSettings::fromLocale(QLocale(localeName));
        QCOMPARE(ShownCurrency(money(tenThousandths), regional), expected);
        QCOMPARE(ParseCurrency(CurrencyText(money(tenThousandths), regional), regional), expected);
    }

    void shownCurrencyReadsAsItsTextInEveryLocale_data()
    {
        currencyTextReadsBackInEveryLocale_data();
    }
    void shownCurrencyReadsAsItsTextInEveryLocale()
    {
        QFETCH(QLocale, locale);
        const RegionalSettings regional = RegionalSettings::fromLocale(locale);
        QStringList failures;
        // The counts sit around rounding limits: 49 and 50 on both sides of half a cent, 4999 and
        // 5000 on both sides of half a unit for locales without decimals, and -15000 for a
        // negative half.
        for (const qint64 amount :
             {qint64(0), qint64(1), qint64(49), qint64(50), qint64(125), qint64(-3550),
              qint64(4999), qint64(5000), qint64(-15000), qint64(12345678901LL)}) {
            const QString text = CurrencyText(money(amount), regional);
            if (ShownCurrency(money(amount), regional) != ParseCurrency(text, regional))
                failures << QStringLiteral("%1 shown as \"%2\"").arg(amount).arg(text);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(locale.name() + QStringLiteral(": ") +
                                                failures.join(QStringLiteral("; "))));
    }

    // What Save To File writes of an amount or a date reads back through
    // Open Saved Estimate as the very text shown, in every locale Qt knows:
    // a character without a Windows-1252 form is written as a stand-in,
    // never as "?".
    void savedFormReadsBackInEveryLocale_data() { currencyTextReadsBackInEveryLocale_data(); }
    // Follows a text through saving and opening: SavedFormText, bytes in the code page, back to a
    // string, then RegionalFormText. The end has to equal the start.
    void savedFormReadsBackInEveryLocale()
    {
        QFETCH(QLocale, locale);
        const RegionalSettings regional = RegionalSettings::fromLocale(locale);
        QStringList texts;
        for (const qint64 amount : {qint64(50000), qint64(-12345670000LL), qint64(10000000000000LL),
                                    qint64(12345000), qint64(-1000)}) {
            texts << CurrencyText(money(amount), regional);
            // The extra 7 gives the number four decimals, such as 5.0007, so the locale's decimal
            // separator is part of the text.
            texts << PlainText(money(amount + 7), regional); // a number of units
        }
        // The month names differ most in script between locales, so all twelve are tried, in both
        // date patterns.
        for (int month = 1; month <= 12; ++month) {
            const QDate date(2027, month, 5);
            texts << DateText(date, QString::fromLatin1(MonthCommaDayYear), regional)
                  << DateText(date, QString::fromLatin1(MonthDayCommaYear), regional);
        }
        QStringList failures;
        for (const QString &text : std::as_const(texts)) {
            const QByteArray bytes = toCodePage(SavedFormText(text, regional));
            const QString back = RegionalFormText(fromCodePage(bytes), regional);
            // Tested before the comparison, so a character lost in the code page is reported as
            // such and not just as a difference.
            if (bytes.contains('?'))
                failures << QStringLiteral("\"%1\" is written as \"%2\"")
                                .arg(text, QString::fromLatin1(bytes));
            else if (back != text)
                failures << QStringLiteral("\"%1\" reads back as \"%2\"").arg(text, back);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(locale.name() + QStringLiteral(": ") +
                                                failures.join(QStringLiteral("; "))));
    }

    // Where the settings write nothing Windows-1252 lacks, every text reads
    // back as it stands, so a long estimate can skip reading its texts back.
    void savedFormIsRegionalInTellingLocales_data()
    {
        // One character outside Windows-1252 is enough for false. The French euro sign and
        // accented month names fit, but the U+202F between groups does not.
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<bool>("regionalAsSaved");
        QTest::newRow("C") << "C" << true;
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("de_DE, the euro sign fits") << "de_DE" << true;
        QTest::newRow("fr_FR, a narrow no-break space groups") << "fr_FR" << false;
        QTest::newRow("ru_RU, months in Cyrillic") << "ru_RU" << false;
        QTest::newRow("ar_EG, Arabic separators") << "ar_EG" << false;
        QTest::newRow("ja_JP, the full-width yen") << "ja_JP" << false;
    }
    void savedFormIsRegionalInTellingLocales()
    {
        QFETCH(QString, localeName);
        QFETCH(bool, regionalAsSaved);
        const QLocale locale(localeName);
        const RegionalSettings regional = localeName == u"C" ? RegionalSettings::usEnglish()
                                                             : RegionalSettings::fromLocale(locale);
        QCOMPARE(SavedFormIsRegional(regional), regionalAsSaved);
    }

    void savedFormIsRegionalLeavesEveryText_data() { currencyTextReadsBackInEveryLocale_data(); }
    void savedFormIsRegionalLeavesEveryText()
    {
        QFETCH(QLocale, locale);
        const RegionalSettings regional = RegionalSettings::fromLocale(locale);
        // Skips only this locale's row; the others still run.
        if (!SavedFormIsRegional(regional))
            QSKIP("these settings write stand-ins");
        // What saving writes, and texts near it that are no such form.
        QStringList texts = {QStringLiteral("$1,234.50"),
                             QStringLiteral("$1.250"),
                             QStringLiteral("1,000"),
                             QStringLiteral(" $5.00"),
                             QStringLiteral("(12)"),
                             QStringLiteral("-0"),
                             QString::fromUtf8("1.234,50\u00a0€"),
                             QStringLiteral("EUR 12"),
                             QStringLiteral("June,05 1998"),
                             QString::fromUtf8("Müller"),
                             QString()};
        for (const qint64 amount : {qint64(0), qint64(50000), qint64(-12345670000LL),
                                    qint64(10000000000000LL), qint64(12345), qint64(-1000)}) {
            const QString shown = CurrencyText(money(amount), regional);
            // Besides the exact text come close variants: a blank added, lower case, and the first
            // character cut off. A loose match in RegionalFormText would alter one of them.
            texts << shown << shown + u' ' << shown.toLower() << shown.mid(1)
                  << PlainText(money(amount + 7), regional);
        }
        for (int month = 1; month <= 12; ++month) {
            const QDate date(2027, month, 5);
            // The English month names are added under each locale's settings, so that a date saved
            // in English is not translated, for example March to März.
            texts << DateText(date, QString::fromLatin1(MonthCommaDayYear), regional)
                  << DateText(date, QString::fromLatin1(MonthDayCommaYear), regional)
                  << RegionalSettings::usEnglish().monthNames.at(month - 1) +
                         QStringLiteral(",05 2027");
        }
        QStringList failures;
        for (const QString &text : std::as_const(texts)) {
            // The text goes in directly, without SavedFormText or the code page, because the point
            // is that this step changes nothing under such settings.
            const QString back = RegionalFormText(text, regional);
            if (back != text)
                failures << QStringLiteral("\"%1\" reads back as \"%2\"").arg(text, back);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(locale.name() + QStringLiteral(": ") +
                                                failures.join(QStringLiteral("; "))));
    }

    // A text saved under other settings, or typed, is never taken for
    // another: it reads back as it was written.
    void regionalFormLeavesOtherTexts_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("saved");
        QTest::newRow("German amount under fr_FR") << "fr_FR" << QStringLiteral("1.234,50\u00a0€");
        QTest::newRow("US amount under ja_JP") << "ja_JP"
                                               << "$1,234.50";
        QTest::newRow("typed text under ar_EG") << "ar_EG"
                                                << "about 15 EGP, June";
        QTest::newRow("US date under ar_EG") << "ar_EG"
                                             << "Mayo,05 2027";
        QTest::newRow("name under de_DE") << "de_DE" << QString::fromUtf8("Müller");
    }
    void regionalFormLeavesOtherTexts()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, saved);
        QCOMPARE(RegionalFormText(saved, RegionalSettings::fromLocale(QLocale(localeName))), saved);
    }

    // Forms the system's currency rules give in a few telling locales: a
    // symbol Qt names empty, symbols against the digits, no-break spaces and
    // bidi marks, digits of another script.
    void currencyTextInTellingLocales_data()
    {
        // Blanks and direction marks that cannot be seen are written as escapes, so a difference
        // can be found in the source. The expected texts rest on Qt's locale data, and an update
        // of Qt may change them.
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("expected");
        QTest::newRow("it_CH") << "it_CH" << qint64(1000) << QStringLiteral("0.10\u00a0CHF");
        QTest::newRow("it_CH negative")
            << "it_CH" << qint64(-12345000) << QStringLiteral("-1’234.50\u00a0CHF");
        QTest::newRow("en_CH") << "en_CH" << qint64(1000) << QStringLiteral("CHF\u00a00.10");
        QTest::newRow("km_KH") << "km_KH" << qint64(-50000) << QStringLiteral("(5,00៛)");
        QTest::newRow("lg_UG") << "lg_UG" << qint64(50000) << QStringLiteral("5USh");
        // The lek shows no decimals, so 12340000 appears as 1 234, and no-break spaces serve both
        // as group separator and before the symbol.
        QTest::newRow("sq_AL") << "sq_AL" << qint64(12340000)
                               << QStringLiteral("1\u00a0234\u00a0Lekë");
        // The left-to-right mark stands before the minus, so the parser has to pass over it before
        // it looks for the sign.
        QTest::newRow("he_IL negative")
            << "he_IL" << qint64(-50000) << QStringLiteral("\u200e-5.00\u00a0₪");
        QTest::newRow("ar_EG negative")
            << "ar_EG" << qint64(-50000) << QStringLiteral("\u061c-5٫00\u00a0ج.م.\u200f");
    }
    void currencyTextInTellingLocales()
    {
        QFETCH(QString, localeName);
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, expected);
        const RegionalSettings regional = RegionalSettings::fromLocale(QLocale(localeName));
        QCOMPARE(CurrencyText(money(tenThousandths), regional), expected);
        // Reads the expected text from the table, not the text just made, so the parser is checked
        // on its own.
        QCOMPARE(ParseCurrency(expected, regional), std::optional(money(tenThousandths)));
    }

    // Numbers are written with up to 15 significant digits, which hides binary noise: 0.1 * 3 is
    // 0.30000000000000004 and becomes 0.3. Very large and very small values switch to an exponent
    // of at least two digits.
    void plainTextOfDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("float noise dropped") << 0.1 * 3 << "0.3";
        QTest::newRow("leading zero") << 0.1 << "0.1";
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("product") << 0.35 * 3 << "1.05";
        QTest::newRow("negative") << -3.0 << "-3";
        // Negative zero compares equal to zero but keeps its sign bit, which must not show as
        // "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        // 1e15 needs 16 digits and goes to exponent form, while the 15 digits of 123456789012345
        // are still written out.
        QTest::newRow("large") << 1e15 << "1E+15";
        QTest::newRow("small") << 0.00001 << "1E-05";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    }
    void plainTextOfDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(PlainText(value, us), expected);
    }

    // The count is written exactly, without symbol, grouping or rounding, and zeros at the end of
    // the decimals are dropped: 25000 gives 2.5.
    void plainTextOfCurrency_data()
    {
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half") << qint64(25000) << "2.5";
        QTest::newRow("whole") << qint64(250000) << "25";
        QTest::newRow("four decimals") << qint64(12345) << "1.2345";
        QTest::newRow("no grouping") << qint64(250000000) << "25000";
        // The whole part of -0.0005 is 0 and carries no sign, so the minus has to come from the
        // count itself.
        QTest::newRow("negative") << qint64(-5) << "-0.0005";
        QTest::newRow("zero") << qint64(0) << "0";
        // The smallest qint64 has no positive counterpart, so negating it to write the digits
        // would overflow.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
    }
    void plainTextOfCurrency()
    {
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, expected);
        QCOMPARE(PlainText(money(tenThousandths), us), expected);
    }

    // Runs both PlainText overloads, the currency text and the parser on the hand-built German
    // rules, whose expected texts do not depend on Qt's locale data.
    void regionalSeparator()
    {
        const RegionalSettings de = german();
        QCOMPARE(PlainText(0.1 * 3, de), QStringLiteral("0,3"));
        QCOMPARE(PlainText(money(25000), de), QStringLiteral("2,5"));
        QCOMPARE(CurrencyText(money(12345000), de), QStringLiteral("1.234,50 €"));
        QCOMPARE(CurrencyText(money(-50000), de), QStringLiteral("-5,00 €"));
        QCOMPARE(ParseCurrency(QStringLiteral("1.234,50 €"), de), std::optional(money(12345000)));
    }

    void currencyArithmetic()
    {
        QCOMPARE(currencySum(money(1), money(2)), std::optional(money(3)));
        // One ten-thousandth above the largest amount gives an empty optional, not a sum wrapped
        // round to a negative amount.
        QCOMPARE(currencySum(money(std::numeric_limits<qint64>::max()), money(1)),
                 std::optional<Currency>());
        // 1.05 x 120 = 126 exactly; 0.0001 x 0.5 = 0.00005, half to even gives 0.
        QCOMPARE(currencyProduct(money(10500), money(1200000)), std::optional(money(1260000)));
        QCOMPARE(currencyProduct(money(1), money(5000)), std::optional(money(0)));
        // The raw counts are multiplied and divided by 10000: 3 x 5000 is 15000, or 1.5, which
        // goes to the even 2. The negative row below mirrors it with -2.
        QCOMPARE(currencyProduct(money(3), money(5000)), std::optional(money(2)));
        QCOMPARE(currencyProduct(money(-3), money(5000)), std::optional(money(-2)));
        QCOMPARE(currencyProduct(money(20000000), money(250000000)),
                 std::optional(money(500000000000LL)));
        // The raw counts are 1e13 each and their product is 1e26, too big for 64 bits even before
        // the division by 10000, so the overflow has to be caught in the multiplication.
        QCOMPARE(currencyProduct(Currency::fromWhole(1000000000), Currency::fromWhole(1000000000)),
                 std::optional<Currency>());
    }

    // Both patterns pad the day to two digits. They fix the order and the commas, and only the
    // month name comes from the settings.
    void dateText()
    {
        QCOMPARE(DateText(QDate(1998, 3, 5), MonthCommaDayYear, us),
                 QStringLiteral("March,05 1998"));
        QCOMPARE(DateText(QDate(1998, 3, 5), MonthDayCommaYear, us),
                 QStringLiteral("March 05, 1998"));
        QCOMPARE(DateText(QDate(1998, 6, 5), MonthCommaDayYear, us),
                 QStringLiteral("June,05 1998"));
        RegionalSettings de = german();
        // The list counts from zero, so index 2 is March. german() keeps the English names, and
        // this changes only the local copy.
        de.monthNames[2] = QStringLiteral("März");
        QCOMPARE(DateText(QDate(2026, 3, 22), MonthDayCommaYear, de),
                 QStringLiteral("März 22, 2026"));
    }

    // Uses Qt's German rules instead of german(). The digits are looked for inside the text
    // because the blank and the symbol around them come from Qt's locale data.
    void systemLocaleRules()
    {
        const RegionalSettings de =
            RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(de.decimalSeparator, QChar(u','));
        QCOMPARE(de.currencyDigits, 2);
        QCOMPARE(de.monthNames.size(), 12);
        const QString text = CurrencyText(money(12345000), de);
        QVERIFY2(text.contains(QStringLiteral("1.234,50")), qPrintable(text));
        QCOMPARE(ParseCurrency(text, de), std::optional(money(12345000)));
        QCOMPARE(ParseCurrency(CurrencyText(money(-50000), de), de), std::optional(money(-50000)));
        // The built-in US English rules stand for C and en_US alike.
        for (const QLocale &plain :
             {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)})
            QCOMPARE(RegionalSettings::fromLocale(plain).negativeCurrencyPattern,
                     QStringLiteral("($%1)"));
    }
};

// Runs the tests with a core application and no windows. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file; without it the class would lack its
// meta-object code.
QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
