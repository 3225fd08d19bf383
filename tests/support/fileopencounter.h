#pragma once

// The opens of one file as the kernel reports them (inotify), for tests that
// count who opens a camera file when.

#include <QChildEvent>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <sys/inotify.h>
#include <unistd.h>

// Counts the opens of one file as the kernel reports them.
class OpenCounter
{
public:
    explicit OpenCounter(const QString &path)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            // the closes keep two opens apart: the kernel merges an event
            // into an unread one just like it
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    // The opens since the last call.
    int take()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opens;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// Takes the page's opens when the page makes a window in its stack.
class WindowMadeFilter : public QObject
{
public:
    explicit WindowMadeFilter(OpenCounter *counter)
        : m_counter(counter)
    {
    }
    int pageOpens = -1;   // before the window was made; -1 while none was

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && pageOpens < 0
            && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            pageOpens = m_counter->take();
        return QObject::eventFilter(watched, event);
    }

private:
    OpenCounter *m_counter;
};
