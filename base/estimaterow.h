#pragma once

#include "base/currency.h"

#include <QString>
#include <QStringList>
#include <optional>

// One row of the bid sheet: the six texts at one position of its lists, and
// beside the three money texts the amounts they show. A row the worksheet
// sends carries the amounts it computed; only a row read back from a file
// has them parsed from its texts, and there a text that is no amount under
// today's regional settings has none.
struct EstimateRow {
    QString code;
    QString job;
    QString type;
    QString costPer;
    QString units;
    QString total;

    std::optional<Currency> costPerAmount = std::nullopt;
    std::optional<Currency> unitsAmount = std::nullopt;
    std::optional<Currency> totalAmount = std::nullopt;

    QStringList texts() const { return {code, job, type, costPer, units, total}; }
    friend bool operator==(const EstimateRow &, const EstimateRow &) = default;
};
