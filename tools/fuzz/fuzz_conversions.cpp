// Any text through the number and amount readers: no crash, and an amount
// read from it prints as plain text that reads back to the same amount.
#include "base/conversions.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const RegionalSettings us = RegionalSettings::usEnglish();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double value = NumericValue(text);
    ToInteger16(value);
    ToCurrency(value);
    PlainText(value, us);
    if (const auto amount = ParseCurrency(text, us)) {
        if (ParseCurrency(PlainText(*amount, us), us) != amount)
            std::abort();
        CurrencyText(*amount, us);
    }
    return 0;
}
