#pragma once

#include <QtGlobal>
#include <compare>
#include <optional>

// Money amounts and the worksheet's unit counts: a signed 64-bit count of
// ten-thousandths, so sums are exact and products round to four decimals.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromTenThousandths(qint64 raw) { return Currency(raw); }
    static constexpr Currency fromWhole(qint64 units) { return Currency(units * Scale); }

    constexpr qint64 tenThousandths() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 raw) : m_raw(raw) {}
    qint64 m_raw = 0;
};

// Exact sum; empty on overflow.
std::optional<Currency> currencySum(Currency a, Currency b);
// Product rounded to four decimals, halves to even; empty on overflow.
std::optional<Currency> currencyProduct(Currency a, Currency b);
