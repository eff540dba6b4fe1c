#pragma once

#include <algorithm>
#include <vector>

// The middle figure of several rounds (the upper middle of an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
