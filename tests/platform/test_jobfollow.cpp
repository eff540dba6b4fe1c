/*
 * Runs followPrintJob against a scripted print server and a clock that moves only in pauses, so
 * following a job up to the bound takes no real waiting. Each row gives the looks the server
 * reports and the expected outcome, reason, number of pauses and whether the job is withdrawn. The
 * fakes count looks, pauses and cancels, which pins down the order of work: a look first, then a
 * pause before each further look. A separate test refuses a pause, as when the user cancels.
 */
#include "platform/printing/jobfollow.h"

#include <QTest>

using namespace std::chrono_literals;
using State = PrintJobLook::State;
using Outcome = JobFollowed::Outcome;

namespace {

// A job the server reports look by look; the last look holds from then on.
class ScriptedJob final : public PrintServerJob {
public:
    explicit ScriptedJob(QList<PrintJobLook> looks) : m_looks(std::move(looks)) {}

    PrintJobLook look() override
    {
        ++looks;
        // The count is raised first, so call 1 reads index 0. With two looks, calls 1, 2 and 3
        // read indexes 0, 1 and 1. The list must not be empty, or the index would be -1.
        return m_looks[std::min<qsizetype>(looks, m_looks.size()) - 1];
    }
    QString queueState() override { return "The printer \"Office\" is processing a job."; }
    void cancel() override { ++cancels; }

    int looks = 0;
    int cancels = 0;

private:
    QList<PrintJobLook> m_looks;
};

// Time that passes only in pauses; the user cancels at the pause given.
class FakeClock final : public FollowClock {
public:
    std::chrono::milliseconds elapsed() const override { return m_elapsed; }
    bool pause(std::chrono::milliseconds length) override
    {
        ++pauses;
        // The refused pause is counted but adds no time. Counts start at 1 here, so the default of
        // -1 refuses none.
        if (pauses == cancelAtPause)
            return false;
        m_elapsed += length;
        return true;
    }

    int pauses = 0;
    int cancelAtPause = -1;

private:
    std::chrono::milliseconds m_elapsed{0};
};

PrintJobLook look(State state, const QString &message = {})
{
    PrintJobLook look;
    look.state = state;
    look.message = message;
    return look;
}

PrintJobLook takenByPrinter()
{
    // The leading :: is needed: the new variable hides the function of the same name, even in its
    // own initialiser.
    PrintJobLook look = ::look(State::Processing);
    look.takenByPrinter = true;
    return look;
}

PrintJobLook heldBehindStoppedQueue()
{
    // The job itself is only Pending; the queue's flag is what tells it from a job waiting its
    // turn.
    PrintJobLook look = ::look(State::Pending, "The line to the printer is cut");
    look.queueStopped = true;
    return look;
}

PrintJobLook unanswered()
{
    PrintJobLook look;
    look.answered = false;
    look.message = "Connection refused";
    return look;
}

// The last sentence is what ScriptedJob::queueState returns, so the two strings must change
// together.
const QString StillWaits =
    "The document was sent to the printer \"Office\", but it has not printed yet: after 10 "
    "seconds it still waits in the print system, and it may print later.\nThe printer "
    "\"Office\" is processing a job.";

} // namespace

Q_DECLARE_METATYPE(PrintJobLook)
Q_DECLARE_METATYPE(JobFollowed::Outcome)

class TestJobFollow : public QObject {
    Q_OBJECT

private slots:
    void followsToTheEnd_data();
    void followsToTheEnd();
    void cancelWithdrawsTheJob();
};

