/*
 * Adds and multiplies amounts as ten-thousandths, reporting overflow instead of wrapping.
 */
#include "base/currency.h"

std::optional<Currency> currencySum(Currency a, Currency b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a.tenThousandths(), b.tenThousandths(), &sum))
        return std::nullopt;
    return Currency::fromTenThousandths(sum);
}

std::optional<Currency> currencyProduct(Currency a, Currency b)
{
    const __int128 product = __int128(a.tenThousandths()) * b.tenThousandths();
    __int128 quotient = product / Currency::Scale;
    const __int128 remainder = product % Currency::Scale;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    // Division truncates toward zero, so the remainder decides: 0.0003 * 0.5 leaves 1 and a half
    // and becomes 0.0002. The step follows the product's sign because the quotient may be 0.
    if (twice > Currency::Scale || (twice == Currency::Scale && (quotient % 2) != 0))
        quotient += product < 0 ? -1 : 1;
    if (quotient > std::numeric_limits<qint64>::max() ||
        quotient < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Currency::fromTenThousandths(qint64(quotient));
}
