#pragma once

#include <QString>
#include <chrono>
#include <functional>

// A document handed to a print server has not printed yet: the server may
// still abort it (a back end that cannot reach the printer), hold it behind
// a printer that stopped at an error, or keep it waiting. The job is
// followed until its end is known, for a bounded time.

// One look at a job as the server reports it.
struct PrintJobLook {
    enum class State { Pending, Held, Processing, Stopped, Canceled, Aborted, Completed };
    State state = State::Pending;
    // False when the server did not answer; message then says why.
    bool answered = true;
    // A printer has taken the job from the server and is printing it; from
    // here the server only passes on what the printer says.
    bool takenByPrinter = false;
    // The queue itself has stopped (at an error, by its error policy), so a
    // job waiting in it will not go on by itself.
    bool queueStopped = false;
    // The server's latest words on the job or its printer ("Unable to
    // connect"), empty when it gives none.
    QString message;
};

// The server's side of one job it has accepted.
class PrintServerJob {
public:
    virtual ~PrintServerJob() = default;
    virtual PrintJobLook look() = 0;
    // The queue's state in words ("The printer "x" is idle."), with the
    // server's message.
    virtual QString queueState() = 0;
    // Takes the job off the queue, so that it cannot print later.
    virtual void cancel() = 0;
};

// The time of one following: how long it has gone on, and a pause that the
// user may cut short with Cancel.
class FollowClock {
public:
    virtual ~FollowClock() = default;
    virtual std::chrono::milliseconds elapsed() const = 0;
    // False when the user cancelled during the pause.
    virtual bool pause(std::chrono::milliseconds length) = 0;
};

// The real clock; keepWaiting is asked every few milliseconds of a pause
// (it shows the progress box and hears its Cancel).
class SteadyFollowClock final : public FollowClock {
public:
    explicit SteadyFollowClock(std::function<bool()> keepWaiting);
    std::chrono::milliseconds elapsed() const override;
    bool pause(std::chrono::milliseconds length) override;

private:
    std::function<bool()> m_keepWaiting;
    std::chrono::steady_clock::time_point m_start;
};

struct JobFollowed {
    enum class Outcome {
        Printed,       // completed, or taken by a printer that is printing it
        NotPrinted,    // aborted, cancelled or stopped; taken off the queue
        NotYetPrinted, // still waiting when the time ran out; left in the queue
        Canceled,      // the user cancelled; taken off the queue
    };
    Outcome outcome = Outcome::Printed;
    QString reason; // for the user, except when printed
};

namespace JobFollowing {
// Long enough for a local queue to hand a document on or for a back end to
// give up on a printer it cannot reach; short enough that no one takes the
// program for hung.
inline constexpr std::chrono::milliseconds Bound{10000};
inline constexpr std::chrono::milliseconds LookEvery{200};
} // namespace JobFollowing

// Follows the job on the named printer until its end is known or the bound
// has passed.
JobFollowed followPrintJob(PrintServerJob &job, const QString &printerName, FollowClock &clock);

// "\nThe print system says: <words>", nothing when there are no words.
QString printSystemSays(const QString &words);
