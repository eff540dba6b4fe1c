#pragma once

#include <QThread>
#include <QThreadPool>
#include <algorithm>

// Runs work(begin, end) over [0, count) in parts side by side, on threads
// of its own, and returns when every part is done; a count too small to gain
// from it runs at once on the caller's thread. Each part must touch only its
// own elements.
template <class Work> void inParallelParts(qsizetype count, qsizetype leastPerPart, Work work)
{
    const qsizetype parts = std::clamp<qsizetype>(count / std::max<qsizetype>(leastPerPart, 1), 1,
                                                  std::min(8, QThread::idealThreadCount()));
    if (parts <= 1) {
        work(qsizetype(0), count);
        return;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(int(parts));
    const qsizetype each = (count + parts - 1) / parts;
    for (qsizetype begin = 0; begin < count; begin += each) {
        const qsizetype end = std::min(count, begin + each);
        pool.start([&work, begin, end] { work(begin, end); });
    }
    pool.waitForDone();
}
