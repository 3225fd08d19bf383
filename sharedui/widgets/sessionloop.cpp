#include "sessionloop.h"

#include "dialogprovider.h"

#include <QTimer>

#include <vector>

namespace {

enum class LoopKind { Closable, BesideTask, Pause };

struct SessionRunningLoop
{
    quint64 id;
    const char *what;
    LoopKind kind;
    const std::function<void()> *close;
    bool closed;
};

// The loops running now, outermost first. GUI thread only.
std::vector<SessionRunningLoop> &sessionRunningLoops()
{
    static std::vector<SessionRunningLoop> loops;
    return loops;
}

quint64 g_nextSessionLoopId = 1;

// Known for exactly as long as the loop runs.
class SessionLoopRegistration
{
public:
    SessionLoopRegistration(const char *what, LoopKind kind, const std::function<void()> *close)
        : m_id(g_nextSessionLoopId++)
    {
        sessionRunningLoops().push_back({m_id, what, kind, close, false});
    }
    ~SessionLoopRegistration()
    {
        std::vector<SessionRunningLoop> &loops = sessionRunningLoops();
        for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
            if (it->id == m_id) {
                loops.erase(std::next(it).base());
                break;
            }
        }
    }
    SessionLoopRegistration(const SessionLoopRegistration &) = delete;
    SessionLoopRegistration &operator=(const SessionLoopRegistration &) = delete;

private:
    quint64 m_id;
};

} // namespace

int SessionLoop::exec(QEventLoop &loop, const char *what, const std::function<void()> &close,
                      QEventLoop::ProcessEventsFlags flags)
{
    if (DialogProvider::sessionEnding()) {
        if (close)
            close();
        return 0;
    }
    SessionLoopRegistration known(what, LoopKind::Closable, &close);
    return loop.exec(flags);
}

int SessionLoop::exec(QEventLoop &loop, const char *what, QEventLoop::ProcessEventsFlags flags)
{
    return exec(loop, what, [&loop] { loop.quit(); }, flags);
}

int SessionLoop::execBesideTask(QEventLoop &loop, const char *what, QEventLoop::ProcessEventsFlags flags)
{
    SessionLoopRegistration known(what, LoopKind::BesideTask, nullptr);
    return loop.exec(flags);
}

void SessionLoop::pause(int ms, QEventLoop::ProcessEventsFlags flags)
{
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    wake.start(qMax(0, ms));
    SessionLoopRegistration known("a pause", LoopKind::Pause, nullptr);
    loop.exec(flags);
}

void SessionLoop::closeForSessionEnd()
{
    // A close may end other loops or start new ones (each new one is closed
    // as it starts): the list is looked at again after every close.
    for (;;) {
        std::vector<SessionRunningLoop> &loops = sessionRunningLoops();
        int next = -1;
        for (int i = int(loops.size()) - 1; i >= 0; --i) {
            if (loops.at(i).kind == LoopKind::Closable && !loops.at(i).closed) {
                next = i;
                break;
            }
        }
        if (next < 0)
            return;
        loops[next].closed = true;
        // the function lives in the frame of the exec() that runs the loop,
        // which cannot have returned while the loop is listed
        const std::function<void()> *close = loops.at(next).close;
        if (close && *close)
            (*close)();
    }
}

bool SessionLoop::inPause()
{
    const std::vector<SessionRunningLoop> &loops = sessionRunningLoops();
    return !loops.empty() && loops.back().kind == LoopKind::Pause;
}

QString SessionLoop::innermost()
{
    const std::vector<SessionRunningLoop> &loops = sessionRunningLoops();
    for (int i = int(loops.size()) - 1; i >= 0; --i) {
        const SessionRunningLoop &loop = loops.at(i);
        if (loop.kind == LoopKind::Pause)
            continue;
        const QString what = QString::fromUtf8(loop.what);
        if (loop.kind == LoopKind::BesideTask)
            return QStringLiteral("%1 (a task under way)").arg(what);
        return loop.closed ? QStringLiteral("%1 (closed, returning)").arg(what) : what;
    }
    return QString();
}
