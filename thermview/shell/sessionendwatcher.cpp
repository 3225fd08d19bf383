#include "sessionendwatcher.h"

#include "ewaitingbox.h"
#include "waitingbox.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);

// The pipe's ends; -1 while no watcher exists. Read by the handler, which
// may run on any thread.
volatile sig_atomic_t g_writeEnd = -1;
int g_readEnd = -1;
struct sigaction g_previous[kSignalCount];

extern "C" void sessionEndHandler(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // a full pipe already holds a wake-up: this one may be dropped
    if (g_writeEnd >= 0)
        (void)::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEndWatcher::SessionEndWatcher(QWidget *window, std::function<void()> afterClose, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_afterClose(std::move(afterClose))
{
    if (g_readEnd >= 0)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    struct sigaction action = {};
    action.sa_handler = sessionEndHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEndWatcher::signalArrived);
    m_retry = new QTimer(this);
    m_retry->setInterval(100);
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &SessionEndWatcher::closeWhenIdle);
}

SessionEndWatcher::~SessionEndWatcher()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(g_readEnd);
    g_readEnd = -1;
}

void SessionEndWatcher::signalArrived()
{
    char bytes[64];
    while (::read(g_readEnd, bytes, sizeof bytes) > 0) {
    }
    closeWhenIdle();
}

bool SessionEndWatcher::busy()
{
    // Another event loop on top of the program's own, a modal dialog or a
    // waiting box on show belongs to something under way (a save, a
    // question): it ends first.
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget())
        return true;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if ((qobject_cast<WaitingBox *>(widget) || qobject_cast<EWaitingBox *>(widget)) && widget->isVisible())
            return true;
    }
    return false;
}

void SessionEndWatcher::closeWhenIdle()
{
    // a window already closed is not closed twice
    if (!m_window || !m_window->isVisible())
        return;
    if (busy()) {
        m_retry->start();
        return;
    }
    if (m_window->close() && m_afterClose)
        m_afterClose();
}
