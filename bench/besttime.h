#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <limits>

// The best of several rounds, in nanoseconds: the figure least disturbed by
// whatever else the machine is doing.
inline qint64 bestNanoseconds(int rounds, const std::function<void()> &run)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

inline double bestMilliseconds(int rounds, const std::function<void()> &run)
{
    return double(bestNanoseconds(rounds, run)) / 1e6;
}
