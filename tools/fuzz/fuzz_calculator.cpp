// Any run of key presses on the calculator: never a crash, the readout is
// never empty, and it only ever shows a number or the overflow mark "E".
#include "calculator/calculatorengine.h"

#include <QLocale>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const std::array<QString, 19> Keys{
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
    QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("."), QStringLiteral("+"),
    QStringLiteral("-"), QStringLiteral("X"), QStringLiteral("/"), QStringLiteral("="),
    QStringLiteral("%"), QStringLiteral("C"), QStringLiteral("CE"),
};

bool isNumberText(const QString &text, QChar separator)
{
    for (const QChar c : text) {
        if (!(c.isDigit() || c == separator || c == u'-' || c == u'E' || c == u'e' || c == u'+'))
            return false;
    }
    return true;
}

// A key's own caption stands for it ("E" for "CE"), so seeds read as key
// presses; "?" is a caption the keypad does not have; any other byte is some key.
QString captionOf(char byte)
{
    static const QString spelt = QStringLiteral("0123456789.+-X/=%C");
    if (byte == 'E')
        return QStringLiteral("CE");
    if (byte == '?')
        return QStringLiteral("?");
    if (const qsizetype at = spelt.indexOf(QLatin1Char(byte)); at >= 0)
        return spelt.mid(at, 1);
    return Keys[quint8(byte) % Keys.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the regional rules: "," the German ones, with a
    // comma for separator; anything else US English.
    static const RegionalSettings us = RegionalSettings::usEnglish();
    static const RegionalSettings german =
        RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    const RegionalSettings &regional = data[0] == ',' ? german : us;
    CalculatorEngine engine(regional);
    for (size_t i = 1; i < size; ++i) {
        const QString caption = captionOf(char(data[i]));
        const QString before = engine.readout();
        engine.press(caption);
        const QString readout = engine.readout();
        check(!readout.isEmpty());
        check(engine.operandCount() >= 0);
        if (engine.overflowed())
            check(readout == u"E");
        else
            check(isNumberText(readout, regional.decimalSeparator));
        if (caption == u"?")
            check(readout == before);
    }
    return 0;
}
