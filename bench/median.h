#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

// The middle figure of several rounds (the upper middle of an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of several rounds of run, in milliseconds.
template <class Run> double medianMilliseconds(int rounds, Run run)
{
    std::vector<double> ms;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}
