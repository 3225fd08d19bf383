// The program's end and the jobs of the detached pools: a job still inside a
// library as the application ends is given a moment to leave it before the
// process's exit handlers free that library's state, a job still waiting in
// a queue then never starts, and a job that never ends does not hold the
// ending program. Each case runs this executable again as a child
// ("--child <case>") that starts the job, says "closing" on its standard
// output and ends its main; the test checks how the child ended.

#include "../support/childend.h"
#include "trywait.h"

#include <detachedpool.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A decoder whose state the process's exit handlers free, as a video
// decoder's or an image plugin's is: a job still inside it then would work
// on freed memory. Here the freeing looks first, and a job inside ends the
// process with exit code 3 instead of a crash that may or may not come.
struct Decoder
{
    std::atomic<int> inside{0};
    ~Decoder()
    {
        if (inside.load() != 0) {
            std::printf("a job was inside the decoder as its state was freed\n");
            std::fflush(stdout);
            std::_Exit(3);
        }
    }
};

Decoder decoder; // freed by the exit handlers, after main has returned

// Set by a routine of the application's end that runs before the pools'
// moment (routines run in the reverse order of their addition).
std::atomic<bool> ending{false};

void noteEnding()
{
    ending = true;
}

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// A slow decode: it is under way until the application is ending, and
// goes on a little after that (its last frames), as a decode does that the
// end comes upon.
void decode(const std::shared_ptr<std::atomic<bool>> &entered)
{
    ++decoder.inside;
    entered->store(true);
    while (!ending)
        QThread::msleep(5);
    QThread::msleep(100);
    --decoder.inside;
}

// A job that never ends (a listing of a folder that never answers).
void hang(const std::shared_ptr<std::atomic<bool>> &entered)
{
    entered->store(true);
    // never freed: the job waits on them while the process ends
    static auto *const mutex = new std::mutex;
    static auto *const never = new std::condition_variable;
    std::unique_lock<std::mutex> lock(*mutex);
    never->wait(lock, [] { return false; });
}