void TestJobFollow::followsToTheEnd_data()
{
    QTest::addColumn<QList<PrintJobLook>>("looks");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("withdrawn");

    // The pauses that fit in the bound, expected wherever a job never settles. One more look than
    // this is made, as a last look follows the last pause.
    const int all = int(JobFollowing::Bound / JobFollowing::LookEvery);
    QTest::newRow("completed at once")
        << QList{look(State::Completed)} << Outcome::Printed << "" << 0 << false;
    QTest::newRow("pending, then printed")
        << QList{look(State::Pending), look(State::Processing), look(State::Completed)}
        << Outcome::Printed << "" << 2 << false;
    // A printer that has the job may take minutes over it; the server
    // has done its part.
    QTest::newRow("taken by a printer")
        << QList{look(State::Processing), takenByPrinter()} << Outcome::Printed << "" << 1 << false;
    QTest::newRow("back end fails at once")
        << QList{look(State::Aborted, "The line to the printer is cut")} << Outcome::NotPrinted
        << "The print system aborted the job.\nThe print system says: The line to the printer "
           "is cut"
        << 0 << false;
    // Fifteen looks at a working job and the failure on the sixteenth make fifteen pauses. The
    // reason carries the message of the failing look, not the earlier "Warming up".
    QTest::newRow("back end fails after 3 s")
        << QList<PrintJobLook>(15, look(State::Processing, "Warming up")) +
               QList{look(State::Aborted, "The printer went away")}
        << Outcome::NotPrinted
        << "The print system aborted the job.\nThe print system says: The printer went away" << 15
        << false;
    // A cancel made in the server counts as NotPrinted; Outcome::Canceled is expected where the
    // user cancels during a pause. The job is already gone, so no cancel is sent.
    QTest::newRow("cancelled in the server")
        << QList{look(State::Processing), look(State::Canceled)} << Outcome::NotPrinted
        << "The job was cancelled in the print system." << 1 << false;
    // It would print once someone starts the queue, long after the user was
    // told it did not.
    QTest::newRow("queue stopped at the job")
        << QList{look(State::Processing), heldBehindStoppedQueue()} << Outcome::NotPrinted
        << "The printer \"Office\" stopped at the job, which was taken off its queue.\nThe "
           "print system says: The line to the printer is cut"
        << 1 << true;
    // This look has no message, so the reason ends without a line saying what the print system
    // says.
    QTest::newRow("job stopped")
        << QList{look(State::Stopped)} << Outcome::NotPrinted
        << "The printer \"Office\" stopped at the job, which was taken off its queue." << 0 << true;
    // A back end that cannot reach its printer keeps trying: the job stays
    // in the queue and may still print.
    QTest::newRow("still processing when time runs out")
        << QList{look(State::Processing, "The printer may not exist")} << Outcome::NotYetPrinted
        << StillWaits << all << false;
    QTest::newRow("held when time runs out")
        << QList{look(State::Held)} << Outcome::NotYetPrinted << StillWaits << all << false;
    // The unanswered look repeats until the bound. Silence is expected to read as still waiting,
    // not as a failure, and "Connection refused" stays out of the reason.
    QTest::newRow("server stops answering") << QList{look(State::Processing), unanswered()}
                                            << Outcome::NotYetPrinted << StillWaits << all << false;
    // Looks without an answer do not end the following: two of them cost two pauses, and the third
    // look settles it.
    QTest::newRow("server answers again")
        << QList{unanswered(), unanswered(), look(State::Completed)} << Outcome::Printed << "" << 2
        << false;
}

void TestJobFollow::followsToTheEnd()
{
    QFETCH(QList<PrintJobLook>, looks);
    QFETCH(Outcome, outcome);
    QFETCH(QString, reason);
    QFETCH(int, pauses);
    QFETCH(bool, withdrawn);

    ScriptedJob job(looks);
    FakeClock clock;
    const JobFollowed followed = followPrintJob(job, "Office", clock);
    QCOMPARE(followed.outcome, outcome);
    QCOMPARE(followed.reason, reason);
    QCOMPARE(clock.pauses, pauses);
    QCOMPARE(job.looks, pauses + 1);
    QCOMPARE(job.cancels, withdrawn ? 1 : 0);
    // Never longer than the bound.
    QVERIFY(clock.elapsed() <= JobFollowing::Bound);
}

void TestJobFollow::cancelWithdrawsTheJob()
{
    ScriptedJob job({look(State::Processing)});
    FakeClock clock;
    // Looks 1 to 4 each come before a pause, and the fourth pause is refused, so there is no fifth
    // look and one cancel reaches the server.
    clock.cancelAtPause = 4;
    const JobFollowed followed = followPrintJob(job, "Office", clock);
    QCOMPARE(followed.outcome, Outcome::Canceled);
    QCOMPARE(followed.reason, QString("Print job canceled."));
    QCOMPARE(job.looks, 4);
    QCOMPARE(job.cancels, 1);
}

QTEST_GUILESS_MAIN(TestJobFollow)
#include "test_jobfollow.moc"
