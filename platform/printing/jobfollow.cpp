/*
 * Waits on a job the print server has accepted and decides what the user is told. followPrintJob()
 * alternates a look at the job with a pause of the clock, both behind interfaces, until it meets a
 * final state, a stopped job or queue, the time bound or a cancel. A job given up as stopped or
 * cancelled by the user is cancelled on the server first; one that ran out of time is left there.
 */
#include "platform/printing/jobfollow.h"

#include <QThread>

#include <algorithm>

namespace {
// A pause is cut in slices this long, so that Cancel answers at once.
constexpr std::chrono::milliseconds Slice{20};

JobFollowed notPrinted(QString reason)
{
    return {JobFollowed::Outcome::NotPrinted, std::move(reason)};
}
} // namespace

SteadyFollowClock::SteadyFollowClock(std::function<bool()> keepWaiting)
    : m_keepWaiting(std::move(keepWaiting)), m_start(std::chrono::steady_clock::now())
{
}

std::chrono::milliseconds SteadyFollowClock::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 m_start);
}

// The callback is asked before the time is checked, so even a pause of no length hears a cancel;
// with an empty callback the pause cannot be cut short. A 50 ms pause sleeps about 20, 20 and 10
// ms.
bool SteadyFollowClock::pause(std::chrono::milliseconds length)
{
    const auto end = std::chrono::steady_clock::now() + length;
    for (;;) {
        if (m_keepWaiting && !m_keepWaiting())
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return true;
        // A rest below one millisecond is cut to 0 here; the minimum of 1 in the sleep keeps the
        // loop from spinning.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        QThread::msleep(
            static_cast<unsigned long>(std::max<qint64>(1, std::min(Slice, left).count())));
    }
}

QString printSystemSays(const QString &words)
{
    return words.isEmpty() ? QString() : QStringLiteral("\nThe print system says: %1").arg(words);
}

JobFollowed followPrintJob(PrintServerJob &job, const QString &printerName, FollowClock &clock)
{
    using State = PrintJobLook::State;
    for (;;) {
        const PrintJobLook look = job.look();
        // An unanswered look tells nothing about the job, so it is passed over and the next one
        // may still succeed.
        if (look.answered) {
            switch (look.state) {
            case State::Completed:
                return {};
            case State::Aborted:
                return notPrinted(QStringLiteral("The print system aborted the job.") +
                                  printSystemSays(look.message));
            case State::Canceled:
                return notPrinted(QStringLiteral("The job was cancelled in the print system.") +
                                  printSystemSays(look.message));
            case State::Stopped:
            case State::Pending:
            case State::Held:
            case State::Processing:
                break;
            }
            if (look.state == State::Processing && look.takenByPrinter)
                return {};
            // A stopped job, or one held behind a stopped queue, would print
            // only once someone starts the queue again, long after the user
            // was told it did not: it is taken off.
            if (look.state == State::Stopped ||
                (look.queueStopped && look.state != State::Processing)) {
                job.cancel();
                return notPrinted(
                    QStringLiteral("The printer \"%1\" stopped at the job, which was taken off "
                                   "its queue.")
                        .arg(printerName) +
                    printSystemSays(look.message));
            }
        }
        // Tested after the look, so a job found completed at the last moment still counts as
        // printed. With pauses of 200 ms, 10 seconds allow about 50 looks.
        if (clock.elapsed() >= JobFollowing::Bound) {
            const qint64 seconds =
                std::chrono::duration_cast<std::chrono::seconds>(JobFollowing::Bound).count();
            QString words =
                QStringLiteral("The document was sent to the printer \"%1\", but it has not "
                               "printed yet: after %2 seconds it still waits in the print "
                               "system, and it may print later.")
                    .arg(printerName)
                    .arg(seconds);
            const QString state = job.queueState();
            if (!state.isEmpty())
                words += u'\n' + state;
            return {JobFollowed::Outcome::NotYetPrinted, words};
        }
        // The job is cancelled on the server too, or it could still print after the user was told
        // it was canceled.
        if (!clock.pause(JobFollowing::LookEvery)) {
            job.cancel();
            return {JobFollowed::Outcome::Canceled, QStringLiteral("Print job canceled.")};
        }
    }
}