template <typename Done>
bool waitUntil(Done done)
{
    const QDeadlineTimer limit(TestLimit::ms());
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool waitFor(const std::shared_ptr<std::atomic<bool>> &flag)
{
    return waitUntil([&flag] { return flag->load(); });
}

// Jobs still waiting in a pool's queue as the application ends, behind
// workers that are all busy: the background ones' futures, and how many of
// all were queued, started or dropped. Never freed: the pools' workers reach
// them while the process ends.
std::vector<QFuture<void>> &queuedJobs()
{
    static auto *const made = new std::vector<QFuture<void>>;
    return *made;
}

std::atomic<int> queuedCount{0};
std::atomic<int> queuedStarted{0};
std::atomic<int> queuedDropped{0};

// Set by a routine of the application's end that runs after the pools'
// moment (added before the first job, so it runs after the pools' routine).
std::atomic<bool> settled{false};

bool queuedJobsFinished()
{
    for (const QFuture<void> &job : queuedJobs()) {
        if (!job.isFinished())
            return false;
    }
    return true;
}

// Held by a queued job: destroyed without the job having started, it counts
// the job as dropped.
struct Ticket
{
    bool started = false;
    Ticket() { ++queuedCount; }
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;
    ~Ticket()
    {
        if (!started)
            ++queuedDropped;
    }
};

// A listing or a decode that would go into the decoder: it must never start
// once the application is ending. One that did stays inside, so the exit
// handlers find it there.
void queuedDecode(const std::shared_ptr<Ticket> &ticket)
{
    ticket->started = true;
    ++queuedStarted;
    ++decoder.inside;
    say("a queued job started as the application was ending");
    static auto *const mutex = new std::mutex;
    static auto *const never = new std::condition_variable;
    std::unique_lock<std::mutex> lock(*mutex);
    never->wait(lock, [] { return false; });
}

std::function<void()> queuedJob()
{
    return [ticket = std::make_shared<Ticket>()] { queuedDecode(ticket); };
}

// Holds one of the background pool's workers until the end has begun and
// then until the jobs queued behind it are dropped, or, should they never
// be, until the end's moment is over: its worker then frees up while the
// process ends, as a decode the end comes upon does.
void busy(const std::shared_ptr<std::atomic<int>> &entered)
{
    ++*entered;
    while (!ending)
        QThread::msleep(5);
    while (!settled && !queuedJobsFinished())
        QThread::msleep(5);
}

// Holds a worker of an owned pool until the end's moment is over.
void busyToTheEnd(const std::shared_ptr<std::atomic<int>> &entered)
{
    ++*entered;
    while (!settled)
        QThread::msleep(5);
}

void noteSettled()
{
    settled = true;
    // A freed worker takes up a job still queued at once.
    if (!waitUntil([] { return queuedStarted > 0 || queuedDropped == queuedCount; })) {
        say("the queued jobs neither started nor were dropped");
        std::_Exit(6);
    }
    if (queuedStarted > 0)
        return; // the exit handlers find it inside the decoder
    for (const QFuture<void> &job : queuedJobs()) {
        if (!job.isFinished() || !job.isCanceled()) {
            say("a dropped job's future did not finish as cancelled");
            std::_Exit(7);
        }
    }
    // A job asked for once the end has passed never starts either.
    const QFuture<void> late = DetachedPool::run(queuedJob());
    if (!late.isFinished() || !late.isCanceled()) {
        say("a job asked for after the end was not dropped");
        std::_Exit(8);
    }
}

// An owner still there as the application ends (never freed).
DetachedPool *keptPool = nullptr;

// Every worker of a pool busy until the end, and more jobs queued behind
// them: those of the background pool, or those of an owned pool whose owner
// is still there as the application ends.
int queuedChild(bool owned)
{
    qAddPostRoutine(noteSettled);
    const auto entered = std::make_shared<std::atomic<int>>(0);
    int workers = 1;
    if (owned) {
        keptPool = new DetachedPool(workers);
        keptPool->start([entered] { busyToTheEnd(entered); });
    } else {
        // As many busy jobs as the background pool has workers.
        workers = qMax(4, QThread::idealThreadCount());
        for (int i = 0; i < workers; ++i)
            DetachedPool::run([entered] { busy(entered); });
    }
    if (!waitUntil([&entered, workers] { return entered->load() == workers; }))
        return 5;
    for (int i = 0; i < 2; ++i) {
        if (owned)
            keptPool->start(queuedJob());
        else
            queuedJobs().push_back(DetachedPool::run(queuedJob()));
    }
    qAddPostRoutine(noteEnding);
    say("closing");
    return 0;
}

// A job of a pool that needs no moment (AtEnd::NoMoment), inside for as
// long as the end lasts: the end does not wait for it and names it. The
// end is given a wait longer than the test may run, and the job is let go
// only once the end has returned: an end that waited for it never returns.
int noMomentChild()
{
    auto *pool = new DetachedPool(1, "plug-in scan", DetachedPool::AtEnd::NoMoment);
    const auto inside = std::make_shared<std::atomic<bool>>(false);
    const auto release = std::make_shared<std::atomic<bool>>(false);
    pool->start([inside, release] {
        *inside = true;
        while (!*release)
            QThread::msleep(2);
    });
    if (!waitFor(inside))
        return 5;
    say("closing");
    QElapsedTimer clock;
    clock.start();
    const QStringList still = DetachedPool::end(std::chrono::milliseconds(2 * qint64(TestLimit::ms())));
    const qint64 took = clock.elapsed();
    *release = true;
    say(qPrintable(QStringLiteral("ended after %1 ms, still running: %2").arg(took).arg(still.join(", "))));
    return still == QStringList{QStringLiteral("plug-in scan (1)")} ? 0 : 9;
}

int child(const QByteArray &which)
{
    if (which == "queued" || which == "ownedQueued")
        return queuedChild(which == "ownedQueued");
    if (which == "noMoment")
        return noMomentChild();
    const auto entered = std::make_shared<std::atomic<bool>>(false);
    const auto hung = std::make_shared<std::atomic<bool>>(false);
    auto *pool = new DetachedPool(2);
    QFuture<void> background;
    if (which == "owned") {
        pool->start([entered] { decode(entered); });
    } else if (which == "background") {
        background = DetachedPool::run([entered] { decode(entered); });
    } else {
        // one job stuck for good beside one that leaves in time
        pool->start([hung] { hang(hung); });
        background = DetachedPool::run([entered] { decode(entered); });
        if (!waitFor(hung))
            return 4;
    }
    qAddPostRoutine(noteEnding);
    if (!waitFor(entered))
        return 5;
    say("closing");
    // The owner goes first, as a window owning its pool does.
    delete pool;
    return 0;
}

} // namespace

class TestDetachedPoolEnd : public QObject
{
    Q_OBJECT

private slots:
    void endWaitsForJobsInsideALibrary_data()
    {
        QTest::addColumn<QString>("child");
        QTest::newRow("a picture job of an owned pool") << QStringLiteral("owned");
        QTest::newRow("a background job (listing, adb, sweep)") << QStringLiteral("background");
        QTest::newRow("beside a job that never ends") << QStringLiteral("stuck");
        QTest::newRow("background jobs queued behind busy workers") << QStringLiteral("queued");
        QTest::newRow("jobs queued in a pool whose owner stays to the end") << QStringLiteral("ownedQueued");
    }

    void endWaitsForJobsInsideALibrary()
    {
        QFETCH(QString, child);
        // An end that waits for the stuck job never comes; one that gives
        // the jobs their moment takes about a second.
        const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), child});
        QVERIFY(end.started);
        QVERIFY2(end.saidClosing, end.said.constData());
        QVERIFY2(end.ended, qPrintable(QStringLiteral("still running %1 ms after its main ended").arg(end.tookMs)));
        QCOMPARE(end.exitStatus, QProcess::NormalExit);
        QVERIFY2(end.exitCode == 0, end.said.constData());
    }

    // A pool whose jobs need no moment: the end neither waits for its
    // running job nor leaves it out of what still runs.
    void endGivesNoMomentWhereNoneIsNeeded()
    {
        const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), QStringLiteral("noMoment")});
        QVERIFY(end.started);
        QVERIFY2(end.saidClosing, end.said.constData());
        QVERIFY2(end.ended, qPrintable(QStringLiteral("still running %1 ms after its main ended").arg(end.tookMs)));
        QCOMPARE(end.exitStatus, QProcess::NormalExit);
        QVERIFY2(end.exitCode == 0, end.said.constData());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QByteArray(argv[2]));
    TestDetachedPoolEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_detachedpoolend.moc"
