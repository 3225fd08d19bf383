#include "sessionendwatcher.h"

#include "dialogprovider.h"
#include "ewaitingbox.h"
#include "sessionloop.h"
#include "unfinishedwork.h"
#include "waitingbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);

// The pipe's ends; -1 while no watcher exists. Read by the handler, which
// may run on any thread.
volatile sig_atomic_t g_writeEnd = -1;
int g_readEnd = -1;
// Wakes the reading thread when the watcher goes.
int g_stopRead = -1;
int g_stopWrite = -1;
struct sigaction g_previous[kSignalCount];
// The signals of this end of the session; the GUI thread sets it back to 0
// when the user keeps the program.
std::atomic<int> g_signals{0};
// The application's name, for the notes the reading thread writes.
char g_name[64] = "";

extern "C" void sessionEndHandler(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // a full pipe already holds a wake-up: this one may be dropped
    if (g_writeEnd >= 0)
        (void)::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

void note(const char *text, int signalNumber)
{
    std::fprintf(stderr, "%s: ", g_name);
    std::fprintf(stderr, text, signalNumber);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// A second signal: the program ends now, with what is unsaved unsaved; work
// that must not be cut (a recording the GUI thread has not finished yet) is
// given its moment first.
[[noreturn]] void endAtSecondSignal(int signalNumber)
{
    note("second end-of-session signal (%d): ending now, unsaved work is not saved", signalNumber);
    if (UnfinishedWork::count() > 0) {
        note("second end-of-session signal (%d): a recording is finished first", signalNumber);
        if (!UnfinishedWork::waitUntilNone(SessionEndWatcher::FinishBoundMs))
            note("second end-of-session signal (%d): the recording was not finished in time", signalNumber);
    }
    ::_exit(128 + signalNumber);
}

} // namespace

SessionEndWatcher::SessionEndWatcher(QWidget *window, std::function<void()> afterClose,
                                     std::function<void()> finishNow, QObject *parent)
    : SessionEndWatcher(parent)
{
    watch(window, std::move(afterClose), std::move(finishNow));
}

void SessionEndWatcher::watch(QWidget *window, std::function<void()> afterClose, std::function<void()> finishNow)
{
    m_window = window;
    m_afterClose = std::move(afterClose);
    m_finishNow = std::move(finishNow);
    m_watching = true;
    // the user's and the window manager's closes come to the window first
    if (window)
        window->installEventFilter(this);
}

void SessionEndWatcher::setCloseButton(QWidget *button)
{
    m_closeButton = button;
    // the clicks come to the window's surface before any widget of it
    if (button)
        QCoreApplication::instance()->installEventFilter(this);
}

bool SessionEndWatcher::coversCloseButton(const QPoint &point) const
{
    if (!m_window || !m_closeButton || !m_closeButton->isVisible() || !m_closeButton->isEnabled())
        return false;
    const QRect place(m_closeButton->mapTo(m_window, QPoint(0, 0)), m_closeButton->size());
    if (!place.contains(point))
        return false;
    const QWidget *under = m_window->childAt(point);
    return under && under != m_closeButton && !m_closeButton->isAncestorOf(under);
}

bool SessionEndWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        // the watcher's own close, and a close while the window is idle, go
        // on as ever
        if (watched != m_window || m_closing || !isActive() || holder().isEmpty())
            break;
        event->ignore();
        closeAsked();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        if (!m_window || !m_closeButton || watched != m_window->windowHandle())
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const QPoint point = mouse->windowPos().toPoint();
        if (event->type() != QEvent::MouseButtonRelease) {
            // an overlay there would swallow the click
            if (!coversCloseButton(point) && !(m_pressOnButton && event->type() == QEvent::MouseButtonDblClick))
                break;
            m_pressOnButton = true;
            return true;
        }
        if (!m_pressOnButton)
            break;
        m_pressOnButton = false;
        const QRect place(m_closeButton->mapTo(m_window, QPoint(0, 0)), m_closeButton->size());
        if (place.contains(point)) {
            // as the button's own click does: through the window's close
            QPointer<QWidget> window = m_window;
            QTimer::singleShot(0, this, [window] {
                if (window)
                    window->close();
            });
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SessionEndWatcher::closeAsked()
{
    // a close under way (a signal's, or one asked before) is carried out
    // once the waits have returned: nothing more to do
    if (m_closeAsked || g_signals.load() > 0)
        return;
    m_closeAsked = true;
    say(QStringLiteral("the window's close was asked during a wait: the waits end, then it closes"));
    DialogProvider::endSession();
    closeWhenIdle();
}

SessionEndWatcher::SessionEndWatcher(QObject *parent)
    : QObject(parent)
{
    if (g_readEnd >= 0)
        return;
    int ends[2];
    int stop[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (::pipe2(stop, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    g_stopRead = stop[0];
    g_stopWrite = stop[1];
    g_signals = 0;
    const QByteArray name = QCoreApplication::applicationName().toLocal8Bit().left(int(sizeof g_name) - 1);
    std::memcpy(g_name, name.constData(), size_t(name.size()));
    g_name[name.size()] = '\0';
    m_retry = new QTimer(this);
    m_retry->setInterval(100);
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &SessionEndWatcher::closeWhenIdle);
    m_reader = std::thread(&SessionEndWatcher::readSignals, this);
    m_active = true;
    struct sigaction action = {};
    action.sa_handler = sessionEndHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

SessionEndWatcher::~SessionEndWatcher()
{
    if (!m_active)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    const char stop = 0;
    (void)::write(g_stopWrite, &stop, 1);
    m_reader.join();
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(g_readEnd);
    g_readEnd = -1;
    ::close(g_stopWrite);
    ::close(g_stopRead);
    g_stopWrite = g_stopRead = -1;
    if (g_signals.exchange(0) > 0 || m_closeAsked)
        DialogProvider::endSession(false);
}

void SessionEndWatcher::say(const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text));
    std::fflush(stderr);
}

void SessionEndWatcher::readSignals(SessionEndWatcher *watcher)
{
    for (;;) {
        struct pollfd ends[2] = {{g_readEnd, POLLIN, 0}, {g_stopRead, POLLIN, 0}};
        if (::poll(ends, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (ends[1].revents != 0)
            return;
        char bytes[64];
        const ssize_t count = ::read(g_readEnd, bytes, sizeof bytes);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i) {
            const int signalNumber = bytes[i];
            // only while this end of the session is under way: after the
            // user kept the program, the next signal starts over
            if (++g_signals > 1)
                endAtSecondSignal(signalNumber);
            QMetaObject::invokeMethod(
                watcher, [watcher, signalNumber] { watcher->firstSignal(signalNumber); }, Qt::QueuedConnection);
        }
    }
}

void SessionEndWatcher::firstSignal(int signalNumber)
{
    // the user kept the program since this signal came: it asks again only
    // at the next one
    if (g_signals.load() == 0)
        return;
    say(QStringLiteral("end of the session (signal %1): closing").arg(signalNumber));
    // Before anything can wait on the user: no dialog is shown any more but
    // the question about unsaved work, and the work that must not be cut
    // ends now.
    DialogProvider::endSession();
    if (m_finishNow)
        m_finishNow();
    m_finishedWork = m_watching;
    closeWhenIdle();
}

QString SessionEndWatcher::holder()
{
    // the innermost loop of the program's own names the wait; a waiting box
    // over the window without one is a piece of work done in steps
    const QString loop = SessionLoop::innermost();
    bool boxShown = false;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if ((qobject_cast<WaitingBox *>(widget) || qobject_cast<EWaitingBox *>(widget)) && widget->isVisible()) {
            boxShown = true;
            break;
        }
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && DialogProvider::waitsAtSessionEnd(*box))
            return QStringLiteral("the close waits for the answer about unsaved work"
                                  " (a second signal ends the program without saving)");
        return QStringLiteral("the close waits for the window \"%1\" (%2) to close")
            .arg(modal->windowTitle(), QString::fromLatin1(modal->metaObject()->className()));
    }
    // the loop of a dialog or an overlay just closed, or of a task's wait,
    // returns first
    if (!loop.isEmpty())
        return QStringLiteral("the close waits for the loop of %1 to return").arg(loop);
    if (boxShown)
        return QStringLiteral("the close waits for the work behind a waiting box to stop");
    if (SessionLoop::inPause())
        return QStringLiteral("the close waits for a pause of work done in steps to end");
    if (QThread::currentThread()->loopLevel() > 1)
        return QStringLiteral("the close waits for a task under way to return");
    return QString();
}

void SessionEndWatcher::closeWhenIdle()
{
    if (!m_watching) {
        // start-up: the window is not there yet
        m_retry->start();
        return;
    }
    // (the user's close finishes nothing: the window's close does)
    if (!m_finishedWork && g_signals.load() > 0) {
        m_finishedWork = true;
        if (m_finishNow)
            m_finishNow();
    }
    // a window already closed is not closed twice
    if (!m_window || !m_window->isVisible())
        return;
    const QString holding = holder();
    if (!holding.isEmpty()) {
        if (holding != m_lastHolder)
            say(holding);
        m_lastHolder = holding;
        m_retry->start();
        return;
    }
    // the close itself may ask about unsaved work: the retries go on while
    // it runs, to say so, but never close again from inside it
    m_retry->start();
    if (m_closing)
        return;
    m_closing = true;
    const bool closed = m_window->close();
    m_closing = false;
    m_retry->stop();
    if (closed) {
        if (m_afterClose)
            m_afterClose();
        return;
    }
    // the user kept the program (unsaved work): it runs on as before, and
    // the next signal is a first one again, which asks again
    say(QStringLiteral("the close was refused; the next signal asks again"));
    m_lastHolder.clear();
    m_closeAsked = false;
    g_signals = 0;
    DialogProvider::endSession(false);
}
