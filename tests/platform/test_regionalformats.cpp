/*
 * Runs the regional format code under a range of locale environments and compares how amounts,
 * month names and separators come out. A row gives NAME=value pairs and the expected texts; the
 * test clears the locale variables, sets the pairs, and asks systemRegionalFormats for three
 * locales. Those are compared by name with what the C library picks for the same categories, then
 * turned into RegionalSettings that format and parse the sample values. The environment must be
 * set before systemRegionalFormats is called, and the locales must be installed.
 */
#include "base/conversions.h"
#include "platform/regionalformats.h"

#include <QTest>
#include <clocale>

namespace {

// Cleared before the pairs of a row are set, so neither the machine's own settings nor the row
// before can leak into a result.
const char *const Variables[] = {"LC_ALL",      "LC_MONETARY", "LC_NUMERIC", "LC_TIME",
                                 "LC_MESSAGES", "LANG",        "LANGUAGE"};

// What the C library makes of the environment for one category, without
// the codeset ("de_DE.UTF-8" gives "de_DE"); empty when it cannot load it.
QString cLibraryLocale(int category)
{
    // The empty name makes setlocale read the environment. Its result may be overwritten by the
    // next setlocale call, so the text is copied into a QString before the category goes back to
    // "C".
    const char *name = std::setlocale(category, "");
    // The cut at the first dot also drops a modifier: "sr_RS.UTF-8@latin" becomes "sr_RS".
    // QLocale::name leaves the script out as well, so the name comparison still holds, and the
    // Latin script shows in "decembar" instead.
    const QString resolved = name ? QString::fromLatin1(name).section(u'.', 0, 0) : QString();
    std::setlocale(category, "C");
    return resolved == QLatin1String("POSIX") ? QStringLiteral("C") : resolved;
}

} // namespace

// The regional forms follow the formats the C library picks for each
// category, never the interface language; on real, installed locales.
class TestRegionalFormats : public QObject {
    Q_OBJECT
private slots:
    void formsFollowTheFormats_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value pairs; the rest unset
        QTest::addColumn<QString>("tenCents");
        QTest::addColumn<QString>("minusFive");
        QTest::addColumn<QString>("december");
        QTest::addColumn<QChar>("separator");

        const QString euroTen = QStringLiteral("0,10\u00a0€");
        const QString euroMinusFive = QStringLiteral("-5,00\u00a0€");
        QTest::newRow("German formats, English interface")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_US:en", "LC_MESSAGES=en_US.UTF-8"}
            << euroTen << euroMinusFive << "Dezember" << QChar(u',');
        QTest::newRow("English LANG, German categories")
            << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8",
                           "LC_TIME=de_DE.UTF-8"}
            << euroTen << euroMinusFive << "Dezember" << QChar(u',');
        QTest::newRow("LC_ALL beats the categories")
            << QStringList{"LC_ALL=fr_FR.UTF-8", "LC_MONETARY=de_CH.UTF-8", "LC_TIME=it_IT.UTF-8",
                           "LANG=en_US.UTF-8"}
            << QStringLiteral("0,10\u00a0€") << QStringLiteral("(5,00\u00a0€)") << "décembre"
            << QChar(u',');
        QTest::newRow("empty LC_ALL is unset")
            << QStringList{"LC_ALL=", "LANG=it_IT.UTF-8"} << euroTen << euroMinusFive << "dicembre"
            << QChar(u',');
        QTest::newRow("each category its own")
            << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=de_CH.UTF-8", "LC_TIME=it_IT.UTF-8"}
            << QStringLiteral("0.10\u00a0CHF") << QStringLiteral("-5.00\u00a0CHF") << "dicembre"
            << QChar(u'.');
        QTest::newRow("Swiss Italian")
            << QStringList{"LC_ALL=it_CH.UTF-8"} << QStringLiteral("0.10\u00a0CHF")
            << QStringLiteral("-5.00\u00a0CHF") << "dicembre" << QChar(u'.');
        // Amounts in RSD are expected without decimals, so 0.10 rounds to 0 and minus five has no
        // fraction.
        QTest::newRow("script chosen by the modifier")
            << QStringList{"LANG=sr_RS.UTF-8@latin"} << QStringLiteral("0\u00a0RSD")
            << QStringLiteral("(5\u00a0RSD)") << "decembar" << QChar(u',');
        QTest::newRow("US English formats, German interface")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de_DE:de", "LC_MESSAGES=de_DE.UTF-8"}
            << "$0.10"
            << "($5.00)"
            << "December" << QChar(u'.');
        QTest::newRow("C locale") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "$0.10"
                                  << "($5.00)"
                                  << "December" << QChar(u'.');
        QTest::newRow("POSIX locale") << QStringList{"LANG=POSIX", "LANGUAGE=de"} << "$0.10"
                                      << "($5.00)"
                                      << "December" << QChar(u'.');
        QTest::newRow("nothing set") << QStringList{} << "$0.10"
                                     << "($5.00)"
                                     << "December" << QChar(u'.');
    }
    void formsFollowTheFormats()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, tenCents);
        QFETCH(QString, minusFive);
        QFETCH(QString, december);
        QFETCH(QChar, separator);
        for (const char *variable : Variables)
            qunsetenv(variable);
        // The value is what follows the first equals sign, so "LC_ALL=" sets the variable to an
        // empty text instead of leaving it unset.
        for (const QString &pair : std::as_const(environment))
            qputenv(qPrintable(pair.section(u'=', 0, 0)), pair.section(u'=', 1).toUtf8());

        const RegionalFormats formats = systemRegionalFormats();
        // The same choice as the C library's, on locales it really has
        // (tools/setup.sh installs them all).
        const std::pair<int, const QLocale &> categories[] = {{LC_MONETARY, formats.monetary},
                                                              {LC_NUMERIC, formats.numeric},
                                                              {LC_TIME, formats.time}};
        for (const auto &[category, locale] : categories) {
            const QString resolved = cLibraryLocale(category);
            QVERIFY2(!resolved.isEmpty(), "the C library lacks this locale; run tools/setup.sh");
            QCOMPARE(locale.name(), QLocale(resolved).name());
        }

        const RegionalSettings regional =
            RegionalSettings::fromFormats(formats.monetary, formats.numeric, formats.time);
        // Currency counts ten-thousandths here, so 1000 is 0.10.
        QCOMPARE(CurrencyText(Currency::fromTenThousandths(1000), regional), tenCents);
        QCOMPARE(CurrencyText(Currency::fromWhole(-5), regional), minusFive);
        QCOMPARE(DateText(QDate(2026, 12, 24), QStringLiteral("mmmm"), regional), december);
        QCOMPARE(regional.decimalSeparator, separator);
        // Parsing must undo formatting, with the minus sign ("-5,00 €") as well as with the
        // parentheses ("($5.00)") that some of the rows expect.
        QCOMPARE(ParseCurrency(minusFive, regional), std::optional(Currency::fromWhole(-5)));
    }
};

QTEST_GUILESS_MAIN(TestRegionalFormats)
#include "test_regionalformats.moc"
