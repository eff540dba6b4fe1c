#pragma once

#include <QHashFunctions>

// The font state of the printer: size in points, bold, italic. The typeface
// is always the device's default.
struct PrintFont {
    double pointSize = 0; // 0: the device's default size
    bool bold = false;
    bool italic = false;
    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

inline size_t qHash(const PrintFont &font, size_t seed = 0)
{
    return qHashMulti(seed, font.pointSize, font.bold, font.italic);
}
